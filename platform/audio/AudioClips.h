#pragma once
// AudioClips: the clips of a resource folder. Each folder holds one clip list, the resource
// "<folder>/Clips" (a JSON file):
//   { "clips": [ { "name": "Button - Click", "length": 0.25, "sampleRate": 44100 }, ... ] }
// The length is in seconds (above 0), the sample rate in samples per second (above 0). A folder
// is read once and kept until Engine::Reset. A missing list gives no clips; a damaged list gives
// no clips and an error naming the file; an entry that does not fit is skipped with a warning.
// Main thread only.
#include "platform/audio/AudioClip.h"

#include <string_view>
#include <vector>

namespace Engine {

class AudioClips {
public:
    AudioClips() = delete;

    // Every clip of the folder (without a trailing "/"), in the order of its list.
    static const std::vector<AudioClipPtr>& LoadAll(std::string_view folder);
    // The clip of the folder with exactly that name, or null.
    static AudioClipPtr Load(std::string_view folder, std::string_view name);

    // Forgets the folders read (Engine::Reset does it).
    static void Clear();
};

} // namespace Engine
