#pragma once
// AudioHandlerExtensions: the play request's group set by its StreamGroup name, and the guarded
// group lookup by name (null with the controller's logged error when the group doesn't exist).
#include "media/audio/AudioHandler.h"
#include "media/audio/AudioStreamContainer.h"
#include "media/audio/StreamGroup.h"

namespace QEV {

class AudioHandlerExtensions {
public:
    AudioHandlerExtensions() = delete;

    // Before start only (the request logs a change after its start).
    static Audio::AudioHandler& Group(Audio::AudioHandler& handler, StreamGroup group);
    static Audio::AudioHandler& SetGroup(Audio::AudioHandler& handler, StreamGroup group) { return Group(handler, group); }
    static Audio::AudioStreamContainer* Container(StreamGroup type);
};

} // namespace QEV
