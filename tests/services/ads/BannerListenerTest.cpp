// Banner listeners: what they are told, and the collider that keeps touches off the banner.
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "services/ads/BannerPannelCollider.h"
#include "services/ads/BaseBannerLifecycle.h"
#include "tests/services/ads/AdsTestSupport.h"

#include <gtest/gtest.h>

namespace ServicesTest {
namespace {

using Engine::Vector2;
using QEV::ADS::BannerPosition;
using QEV::ADS::Core::BannerListener;
using QEV::ADS::Core::BannerPannelCollider;

// Keeps every notice in order. Both lists grow together, so the same index in each belongs to one
// call.
class RecordingListener final : public BannerListener {
public:
    void BannerUpdated(Vector2 sz, Vector2 anchor) override
    {
        sizes.push_back(sz);
        anchors.push_back(anchor);
    }
    std::vector<Vector2> sizes;
    std::vector<Vector2> anchors;
};

class BannerListenerTest : public AdsTest {
protected:
    void SetUp() override
    {
        AdsTest::SetUp();
        Engine::SceneManager::RegisterScene("Runner", [](Engine::Scene&) { });
        ASSERT_TRUE(Engine::LoadFirstScene("Runner"));
    }
};

TEST_F(BannerListenerTest, TheAnchorIsTheBannersCornerOrEdgeAsAScreenFraction)
{
    struct Case {
        BannerPosition position;
        Vector2 anchor;
    };
    // Fractions run from (0, 0) at the bottom left to (1, 1) at the top right. Undefined and the
    // raw value 6 answer (0, 0) as BottomLeft does, so the anchor alone cannot tell them apart.
    const Case cases[] = {
        { BannerPosition::TopCenter, { 0.5f, 1.0f } },
        { BannerPosition::TopLeft, { 0.0f, 1.0f } },
        { BannerPosition::TopRight, { 1.0f, 1.0f } },
        { BannerPosition::BottomCenter, { 0.5f, 0.0f } },
        { BannerPosition::BottomLeft, { 0.0f, 0.0f } },
        { BannerPosition::BottomRight, { 1.0f, 0.0f } },
        { BannerPosition::Undefined, { 0.0f, 0.0f } },
        { static_cast<BannerPosition>(6), { 0.0f, 0.0f } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(BannerListener::GetAnchor(c.position), c.anchor) << static_cast<int>(c.position);
}

TEST_F(BannerListenerTest, AListenerHearsTheBannerWhileItIsEnabled)
{
    // Adding the component already brings one notice, before any manager exists, so a listener
    // starts from a known state: size zero at the bottom centre.
    auto* listener = Engine::SceneObject::Create("Listener")->AddComponent<RecordingListener>();
    ASSERT_EQ(listener->sizes.size(), 1u);
    EXPECT_EQ(listener->sizes[0], Vector2 {}) << "hidden: size zero";
    EXPECT_EQ(listener->anchors[0], Vector2(0.5f, 0.0f));

    BuildManager(); // the default rules show the banner bottom centre
    ASSERT_TRUE(AdsManager::GetBannerVisible());
    // The expected size is read from the view, so this test does not depend on the measures of a
    // particular banner.
    const Ads::PixelRect rect = AdsManager::bannerView()->RectInPixels();
    EXPECT_EQ(listener->sizes.back(), Vector2(float(rect.width), float(rect.height)));
    EXPECT_EQ(listener->anchors.back(), Vector2(0.5f, 0.0f));

    listener->SetEnabled(false);
    // Counted after the listener is disabled, so a notice sent by the disabling itself would not
    // disturb the comparison.
    const size_t heard = listener->sizes.size();
    AdsManager::HideSmallBanner();
    AdsManager::OnAdsEnabled().Invoke(true);
    EXPECT_EQ(listener->sizes.size(), heard) << "not while disabled";
    listener->SetEnabled(true);
    // Enabling brings the listener up to date with the hide it missed.
    EXPECT_EQ(listener->sizes.back(), Vector2 {});
    AdsManager::OnAdsEnabled().Invoke(true);
    // One of the two new notices comes from enabling the listener, the other from the OnAdsEnabled
    // event.
    EXPECT_EQ(listener->sizes.size(), heard + 2);
}

TEST_F(BannerListenerTest, TheColliderCoversTheBannerWithItsMargin)
{
    Engine::Screen::SetResolution(1920, 1080);
    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Main Camera");
    cameraObject->AddComponent<Engine::Camera>()->SetOrthographicSize(5.0f);
    cameraObject->GetTransform()->SetPosition({ 0.0f, 0.0f, -10.0f });
    Engine::SceneObject* panel = Engine::SceneObject::Create("Banner panel");
    // The box is added first so that it is already there when BannerPannelCollider starts.
    auto* box = panel->AddComponent<Engine::BoxCollider2D>();
    auto* collider = panel->AddComponent<BannerPannelCollider>();
    EXPECT_EQ(box->size(), Vector2 {}) << "hidden banner: size zero";
    EXPECT_EQ(box->offset(), Vector2 {});

    BuildManager();
    ASSERT_TRUE(AdsManager::GetBannerVisible());
    // 10 world units over the screen's 1080 pixels; the standard banner is 640 x 100 pixels at
    // 320 dpi, anchored at the bottom centre (0, -5).
    const float unit = 10.0f / 1080.0f;
    const float width = 640.0f * unit;
    const float height = 100.0f * unit;
    // The default margin adds a fifth of the banner's height to both dimensions. The banner is
    // about 5.926 x 0.926 units, so the box becomes about 6.111 x 1.111.
    EXPECT_TRUE(Vector2::Approximately(box->size(), { width + height * 0.2f, height * 1.2f }));
    // The panel sits on the screen's edge at the anchor, so the box is moved up by half the
    // banner's height, about 0.463. The margin does not enter the offset.
    EXPECT_TRUE(Vector2::Approximately(box->offset(), { 0.0f, height / 2.0f }));
    const Engine::Vector3 position = panel->GetTransform()->position();
    EXPECT_NEAR(position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(position.y, -5.0f, 1e-4f);
    // The panel lies in the plane z = 0, not at the camera's depth of -10.
    EXPECT_NEAR(position.z, 0.0f, 1e-4f);

    collider->margin = 0.0f;
    AdsManager::SetBannerPosition(BannerPosition::TopLeft);
    // The explicit call recomputes the box with the new margin, without relying on the position
    // change to do it.
    collider->UpdateBannerPanel();
    EXPECT_TRUE(Vector2::Approximately(box->size(), { width, height }));
    // At the top left the banner extends right and down from its anchor, so the offset is positive
    // in x and negative in y, about (2.963, -0.463).
    EXPECT_TRUE(Vector2::Approximately(box->offset(), { width / 2.0f, -height / 2.0f }));
    // Half the view's width is its half height of 5 times the aspect ratio, about 8.889 units, and
    // the left edge is that far below zero.
    EXPECT_NEAR(panel->GetTransform()->position().x, -5.0f * 1920.0f / 1080.0f, 1e-3f);
    EXPECT_NEAR(panel->GetTransform()->position().y, 5.0f, 1e-4f);

    AdsManager::HideSmallBanner();
    // Hiding empties the box without a call to UpdateBannerPanel, so no area is left to catch
    // touches.
    EXPECT_EQ(box->size(), Vector2 {});
}

} // namespace
} // namespace ServicesTest
