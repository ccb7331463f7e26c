#pragma once
// Scene components that show the scene loader's load progress: an image's fill amount, a percent
// text, and a bar rectangle that grows from the left. Each takes its own UI element in its
// creation hook, subscribes in its enable hook and unsubscribes in its disable hook.
#include "core/utility/Delegate.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace UI {
class Image;
class Text;
}
namespace Engine {
class RectTransform;
}

namespace QEV::SceneManagement {

class LoadingIndicator final : public Engine::Component {
public:
    void UpdateIndicator(float progress);
    Engine::Handle<UI::Image> indicator;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

class LoadingPercent final : public Engine::Component {
public:
    // "50.0%".
    void UpdatePercent(float progress);
    Engine::Handle<UI::Text> percent_field;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

class LoadingProgressRect final : public Engine::Component {
public:
    void OnLoadProgressChange(float progress);
    Engine::Handle<Engine::RectTransform> transform;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace QEV::SceneManagement
