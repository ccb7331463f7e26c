/*
 * Works out which part of the unit square a fill amount leaves visible, keeping no state between
 * calls. ShapeOfFill settles empty, full and straight fills itself and passes a radial fill with
 * an amount between 0 and 1 to Pie. Pie gets its centre and start angle from FrameOf, casts a ray
 * with Exit for the first and the last rim point, and puts the corners passed on the way between
 * them.
 */
#include "platform/render/CanvasFill.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Render {

namespace {

    constexpr float RadiansPerDegree = 3.14159265358979f / 180.0f;
    constexpr float Tiny = 1e-5f;

    // Where the pie of one radial method starts and how far it may turn, in degrees counted
    // counter-clockwise from the +x direction.
    struct PieFrame {
        Engine::Vector2 centre;
        float counterClockwiseStart;
        float clockwiseStart;
        float span;
    };

    PieFrame FrameOf(UI::Image::FillMethod method, int origin)
    {
        // The second modulo brings negative origins into 0..3, so that -1 picks entry 3 instead of
        // indexing before the table.
        const size_t at = static_cast<size_t>(((origin % 4) + 4) % 4);
        switch (method) {
        case UI::Image::FillMethod::Radial90: {
            static constexpr Engine::Vector2 Corners[4] = { { 0.0f, 0.0f }, { 0.0f, 1.0f }, { 1.0f, 1.0f }, { 1.0f, 0.0f } };
            static constexpr float Starts[4] = { 0.0f, 270.0f, 180.0f, 90.0f };
            // Both directions cover the same quarter from opposite ends: at origin 0 a
            // counter-clockwise fill turns from 0 up to 90, a clockwise one from 90 down to 0.
            return { Corners[at], Starts[at], Starts[at] + 90.0f, 90.0f };
        }
        case UI::Image::FillMethod::Radial180: {
            static constexpr Engine::Vector2 Edges[4] = { { 0.5f, 0.0f }, { 0.0f, 0.5f }, { 0.5f, 1.0f }, { 1.0f, 0.5f } };
            static constexpr float Starts[4] = { 0.0f, 270.0f, 180.0f, 90.0f };
            return { Edges[at], Starts[at], Starts[at] + 180.0f, 180.0f };
        }
        default: {
            static constexpr float Towards[4] = { 270.0f, 0.0f, 90.0f, 180.0f };
            // A full turn has no far end, so both directions start at the same angle.
            return { { 0.5f, 0.5f }, Towards[at], Towards[at], 360.0f };
        }
        }
    }

    // Where a ray from the point inside the unit square leaves the square.
    Engine::Vector2 Exit(Engine::Vector2 from, float degrees)
    {
        const float dx = std::cos(degrees * RadiansPerDegree);
        const float dy = std::sin(degrees * RadiansPerDegree);
        // The nearest side in the ray's direction decides t. A component within Tiny counts as
        // parallel to its sides: at 90 degrees from the corner (0, 0) the cosine comes out as a
        // tiny negative number, and dividing by it would give t = 0 and leave the point on the
        // corner instead of at (0, 1).
        float t = std::numeric_limits<float>::max();
        if (dx > Tiny)
            t = std::min(t, (1.0f - from.x) / dx);
        else if (dx < -Tiny)
            t = std::min(t, -from.x / dx);
        if (dy > Tiny)
            t = std::min(t, (1.0f - from.y) / dy);
        else if (dy < -Tiny)
            t = std::min(t, -from.y / dy);
        return { std::clamp(from.x + dx * t, 0.0f, 1.0f), std::clamp(from.y + dy * t, 0.0f, 1.0f) };
    }

    FillShape Pie(UI::Image::FillMethod method, int origin, bool clockwise, float amount)
    {
        const PieFrame frame = FrameOf(method, origin);
        const float turn = frame.span * amount;
        const float sign = clockwise ? -1.0f : 1.0f;
        const float start = clockwise ? frame.clockwiseStart : frame.counterClockwiseStart;

        // The square's corners that the turn passes, in the order it reaches them.
        struct Passed {
            float along;
            Engine::Vector2 corner;
        };
        std::array<Passed, 4> passed {};
        size_t passedCount = 0;
        static constexpr Engine::Vector2 Corners[4] = { { 0.0f, 0.0f }, { 1.0f, 0.0f }, { 1.0f, 1.0f }, { 0.0f, 1.0f } };
        for (Engine::Vector2 corner : Corners) {
            const float dx = corner.x - frame.centre.x;
            const float dy = corner.y - frame.centre.y;
            // A corner that is the centre itself, as in Radial90, has no direction to measure.
            if (std::abs(dx) < Tiny && std::abs(dy) < Tiny)
                continue;
            // Degrees from the start in the turning direction. With start 270, counter-clockwise,
            // the centre's corner (1, 0) lies at -45, which gives -315 and after the wrap 45.
            float along = std::fmod((std::atan2(dy, dx) / RadiansPerDegree - start) * sign, 360.0f);
            if (along < 0.0f)
                along += 360.0f;
            // Corners on the first or last ray are left out because Exit already yields them.
            // Radial90 at amount 0.5 turns 45 degrees, so (1, 1) comes from the last ray alone.
            if (along <= Tiny || along >= turn - Tiny)
                continue;
            // Insertion sort by angle; the fan would fold over itself if the corners were out of
            // order.
            size_t place = passedCount++;
            for (; place > 0 && passed[place - 1].along > along; --place)
                passed[place] = passed[place - 1];
            passed[place] = { along, corner };
        }

        FillShape shape;
        shape.kind = FillShape::Kind::Pie;
        shape.centre = frame.centre;
        // Two ray ends and at most four corners make six points, within the eight that rimPoints
        // holds.
        shape.rimPoints[shape.rimCount++] = Exit(frame.centre, start);
        for (size_t i = 0; i < passedCount; ++i)
            shape.rimPoints[shape.rimCount++] = passed[i].corner;
        shape.rimPoints[shape.rimCount++] = Exit(frame.centre, start + sign * turn);
        return shape;
    }

} // namespace

FillShape ShapeOfFill(UI::Image::FillMethod method, int origin, bool clockwise, float amount)
{
    FillShape shape;
    // Written as a negation so that NaN also gives Nothing.
    if (!(amount > 0.0f))
        return shape;
    shape.kind = FillShape::Kind::Band;
    // Taking full fills here keeps the turn in Pie below the whole span; at 360 degrees its first
    // and last rays would coincide.
    if (amount >= 1.0f) {
        shape.band = { 0.0f, 0.0f, 1.0f, 1.0f };
        return shape;
    }
    switch (method) {
    case UI::Image::FillMethod::Horizontal:
        // Origin 1 moves the band to the far edge: amount 0.25 starts at 0.75 and is 0.25 wide.
        shape.band = { origin == 1 ? 1.0f - amount : 0.0f, 0.0f, amount, 1.0f };
        return shape;
    case UI::Image::FillMethod::Vertical:
        shape.band = { 0.0f, origin == 1 ? 1.0f - amount : 0.0f, 1.0f, amount };
        return shape;
    case UI::Image::FillMethod::Radial90:
    case UI::Image::FillMethod::Radial180:
    case UI::Image::FillMethod::Radial360:
        break;
    }
    return Pie(method, origin, clockwise, amount);
}

} // namespace Render
