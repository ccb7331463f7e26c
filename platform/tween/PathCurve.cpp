/*
 * Turns waypoints into cubic segments and a table of arc lengths, then answers points and
 * directions by distance travelled. Build first writes the control points, then samples each
 * segment to fill the table, so both arrays must come from the same Build. A query goes through
 * Locate, which maps the distance to a segment and a parameter u in it, and then evaluates that
 * segment's polynomial. Validate must have accepted the waypoints before Build sees them.
 */
#include "platform/tween/PathCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Tween {

using Engine::Vector3;

namespace {

bool IsFinite(Vector3 point)
{
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

// The handles of every segment, for the path types that pass through all waypoints.
void Handles(std::span<const Vector3> p, PathType type, std::vector<Vector3>& controls)
{
    const size_t n = p.size();
    // Tangent (CatmullRom) or unit handle direction (CubicBezier) at waypoint i.
    auto tangent = [&](size_t i) {
        // The missing neighbour at an end is the adjacent point mirrored through the end point.
        // With p[0] = 0 and p[1] = 3, before is -3 and the chord is 6, so the CatmullRom tangent
        // is 3, exactly the first segment.
        const Vector3 before = i > 0 ? p[i - 1] : p[0] * 2.0f - p[1];
        const Vector3 after = i + 1 < n ? p[i + 1] : p[n - 1] * 2.0f - p[n - 2];
        const Vector3 chord = after - before;
        return type == PathType::CatmullRom ? chord * 0.5f : chord.Normalized();
    };
    for (size_t s = 0; s + 1 < n; ++s) {
        const Vector3 a = p[s];
        const Vector3 b = p[s + 1];
        Vector3 out;
        Vector3 in;
        switch (type) {
        case PathType::Linear:
            // Handles at thirds make u run evenly along the line: from 0 to 9 the controls are 0,
            // 3, 6 and 9.
            out = (b - a) / 3.0f;
            in = out;
            break;
        case PathType::CatmullRom:
            // A cubic's end derivative is three times its handle, so a third of the tangent gives
            // the wanted tangent at the waypoint.
            out = tangent(s) / 3.0f;
            in = tangent(s + 1) / 3.0f;
            break;
        case PathType::CubicBezier: {
            // The handle length comes from this segment alone, so the two handles at one waypoint
            // share a direction but may differ in length.
            const float third = Vector3::Distance(a, b) / 3.0f;
            out = tangent(s) * third;
            in = tangent(s + 1) * third;
            break;
        }
        }
        // Neighbouring segments share a waypoint, so only the first segment writes its start.
        // Three waypoints give 7 controls, and segment s begins at index 3s.
        if (s == 0)
            controls.push_back(a);
        controls.push_back(a + out);
        controls.push_back(b - in);
        controls.push_back(b);
    }
}

} // namespace

void PathCurve::Validate(std::span<const Vector3> waypoints)
{
    if (waypoints.size() < 2)
        throw std::invalid_argument("a path needs at least 2 waypoints, got " + std::to_string(waypoints.size()));
    for (size_t i = 0; i < waypoints.size(); ++i) {
        if (!IsFinite(waypoints[i]))
            throw std::invalid_argument("path waypoint " + std::to_string(i) + " is not finite");
    }
}

void PathCurve::Build(std::span<const Vector3> waypoints, PathType type, int resolution)
{
    Clear();
    _resolution = std::max(resolution, 1);
    _waypointCount = waypoints.size();
    // With no waypoints this unsigned subtraction would wrap round to a huge count, hence the need
    // for validated input.
    const size_t segments = _waypointCount - 1;
    _controls.reserve(segments * 3 + 1);
    Handles(waypoints, type, _controls);

    _lengths.reserve(segments * size_t(_resolution) + 1);
    _lengths.push_back(0.0f);
    // Summed in double so that rounding does not build up over many short pieces; only the stored
    // entries are narrowed to float.
    double total = 0.0;
    for (size_t s = 0; s < segments; ++s) {
        Vector3 previous = _controls[3 * s];
        // Starts at 1 because sample 0 of a segment is the last sample of the one before. That
        // keeps waypoint i at table index i * _resolution.
        for (int k = 1; k <= _resolution; ++k) {
            const Vector3 point = SegmentPoint(s, float(k) / float(_resolution));
            total += double(Vector3::Distance(previous, point));
            previous = point;
            _lengths.push_back(float(total));
        }
    }
}

void PathCurve::Clear()
{
    _controls.clear();
    _lengths.clear();
    _waypointCount = 0;
}

Vector3 PathCurve::Offset() const
{
    return _controls.empty() ? Vector3 {} : _controls.back() - _controls.front();
}

Vector3 PathCurve::PointAt(float distance) const
{
    if (_controls.empty())
        return {};
    const Location at = Locate(distance);
    return SegmentPoint(at.segment, at.u);
}

Vector3 PathCurve::DirectionAt(float distance) const
{
    if (_controls.empty())
        return {};
    const Location at = Locate(distance);
    const Vector3 derivative = SegmentDerivative(at.segment, at.u);
    // The limit is on the squared length, so a derivative shorter than about 1e-6 counts as zero.
    if (derivative.SqrMagnitude() > 1e-12f)
        return derivative.Normalized();
    // A handle of zero length stops the curve at a waypoint: the segment's chord gives the way.
    return (_controls[3 * at.segment + 3] - _controls[3 * at.segment]).Normalized();
}

// Needs a built curve; callers return early on an empty one. With resolution 2 and a straight path
// through 0, 4 and 10 the table is 0, 2, 4, 7, 10. Distance 5.5 falls after sample 2, halfway to
// sample 3, which gives segment 1 and u = (0 + 0.5) / 2 = 0.25, the point 5.5.
PathCurve::Location PathCurve::Locate(float distance) const
{
    const size_t last = _lengths.size() - 1;
    // Written as a negation so that NaN also lands on the start.
    if (!(distance > 0.0f))
        return { 0, 0.0f };
    const auto after = std::upper_bound(_lengths.begin(), _lengths.end(), distance);
    const size_t sample = std::min(size_t(after - _lengths.begin()), last + 1) - 1;
    // At or past the end there is no next sample to interpolate towards, so the last segment's end
    // is returned before sample + 1 is read.
    if (sample >= last)
        return { last / size_t(_resolution) - 1, 1.0f };
    const float span = _lengths[sample + 1] - _lengths[sample];
    const float fraction = span > 0.0f ? std::clamp((distance - _lengths[sample]) / span, 0.0f, 1.0f) : 0.0f;
    const size_t segment = sample / size_t(_resolution);
    const float u = (float(sample % size_t(_resolution)) + fraction) / float(_resolution);
    return { segment, u };
}

Vector3 PathCurve::SegmentPoint(size_t segment, float u) const
{
    const Vector3* c = &_controls[3 * segment];
    const float v = 1.0f - u;
    return c[0] * (v * v * v) + c[1] * (3.0f * v * v * u) + c[2] * (3.0f * v * u * u) + c[3] * (u * u * u);
}

// The derivative is by u, not by distance, so its length is not a speed; DirectionAt uses only its
// direction.
Vector3 PathCurve::SegmentDerivative(size_t segment, float u) const
{
    const Vector3* c = &_controls[3 * segment];
    const float v = 1.0f - u;
    return (c[1] - c[0]) * (3.0f * v * v) + (c[2] - c[1]) * (6.0f * v * u) + (c[3] - c[2]) * (3.0f * u * u);
}

} // namespace Tween
