// The vibration service over the fake native plug-in on the Java bridge: the stored choice, the
// platform rule, the calls the device hears, and a plug-in that is missing or breaks.
#include "tests/media/audio/AudioFixture.h"

#include "media/MediaReset.h"
#include "media/audio/Vibration.h"
#include "platform/android/JavaBridge.h"
#include "platform/android/JavaVibration.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"

#include <stdexcept>

namespace {

using namespace AudioTest;
using Android::JavaVibration;
using Engine::Preferences;
using Engine::RuntimePlatform;
using QEV::Vibration;
using Call = JavaVibration::Call;

// Selects Android because the service passes nothing to the plug-in on the other platforms. Tests
// drive the static Vibration service and then compare the calls recorded by the fake plug-in.
class VibrationTest : public AudioFixture {
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        Engine::Application::SetPlatform(RuntimePlatform::Android);
    }
    static std::vector<Call> Heard() { return JavaVibration::Installed()->calls(); }
};

TEST_F(VibrationTest, TheDeviceHearsVibratePatternAndStopThroughTheBridge)
{
    EXPECT_TRUE(Vibration::IsEnabled()); // nothing stored: on
    Vibration::Vibrate(20);
    Vibration::VibratePattern({ 0, 100, 50, 100 });
    // Still the 20 ms of the plain call: a pattern is recorded but doesn't change this figure.
    // Cancel reaches the device as Stop and sets it to 0.
    EXPECT_EQ(JavaVibration::Installed()->vibratingMilliseconds(), 20);
    Vibration::Cancel();
    EXPECT_EQ(Heard(), (std::vector<Call> { { "Vibrate", { 20 } }, { "VibratePattern", { 0, 100, 50, 100 } }, { "Stop", {} } }));
    EXPECT_EQ(JavaVibration::Installed()->vibratingMilliseconds(), 0);
}

TEST_F(VibrationTest, NothingIsCalledOffAndroidOrWhenTheChildSwitchedItOff)
{
    // The list is checked once after the loop, so one call on any of the three platforms would
    // fail the test.
    for (RuntimePlatform platform : { RuntimePlatform::IOS, RuntimePlatform::Editor, RuntimePlatform::Desktop }) {
        Engine::Application::SetPlatform(platform);
        EXPECT_FALSE(Vibration::IsAllowPlatform(platform));
        Vibration::Vibrate(20);
    }
    EXPECT_TRUE(Heard().empty());

    Engine::Application::SetPlatform(RuntimePlatform::Android);
    // Written before the reset, because the service picks up the stored choice when its state is
    // fresh.
    Preferences::SetInt("vibroEnabled", 0);
    QEV::ResetMediaState(); // a new process reads the stored choice
    EXPECT_FALSE(Vibration::IsEnabled());
    Vibration::Vibrate(20);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(VibrationTest, SetEnabledStoresSavesAndAnnouncesTheChoice)
{
    std::vector<bool> heard;
    Vibration::OnVibroEnabled() += [&heard](bool enabled) { heard.push_back(enabled); };
    // This listener throws on every announcement. The exception is logged and doesn't leave
    // SetEnabled, which the later steps of the test rely on.
    Vibration::OnVibroEnabled() += [](bool) { throw std::runtime_error("broken listener"); };

    Vibration::SetEnabled(false, true);
    EXPECT_FALSE(Vibration::IsEnabled());
    Tick(kStep);
    Preferences::Load(); // what a killed and restarted app finds in the file
    EXPECT_EQ(Preferences::GetInt("vibroEnabled", 1), 0);
    Vibration::Vibrate(20);
    EXPECT_TRUE(Heard().empty());

    // The second argument decides about storing. The service is now on while the stored value
    // stays 0, and listeners hear the change all the same.
    Vibration::SetEnabled(true, false); // not stored
    EXPECT_TRUE(Vibration::IsEnabled());
    EXPECT_EQ(Preferences::GetInt("vibroEnabled", 1), 0);
    EXPECT_EQ(heard, (std::vector<bool> { false, true }));
    EXPECT_TRUE(log.Contains("broken listener"));
}

TEST_F(VibrationTest, AMissingPluginIsLoggedOnceAndVibrationStaysOffForTheProcess)
{
    // Removed before the service's first call, so the class lookup itself fails.
    Android::JavaBridge::UnregisterClass(JavaVibration::className);
    Vibration::Vibrate(20);
    EXPECT_EQ(log.Count("Vibration: com.qevplugins.nativevibration.Vibration class not found!"), 1);
    EXPECT_EQ(Vibration::valid_state(), Vibration::code_invalid);

    // The failed lookup is remembered: registering the class afterwards brings no second attempt
    // and no second message.
    Android::JavaBridge::RegisterClass(std::make_shared<JavaVibration>()); // too late for this process
    Vibration::Vibrate(20);
    Vibration::Cancel();
    EXPECT_TRUE(Heard().empty());
    EXPECT_FALSE(Vibration::IsEnabled());

    bool announced = false;
    Vibration::OnVibroEnabled() += [&announced](bool enabled) { announced = enabled; };
    // The user's choice and the plug-in's state are separate. The choice is saved as 1 for a later
    // process, while vibration stays off in this one.
    Vibration::SetEnabled(true, true); // still stored and announced, the state stays invalid
    EXPECT_TRUE(announced);
    EXPECT_EQ(Preferences::GetInt("vibroEnabled"), 1);
    EXPECT_EQ(Vibration::valid_state(), Vibration::code_invalid);
    EXPECT_EQ(log.Count("class not found"), 1);
}

TEST_F(VibrationTest, APluginThatThrowsOnACallSwitchesVibrationOff)
{
    // One good call first, so the failure below hits a service that was already working.
    Vibration::Vibrate(10);
    JavaVibration::Installed()->FailCalls(true);
    Vibration::Vibrate(20);
    EXPECT_EQ(Vibration::valid_state(), Vibration::code_invalid);
    EXPECT_TRUE(log.Contains("RuntimeException"));
    // The plug-in works again, but the service has given up on it. The list therefore holds 10
    // alone: 20 failed and 30 was not passed on.
    JavaVibration::Installed()->FailCalls(false);
    Vibration::Vibrate(30);
    EXPECT_EQ(Heard(), (std::vector<Call> { { "Vibrate", { 10 } } }));
}

TEST_F(VibrationTest, ThePluginRefusesUnknownMethodsAndWrongArguments)
{
    // Called directly and not through the bridge, so the exceptions reach the test instead of
    // being handled by the service.
    JavaVibration plugin;
    // A string holding digits is not converted to a number, so Vibrate refuses it. Stop refuses it
    // too because it takes no argument, and refused calls are not recorded.
    const Android::JavaValue text = std::string("20");
    EXPECT_THROW(plugin.CallStatic("Buzz", {}), Android::JavaException);
    EXPECT_THROW(plugin.CallStatic("Vibrate", std::span(&text, 1)), Android::JavaException);
    EXPECT_THROW(plugin.CallStatic("VibratePattern", {}), Android::JavaException);
    EXPECT_THROW(plugin.CallStatic("Stop", std::span(&text, 1)), Android::JavaException);
    EXPECT_TRUE(plugin.calls().empty());
}

} // namespace
