#pragma once
// Small pieces that several gesture steps share: the finger a step plays on (reported when it
// is missing), the clip-long tween that times a step, re-parenting the finger, and the points of
// a path checked before any tween is made.
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/tween/TweenHandle.h"
#include "shell/tutorials/Finger.h"

#include <span>
#include <string_view>
#include <vector>

namespace QEV_Tutorials::GestureStep {

// The step's finger, or null with an error naming the step: without a finger a step shows no clip
// and makes no tween.
Finger* FingerOrReport(const Engine::Handle<Finger>& finger, std::string_view step);

// A tween of nothing from 0 to 1 over `seconds`, linked to the finger: it times the step and dies
// with the finger's object.
Tween::TweenHandle TimingTween(Finger& finger, float seconds);

// Makes the transform the finger's parent, keeping the finger's world position (nothing when it
// already is, or when the transform is gone).
void AttachToParent(Finger& finger, Engine::Transform* parent);

// The points of a path, checked: fewer than two, or one that is not a finite point, throw
// std::invalid_argument naming the step.
std::vector<Engine::Vector3> PathPoints(std::vector<Engine::Vector3> points, std::string_view step);
// The positions of the transforms at this moment, checked as above; a null transform throws too.
std::vector<Engine::Vector3> PathPoints(std::span<Engine::Transform* const> transforms, std::string_view step);

} // namespace QEV_Tutorials::GestureStep
