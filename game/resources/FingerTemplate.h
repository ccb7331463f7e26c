#pragma once
// The template "FingerTutorial/Prefabs/FingerPrefab": the hint finger of the gesture tutorials
// (shell/tutorials/Finger), a root with the Finger and a child "Hand" with the finger's skeleton
// (data "FingerTutorial/Prefabs/Finger").
namespace Game {

inline constexpr const char* FingerSkeletonPath = "FingerTutorial/Prefabs/Finger";

void RegisterFingerTemplate();

} // namespace Game
