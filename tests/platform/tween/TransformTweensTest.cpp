// The transform shortcuts: eased values from the value at the tween's start, death with the
// object without completion, and a looping sequence of a yoyo scale tween, an interval and a
// callback.
#include "platform/engine/Objects.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Library.h"
#include "platform/tween/TransformTweens.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <string>
#include <vector>

using Engine::Vector2;
using Engine::Vector3;
using Tween::Ease;
using Tween::Easing;
using Tween::Library;
using Tween::LoopType;
using Tween::TweenHandle;

namespace {

class TransformTweens : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        _object = Engine::SceneObject::Create("Panel", Engine::TransformKind::Rect);
        _rect = _object->GetRectTransform();
    }

    // Frames of 1/16 s: the checked times fall exactly on frame ends (0.25 s is four frames).
    static constexpr float kStep = 0.0625f;

    Engine::SceneObject* _object { nullptr };
    Engine::RectTransform* _rect { nullptr };
};

TEST_F(TransformTweens, EachShortcutEasesFromTheValueAtItsStart)
{
    struct Case {
        const char* name;
        Ease ease;
        // Sets the start value, starts the tween to the end value over 1 s, reads the value as a
        // vector of three (a position has z 0).
        std::function<TweenHandle(Engine::RectTransform&)> start;
        std::function<Vector3(const Engine::RectTransform&)> read;
        Vector3 from;
        Vector3 to;
    };
    const Case cases[] = {
        { "anchored position, OutElastic", Ease::OutElastic,
            [](Engine::RectTransform& r) { return Tween::AnchoredPositionTo(r, { 0.0f, 300.0f }, 1.0f); },
            [](const Engine::RectTransform& r) { return Vector3(r.anchoredPosition()); }, { 0.0f, -800.0f, 0.0f },
            { 0.0f, 300.0f, 0.0f } },
        { "uniform scale, Linear", Ease::Linear, [](Engine::RectTransform& r) { return Tween::ScaleTo(r, 0.0f, 1.0f); },
            [](const Engine::RectTransform& r) { return r.localScale(); }, { 1.0f, 2.0f, 1.0f }, { 0.0f, 0.0f, 0.0f } },
        { "vector scale, InOutQuad", Ease::InOutQuad,
            [](Engine::RectTransform& r) { return Tween::ScaleTo(r, Vector3 { 1.73f, 1.26f, 1.4f }, 1.0f); },
            [](const Engine::RectTransform& r) { return r.localScale(); }, { 1.0f, 1.0f, 1.0f }, { 1.73f, 1.26f, 1.4f } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _rect->SetAnchoredPosition({ 5.0f, 5.0f });
        _rect->SetLocalScale({ 9.0f, 9.0f, 9.0f });
        TweenHandle tween = c.start(*_rect).SetEase(c.ease).SetDelay(0.25f);
        // Set after creation but before the tween starts: the start value is read when it starts.
        _rect->SetAnchoredPosition(Vector2 { c.from.x, c.from.y });
        _rect->SetLocalScale(c.from);
        RunFor(0.25f, kStep); // the delay
        EXPECT_EQ(c.read(*_rect), c.from);
        for (float at : { 0.25f, 0.5f, 0.75f }) {
            RunFor(0.25f, kStep);
            const float p = Easing::Evaluate(c.ease, at);
            const Vector3 expected { c.from.x + (c.to.x - c.from.x) * p, c.from.y + (c.to.y - c.from.y) * p,
                c.from.z + (c.to.z - c.from.z) * p };
            const Vector3 seen = c.read(*_rect);
            EXPECT_NEAR(seen.x, expected.x, 1e-3f) << "at " << at;
            EXPECT_NEAR(seen.y, expected.y, 1e-3f) << "at " << at;
            EXPECT_NEAR(seen.z, expected.z, 1e-3f) << "at " << at;
        }
        RunFor(0.25f, kStep);
        EXPECT_EQ(c.read(*_rect), c.to) << "lands exactly on the end value";
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TransformTweens, AVectorTweenDiesWithItsObjectWithoutCompleting)
{
    struct Case {
        const char* name;
        std::function<TweenHandle(Engine::RectTransform&)> start;
    };
    const Case cases[] = {
        { "anchored position", [](Engine::RectTransform& r) { return Tween::AnchoredPositionTo(r, { 100.0f, 0.0f }, 1.0f); } },
        { "vector scale", [](Engine::RectTransform& r) { return Tween::ScaleTo(r, Vector3 { 2.0f, 2.0f, 2.0f }, 1.0f); } },
        { "world height", [](Engine::RectTransform& r) { return Tween::MoveY(r, 3.0f, 1.0f); } },
        { "local x", [](Engine::RectTransform& r) { return Tween::LocalMoveX(r, 3.0f, 1.0f); } },
        { "local position", [](Engine::RectTransform& r) { return Tween::LocalMove(r, { 1.0f, 2.0f, 3.0f }, 1.0f); } },
        { "z angle from", [](Engine::RectTransform& r) { return Tween::LocalRotateZFrom(r, 7.0f, 1.0f); } },
        { "z angle by", [](Engine::RectTransform& r) { return Tween::LocalRotateZBy(r, 5.0f, 1.0f).SetLoops(2, LoopType::Yoyo); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject* object = Engine::SceneObject::Create("Doomed", Engine::TransformKind::Rect);
        std::vector<std::string> callbacks;
        TweenHandle tween = c.start(*object->GetRectTransform())
                                .OnComplete([&] { callbacks.push_back("complete"); })
                                .OnKill([&] { callbacks.push_back("kill"); });
        RunFor(0.5f, kStep);
        EXPECT_TRUE(tween.IsActive());
        Engine::Destroy(object);
        Tick(kStep); // destroyed at the end of this frame
        EXPECT_FALSE(tween.IsActive()) << "the handle reads dead once the object is gone";
        RunFor(1.0f, kStep);
        EXPECT_TRUE(callbacks.empty());
        EXPECT_EQ(Library::TotalActive(), 0);
    }
}

TEST_F(TransformTweens, HeightAndZAngleShortcutsEaseFromTheValueAtTheirStart)
{
    struct Case {
        const char* name;
        std::function<TweenHandle(Engine::Transform&)> start;
        std::function<float(const Engine::Transform&)> read;
        std::function<void(Engine::Transform&, float)> write;
        float valueAtStart; // set after creation, before the delay ends
        float from; // what the tween shows at progress 0
        float to;
    };
    auto height = [](const Engine::Transform& t) { return t.position().y; };
    auto setHeight = [](Engine::Transform& t, float y) { t.SetPosition({ t.position().x, y, t.position().z }); };
    auto angle = [](const Engine::Transform& t) { return t.localEulerAngles().z; };
    auto setAngle = [](Engine::Transform& t, float z) { t.SetLocalEulerAngles({ 0.0f, 0.0f, z }); };
    const Case cases[] = {
        { "world height", [](Engine::Transform& t) { return Tween::MoveY(t, 2.5f, 1.0f); }, height, setHeight, -1.0f,
            -1.0f, 2.5f },
        { "z angle from a tilt back to the angle at the start",
            [](Engine::Transform& t) { return Tween::LocalRotateZFrom(t, 7.0f, 1.0f); }, angle, setAngle, 2.0f, 7.0f,
            2.0f },
        { "z angle by a relative amount", [](Engine::Transform& t) { return Tween::LocalRotateZBy(t, -5.0f, 1.0f); },
            angle, setAngle, 10.0f, 10.0f, 5.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
        parent->GetTransform()->SetPosition({ 0.0f, 1.5f, 0.0f });
        Engine::Transform* t = Engine::SceneObject::CreateChild("Moved", parent->GetTransform())->GetTransform();
        t->SetPosition({ 4.0f, 9.0f, 3.0f });
        TweenHandle tween = c.start(*t).SetDelay(0.25f);
        c.write(*t, c.valueAtStart); // read when the tween starts, not when it is made
        RunFor(0.25f, kStep); // the delay: the tween starts on its last frame
        EXPECT_EQ(c.read(*t), c.from);
        for (float at : { 0.25f, 0.5f, 0.75f }) {
            RunFor(0.25f, kStep);
            const float p = Easing::Evaluate(Ease::OutQuad, at); // the default ease
            EXPECT_NEAR(c.read(*t), c.from + (c.to - c.from) * p, 1e-4f) << "at " << at;
        }
        t->SetPosition({ 6.0f, t->position().y, 3.0f }); // moved aside meanwhile: kept
        RunFor(0.25f, kStep);
        EXPECT_EQ(c.read(*t), c.to) << "lands exactly on the end value";
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(t->position().x, 6.0f);
        EXPECT_EQ(t->position().z, 3.0f);
    }
}

// The local moves work in the parent's space: a parent's offset stays out of the values, and the
// local x keeps y and z as they are at every step.
TEST_F(TransformTweens, LocalMovesEaseInTheParentsSpaceFromTheValueAtTheirStart)
{
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    parent->GetTransform()->SetPosition({ 100.0f, 50.0f, 0.0f });
    Engine::Transform* t = Engine::SceneObject::CreateChild("Moved", parent->GetTransform())->GetTransform();
    t->SetLocalPosition({ 2.0f, 1.0f, 0.0f });

    Tween::LocalMoveX(*t, 6.0f, 1.0f);
    RunFor(0.5f, kStep);
    t->SetLocalPosition({ t->localPosition().x, -3.0f, 0.0f }); // y moved aside meanwhile: kept
    EXPECT_NEAR(t->localPosition().x, 2.0f + 4.0f * Easing::Evaluate(Ease::OutQuad, 0.5f), 1e-4f);
    RunFor(0.5f, kStep);
    EXPECT_EQ(t->localPosition(), (Vector3 { 6.0f, -3.0f, 0.0f }));

    Tween::LocalMove(*t, {}, 0.2f);
    RunFor(0.2f, kStep);
    EXPECT_EQ(t->localPosition(), (Vector3 {}));
    EXPECT_EQ(t->position(), (Vector3 { 100.0f, 50.0f, 0.0f }));
}

TEST_F(TransformTweens, ARelativeZTurnSwingsThereAndBackWithYoyoLoopsAndAddsUpWithIncrementalOnes)
{
    struct Case {
        LoopType loops;
        float half; // the angle after the first loop
        float end;
    };
    const Case cases[] = {
        { LoopType::Yoyo, 25.0f, 20.0f },
        { LoopType::Incremental, 25.0f, 30.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.loops));
        _rect->SetLocalEulerAngles({ 0.0f, 0.0f, 20.0f });
        int starts = 0;
        TweenHandle tween = Tween::LocalRotateZBy(*_rect, 5.0f, 0.25f).SetLoops(2, c.loops).OnStart([&] { ++starts; });
        EXPECT_EQ(starts, 0) << "OnStart comes with the first update, not at creation";
        Tick(kStep);
        EXPECT_EQ(starts, 1);
        RunFor(0.25f - kStep, kStep);
        EXPECT_NEAR(_rect->localEulerAngles().z, c.half, 1e-4f);
        RunFor(0.25f, kStep);
        EXPECT_EQ(_rect->localEulerAngles().z, c.end);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(starts, 1);
    }
}

TEST_F(TransformTweens, AnEndlessSequenceLoopsAYoyoTweenAnIntervalAndACallback)
{
    // The pulse of a button: there and back twice in 4 x 0.4 s, then 2 s of rest, without end.
    _rect->SetLocalScale({ 1.0f, 1.0f, 1.0f });
    int rests = 0;
    auto sequence = Library::Sequence()
                        .Append(Tween::ScaleTo(*_rect, Vector3 { 2.0f, 3.0f, 4.0f }, 0.4f)
                                    .SetEase(Ease::Linear)
                                    .SetLoops(4, LoopType::Yoyo))
                        .AppendInterval(2.0f)
                        .AppendCallback([&] { ++rests; });
    sequence.SetLoops(-1);
    const float dt = 0.05f;
    struct Check {
        float at; // seconds from the start
        Vector3 scale;
        int rests;
    };
    const Check checks[] = {
        { 0.2f, { 1.5f, 2.0f, 2.5f }, 0 }, // half way there
        { 0.4f, { 2.0f, 3.0f, 4.0f }, 0 }, // there
        { 0.6f, { 1.5f, 2.0f, 2.5f }, 0 }, // half way back
        { 1.2f, { 2.0f, 3.0f, 4.0f }, 0 }, // there again
        { 1.6f, { 1.0f, 1.0f, 1.0f }, 0 }, // back at the start scale
        { 3.5f, { 1.0f, 1.0f, 1.0f }, 0 }, // resting
        { 3.65f, { 1.125f, 1.25f, 1.375f }, 1 }, // the callback ran; the next pulse began
        { 7.3f, { 1.25f, 1.5f, 1.75f }, 2 }, // 0.1 s into the third pulse
    };
    float clock = 0.0f;
    for (const Check& check : checks) {
        while (clock + dt / 2 < check.at) {
            Tick(dt);
            clock += dt;
        }
        SCOPED_TRACE(check.at);
        EXPECT_TRUE(Vector3::Approximately(_rect->localScale(), check.scale, 1e-3f))
            << _rect->localScale().x << " " << _rect->localScale().y << " " << _rect->localScale().z;
        EXPECT_EQ(rests, check.rests);
    }
    EXPECT_TRUE(sequence.IsPlaying());
}

TEST_F(TransformTweens, AFrameOfARunningVectorTweenAllocatesNothing)
{
    if (!TestSupport::AllocationCounter::Available())
        GTEST_SKIP() << "the counting operator new is not in use (sanitizer build)";
    Tween::AnchoredPositionTo(*_rect, { 100.0f, 50.0f }, 10.0f).SetLoops(-1, LoopType::Yoyo);
    Tween::ScaleTo(*_rect, Vector3 { 2.0f, 2.0f, 2.0f }, 0.3f).SetLoops(-1, LoopType::Yoyo);
    RunFor(0.5f);
    TestSupport::AllocationCounter::Start();
    RunFor(1.0f);
    EXPECT_EQ(TestSupport::AllocationCounter::Stop(), 0u);
}

} // namespace
