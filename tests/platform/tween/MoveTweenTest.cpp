// Tweens that move a transform: world position, local y (with snapping) and local angles.
#include "TransformFixture.h"
#include "platform/engine/Objects.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/MoveTweens.h"

#include <functional>

using Engine::Transform;
using Engine::Vector3;
using Tween::Ease;
using Tween::MoveTweens;
using Tween::Snapping;
using Tween::TweenHandle;

namespace TweenTests {

using TransformMoves = TransformFixture;

TEST_F(TransformMoves, EachMoveStartsWhereTheTransformIsAfterItsDelayAndReachesItsEnd)
{
    struct Case {
        const char* name;
        Vector3 start; // local position when the delay is over
        std::function<TweenHandle(Transform&)> make;
        std::function<Vector3(const Transform&)> read;
        Vector3 atHalf;
        Vector3 atEnd;
    };
    // In the first case the local start (2, 1) is (12, 1) in the world, so half way to (14, 2) is
    // (13, 1.5). The rotation passes 135 on its way to 270: it turns by the full amount given and
    // does not take the shorter way round.
    const Case cases[] = {
        // The parent sits at (10, 0): the move is in world space.
        { "move", { 2, 1 }, [](Transform& t) { return MoveTweens::Move(t, { 14, 2 }, 1.0f); },
            [](const Transform& t) { return t.position(); }, { 13, 1.5f }, { 14, 2 } },
        { "local y", { 2, 1 }, [](Transform& t) { return MoveTweens::LocalMoveY(t, 3.0f, 1.0f); },
            [](const Transform& t) { return t.localPosition(); }, { 2, 2 }, { 2, 3 } },
        // 1.4 to 3: 2.2 at the half, shown as 2.
        { "local y snapped", { 2, 1.4f },
            [](Transform& t) { return MoveTweens::LocalMoveY(t, 3.0f, 1.0f, Snapping::WholeUnits); },
            [](const Transform& t) { return t.localPosition(); }, { 2, 2 }, { 2, 3 } },
        { "local rotate", { 2, 1 }, [](Transform& t) { return MoveTweens::LocalRotate(t, { 0, 0, 270 }, 1.0f); },
            [](const Transform& t) { return t.localEulerAngles(); }, { 0, 0, 135 }, { 0, 0, 270 } },
    };
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    parent->GetTransform()->SetPosition({ 10, 0 });
    _transform->SetParent(parent->GetTransform(), false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tween::Library::Reset();
        // A decoy position, in place when the tween is made. A start read that early would be (17,
        // 7) in the world and would put the first case at (15.5, 4.5) half way.
        _transform->SetLocalPosition({ 7, 7 });
        _transform->SetLocalEulerAngles({});
        TweenHandle tween = c.make(*_transform).SetEase(Ease::Linear).SetDelay(0.5f);
        Step(0.25f);
        // Moved in the middle of the delay. The tween has to pick this up as its start, since it
        // reads the transform only once the delay is over.
        _transform->SetLocalPosition(c.start);
        // Uses up the rest of the delay without any progress, so the next two steps land on the
        // middle and the end.
        Step(0.25f);
        Step(0.5f);
        EXPECT_TRUE(Near(c.read(*_transform), c.atHalf)) << c.read(*_transform);
        Step(0.5f);
        // The half-way value may carry rounding, but the end is compared exactly.
        EXPECT_EQ(c.read(*_transform), c.atEnd);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TransformMoves, AMoveWhoseTransformIsDestroyedDiesWithoutCallbacks)
{
    int callbacks = 0;
    // No link is set here: the move has to tie itself to its transform's life.
    TweenHandle tween = MoveTweens::Move(*_transform, { 5, 5 }, 1.0f)
                            .OnComplete([&] { ++callbacks; })
                            .OnKill([&] { ++callbacks; });
    Step(0.5f);
    Engine::Destroy(_object);
    Engine::Tick(0.1f); // carries the destruction out at the end of the frame
    // Long enough to carry the move past its end, where a tween still alive would report
    // completion and kill.
    Step(1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(callbacks, 0);
}

} // namespace TweenTests
