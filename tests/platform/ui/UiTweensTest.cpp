// The UI fade shortcuts: a graphic's colour alpha and a canvas group's alpha tween from their
// value at the start, keep the colour, and die with their component without completing.
#include "platform/engine/Objects.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Library.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Engine::SceneObject;
using Engine::TransformKind;

class UiTweensTest : public EngineTest { };

TEST_F(UiTweensTest, FadesRunFromTheStartValueAndDieWithTheirComponent)
{
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> add; // the faded component, at alpha 0.2
        std::function<float(SceneObject&)> alpha;
        std::function<Tween::TweenHandle(SceneObject&, float)> fade; // to that alpha over 0.5 s
    };
    const Case cases[] = {
        { "image colour alpha",
            [](SceneObject& o) { o.AddComponent<UI::Image>()->SetColor({ 0.1f, 0.2f, 0.3f, 0.2f }); },
            [](SceneObject& o) {
                EXPECT_EQ(o.GetComponent<UI::Image>()->color().b, 0.3f) << "the fade keeps the colour";
                return o.GetComponent<UI::Image>()->alpha();
            },
            [](SceneObject& o, float to) { return Tween::FadeTo(*o.GetComponent<UI::Image>(), to, 0.5f); } },
        { "canvas group alpha", [](SceneObject& o) { o.AddComponent<UI::CanvasGroup>()->SetAlpha(0.2f); },
            [](SceneObject& o) { return o.GetComponent<UI::CanvasGroup>()->alpha(); },
            [](SceneObject& o, float to) { return Tween::FadeTo(*o.GetComponent<UI::CanvasGroup>(), to, 0.5f); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* object = SceneObject::Create("Faded", TransformKind::Rect);
        c.add(*object);
        int completions = 0;
        c.fade(*object, 1.0f).SetEase(Tween::Ease::Linear).OnComplete([&] { ++completions; });
        RunFor(0.25f, 0.125f);
        EXPECT_NEAR(c.alpha(*object), 0.6f, 1e-5f);
        RunFor(0.25f, 0.125f);
        EXPECT_EQ(c.alpha(*object), 1.0f);
        EXPECT_EQ(completions, 1);

        // A second fade, cut short by the object's end: no completion, the handle reads dead.
        Tween::TweenHandle fadeOut = c.fade(*object, 0.0f).OnComplete([&] { ++completions; });
        RunFor(0.25f, 0.125f);
        EXPECT_LT(c.alpha(*object), 1.0f);
        Engine::Destroy(object);
        RunFor(1.0f, 0.125f);
        EXPECT_FALSE(fadeOut.IsActive());
        EXPECT_EQ(completions, 1);
    }
}

} // namespace
