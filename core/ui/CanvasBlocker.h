#pragma once
// CanvasBlocker: a full-screen click blocker that tells when it comes (enable) and goes
// (disable), and when it is tapped. The handler lists are static and live for the process
// (Engine::Reset clears them). Lives with its object.
#include "core/utility/PlainEvent.h"
#include "platform/engine/Component.h"
#include "platform/ui/IPointerClickHandler.h"

namespace QEV {

class CanvasBlocker : public Engine::Component, public UI::IPointerClickHandler {
public:
    using Callback = PlainEvent<void(bool)>;
    using ActionCallback = PlainEvent<void()>;

    static inline Callback OnCanvasLocked;
    static inline ActionCallback OnClick;

    void OnPointerClick(UI::PointerEventData&) override { OnClick.Invoke(); }

    static void ResetStatics()
    {
        OnCanvasLocked.Clear();
        OnClick.Clear();
    }

protected:
    void OnEnable() override { OnCanvasLocked.Invoke(true); }
    void OnDisable() override { OnCanvasLocked.Invoke(false); }
};

namespace Linker {
class CanvasBlocker final : public QEV::CanvasBlocker {
};
} // namespace Linker

} // namespace QEV
