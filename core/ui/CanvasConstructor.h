#pragma once
// CanvasConstructor: the factory calls that build the framework's code-made screens (canvases,
// rows, texts, buttons, two-state toggles, input fields, scroll views) with one fixed look, and
// the base of the code-built windows. Every factory call makes a new object with a rectangle,
// with the name given, as the last child of the parent given (local layout kept; a root of the
// active scene for a null parent), and answers what it names. The scene owns what is made;
// Engine::Destroy removes it. A window keeps only handles to its root, which read null once the
// root is gone. Main thread only.
#include "platform/engine/Handle.h"
#include "platform/engine/Rect.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector.h"
#include "platform/ui/Color.h"
#include "platform/ui/RenderMode.h"

#include <functional>
#include <string>

namespace UI {
class Button;
class Canvas;
class InputField;
class Text;
class Toggle;
struct Font;
} // namespace UI

namespace QEV {

class CanvasConstructor {
public:
    class ChangeToggle; // core/ui/ChangeToggle.h
    using ToggleHandler = std::function<void(ChangeToggle*, bool)>;

    // ---- The fixed look ---------------------------------------------------------------------
    static constexpr UI::Color32 BodyColor { 190, 200, 200, 255 };
    static constexpr UI::Color32 FlagOnColor { 150, 220, 160, 255 };
    static constexpr UI::Color32 FlagOffColor { 215, 160, 160, 255 };
    static constexpr UI::Color ScrollTint { 0.8f, 0.8f, 0.8f, 0.3f };
    static constexpr float RowSpacing = 10.0f;
    static constexpr float RowPadding = 5.0f;
    static constexpr const char* SimpleCanvasName = "SimpleCanvas";
    static constexpr int SimpleCanvasSortingOrder = -500;
    static constexpr float SimpleCanvasReference = 700.0f;

    // ---- Windows ----------------------------------------------------------------------------
    // The window root on the framework's service canvas, stretched over it.
    explicit CanvasConstructor(std::string nameObj);
    // The window root under canvasRect, stretched over it.
    CanvasConstructor(std::string nameObj, Engine::RectTransform* canvasRect);
    virtual ~CanvasConstructor() = default;
    CanvasConstructor(const CanvasConstructor&) = delete;
    CanvasConstructor& operator=(const CanvasConstructor&) = delete;

    Engine::Handle<Engine::SceneObject> baseObject;
    Engine::Handle<Engine::RectTransform> baseTran;

    // ---- Canvases ---------------------------------------------------------------------------
    // A canvas object with a graphic raycaster and a scaler that scales with the screen size and
    // matches by expanding; makes the event system when there is none.
    static UI::Canvas* CreateCanvas(std::string nameObj, UI::RenderMode mode, Engine::RectTransform*& outRect);
    // The same with that sorting order; answers the canvas's rectangle.
    static Engine::RectTransform* CreateCanvas(std::string nameObj, UI::RenderMode mode, int sortingOrder);
    // "SimpleCanvas": sorting order -500, reference resolution 700 x 700.
    static Engine::RectTransform* CreateSimpleCanvas();
    // When no event system exists: an object "EventSystem" with one and with a standalone input
    // module that is forced active.
    static void CreateEventSystemIfNotExist();

    // ---- Objects ----------------------------------------------------------------------------
    static Engine::SceneObject* AddObject(std::string name, Engine::Transform* parent, Engine::RectTransform*& outRect);
    // Also the pivot, the anchors (anchor: min x, min y, max x, max y), the anchored position
    // (the rect's position) and the size change (the rect's size).
    static Engine::SceneObject* AddObject(std::string name, Engine::Transform* parent, Engine::RectTransform*& outRect,
        Engine::Vector4 anchor, Engine::Rect rect, float pivotX, float pivotY);
    static Engine::SceneObject* AddObject(std::string name, Engine::Transform* parent, Engine::Vector4 anchor,
        Engine::Rect rect, float pivotX, float pivotY);

    // An object "Text" placed so: built-in font, black, centred both ways, best fit on.
    static UI::Text* AddText(Engine::Transform* parent, Engine::Vector4 anchor, Engine::Rect rect, float pivotX, float pivotY);
    // Rect (0, 0, 0, height), pivot at the centre.
    static UI::Text* AddText(Engine::Transform* parent, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, float height);
    // Across the top of the parent: anchors 0,1 to 1,1, position (0, -positionY), size change
    // (0, height), pivot 0.5, 1, showing the label.
    static UI::Text* AddText(std::string label, Engine::Transform* parent, float height, float positionY);

    // "Horizontal" with a horizontal layout group (spacing 10, padding 5 on every side).
    static Engine::RectTransform* AddHorizontal(Engine::Transform* parent);
    // The same across the top of the parent, as the label form of AddText.
    static Engine::RectTransform* AddHorizontal(Engine::Transform* parent, float height, float positionY);
    // "Vertical" with a vertical layout group at its defaults.
    static Engine::RectTransform* AddVertical(Engine::Transform* parent);

    // "Button": an image in the body colour, a button and a child text over it with the label;
    // onClick (when set) listens to its clicks.
    static UI::Button* AddButton(Engine::Transform* parent, std::string label, std::function<void()> onClick);
    // "InputField": an image and an input field showing its text in a child text (rich text off).
    static UI::InputField* AddInputField(Engine::Transform* parent);
    // "Toggle": an image in the body colour, a toggle, a child "Flag" (the toggle's target
    // graphic) and a child text with the label; set to isOn with the flag drawn for it. onChange
    // hears the later changes (toggle, new state), not the initial state.
    static UI::Toggle* AddToggle(Engine::Transform* parent, std::string label, bool isOn, ToggleHandler onChange);

    // "RectView": a vertical-only scroll view that is its own viewport, tinted, with a mask; its
    // child "Content" (anchored at the top, contentHeight high) is answered. viewTran is the view.
    static Engine::RectTransform* AddRectView(Engine::Transform* parent, float contentHeight, Engine::RectTransform*& viewTran);

    // The built-in "Arial.ttf", looked up on first use and kept.
    static const UI::Font* defaultFont();

private:
    static inline const UI::Font* _defaultFont { nullptr };
};

} // namespace QEV
