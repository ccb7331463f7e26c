/*
 * Turns the content's local position into a page number and glides the content to a page's anchor.
 * Buttons, page requests and drag ends meet in LerpToPage, which sets the target and the lerp
 * flag; OnLateFrame moves the content while that flag is on, and a drag clears it. SetUp has to
 * find the content first: until then CurrentPage answers 0. A page is announced through
 * ReportPage, which updates startingPage and the buttons before the listeners hear of it.
 */
#include "shell/ui/ScrollGridSnap.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

void ScrollGridSnap::OnCreate()
{
    SetUp();
}

void ScrollGridSnap::OnStart()
{
    SetUp();
}

void ScrollGridSnap::SetUp()
{
    scrollRect = GetComponent<UI::ScrollRect>();
    UI::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) {
        Engine::Log::Error("ScrollGridSnap: there is no ScrollRect on " + name());
        return;
    }
    scrollRectTransform = GetSceneObject()->GetRectTransform();
    rectTransform = GetSceneObject()->GetRectTransform();
    Engine::RectTransform* content = scroll->content();
    listContainerTransform = static_cast<Engine::Transform*>(content);
    listContainerRectTransform = content;
    if (content)
        listContainerCachedSize = content->rect().size();
    ReportPage(CurrentPage());
    // The set-up runs twice (creation and start); one click must move one page.
    if (_buttonsHooked)
        return;
    _buttonsHooked = true;
    if (UI::Button* next = nextButton.Get())
        next->onClick.AddListener(this, &ScrollGridSnap::NextScreen);
    if (UI::Button* prev = prevButton.Get())
        prev->onClick.AddListener(this, &ScrollGridSnap::PreviousScreen);
}

int ScrollGridSnap::CurrentPage() const
{
    Engine::Transform* content = listContainerTransform.Get();
    // The item size test is a negated comparison so that NaN also ends here, before the division
    // below.
    if (!content || pages <= 0 || !(itemSize > 0.0f))
        return 0;
    const Engine::Vector3 local = content->localPosition();
    const float offset = direction == ScrollDirection::Horizontal ? listContainerMaxPosition - local.x
                                                                  : local.y - listContainerMinPosition;
    // Horizontal with a maximum of 0, a size of 900 and items of 300: x = -450 gives offset 450
    // and 1.5 items, which lround takes to 2 (halves go away from zero), the last page when there
    // are 3.
    const float items = std::clamp(offset, 0.0f, std::max(listContainerSize, 0.0f)) / itemSize;
    return std::clamp(static_cast<int>(std::lround(items)), 0, pages - 1);
}

void ScrollGridSnap::NextScreen()
{
    const int page = CurrentPage();
    if (page < pages - 1)
        LerpToPage(page + 1);
}

void ScrollGridSnap::PreviousScreen()
{
    const int page = CurrentPage();
    if (page > 0)
        LerpToPage(page - 1);
}

void ScrollGridSnap::ChangePage(int page)
{
    if (page >= 0 && page < pages)
        LerpToPage(page);
}

void ScrollGridSnap::NextScreenCommand()
{
    ChangePage(pageOnDragStart + 1);
}

void ScrollGridSnap::PrevScreenCommand()
{
    ChangePage(pageOnDragStart - 1);
}

void ScrollGridSnap::ResetPage()
{
    UI::ScrollRect* scroll = scrollRect.Get();
    if (!scroll)
        return;
    // Fewer than two pages would divide by zero or less. Page 1 with 5 pages gives 1 / 4 = 0.25,
    // which the vertical case turns into 0.75.
    float position = pages < 2 ? 0.0f : static_cast<float>(startingPage) / static_cast<float>(pages - 1);
    if (direction == ScrollDirection::Horizontal) {
        scroll->SetHorizontalNormalizedPosition(position);
    } else {
        if (pages >= 2)
            position = 1.0f - position;
        scroll->SetVerticalNormalizedPosition(position);
    }
}

void ScrollGridSnap::OnBeginDrag(UI::PointerEventData& eventData)
{
    positionOnDragStart = eventData.position;
    pageOnDragStart = CurrentPage();
}

void ScrollGridSnap::OnDrag(UI::PointerEventData& eventData)
{
    // OnBeginDrag leaves startDrag set, so the first OnDrag after a release records the start page
    // once more.
    if (startDrag) {
        startDrag = false;
        OnBeginDrag(eventData);
    }
    lerp = false;
}

void ScrollGridSnap::OnEndDrag(UI::PointerEventData&)
{
    startDrag = true;
    if (pages > 0)
        LerpToPage(CurrentPage());
}

void ScrollGridSnap::OnLateFrame()
{
    Engine::Transform* content = listContainerTransform.Get();
    if (!lerp || !content)
        return;
    // A frame of 0.02 s moves 0.15 of the remaining way; one of 0.2 s would give 1.5 and
    // overshoot, hence the clamp.
    const float step = std::clamp(Engine::Time::deltaTime() * LerpSpeed, 0.0f, 1.0f);
    const Engine::Vector3 position = Engine::Vector3::Lerp(content->localPosition(), lerpTarget, step);
    content->SetLocalPosition(position);
    UI::Scrollbar* bar = DirectionScrollbar();
    if (bar)
        bar->SetNumberOfSteps(0);
    const float distance = Engine::Vector3::Distance(position, lerpTarget);
    // Each step covers only a share of what remains, so this snap is what ends the glide.
    if (distance < 0.001f) {
        content->SetLocalPosition(lerpTarget);
        lerp = false;
        if (bar)
            bar->SetNumberOfSteps(pages);
    }
    if (distance < 10.0f)
        ReportPage(CurrentPage());
}

void ScrollGridSnap::LerpToPage(int page)
{
    // The anchors are a separate list from the page count, so a page that ChangePage accepts may
    // still have none; the content then keeps its present target.
    if (page < 0 || static_cast<size_t>(page) >= pageAnchorPositions.size()) {
        Engine::Log::Error("ScrollGridSnap: no anchor for page " + std::to_string(page) + " on " + name());
        return;
    }
    lerpTarget = pageAnchorPositions[static_cast<size_t>(page)];
    lerp = true;
    ReportPage(page);
}

void ScrollGridSnap::ReportPage(int page)
{
    startingPage = page;
    if (UI::Button* next = nextButton.Get())
        next->SetInteractable(page < pages - 1);
    if (UI::Button* prev = prevButton.Get())
        prev->SetInteractable(page > 0);
    onPageChange.Invoke(page);
}

UI::Scrollbar* ScrollGridSnap::DirectionScrollbar() const
{
    UI::ScrollRect* scroll = scrollRect.Get();
    if (!scroll)
        return nullptr;
    return direction == ScrollDirection::Horizontal ? scroll->horizontalScrollbar() : scroll->verticalScrollbar();
}
