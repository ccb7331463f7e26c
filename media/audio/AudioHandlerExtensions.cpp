/*
 * Turns a StreamGroup name into its integer index and passes it to the request's group setter or
 * the controller's lookup.
 */
#include "media/audio/AudioHandlerExtensions.h"

#include "media/audio/AudioControllerBase.h"

namespace QEV {

Audio::AudioHandler& AudioHandlerExtensions::Group(Audio::AudioHandler& handler, StreamGroup group)
{
    return handler.Group(GroupIndex(group));
}

Audio::AudioStreamContainer* AudioHandlerExtensions::Container(StreamGroup type)
{
    return Audio::AudioControllerBase::GetGroup(GroupIndex(type));
}

} // namespace QEV
