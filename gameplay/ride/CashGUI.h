#pragma once
// CashGUI: the checkout's display of the sum to pay against the sum paid (scene component,
// global namespace). It hears CheckOutController::OnCashReceived from its enable hook to its
// disable hook: it writes both sums as plain decimal text, colours the paid sum (green when equal,
// cyan when paid more, yellow when paid less, white when the two cannot be compared) and writes
// the sign between them ("=", "<", ">" or "?"). Paying more also stops every sound that is not
// music-like and plays the voice prompt "dl-43", at each such change.
#include "core/utility/ScopedConnection.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

#include <string>

class CashGUI : public Engine::Component {
public:
    // ---- Scene data -------------------------------------------------------------------------
    Engine::Handle<UI::Text> _toPayTxt;
    Engine::Handle<UI::Text> _payedTxt;
    Engine::Handle<UI::Text> _signTxt;

    // ---- Showing ----------------------------------------------------------------------------
    // The sum to pay and the sum paid.
    void UpdateGUI(float val1, float val2);
    static Engine::Color GetColor(float val1, float val2);
    // The sign between the sum to pay and the sum paid; "<" (paid more) also plays "dl-43".
    std::string GetSign(float val1, float val2);
    // A number as the display shows it, whatever the locale: the shortest text that reads back
    // as the same float, with a point and without a trailing ".0" ("5", "7.5", "0.1"); not a
    // number is "NaN", the infinities "Infinity" and "-Infinity".
    static std::string NumberText(float value);

    // ---- Hooks ------------------------------------------------------------------------------
    void OnEnable() override;
    void OnDisable() override;

private:
    QEV::ScopedConnection _cashConnection;
};
