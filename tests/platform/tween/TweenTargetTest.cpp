// Tweens made on a target (a component, a transform, a scene object) die with it: no setter,
// no OnComplete and no OnKill once the object is gone, also when it goes in the middle of a pass.
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Objects.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Library.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Tween::Ease;
using Tween::Library;
using Tween::TweenHandle;

namespace TweenTests {

namespace {

class Gauge final : public Engine::Component {
public:
    float Level() const { return _level; }
    void SetLevel(float level)
    {
        _level = level;
        ++sets;
    }
    // Setter calls of every gauge, readable after one is gone.
    static inline int sets { 0 };

private:
    float _level { 0.0f };
};

} // namespace

class TweenTarget : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Reset();
        Library::Reset();
        if (!Engine::SceneManager::GetActiveScene())
            Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("TweenTargetScene"));
        Gauge::sets = 0;
        _object = Engine::SceneObject::Create("Target");
        _gauge = _object->AddComponent<Gauge>();
    }
    void TearDown() override { Engine::Reset(); }

    // What a tween did: setter calls (outside the gauge) and callbacks.
    struct Record {
        int sets { 0 };
        std::vector<std::string> callbacks;
    };
    static TweenHandle Observe(TweenHandle tween, Record& record)
    {
        return tween.OnComplete([&record] { record.callbacks.push_back("complete"); })
            .OnKill([&record] { record.callbacks.push_back("kill"); });
    }

    Engine::LogCapture _log;
    Engine::SceneObject* _object { nullptr };
    Gauge* _gauge { nullptr };
};

TEST_F(TweenTarget, EveryFormMadeOnATargetDiesWithItSilently)
{
    struct Case {
        const char* name;
        // Makes a 1 s tween on the gauge (or its object) that counts its setter calls in `record`.
        std::function<TweenHandle(Engine::SceneObject&, Gauge&, Record&)> make;
        bool destroyObject; // destroy the scene object rather than the component
    };
    const Case cases[] = {
        { "To on the component with member functions",
            [](Engine::SceneObject&, Gauge& gauge, Record&) {
                return Library::To(gauge, &Gauge::Level, &Gauge::SetLevel, 1.0f, 1.0f);
            },
            false },
        { "To on the component's transform",
            [](Engine::SceneObject&, Gauge& gauge, Record& record) {
                return Library::To(*gauge.GetTransform(), [](const Engine::Transform&) { return 0.0f; },
                    [&record](Engine::Transform&, float) { ++record.sets; }, 1.0f, 1.0f);
            },
            true },
        { "To by id with plain functions",
            [](Engine::SceneObject&, Gauge& gauge, Record& record) {
                return Library::To(gauge.GetObjectId(), [] { return 0.0f; }, [&record](float) { ++record.sets; },
                    1.0f, 1.0f);
            },
            false },
        { "Value on the scene object",
            [](Engine::SceneObject& object, Gauge&, Record& record) {
                return Library::Value(object, 0.0f, 1.0f, 1.0f, [&record](float) { ++record.sets; });
            },
            true },
        { "DelayedCall on the component",
            [](Engine::SceneObject&, Gauge& gauge, Record& record) {
                return Library::DelayedCall(&gauge, 1.0f, [&record] { record.callbacks.push_back("call"); });
            },
            false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Record record;
        TweenHandle tween = Observe(c.make(*_object, *_gauge, record), record);
        ASSERT_TRUE(tween.IsActive());
        Engine::Tick(0.25f);
        const int sets = record.sets + Gauge::sets;

        Engine::DestroyImmediate(c.destroyObject ? static_cast<Engine::EngineObject*>(_object) : _gauge);
        EXPECT_FALSE(tween.IsActive()) << "dead at once, before any advance";
        tween.Kill(true); // neither jumps to the end nor runs OnKill
        Engine::RunFor(2.0f, 0.25f);
        EXPECT_EQ(record.sets + Gauge::sets, sets);
        EXPECT_TRUE(record.callbacks.empty());
        EXPECT_EQ(Library::TotalActive(), 0);
        TearDown();
    }
}

TEST_F(TweenTarget, ATargetDestroyedByTheTweensOwnCallbackStopsItThere)
{
    // OnStart destroys the component: the setter that would follow in the same render is skipped.
    Record record;
    TweenHandle starting = Observe(Library::Value(_gauge, 0.0f, 1.0f, 1.0f, [&record](float) { ++record.sets; }), record)
                               .OnStart([this] { Engine::DestroyImmediate(_gauge); });
    Engine::Tick(0.1f);
    EXPECT_EQ(record.sets, 0);
    EXPECT_FALSE(starting.IsActive());
    EXPECT_TRUE(record.callbacks.empty());

    // The setter of the last frame destroys its own object: OnComplete and OnKill do not follow.
    Engine::SceneObject* other = Engine::SceneObject::Create("Other");
    Record last;
    int sets = 0;
    TweenHandle ending = Observe(Library::Value(other, 0.0f, 1.0f, 0.2f,
                                     [&](float value) {
                                         ++sets;
                                         if (value == 1.0f)
                                             Engine::DestroyImmediate(other);
                                     }),
        last);
    ending.OnUpdate([&last] { last.callbacks.push_back("update"); });
    Engine::Tick(0.1f);
    Engine::Tick(0.1f); // reaches the end
    EXPECT_EQ(sets, 2);
    EXPECT_EQ(last.callbacks, std::vector<std::string> { "update" });
    EXPECT_FALSE(ending.IsActive());
}

TEST_F(TweenTarget, ASequenceDiesWhenACallbackInItDestroysALaterPartsTarget)
{
    Engine::SceneObject* second = Engine::SceneObject::Create("Second");
    int secondSets = 0;
    int sequenceCallbacks = 0;
    auto sequence = Library::Sequence()
                        .Append(Library::To(*_gauge, &Gauge::Level, &Gauge::SetLevel, 1.0f, 0.5f))
                        .AppendCallback([&] { Engine::DestroyImmediate(second); })
                        .Append(Library::Value(second, 0.0f, 1.0f, 0.5f, [&](float) { ++secondSets; }))
                        .AppendCallback([&] { ++sequenceCallbacks; });
    Engine::Tick(0.75f); // passes the destroying callback and walks into the second part
    EXPECT_EQ(_gauge->Level(), 1.0f);
    EXPECT_EQ(secondSets, 0);
    EXPECT_FALSE(sequence.IsActive());
    Engine::RunFor(1.0f, 0.25f);
    EXPECT_EQ(sequenceCallbacks, 0);
}

TEST_F(TweenTarget, ANullOrGoneTargetIsRefused)
{
    const Engine::ObjectId gone = _gauge->GetObjectId();
    Engine::DestroyImmediate(_gauge);
    struct Case {
        Tween::TweenTarget target;
        const char* line;
        Engine::LogLevel level;
    };
    const Case cases[] = {
        { Tween::TweenTarget(static_cast<const Engine::EngineObject*>(nullptr)), "Tween: To with a null target; no tween made",
            Engine::LogLevel::Error },
        { Tween::TweenTarget(gone), "Tween: To on a target that is gone; no tween made", Engine::LogLevel::Warning },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        _log.Clear();
        TweenHandle tween = Library::To(c.target, [] { return 0.0f; }, [](float) { }, 1.0f, 1.0f);
        EXPECT_TRUE(tween.IsNull());
        EXPECT_EQ(_log.Count(c.line, c.level), 1u);
    }
    EXPECT_EQ(Library::TotalActive(), 0);
}

} // namespace TweenTests
