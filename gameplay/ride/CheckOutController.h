#pragma once
// CheckOutController: the checkout of the gas-station visit, where the fuel bill is paid. This
// header holds its static events, which the cash gauge, the money pieces and the gas station
// subscribe to. The checkout's scene component grows in this class.
//
// Static events live as long as the program; Engine::Reset clears them. A handler bound to a
// component is skipped, and dropped, once the component is gone.
#include "core/utility/Delegate.h"
#include "core/utility/PlainEvent.h"

class CheckOutController {
public:
    // ---- Static events ----------------------------------------------------------------------
    using Callback = QEV::Delegate<void(float, float)>;
    using PaySuccessDelegate = QEV::Delegate<void()>;

    // The sum to pay and the sum paid.
    static QEV::PlainEvent<void(float, float)> OnCashReceived;
    // The sum paid equals the bill: the money goes to the cashier.
    static QEV::PlainEvent<void()> OnPayOk;
    // The payment is over and the bill cleared: the gas station ends the visit.
    static QEV::PlainEvent<void()> OnPaySuccess;

    // Clears every static of the class (Engine::Reset).
    static void ResetStatics();
};
