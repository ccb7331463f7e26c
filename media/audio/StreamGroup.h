#pragma once
// StreamGroup: the game's names of the three sound groups, by the index of the group that the
// audio controller builds from the settings record's audio groups (FX, VOICE, MUSIC by default).
namespace QEV {

enum class StreamGroup : int {
    FX = 0,
    VOICE = 1,
    MUSIC = 2,
};

constexpr int GroupIndex(StreamGroup group) { return static_cast<int>(group); }

} // namespace QEV
