/*
 * Corrects a camera's orthographic size once, at creation, from the shape of the screen. OnCreate
 * turns the screen into a ratio, FindAspect picks the table entry, and SizeForAspect applies its
 * fraction.
 */
#include "core/ui/SmartAspectRatio.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Screen.h"

#include <algorithm>
#include <cmath>

namespace QEV {

namespace {

// Nearly equal, in the engine's sense: within a few float steps of the larger value.
bool Approximately(float a, float b)
{
    // The fixed lower bound makes two zeros equal: the relative bound alone would be 0, and 0 < 0
    // is false.
    float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(1e-6f * scale, 8.0f * 1.17549435e-38f);
}

} // namespace

std::vector<SmartAspectRatio::Aspect> SmartAspectRatio::DefaultAspects()
{
    // Keep the ratios falling from wide to narrow, since FindAspect takes the first match: 16:10
    // placed before 16:9 would catch 16:9 screens.
    return {
        { 13, 6, 1.0f },
        { 37, 18, 1.0f },
        { 18, 9, 1.0f },
        { 16, 9, 0.0f },
        { 17, 10, 2.0f },
        { 16, 10, 2.0f },
        { 3, 2, 1.0f },
        { 4, 3, 1.0f },
    };
}

float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float defaultAspect)
{
    // For size 5, a 4:3 camera and a 16:9 default, fraction 0 gives 5, fraction 1 about 5.71 and
    // fraction 2 about 6.67.
    return size * defaultAspect / ((defaultAspect - aspect) * (1.0f - fraction / 2.0f) + aspect);
}

const SmartAspectRatio::Aspect* SmartAspectRatio::FindAspect(const std::vector<Aspect>& aspects, float ratio)
{
    // nearbyint rounds halves to even in the default rounding mode.
    float rounded = static_cast<float>(std::nearbyint(static_cast<double>(ratio * 100.0f))) / 100.0f;
    for (const Aspect& entry : aspects) {
        if (entry.y == 0)
            continue; // no ratio
        // Truncating lets an exact screen match its own entry: 16:9 rounds to 1.78 and its entry
        // is cut to 1.77.
        float entryRatio = static_cast<float>(static_cast<int>(static_cast<float>(entry.x) / static_cast<float>(entry.y) * 100.0f)) / 100.0f;
        if (rounded > entryRatio || Approximately(rounded, entryRatio))
            return &entry;
    }
    return nullptr;
}

void SmartAspectRatio::OnCreate()
{
    int width = Engine::Screen::Width();
    int height = Engine::Screen::Height();
    auto* camera = GetComponent<Engine::Camera>();
    if (!camera) {
        Engine::Log::Error("SmartAspectRatio: there is no Camera on " + name());
    } else if (width > 0 && height > 0 && defaultAspectX > 0 && defaultAspectY > 0) {
        bool landscape = height < width;
        // The ratio is long side over short side, as in the table, but defaultAspect turns with
        // the screen to stay width over height like the camera's aspect.
        float ratio = landscape ? float(width) / float(height) : float(height) / float(width);
        float defaultAspect = landscape ? float(defaultAspectX) / float(defaultAspectY) : float(defaultAspectY) / float(defaultAspectX);
        const Aspect* entry = FindAspect(aspects, ratio);
        if (entry && entry->type != 0.0f)
            camera->SetOrthographicSize(SizeForAspect(camera->orthographicSize(), camera->aspect(), entry->type, defaultAspect));
    }
    Engine::Destroy(this);
}

} // namespace QEV
