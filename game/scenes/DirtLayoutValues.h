#pragma once
// The dirt layout that the ride's cut scene stores and the cleaning scene shows: how many litter
// slots ("ea"/"et" followed by 0, 1, ...) and window slots ("wa"/"wt" followed by 0, 1, ...) it
// has. Both scenes build their dirt items from these counts, in slot order.
namespace Game {

inline constexpr int LitterSpots = 6;
inline constexpr int WindowSpots = 4;

} // namespace Game
