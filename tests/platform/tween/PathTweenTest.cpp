// Path tweens: where the object is along each kind of curve, how it turns in each mode, which
// waypoints it reports, and which paths are refused.
#include "TransformFixture.h"
#include "platform/tween/MoveTweens.h"

#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

using Engine::Vector3;
using Tween::Ease;
using Tween::LoopType;
using Tween::MoveTweens;
using Tween::PathMode;
using Tween::PathType;
using Tween::TweenHandle;

namespace TweenTests {

namespace {

// A point of a cubic Bézier segment.
Vector3 Bezier(const Vector3 (&c)[4], float u)
{
    const float v = 1.0f - u;
    // The four weights add up to 1 for any u, so u = 0 gives the first point and u = 1 the last.
    return c[0] * (v * v * v) + c[1] * (3 * v * v * u) + c[2] * (3 * v * u * u) + c[3] * (u * u * u);
}

// The point at a fraction of the whole arc length of a chain of Bézier segments, measured finely.
Vector3 AtFractionOfLength(const std::vector<std::array<Vector3, 4>>& segments, float fraction)
{
    constexpr int Steps = 20000;
    std::vector<Vector3> points;
    // Holds the distance travelled up to the point with the same index. The leading 0 belongs to
    // the very first point, which has none before it.
    std::vector<double> lengths { 0.0 };
    for (const auto& s : segments) {
        const Vector3 c[4] = { s[0], s[1], s[2], s[3] };
        for (int k = 0; k <= Steps; ++k) {
            const Vector3 p = Bezier(c, float(k) / Steps);
            // Where two segments join, the shared point is stored twice with a distance of 0
            // between. That keeps both lists the same size, which the lookup below relies on.
            if (!points.empty())
                lengths.push_back(lengths.back() + Vector3::Distance(points.back(), p));
            points.push_back(p);
        }
    }
    const double target = fraction * lengths.back();
    // Takes the first point at or past the wanted distance without interpolating, which is
    // accurate enough because the points lie so close together. At least one segment must be
    // given.
    for (size_t i = 0; i < lengths.size(); ++i) {
        if (lengths[i] >= target)
            return points[i];
    }
    return points.back();
}

} // namespace

using PathTweens = TransformFixture;

TEST_F(PathTweens, EachPathTypeMovesAlongItsCurveAtAnEvenPace)
{
    // Waypoints (0,0), (2,0), (2,2); the segments' handles as the curve types define them.
    const Vector3 p0 { 0, 0 }, p1 { 2, 0 }, p2 { 2, 2 };
    const float h = 2.0f / 3.0f / std::sqrt(2.0f); // a third of 2 along the diagonal
    // Each curve is written out as cubic segments of start, two handles and end, so that one
    // measuring function serves all types. The straight line has its handles at a third and two
    // thirds.
    struct Case {
        PathType type;
        std::vector<std::array<Vector3, 4>> segments;
    };
    // A handle lies a third of the tangent away from its point. For the Catmull-Rom curve the
    // tangent at (2, 0) is (1, 1), so the handles there are (5/3, -1/3) and (7/3, 1/3).
    const Case cases[] = {
        { PathType::Linear, { { p0, { 2 / 3.f, 0 }, { 4 / 3.f, 0 }, p1 }, { p1, { 2, 2 / 3.f }, { 2, 4 / 3.f }, p2 } } },
        // Tangents (2,0), (1,1), (0,2): half the neighbours' chord, mirrored beyond the ends.
        { PathType::CatmullRom,
            { { p0, { 2 / 3.f, 0 }, { 5 / 3.f, -1 / 3.f }, p1 }, { p1, { 7 / 3.f, 1 / 3.f }, { 2, 4 / 3.f }, p2 } } },
        // Handles a third of the segment long, along the neighbours' chord.
        { PathType::CubicBezier,
            { { p0, { 2 / 3.f, 0 }, { 2 - h, -h }, p1 }, { p1, { 2 + h, h }, { 2, 4 / 3.f }, p2 } } },
    };
    const std::vector<Vector3> waypoints { p0, p1, p2 };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        Tween::Library::Reset();
        _transform->SetPosition({ 9, 9 }); // the path starts on its first waypoint, not here
        MoveTweens::Path(*_transform, waypoints, 1.0f, c.type).SetEase(Ease::Linear);
        float time = 0.0f;
        for (float at : { 0.1f, 0.25f, 0.5f, 0.8f, 1.0f }) {
            Step(at - time);
            time = at;
            // An even pace means that time is a fraction of arc length, not of the curve
            // parameter. On the straight path of length 4, 0.8 s is 3.2 units along, at (2, 1.2).
            const Vector3 expected = AtFractionOfLength(c.segments, at);
            EXPECT_TRUE(Near(_transform->position(), expected, 0.02f))
                << "at " << at << ": " << _transform->position() << " expected " << expected;
        }
        EXPECT_EQ(_transform->position(), p2); // the end exactly
    }
}

TEST_F(PathTweens, EachModeTurnsTheObjectAlongTheWayOfTravel)
{
    struct Case {
        const char* name;
        PathMode mode;
        Vector3 to; // from (0, 0)
        LoopType loopType;
        float time; // of a 1 s loop, Linear
        Vector3 angles;
    };
    // Top-down turns the object's upper side into the direction of travel: up and to the right is
    // 45 degrees clockwise, written as 315. On the way back of the yoyo case travel is down and to
    // the left, hence 135. The sidescroller mode leads with the right side, but when moving left
    // it leads with the left side, so the object is tilted and not turned upside down.
    const Case cases[] = {
        { "ignore", PathMode::Ignore, { 2, 2 }, LoopType::Restart, 0.5f, { 0, 0, 30 } },
        { "full 3D", PathMode::Full3D, { 2, 2 }, LoopType::Restart, 0.5f, { -45, 90, 0 } },
        { "full 3D left", PathMode::Full3D, { -2, 2 }, LoopType::Restart, 0.5f, { -45, -90, 0 } },
        { "top-down", PathMode::TopDown2D, { 2, 2 }, LoopType::Restart, 0.5f, { 0, 0, 315 } },
        { "top-down left", PathMode::TopDown2D, { -2, 2 }, LoopType::Restart, 0.5f, { 0, 0, 45 } },
        { "top-down back", PathMode::TopDown2D, { 2, 2 }, LoopType::Yoyo, 1.5f, { 0, 0, 135 } },
        { "sidescroller", PathMode::Sidescroller2D, { 2, 2 }, LoopType::Restart, 0.5f, { 0, 0, 45 } },
        { "sidescroller left", PathMode::Sidescroller2D, { -2, 2 }, LoopType::Restart, 0.5f, { 0, 0, 315 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tween::Library::Reset();
        // A turn that no mode would produce by itself, so the ignoring case can show that the
        // rotation was left alone.
        _transform->SetEulerAngles({ 0, 0, 30 });
        const std::vector<Vector3> waypoints { { 0, 0 }, c.to };
        // Two loops are needed for the yoyo case, which is looked at half way through its second,
        // backward loop.
        MoveTweens::Path(*_transform, waypoints, 1.0f, PathType::Linear, c.mode)
            .SetEase(Ease::Linear)
            .SetLoops(2, c.loopType);
        Step(c.time);
        EXPECT_TRUE(Near(_transform->eulerAngles(), c.angles, 1e-3f)) << _transform->eulerAngles();
    }
}

TEST_F(PathTweens, WaypointsAreReportedInTheOrderReached)
{
    // Waypoints 1 unit apart on a 3-unit line in 1.5 s: one every 0.5 s.
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        float dt;
        std::vector<std::vector<int>> perFrame;
    };
    // In the restart case frames end at 0.35, 0.7, 1.05, 1.4 and 1.75 s. The fourth passes no
    // waypoint, and the fifth crosses the loop's end at 1.5 s, reporting the last waypoint and
    // then the first of the next loop. A yoyo turns round on its last waypoint and reports it
    // once.
    const Case cases[] = {
        { "restart", 2, LoopType::Restart, 0.35f, { { 0 }, { 1 }, { 2 }, {}, { 3, 0 }, { 1 }, {}, { 2 }, { 3 } } },
        { "yoyo", 2, LoopType::Yoyo, 0.35f, { { 0 }, { 1 }, { 2 }, {}, { 3 }, { 2 }, {}, { 1 }, { 0 } } },
        { "one frame passes all", 1, LoopType::Restart, 2.0f, { { 0, 1, 2, 3 } } },
    };
    const std::vector<Vector3> waypoints { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tween::Library::Reset();
        std::vector<int> reached;
        TweenHandle tween = MoveTweens::Path(*_transform, waypoints, 1.5f)
                                .SetEase(Ease::Linear)
                                .SetLoops(c.loops, c.type)
                                .OnWaypointChange([&](int index) { reached.push_back(index); });
        std::vector<std::vector<int>> perFrame;
        // The expected list also sets the number of frames. Nine frames of 0.35 s make 3.15 s,
        // just past two loops of 1.5 s, so the tween must be over after the last one.
        for (size_t frame = 0; frame < c.perFrame.size(); ++frame) {
            reached.clear();
            Step(c.dt);
            perFrame.push_back(reached);
        }
        EXPECT_EQ(perFrame, c.perFrame);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(PathTweens, AWaypointCallbackMayKillItsTweenOrStartAnother)
{
    const std::vector<Vector3> waypoints { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 3, 0 } };
    std::vector<int> reached;
    int kills = 0;
    TweenHandle started;
    // The waypoint callback is handed over before the finished handle is assigned, so it reaches
    // the handle through shared storage that is filled in afterwards.
    auto tween = std::make_shared<TweenHandle>();
    *tween = MoveTweens::Path(*_transform, waypoints, 3.0f)
                 .SetEase(Ease::Linear)
                 .OnKill([&] { ++kills; })
                 .OnWaypointChange([&reached, &started, tween, this](int index) {
                     reached.push_back(index);
                     if (index == 1) {
                         // Starts a path on the same transform from inside the callback, then
                         // kills the running one, so both changes fall in the middle of an update.
                         started = MoveTweens::Path(*_transform, std::vector<Vector3> { { 5, 5 }, { 6, 5 } }, 1.0f);
                         tween->Kill();
                     }
                 });
    Step(2.5f); // passes waypoints 0, 1 and 2 in one frame
    // The path runs at 1 unit per second, so this step also covers waypoint 2. The kill at
    // waypoint 1 must stop the reports still due in that frame.
    EXPECT_EQ(reached, (std::vector<int> { 0, 1 }));
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(started.IsActive());
    Step(1.0f);
    // The new path ends where it should, so the killed tween no longer writes to the transform.
    EXPECT_EQ(_transform->position(), Vector3(6, 5));
}

TEST_F(PathTweens, APathOfFewerThanTwoFinitePointsIsRefusedWithAnArgumentError)
{
    const float nan = std::nanf("");
    // None, one, and two of which one is not a finite number: the last shows that the count alone
    // is not enough.
    const std::vector<std::vector<Vector3>> refused {
        {},
        { { 1, 1 } },
        { { 0, 0 }, { nan, 1 } },
    };
    for (const auto& waypoints : refused) {
        SCOPED_TRACE(waypoints.size());
        EXPECT_THROW(MoveTweens::Path(*_transform, waypoints, 1.0f), std::invalid_argument);
    }
    // The refusal has to come before anything is registered, or a half-made tween would stay
    // behind.
    EXPECT_EQ(Tween::Library::TotalActive(), 0);
    // Two points are a path, also when they are the same point.
    TweenHandle still = MoveTweens::Path(*_transform, std::vector<Vector3> { { 1, 1 }, { 1, 1 } }, 1.0f, PathType::CatmullRom, PathMode::Full3D);
    // A path of length 0 has no direction to face and no length to divide by. The tween still has
    // to run its time and keep a finite position, so half way through it is alive and on the
    // point.
    Step(0.5f);
    EXPECT_TRUE(still.IsActive());
    EXPECT_EQ(_transform->position(), Vector3(1, 1));
}

} // namespace TweenTests
