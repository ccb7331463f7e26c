#pragma once
// One audio group of the settings record: its name, whether it behaves like music, whether it
// plays solo, and the multiplier applied to the volume of every sound of the group.
#include <string>

namespace QEV::Audio {

class AudioGroupSettings {
public:
    static constexpr int FX { 0 };
    static constexpr int VOICE { 1 };
    static constexpr int MUSIC { 2 };

    AudioGroupSettings() = default;
    AudioGroupSettings(bool isMusicLike, bool isSoloGroup, float volume_multiplier);
    AudioGroupSettings(std::string name, bool isMusicLike, bool isSoloGroup, float volume_multiplier);

    // "FX", "VOICE", "MUSIC" for the three standard ids, otherwise "Id " and the index.
    static std::string GetDefaultNameGroup(int index);

    bool operator==(const AudioGroupSettings&) const = default;

    std::string name;
    bool isMusicLike { false };
    bool isSoloGroup { false };
    float volume_multiplier { 1.0f };
};

} // namespace QEV::Audio
