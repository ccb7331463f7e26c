// Sound names reach the audio layer through the localisation storage over the built-in folders:
// the current language's clips first, then the language-free ones.
#include "tests/media/audio/AudioFixture.h"

#include "media/audio/AudioController.h"

namespace {

using namespace AudioTest;
using QEV::AudioController;
using QEV::LocalizationManager;
using QEV::StreamGroup;

TEST_F(AudioFixture, LocalisedLanguageFreeAndMissingSoundsResolveThroughTheLocalisation)
{
    Engine::AudioClipPtr english = AudioControllerBase::GetSound("TUTORIAL");
    ASSERT_NE(english, nullptr);
    EXPECT_FLOAT_EQ(english->length(), 3.0f);
    EXPECT_EQ(english, LocalizationManager::GetSound("tutorial")); // one clip object on one road

    Languages::SetLanguage(Languages::Russian);
    Engine::AudioClipPtr russian = AudioControllerBase::GetSound("Tutorial");
    ASSERT_NE(russian, nullptr);
    EXPECT_FLOAT_EQ(russian->length(), 3.5f);
    PlayingSound voice = AudioController::PlaySound("Tutorial", StreamGroup::VOICE);
    EXPECT_EQ(voice.Clip(), russian);

    Engine::AudioClipPtr click = AudioControllerBase::GetSound("button - click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->name(), "Button - Click");

    EXPECT_EQ(AudioControllerBase::GetSound("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("Sound [Nowhere] not found!"));
}

TEST_F(AudioFixture, WithoutAStorageSoundsFailWithTheEarlyMessage)
{
    LocalizationManager::SetStorage(nullptr);
    EXPECT_EQ(AudioController::PlaySound("Tutorial", StreamGroup::VOICE), PlayingSound::Empty);
    EXPECT_TRUE(log.Contains("You try to get the AudioClip [Tutorial] early."));
}

} // namespace
