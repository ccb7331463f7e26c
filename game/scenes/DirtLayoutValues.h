#pragma once
// The dirt layout that the ride's cut scene rolls and the cleaning scene shows: how many litter
// spots (stored as "ea"/"et" with slot numbers from 0) and window spots ("wa"/"wt") the bus has.
// Both scenes build that many, so every stored slot has its item.
namespace Game::DirtLayout {

inline constexpr int LitterSpotCount = 6;
inline constexpr int WindowSpotCount = 4;

} // namespace Game::DirtLayout
