// Incremental loops: every loop goes on from where the last one ended, by the same amount.
#include "TransformFixture.h"
#include "platform/tween/MoveTweens.h"

#include <functional>
#include <vector>

using Engine::Vector3;
using Tween::Ease;
using Tween::Library;
using Tween::LoopType;
using Tween::MoveTweens;
using Tween::TweenHandle;

namespace TweenTests {

using IncrementalLoops = TransformFixture;

TEST_F(IncrementalLoops, EachLoopAddsTheRangeOnceMore)
{
    float value = 0.0f;
    struct Case {
        const char* name;
        // A function rather than a finished tween, because the tween may only be made after the
        // loop below has reset the library and the transform.
        std::function<TweenHandle()> make;
        std::function<Vector3()> read;
        Vector3 atTwoAndAHalf; // loops of 1 s
        Vector3 atEnd;
    };
    // After two and a half loops the value tween is at 1 + 2.5 * 1 = 3.5. The path shifts by the
    // whole way from its first to its last waypoint, (1, 1), per loop: the third begins at (2, 2),
    // and half its length of 2 adds (1, 0), giving (3, 2).
    const Case cases[] = {
        { "value", [&] { return Library::Value(1.0f, 2.0f, 1.0f, [&](float v) { value = v; }); },
            [&] { return Vector3(value, 0); }, { 3.5f, 0 }, { 4, 0 } },
        { "move", [&] { return MoveTweens::Move(*_transform, { 1, 2 }, 1.0f); },
            [&] { return _transform->position(); }, { 2.5f, 5 }, { 3, 6 } },
        { "path", [&] { return MoveTweens::Path(*_transform, std::vector<Vector3> { { 0, 0 }, { 1, 0 }, { 1, 1 } }, 1.0f); },
            [&] { return _transform->position(); }, { 3, 2 }, { 3, 3 } },
        { "local y snapped",
            [&] { return MoveTweens::LocalMoveY(*_transform, 0.5f, 1.0f, Tween::Snapping::WholeUnits); },
            [&] { return _transform->localPosition(); }, { 0, 1, 0 }, { 0, 2, 0 } }, // 1.25 and 1.5 rounded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Library::Reset();
        _transform->SetPosition({});
        TweenHandle tween = c.make().SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
        // Five frames of half a second end in the middle of the third and last loop; the step
        // after them finishes the tween.
        Frames(5, 0.5f);
        EXPECT_TRUE(Near(c.read(), c.atTwoAndAHalf)) << c.read();
        Step(0.5f);
        EXPECT_TRUE(Near(c.read(), c.atEnd)) << c.read();
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(IncrementalLoops, GoingBackShowsTheEarlierLoopAndASequenceReplaysItsParts)
{
    float value = 0.0f;
    TweenHandle tween = Library::Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
                            .SetEase(Ease::Linear)
                            .SetLoops(-1, LoopType::Incremental);
    Frames(5, 1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    // Jumping back to 1.5 s means one whole loop plus half of the next, so the value is 1 + 0.5.
    // An offset that was merely added up loop by loop would still hold the later loops.
    tween.Goto(1.5f);
    EXPECT_FLOAT_EQ(value, 1.5f);

    float part = 0.0f;
    TweenHandle inner = Library::Value(0.0f, 1.0f, 1.0f, [&](float v) { part = v; }).SetEase(Ease::Linear);
    // The incremental type is set on the sequence, not on the part, and it does not carry into the
    // part's values.
    Library::Sequence().Append(inner).SetLoops(3, LoopType::Incremental);
    Frames(5, 0.5f);
    EXPECT_FLOAT_EQ(part, 0.5f); // loop 3 of the sequence, half way: the part starts again at 0
}

} // namespace TweenTests
