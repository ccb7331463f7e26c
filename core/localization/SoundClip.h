#pragma once
// What localisation keeps of a sound clip: its name and the audio layer's clip object, which
// localisation only hands on. A ClipFolderLoader gives every clip under a built-in resource
// folder; the audio layer installs its own (LocalizationResources::SetClipFolderLoader).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace QEV::Localization {

struct SoundClip {
    std::string name;
    std::shared_ptr<const void> audio;
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;
using ClipFolderLoader = std::function<std::vector<SoundClipPtr>(std::string_view folder)>;

} // namespace QEV::Localization
