#pragma once
// Point: the finger points at a place in one of four directions (the clip "Point_" followed by
// the direction's name), turned by an angle about the view axis. It keeps that turn after the
// step ends, until another step sets one. Always in scaled game time. Follows a parent given to
// SetParent.
#include "platform/engine/Transform.h"
#include "shell/tutorials/ClipTweenStep.h"
#include "shell/tutorials/TutorialEnums.h"

namespace QEV_Tutorials {

class Point final : public ClipTweenStep<Point> {
public:
    // angle: degrees about the view axis.
    Point(Engine::Vector3 pointPosition, Directions direction, float angle);
    // The transform's position now.
    Point(const Engine::Transform& target, Directions direction, float angle);

protected:
    void DefineAnimation() override;
    void CreateTweens() override;

private:
    Engine::Vector3 pointPosition;
    Directions direction;
    float _angle;
};

} // namespace QEV_Tutorials
