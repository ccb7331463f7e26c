// The Utils functions that lean on the deferred-call services: the stored values whose save is
// left to the next-frame queue (many writes in one frame cost one save), and the canvas fade
// routine.
#include "core/services/NextFrameCall.h"
#include "core/utility/Utils.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Entropy.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace QEV {

namespace {

constexpr const char* kUidKey = "UID";

// 32 lower-case hex digits in groups of 8-4-4-4-12.
std::string FormatUid(const std::array<uint8_t, 16>& bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

// Holds the group by handle: the routine may outlive it, and then ends without calling back.
Engine::Routine Fade(Engine::Handle<UI::CanvasGroup> group, float target, float duration, Delegate<void()> callback,
    bool toggle_object)
{
    if (!group)
        co_return;
    target = std::clamp(target, 0.0f, 1.0f);
    if (target > 0.99f && toggle_object)
        group->GetSceneObject()->SetActive(true);
    if (duration <= 0.0f) {
        group->SetAlpha(target);
    } else {
        float speed = std::fabs(target - group->alpha()) / duration;
        while (group->alpha() != target) {
            float alpha = group->alpha();
            float step = Engine::Time::unscaledDeltaTime() * speed;
            group->SetAlpha(std::fabs(target - alpha) <= step ? target : alpha + (target > alpha ? step : -step));
            co_yield nullptr;
            if (!group)
                co_return;
        }
    }
    if (toggle_object && target < 0.01f)
        group->GetSceneObject()->SetActive(false);
    if (callback.IsAlive())
        callback();
}

} // namespace

std::string Utils::GetUID()
{
    // An empty stored text is no identifier: make one as if none were stored.
    std::string stored = Engine::Preferences::GetString(kUidKey);
    if (!stored.empty())
        return stored;
    // From the system's entropy, not the game's seeded source: every install gets its own id,
    // and making one does not shift the game's random numbers.
    std::string uid = FormatUid(Engine::Entropy::NewGuidBytes());
    Engine::Preferences::SetString(kUidKey, uid);
    NextFrameCall::SavePrefs();
    return uid;
}

void Utils::SetCurrentTimeToPref(std::string_view key)
{
    Engine::Preferences::SetString(key, EncodeTimeStamp(Now()));
    NextFrameCall::SavePrefs();
}

Engine::Routine Utils::FadeAction(
    UI::CanvasGroup* group, float target, float duration, Delegate<void()> callback, bool toggle_object)
{
    return Fade(Engine::Handle<UI::CanvasGroup>(group), target, duration, std::move(callback), toggle_object);
}

} // namespace QEV
