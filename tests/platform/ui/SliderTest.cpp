// The slider keeps its value inside its range and moves its fill and handle to the value's place.
#include "platform/engine/SceneObject.h"
#include "platform/ui/Slider.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class SliderTest : public EngineTest { };

TEST_F(SliderTest, TheValueStaysInTheRangeAndTheFillAndHandleFollowIt)
{
    Engine::SceneObject* bar = Engine::SceneObject::Create("Bar", Engine::TransformKind::Rect);
    auto* slider = bar->AddComponent<UI::Slider>();
    slider->fillRect = Engine::SceneObject::CreateChild("Fill", bar->GetTransform(), Engine::TransformKind::Rect)->GetRectTransform();
    slider->handleRect = Engine::SceneObject::CreateChild("Handle", bar->GetTransform(), Engine::TransformKind::Rect)->GetRectTransform();
    slider->SetMaxValue(200.0f);
    slider->SetMinValue(100.0f);

    struct Case {
        float set;
        float value;
        float at;
    };
    const Case cases[] {
        { 150.0f, 150.0f, 0.5f },
        { 90.0f, 100.0f, 0.0f },
        { 250.0f, 200.0f, 1.0f },
        { std::numeric_limits<float>::quiet_NaN(), 100.0f, 0.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        slider->SetValue(c.set);
        EXPECT_EQ(slider->value(), c.value);
        EXPECT_FLOAT_EQ(slider->normalizedValue(), c.at);
        EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, c.at);
        EXPECT_FLOAT_EQ(slider->handleRect->anchorMin().x, c.at);
    }

    // An empty range: the value is its one point, shown at the start.
    slider->SetMaxValue(50.0f);
    EXPECT_EQ(slider->value(), 50.0f);
    EXPECT_EQ(slider->normalizedValue(), 0.0f);
}

} // namespace
