// Quaternion rotations and their Euler angles in the engine's order (z, then x, then y).
#include "platform/engine/Quaternion.h"

#include <gtest/gtest.h>

namespace {

using Engine::Quaternion;
using Engine::Vector3;

TEST(Quaternion, EulerAnglesRoundTrip)
{
    const Vector3 cases[] = { { 0, 0, 0 }, { 0, 0, 90 }, { 30, 0, 0 }, { 0, 45, 0 }, { 10, 20, 30 }, { 350, 200, 5 } };
    for (Vector3 angles : cases) {
        Quaternion q = Quaternion::Euler(angles);
        EXPECT_TRUE(Quaternion::Approximately(Quaternion::Euler(q.EulerAngles()), q))
            << angles.x << " " << angles.y << " " << angles.z;
    }
    EXPECT_TRUE(Vector3::Approximately(Quaternion::Euler({ 10, 20, 30 }).EulerAngles(), { 10, 20, 30 }, 1e-3f));
    EXPECT_TRUE(Vector3::Approximately(Quaternion::Euler({ 0, 0, -90 }).EulerAngles(), { 0, 0, 270 }, 1e-3f));
}

TEST(Quaternion, TurnsComposeAboutTheLocalAxes)
{
    Quaternion q = Quaternion::Identity();
    for (int i = 0; i < 450; ++i)
        q = q * Quaternion::Euler({ 0, 0, 1 });
    EXPECT_NEAR(q.EulerAngles().z, 90.0f, 1e-2f);

    // The Euler angles turn about z first and then about x: Euler(x 90, z 90) is Euler(x) * Euler(z).
    Quaternion composed = Quaternion::Euler({ 0, 0, 90 }) * Quaternion::Euler({ 90, 0, 0 });
    EXPECT_FALSE(Quaternion::Approximately(composed, Quaternion::Euler({ 90, 0, 90 })));
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Euler({ 90, 0, 0 }) * Quaternion::Euler({ 0, 0, 90 }),
        Quaternion::Euler({ 90, 0, 90 })));
    // Looking straight up folds z into y and still gives the same rotation.
    Quaternion up = Quaternion::Euler({ 90, 10, 20 });
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Euler(up.EulerAngles()), up, 1e-3f));
}

} // namespace
