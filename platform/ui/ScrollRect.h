#pragma once
// ScrollRect: shows a part of a content rectangle through a viewport and moves the content along
// the axes it allows. The normalized position says which part: 0 shows the content's left or
// bottom edge, 1 its right or top edge; with content no larger than the viewport it reads 0 and
// setting it changes nothing. Content and viewport are held as handles (null when gone); a
// missing viewport means the scroll rect's own rectangle. Lives with its object.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Vector.h"
#include "platform/ui/Scrollbar.h"

namespace UI {

class ScrollRect : public Engine::Component {
public:
    static constexpr bool RequiresRectTransform = true;

    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    Engine::RectTransform* content() const { return _content.Get(); }
    void SetContent(Engine::RectTransform* content) { _content = content; }
    Engine::RectTransform* viewport() const { return _viewport.Get(); }
    void SetViewport(Engine::RectTransform* viewport) { _viewport = viewport; }
    // The bars of each axis, or null (kept as values only: they do not move the content).
    Scrollbar* horizontalScrollbar() const { return _horizontalScrollbar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* bar) { _horizontalScrollbar = bar; }
    Scrollbar* verticalScrollbar() const { return _verticalScrollbar.Get(); }
    void SetVerticalScrollbar(Scrollbar* bar) { _verticalScrollbar = bar; }

    // Axes that are not allowed keep their position.
    Engine::Vector2 normalizedPosition() const { return { horizontalNormalizedPosition(), verticalNormalizedPosition() }; }
    void SetNormalizedPosition(Engine::Vector2 position);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

private:
    Engine::RectTransform* ViewRect() const;
    // The content's rectangle in the viewport's space; false without a content.
    bool Bounds(Engine::Rect& view, Engine::Rect& content) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float position);

    bool _horizontal { true };
    bool _vertical { true };
    Engine::Handle<Engine::RectTransform> _content;
    Engine::Handle<Engine::RectTransform> _viewport;
    Engine::Handle<Scrollbar> _horizontalScrollbar;
    Engine::Handle<Scrollbar> _verticalScrollbar;
};

} // namespace UI
