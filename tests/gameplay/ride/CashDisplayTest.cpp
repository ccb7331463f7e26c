// The checkout's cash display: the two sums as plain decimal text, the paid sum's colour and the
// sign between them; paying more stops the running sounds and plays the prompt "dl-43".
#include "gameplay/ride/CashGUI.h"
#include "gameplay/ride/CheckOutController.h"
#include "media/audio/AudioController.h"
#include "tests/gameplay/ride/BusSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Builds a display with three real text fields, so that the tests can raise the checkout's event
// and read what is shown.
class CashDisplayTest : public DriveTests::BusScene {
protected:
    CashGUI* MakeDisplay()
    {
        Engine::SceneObject* holder = Engine::SceneObject::Create("CashGUI");
        // The holder stays inactive while the texts are assigned, so the display is first enabled
        // with all three in place.
        holder->SetActive(false);
        auto* display = holder->AddComponent<CashGUI>();
        auto text = [holder](const char* name) {
            return Engine::SceneObject::CreateChild(name, holder->GetTransform())->AddComponent<UI::Text>();
        };
        toPay = text("ToPay");
        payed = text("Payed");
        sign = text("Sign");
        display->_toPayTxt = toPay;
        display->_payedTxt = payed;
        display->_signTxt = sign;
        holder->SetActive(true);
        return display;
    }

    UI::Text* toPay { nullptr };
    UI::Text* payed { nullptr };
    UI::Text* sign { nullptr };
};

// The sign reads from the sum to pay to the sum paid: with 5 to pay and 7 paid it is "<", and this
// is the one outcome that also plays the prompt.
TEST_F(CashDisplayTest, TheSignAndTheColourCompareTheSumsAndPayingMoreAsksForTheChange)
{
    MakeDisplay();
    struct Case {
        float toPay;
        float payed;
        const char* toPayText;
        const char* payedText;
        const char* sign;
        Engine::Color colour;
        bool prompt;
    };
    // NaN is neither equal to, below nor above a number, so it must end in a case of its own: "?"
    // in white, without a prompt.
    const float nan = std::nanf("");
    const Case cases[] {
        { 5.0f, 5.0f, "5", "5", "=", { 0.0f, 1.0f, 0.0f, 1.0f }, false },
        { 5.0f, 7.0f, "5", "7", "<", { 0.0f, 1.0f, 1.0f, 1.0f }, true },
        { 7.0f, 5.5f, "7", "5.5", ">", { 1.0f, 1.0f, 0.0f, 1.0f }, false },
        { nan, 5.0f, "NaN", "5", "?", Engine::Color::White(), false },
        { 12.25f, 0.1f, "12.25", "0.1", ">", { 1.0f, 1.0f, 0.0f, 1.0f }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.toPayText) + " to pay, " + c.payedText + " paid");
        // A sound is set running before each payment, so that its end, or its going on, can be
        // seen afterwards.
        QEV::AudioController::PlaySound("Engine", QEV::StreamGroup::FX, 1.0f, true);
        // Played() counts over the whole test, so each row compares with the count before its own
        // payment.
        const int prompts = Played("dl-43");
        CheckOutController::OnCashReceived.Invoke(c.toPay, c.payed);
        EXPECT_EQ(toPay->text(), c.toPayText);
        EXPECT_EQ(payed->text(), c.payedText);
        EXPECT_EQ(sign->text(), c.sign);
        EXPECT_EQ(payed->color(), c.colour);
        EXPECT_EQ(Played("dl-43") - prompts, c.prompt ? 1 : 0);
        EXPECT_EQ(QEV::AudioController::IsSoundPlaying("Engine", QEV::StreamGroup::FX), !c.prompt)
            << "paying more stops the other sounds";
        if (c.prompt) {
            // The prompt must outlive the stopping of the other sounds, so it has to start after
            // them.
            EXPECT_TRUE(QEV::AudioController::IsSoundPlaying("dl-43", QEV::StreamGroup::VOICE));
        }
        // Rows without a prompt leave the sound running; it is released here so that it cannot
        // pass for the next row's sound.
        QEV::AudioController::Release(QEV::StreamGroup::FX);
    }
}

TEST_F(CashDisplayTest, ADisabledDisplayHearsNoPayments)
{
    CashGUI* display = MakeDisplay();
    // The display is switched off after it has been set up. 3 to pay and 4 paid would otherwise
    // show "<" and play the prompt, so either one would reveal a display that still listens.
    display->GetSceneObject()->SetActive(false);
    CheckOutController::OnCashReceived.Invoke(3.0f, 4.0f);
    EXPECT_EQ(sign->text(), "");
    EXPECT_EQ(Played("dl-43"), 0);
}

} // namespace
