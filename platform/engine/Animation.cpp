/*
 * Plays one named clip at a time and fires the callbacks placed along it. Play only records the
 * clip and rewinds the time; the work happens in AdvanceAnimation, which AnimatedComponents calls
 * each frame between construction and destruction. That step turns the elapsed time into one or
 * more windows and hands each to FireEvents. Play and Stop raise a generation counter, by which a
 * step notices that a callback changed the playback and ends early.
 */
#include "platform/engine/Animation.h"

#include "platform/engine/EngineObject.h"
#include "platform/engine/ExceptionText.h"
#include "platform/engine/Log.h"

#include <cmath>

namespace Engine {

Animation::Animation() { AnimatedComponents::Add(this, this); }

Animation::~Animation() { AnimatedComponents::Remove(this); }

void Animation::OnCreate()
{
    if (playAutomatically && !_defaultClip.empty())
        Play();
}

void Animation::AddClip(std::string name, float length, bool loop)
{
    const float safeLength = std::isfinite(length) && length > 0.0f ? length : 0.0f;
    // Replacing in place keeps the clip's index, which _events and _playing hold instead of the
    // name.
    if (int index = FindClip(name); index >= 0) {
        _clips[static_cast<size_t>(index)] = { std::move(name), safeLength, loop };
        return;
    }
    if (_defaultClip.empty())
        _defaultClip = name;
    _clips.push_back({ std::move(name), safeLength, loop });
}

bool Animation::HasClip(std::string_view name) const { return FindClip(name) >= 0; }

int Animation::FindClip(std::string_view name) const
{
    for (size_t i = 0; i < _clips.size(); ++i) {
        if (_clips[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

void Animation::AddEvent(std::string_view clipName, float time, std::function<void()> callback, ObjectId target)
{
    // The clip must already have been added, since the event keeps its index. Times below 0 or
    // past the clip's length fall in no window and never fire.
    const int clip = FindClip(clipName);
    if (clip < 0) {
        Log::Error("Animation on '" + name() + "': no clip '" + std::string(clipName) + "' for the event");
        return;
    }
    if (!callback)
        return;
    _events.push_back({ static_cast<size_t>(clip), time, std::move(callback), target });
}

bool Animation::Play()
{
    if (_defaultClip.empty()) {
        Log::Warning("Animation on '" + name() + "' has no clip to play");
        return false;
    }
    return Play(_defaultClip);
}

bool Animation::Play(std::string_view clipName)
{
    const int clip = FindClip(clipName);
    if (clip < 0) {
        Log::Warning("Animation on '" + name() + "': the clip '" + std::string(clipName) + "' does not exist");
        return false;
    }
    _playing = clip;
    _time = 0.0f;
    _fresh = true;
    // Raised even when the same clip restarts, a case in which _playing alone would look unchanged
    // to FireEvents.
    ++_generation;
    return true;
}

void Animation::Stop()
{
    _playing = -1;
    _time = 0.0f;
    _fresh = false;
    ++_generation;
}

bool Animation::IsPlaying(std::string_view clipName) const
{
    return _playing >= 0 && _clips[static_cast<size_t>(_playing)].name == clipName;
}

bool Animation::FireEvents(float from, float to)
{
    const unsigned generation = _generation;
    const size_t clip = static_cast<size_t>(_playing);
    // Index walk: a callback may add events (they count from the next step).
    const size_t count = _events.size();
    for (size_t i = 0; i < count; ++i) {
        const Event& event = _events[i];
        // The window excludes its start so that an event on a frame boundary fires once: steps
        // (0.2, 0.5] and (0.5, 0.8] run an event at 0.5 in the first only. A negative start admits
        // time 0.
        if (event.clip != clip || event.time > to || (from >= 0.0f && event.time <= from) || (from < 0.0f && event.time < 0.0f))
            continue;
        if (!event.target.IsNull() && !ObjectRegistry::Resolve(event.target))
            continue;
        try {
            std::function<void()> callback = event.callback; // the callback may replace the events
            callback();
        } catch (...) {
            LogCurrentException("Animation event on '" + name() + "'");
        }
        if (generation != _generation || IsDying())
            return false;
    }
    return true;
}

void Animation::AdvanceAnimation(float dt)
{
    if (_playing < 0)
        return;
    const float length = _clips[static_cast<size_t>(_playing)].length;
    const bool loop = _clips[static_cast<size_t>(_playing)].loop;
    float from = _fresh ? -1.0f : _time;
    _fresh = false;
    float to = _time + dt;
    // A looping clip of length 0 takes the path below and stops after its first step; here it
    // would never leave the while loop.
    if (loop && length > 0.0f) {
        // Each pass over the clip's end fires the events up to the end, then from the start. A
        // frame longer than many passes (a tiny clip) keeps only the last few.
        constexpr int maxPasses = 8;
        // Keeps the position within the clip but cuts the repeats to one: with length 0.5 and to
        // 4.25, fmod gives 0.25, to becomes 0.75, and the loop below runs once and leaves 0.25.
        if (to >= length * maxPasses)
            to = std::fmod(to, length) + length;
        while (to >= length) {
            if (!FireEvents(from, length))
                return;
            to -= length;
            from = -1.0f;
        }
        _time = to;
        FireEvents(from, to);
        return;
    }
    if (to >= length) {
        // Set before the events fire, so a callback at the end reads the full length from time().
        // If it starts another clip, FireEvents answers false and the return keeps Stop from
        // cancelling that clip.
        _time = length;
        if (!FireEvents(from, length))
            return;
        Stop();
        return;
    }
    _time = to;
    FireEvents(from, to);
}

} // namespace Engine
