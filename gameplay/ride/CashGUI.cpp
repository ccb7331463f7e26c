/*
 * Shows the amount to pay, the amount paid and the sign between them each time the checkout
 * reports cash. For 10 to pay, 7 paid gives a yellow number and ">", 12 gives cyan and "<", and 10
 * gives green and "=".
 */
#include "gameplay/ride/CashGUI.h"

#include "core/utility/Delegate.h"
#include "gameplay/ride/CheckOutController.h"
#include "media/audio/AudioController.h"

#include <charconv>
#include <cmath>

namespace {

constexpr Engine::Color kGreen { 0.0f, 1.0f, 0.0f, 1.0f };
constexpr Engine::Color kCyan { 0.0f, 1.0f, 1.0f, 1.0f };
constexpr Engine::Color kYellow { 1.0f, 1.0f, 0.0f, 1.0f };

} // namespace

void CashGUI::OnEnable()
{
    _cashConnection = CheckOutController::OnCashReceived.Connect(QEV::Bind(this, &CashGUI::UpdateGUI));
}

void CashGUI::OnDisable() { _cashConnection.Disconnect(); }

void CashGUI::UpdateGUI(float val1, float val2)
{
    if (UI::Text* toPay = _toPayTxt.Get())
        toPay->SetText(NumberText(val1));
    if (UI::Text* payed = _payedTxt.Get()) {
        payed->SetText(NumberText(val2));
        payed->SetColor(GetColor(val1, val2));
    }
    // Called outside the text check because GetSign also plays the overpayment voice line, which
    // must sound even without a sign text, and once per update.
    std::string sign = GetSign(val1, val2);
    if (UI::Text* signText = _signTxt.Get())
        signText->SetText(std::move(sign));
}

Engine::Color CashGUI::GetColor(float val1, float val2)
{
    if (val1 == val2)
        return kGreen;
    if (val1 < val2)
        return kCyan;
    if (val1 > val2)
        return kYellow;
    // Reached only when a value is NaN, as all three comparisons are then false; GetSign answers
    // "?" in that case.
    return Engine::Color::White();
}

std::string CashGUI::GetSign(float val1, float val2)
{
    if (val1 == val2)
        return "=";
    if (val1 < val2) {
        QEV::Audio::AudioControllerBase::Release(true);
        QEV::AudioController::PlaySound("dl-43", QEV::StreamGroup::VOICE, 1.0f, false);
        return "<";
    }
    if (val1 > val2)
        return ">";
    return "?";
}

std::string CashGUI::NumberText(float value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0.0f ? "Infinity" : "-Infinity";
    char buffer[48];
    // Without a format argument this gives the shortest text that reads back as the same float,
    // with no locale: 3 gives "3" and 12.5 gives "12.5". It writes no terminator, so the string is
    // built up to `result.ptr`.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
