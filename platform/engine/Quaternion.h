#pragma once
// A rotation as a unit quaternion, with the conversion from and to Euler angles in degrees in
// the engine's order: a rotation of z degrees about z, then x about x, then y about y. Plain value.
// Transform keeps Euler angles; code that composes rotations (turning by a rotation each frame)
// goes through a Quaternion and back.
#include "platform/engine/Vector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

struct Quaternion {
    float x { 0.0f };
    float y { 0.0f };
    float z { 0.0f };
    float w { 1.0f };

    static constexpr Quaternion Identity() { return {}; }

    static Quaternion Euler(Vector3 degrees)
    {
        Quaternion qx = AboutAxis(degrees.x, { 1.0f, 0.0f, 0.0f });
        Quaternion qy = AboutAxis(degrees.y, { 0.0f, 1.0f, 0.0f });
        Quaternion qz = AboutAxis(degrees.z, { 0.0f, 0.0f, 1.0f });
        return qy * qx * qz;
    }

    // The Euler angles of the rotation, each in [0, 360).
    Vector3 EulerAngles() const
    {
        // Rotation matrix entries that the angles come from (matrix = Ry * Rx * Rz).
        float m00 = 1.0f - 2.0f * (y * y + z * z);
        float m02 = 2.0f * (x * z + w * y);
        float m10 = 2.0f * (x * y + w * z);
        float m11 = 1.0f - 2.0f * (x * x + z * z);
        float m12 = 2.0f * (y * z - w * x);
        float m20 = 2.0f * (x * z - w * y);
        float m22 = 1.0f - 2.0f * (x * x + y * y);
        float sinX = std::clamp(-m12, -1.0f, 1.0f);
        float ax = std::asin(sinX);
        float ay;
        float az;
        if (std::fabs(sinX) < 0.9999f) {
            ay = std::atan2(m02, m22);
            az = std::atan2(m10, m11);
        } else { // looking straight up or down: z folds into y
            ay = std::atan2(-m20, m00);
            az = 0.0f;
        }
        return { Wrap(Degrees(ax)), Wrap(Degrees(ay)), Wrap(Degrees(az)) };
    }

    // Composition: a * b turns by b first and then by a (so local * delta turns about the
    // object's own axes).
    friend Quaternion operator*(const Quaternion& a, const Quaternion& b)
    {
        return {
            a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
        };
    }

    // The same rotation: q and -q are equal rotations.
    static bool Approximately(const Quaternion& a, const Quaternion& b, float tolerance = 1e-4f)
    {
        float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
        return std::fabs(std::fabs(dot) - 1.0f) <= tolerance;
    }

private:
    static Quaternion AboutAxis(float degrees, Vector3 axis)
    {
        float half = degrees * std::numbers::pi_v<float> / 360.0f;
        float s = std::sin(half);
        return { axis.x * s, axis.y * s, axis.z * s, std::cos(half) };
    }
    static float Degrees(float radians) { return radians * 180.0f / std::numbers::pi_v<float>; }
    static float Wrap(float degrees)
    {
        float wrapped = std::fmod(degrees, 360.0f);
        if (wrapped < 0.0f)
            wrapped += 360.0f;
        return wrapped >= 360.0f ? 0.0f : wrapped;
    }
};

} // namespace Engine
