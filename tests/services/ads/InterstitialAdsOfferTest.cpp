// The interstitial scene offer: when it may show and what it answers the scene loader.
#include "services/ads/InterstitialAdsBaseOffer.h"
#include "tests/services/ads/AdsTestSupport.h"

#include <gtest/gtest.h>

namespace ServicesTest {
namespace {

using QEV::OfferReply;
using QEV::SceneNames;

// The scene list is borrowed, not copied, so it has to outlive the offer. A null pointer stands
// for no listed scenes.
class ListedOffer final : public QEV::ADS::Core::InterstitialAdsBaseOffer {
public:
    explicit ListedOffer(const SceneNames* scenes)
        : _scenes(scenes)
    {
    }
    const SceneNames* ScenesList() override { return _scenes; }
    // Stores a copy of the name, since a string_view does not keep its text alive.
    void OnShow(std::string_view current_scene) override { shownFrom.emplace_back(current_scene); }

    std::vector<std::string> shownFrom;

private:
    const SceneNames* _scenes;
};

class InterstitialOfferTest : public AdsTest { };

TEST_F(InterstitialOfferTest, NoInterstitialAfterTheFirstSceneOrAListedOne)
{
    const SceneNames listed { "CleanBus" };
    struct Case {
        const SceneNames* scenes;
        const char* current;
        bool canBeShown;
    };
    // InitScene is refused even without a list, while CleanBus is refused only when it is listed:
    // the last row allows it with a null list.
    const Case cases[] = {
        { nullptr, "InitScene", false },
        { &listed, "InitScene", false },
        { &listed, "CleanBus", false },
        { &listed, "Runner", true },
        { nullptr, "CleanBus", true },
    };
    for (const Case& c : cases) {
        ListedOffer offer(c.scenes);
        EXPECT_EQ(offer.CanBeShown(c.current), c.canBeShown) << c.current;
    }
    ListedOffer offer(nullptr);
    EXPECT_EQ(offer.priority(), -300);
    EXPECT_FALSE(offer.IsEmpty());
    EXPECT_TRUE(offer.IsValid());
    EXPECT_EQ(offer.OfferScene(), std::nullopt);
}

TEST_F(InterstitialOfferTest, TryShowHoldsTheSwitchOnlyForAnInterstitialHandedToTheSdk)
{
    const SceneNames listed { "CleanBus" };
    ListedOffer offer(&listed);
    EXPECT_EQ(offer.TryShow("Runner", "MainMenu"), OfferReply::Skipped) << "no manager yet";
    Ads::MediationManager& manager = BuildManager();
    // With closes held, the ad shown at the end stays open long enough to be seen as visible.
    manager.SetClosesHeld(true);
    EXPECT_EQ(offer.TryShow("CleanBus", "MainMenu"), OfferReply::Skipped);
    // Runner is an allowed scene, so the skip that follows is due only to the ad not being ready.
    manager.ScriptReady(Ads::AdKind::Interstitial, false);
    EXPECT_EQ(offer.TryShow("Runner", "MainMenu"), OfferReply::Skipped);
    // Gives a wrongly queued close time to arrive; checking at once could miss it.
    RunFor(0.5f);
    EXPECT_TRUE(events.empty()) << "no close is queued on the skipped path";
    EXPECT_TRUE(offer.shownFrom.empty());
    EXPECT_EQ(manager.ShowCount(Ads::AdKind::Interstitial), 0);

    // Removing the scripted answer is enough to make the same call succeed, so the earlier skip
    // left nothing behind that blocks the offer.
    manager.ClearScriptedReady(Ads::AdKind::Interstitial);
    EXPECT_EQ(offer.TryShow("Runner", "MainMenu"), OfferReply::ShowWithAds);
    // OnShow receives the scene being left, not the destination MainMenu.
    EXPECT_EQ(offer.shownFrom, std::vector<std::string> { "Runner" });
    EXPECT_TRUE(AdsInterop::isFullscreenAdVisible());
    EXPECT_EQ(manager.ShowCount(Ads::AdKind::Interstitial), 1);
}

} // namespace
} // namespace ServicesTest
