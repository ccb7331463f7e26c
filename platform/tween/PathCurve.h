#pragma once
// The curve of a path tween: a line through waypoints, measured by arc length so that a path
// tween moves along it at an even pace whatever the spacing of its points.
//
// Every segment (between two neighbouring waypoints) is held as a cubic Bézier curve:
// - Linear: straight lines.
// - CatmullRom: the curve through every waypoint whose tangent at a waypoint is half the chord of
//   its neighbours; beyond the ends the first and last segment are mirrored.
// - CubicBezier: the curve through every waypoint whose handles at a waypoint lie along the chord
//   of its neighbours (along the segment at the ends), each a third of its segment long: rounder
//   than CatmullRom where the points are spaced unevenly, never overshooting a short segment.
// The arc length comes from `resolution` straight pieces per segment, so the pace is even within
// that precision. Plain value; Build allocates, reading it afterwards never does.
#include "platform/engine/Vector.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Tween {

enum class PathType { Linear, CatmullRom, CubicBezier };

class PathCurve {
public:
    static constexpr int DefaultResolution = 10;

    // Throws std::invalid_argument for fewer than 2 waypoints or one that is not finite.
    static void Validate(std::span<const Engine::Vector3> waypoints);
    // The waypoints must be valid; a resolution below 1 counts as 1.
    void Build(std::span<const Engine::Vector3> waypoints, PathType type, int resolution);
    void Clear();

    float Length() const { return _lengths.empty() ? 0.0f : _lengths.back(); }
    size_t WaypointCount() const { return _waypointCount; }
    // The distance along the curve at which the waypoint lies.
    float WaypointDistance(size_t index) const { return _lengths[index * size_t(_resolution)]; }
    // Last waypoint minus first: how far one incremental loop carries the curve.
    Engine::Vector3 Offset() const;

    // The point at a distance along the curve (clamped to [0, Length]).
    Engine::Vector3 PointAt(float distance) const;
    // The unit direction of travel there, or zero where the curve does not move (all points equal).
    Engine::Vector3 DirectionAt(float distance) const;

private:
    struct Location {
        size_t segment { 0 };
        float u { 0.0f };
    };

    Location Locate(float distance) const;
    Engine::Vector3 SegmentPoint(size_t segment, float u) const;
    Engine::Vector3 SegmentDerivative(size_t segment, float u) const;

    // Per segment s: _controls[3s] and _controls[3s + 3] are its waypoints, the two between its handles.
    std::vector<Engine::Vector3> _controls;
    // Arc length at every sample: _resolution samples per segment, from 0 to the whole length.
    std::vector<float> _lengths;
    size_t _waypointCount { 0 };
    int _resolution { DefaultResolution };
};

} // namespace Tween
