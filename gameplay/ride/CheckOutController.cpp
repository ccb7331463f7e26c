/*
 * Defines the checkout's three static events and empties them of handlers, so that none outlives a
 * reset.
 */
#include "gameplay/ride/CheckOutController.h"

QEV::PlainEvent<void(float, float)> CheckOutController::OnCashReceived;
QEV::PlainEvent<void()> CheckOutController::OnPayOk;
QEV::PlainEvent<void()> CheckOutController::OnPaySuccess;

void CheckOutController::ResetStatics()
{
    OnCashReceived.Clear();
    OnPayOk.Clear();
    OnPaySuccess.Clear();
}
