#pragma once
// AccessGateWindow: a small window on a new "SimpleCanvas" that asks for a numeric code: a PIN
// field (digits only, shown masked), "Enter" and "Cancel". Enter with the exact code destroys
// the window first when destroyWindowOnSuccses, then raises OnSuccess(returnToSceneOnCancel);
// a wrong code does nothing. Cancel closes the window, or with a return scene loads that scene
// at once through the engine.
//
// Lifetime: made only with Create. The window's buttons hold it, so it lives as long as its
// canvas; once the canvas is gone its calls find nothing to act on and do nothing. Callers may
// keep the shared pointer to subscribe or to call it. Main thread only.
#include "core/ui/CanvasConstructor.h"
#include "core/utility/SafeEvent.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/InputField.h"

#include <functional>
#include <memory>
#include <string>

namespace QEV::Utility {

class AccessGateWindow : public CanvasConstructor, public std::enable_shared_from_this<AccessGateWindow> {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    // password: the code to match (whatever the caller passes); onSuccess (when set) is the
    // first handler of OnSuccess.
    static std::shared_ptr<AccessGateWindow> Create(std::string password, std::function<void(std::string)> onSuccess,
        std::string sceneOnCancel, bool destroyWindowOnSuccses);
    AccessGateWindow(PassKey, std::string password, std::string sceneOnCancel, bool destroyWindowOnSuccses);

    void CheckValidPassword();
    // Destroys the canvas the window stands on.
    void DestroyWindow();
    void CancelGate();
    void LoadFirstScene() { CancelGate(); }

    SafeEvent<void(std::string)> OnSuccess;
    Engine::Handle<UI::InputField> passwordInput;
    std::string targetValue;
    bool destroyWindowOnSuccses { false };
    std::string returnToSceneOnCancel;

    // The canvas object the window stands on (null once destroyed).
    Engine::SceneObject* canvasObject() const { return _canvas.Get(); }

private:
    void Build();

    Engine::Handle<Engine::SceneObject> _canvas;
};

} // namespace QEV::Utility
