// The paged scroll snapper: the page of a content offset (clamped to the last page), the next
// button moving one page per click, landing on the anchor, and drags.
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "shell/ui/ScrollGridSnap.h"
#include "tests/support/EngineFixture.h"

#include <vector>

namespace {

using Direction = ScrollGridSnap::ScrollDirection;

class ScrollGridSnapTest : public EngineTest {
protected:
    // Five pages of 100 units; the content's bounds are given per test.
    ScrollGridSnap* MakeSnap(Direction direction, float containerSize)
    {
        Engine::SceneObject* view = Engine::SceneObject::Create("Scroll", Engine::TransformKind::Rect);
        view->SetActive(false);
        auto* scroll = view->AddComponent<UI::ScrollRect>();
        _content = Engine::SceneObject::CreateChild("Content", view->GetTransform(), Engine::TransformKind::Rect)->GetRectTransform();
        scroll->SetContent(_content);
        _bar = Engine::SceneObject::CreateChild("Bar", view->GetTransform(), Engine::TransformKind::Rect)->AddComponent<UI::Scrollbar>();
        if (direction == Direction::Horizontal)
            scroll->SetHorizontalScrollbar(_bar);
        else
            scroll->SetVerticalScrollbar(_bar);
        Engine::SceneObject* next = Engine::SceneObject::CreateChild("Next", view->GetTransform(), Engine::TransformKind::Rect);
        auto* snap = view->AddComponent<ScrollGridSnap>();
        snap->direction = direction;
        snap->pages = 5;
        snap->itemSize = 100.0f;
        snap->listContainerSize = containerSize;
        snap->nextButton = next->AddComponent<UI::Button>();
        for (int page = 0; page < 5; ++page) {
            const float offset = 100.0f * float(page);
            snap->pageAnchorPositions.push_back(direction == Direction::Horizontal ? Engine::Vector3 { -offset, 0.0f, 0.0f }
                                                                                   : Engine::Vector3 { 0.0f, offset, 0.0f });
        }
        snap->onPageChange += [this](int page) { _reported.push_back(page); };
        view->SetActive(true);
        return snap;
    }
    void MoveContent(float along, Direction direction)
    {
        _content->SetLocalPosition(direction == Direction::Horizontal ? Engine::Vector3 { along, 0.0f, 0.0f }
                                                                      : Engine::Vector3 { 0.0f, along, 0.0f });
    }

    Engine::RectTransform* _content { nullptr };
    UI::Scrollbar* _bar { nullptr };
    std::vector<int> _reported;
};

TEST_F(ScrollGridSnapTest, ThePageIsTheRoundedOffsetInItemsUpToTheLastPage)
{
    struct Case {
        Direction direction;
        float containerSize;
        float contentAt; // local x or y of the content
        int page;
    };
    const Case cases[] = {
        { Direction::Horizontal, 400.0f, 0.0f, 0 },
        { Direction::Horizontal, 400.0f, 30.0f, 0 }, // before the first page
        { Direction::Horizontal, 400.0f, -49.0f, 0 },
        { Direction::Horizontal, 400.0f, -51.0f, 1 },
        { Direction::Horizontal, 400.0f, -260.0f, 3 },
        { Direction::Horizontal, 400.0f, -1000.0f, 4 }, // the offset is clamped to the bounds
        { Direction::Horizontal, 500.0f, -500.0f, 4 }, // bounds wider than the pages: still the last page
        { Direction::Vertical, 400.0f, 160.0f, 2 },
        { Direction::Vertical, 400.0f, -20.0f, 0 },
        { Direction::Vertical, 600.0f, 600.0f, 4 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.direction == Direction::Horizontal ? "horizontal " : "vertical ")
                                        << c.containerSize << " at " << c.contentAt);
        ScrollGridSnap* snap = MakeSnap(c.direction, c.containerSize);
        MoveContent(c.contentAt, c.direction);
        EXPECT_EQ(snap->CurrentPage(), c.page);
        // The end of a drag moves to that page's anchor (there is none past the last page).
        UI::PointerEventData drag;
        snap->OnEndDrag(drag);
        EXPECT_TRUE(snap->lerp);
        EXPECT_EQ(snap->lerpTarget, snap->pageAnchorPositions[size_t(c.page)]);
        EXPECT_EQ(snap->startingPage, c.page);
    }
}

TEST_F(ScrollGridSnapTest, TheNextButtonMovesOnePageAndTheContentLandsOnItsAnchor)
{
    ScrollGridSnap* snap = MakeSnap(Direction::Horizontal, 400.0f);
    Tick(); // the start hook runs the set-up once more
    _reported.clear();
    snap->nextButton->onClick.Invoke();
    EXPECT_EQ(snap->startingPage, 1) << "one click, one page";
    EXPECT_EQ(_reported, (std::vector<int> { 1 }));
    Tick();
    EXPECT_EQ(_bar->numberOfSteps(), 0) << "no steps while moving";
    EXPECT_TRUE(RunUntil([&] { return !snap->lerp; }, 5.0f));
    EXPECT_EQ(_content->localPosition(), snap->pageAnchorPositions[1]) << "lands exactly";
    EXPECT_EQ(_bar->numberOfSteps(), 5);
    EXPECT_EQ(snap->CurrentPage(), 1);

    // A drag stops the movement; its end moves to the page the content is on.
    snap->ChangePage(3);
    Tick();
    UI::PointerEventData drag;
    snap->OnDrag(drag);
    EXPECT_FALSE(snap->lerp);
    EXPECT_EQ(snap->pageOnDragStart, 1) << "the first drag counts as the start";
    MoveContent(-390.0f, Direction::Horizontal);
    snap->OnEndDrag(drag);
    EXPECT_TRUE(RunUntil([&] { return !snap->lerp; }, 5.0f));
    EXPECT_EQ(_content->localPosition(), snap->pageAnchorPositions[4]);
    EXPECT_FALSE(snap->nextButton->interactable()) << "no page after the last";
}

} // namespace
