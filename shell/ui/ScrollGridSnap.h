#pragma once
// ScrollGridSnap: snaps a scroll view's content to pages. The scene gives the number of pages,
// the item size, one anchor position per page and the content's bounds; the snapper finds the
// scroll view on its object and its content, tells the current page, and moves the content to a
// page's anchor when asked (next and previous buttons, ChangePage, the end of a drag). Each late
// frame while moving the content goes clamp01(frame time x 7.5) of the way to the target and
// lands exactly on it once closer than 0.001; the scroll bar of the direction has 0 steps while
// moving and `pages` steps once landed. Pages run from 0 to pages - 1. Lives with its object.
#include "core/utility/PlainEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Vector.h"
#include "platform/ui/Button.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/ScrollRect.h"

#include <vector>

class ScrollGridSnap : public Engine::Component,
                       public UI::IBeginDragHandler,
                       public UI::IDragHandler,
                       public UI::IEndDragHandler {
public:
    static constexpr bool RequiresRectTransform = true;
    static constexpr float LerpSpeed = 7.5f;

    enum class ScrollDirection { Horizontal = 0, Vertical = 1 };

    // The page reported, as it changes (and each frame while the content is close to its target).
    QEV::PlainEvent<void(int)> onPageChange;

    // ---- Scene data and set-up --------------------------------------------------------------
    ScrollDirection direction { ScrollDirection::Horizontal };
    Engine::Handle<UI::ScrollRect> scrollRect;
    Engine::Handle<Engine::RectTransform> scrollRectTransform;
    Engine::Handle<Engine::Transform> listContainerTransform;
    Engine::Handle<Engine::RectTransform> rectTransform;
    int pages { 0 };
    int startingPage { 0 };
    std::vector<Engine::Vector3> pageAnchorPositions;
    Engine::Vector3 lerpTarget {};
    bool lerp { false };
    float listContainerMinPosition { 0.0f };
    float listContainerMaxPosition { 0.0f };
    float listContainerSize { 0.0f };
    Engine::Handle<Engine::RectTransform> listContainerRectTransform;
    Engine::Vector2 listContainerCachedSize {};
    float itemSize { 0.0f };
    int itemsCount { 0 };
    Engine::Handle<UI::Button> nextButton;
    Engine::Handle<UI::Button> prevButton;
    bool startDrag { true };
    Engine::Vector2 positionOnDragStart {};
    int pageOnDragStart { 0 };
    Engine::Vector2 min_scroll_velocity { 5.0f, 5.0f }; // kept for the scene; nothing reads it

    // ---- Pages ------------------------------------------------------------------------------
    // The page the content shows: its offset in the bounds, in items, rounded, 0..pages - 1.
    int CurrentPage() const;
    void NextScreen();
    void PreviousScreen();
    // Only for 0 <= page < pages.
    void ChangePage(int page);
    // The page after or before the one at the start of the drag, when it exists.
    void NextScreenCommand();
    void PrevScreenCommand();
    // The scroll position of the starting page: startingPage / (pages - 1), reversed for vertical.
    void ResetPage();

    // ---- Drags ------------------------------------------------------------------------------
    void OnBeginDrag(UI::PointerEventData& eventData) override;
    void OnDrag(UI::PointerEventData& eventData) override;
    void OnEndDrag(UI::PointerEventData& eventData) override;

    // ---- Hooks ------------------------------------------------------------------------------
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

private:
    void SetUp();
    // Sets the target to the page's anchor, starts moving and reports the page.
    void LerpToPage(int page);
    void ReportPage(int page);
    UI::Scrollbar* DirectionScrollbar() const;

    bool _buttonsHooked { false };
};
