/*
 * Header-only arithmetic on float components, in which each function returns a new value and the
 * compound assignments change an object in place. The types repeat one pattern: build, measure,
 * combine component by component, compare. A Vector2 converts implicitly to a Vector3, and a
 * Vector3 to a Vector4, with the added component 0; going back down takes a named call. Members
 * marked constexpr can run at compile time, while those resting on std::sqrt or std::fabs are
 * ordinary runtime functions.
 */
#pragma once
// Small value vectors of two, three and four floats with the arithmetic the platform needs.
// Plain aggregates: copy freely. Equality is exact; use Approximately for computed values.
#include <cmath>

namespace Engine {

struct Vector3;
struct Vector4;

struct Vector2 {
    float x { 0.0f };
    float y { 0.0f };

    // Keeps the 0 initialisers of the fields, which Zero relies on when it returns {}.
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_)
        : x(x_)
        , y(y_)
    {
    }

    static constexpr Vector2 Zero() { return {}; }
    static constexpr Vector2 One() { return { 1.0f, 1.0f }; }

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Skips the root, so a limit has to be squared before comparing: { 3, 4 } gives 25, to be
    // tested against 5 * 5.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // The unit vector of the same direction, or zero for a (near) zero vector.
    Vector2 Normalized() const
    {
        // { 3, 4 } has length 5 and gives { 0.6, 0.8 }. At 1e-6 or below the division is skipped,
        // and a NaN length fails the comparison too, so both give the zero vector.
        float length = Magnitude();
        return length > 1e-6f ? Vector2 { x / length, y / length } : Vector2 {};
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2 { a.x - b.x, a.y - b.y }.Magnitude(); }
    // Component-wise product.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return { a.x * b.x, a.y * b.y }; }
    // Unclamped linear interpolation.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return { a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t }; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t)
    {
        // A t of 1.5 is taken as 1 and one of -0.2 as 0, so the result stays between a and b. A
        // NaN passes both tests unchanged and spreads into the result.
        return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
    static bool Approximately(Vector2 a, Vector2 b, float tolerance = 1e-4f)
    {
        // The tolerance is absolute and applied to each component, not to the distance. Near 10000
        // neighbouring floats lie about 0.001 apart, so the default there accepts equal values
        // alone. A NaN component never passes.
        return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
    }

    constexpr Vector2 operator+(Vector2 o) const { return { x + o.x, y + o.y }; }
    constexpr Vector2 operator-(Vector2 o) const { return { x - o.x, y - o.y }; }
    constexpr Vector2 operator-() const { return { -x, -y }; }
    constexpr Vector2 operator*(float s) const { return { x * s, y * s }; }
    // The divisor is not checked: with IEEE floats, dividing by 0 gives infinities, or NaN for a 0
    // component.
    constexpr Vector2 operator/(float s) const { return { x / s, y / s }; }
    // Built on operator+, so the formula stands in one place, and the returned reference allows
    // chaining.
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    // Compares the fields with float ==, so 0.0f equals -0.0f and a vector holding NaN differs
    // even from itself.
    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;
};

struct Vector3 {
    float x { 0.0f };
    float y { 0.0f };
    float z { 0.0f };

    constexpr Vector3() = default;
    // The default for z_ lets { x, y } build a Vector3 in the z = 0 plane.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f)
        : x(x_)
        , y(y_)
        , z(z_)
    {
    }
    // From a Vector2, z = 0.
    constexpr Vector3(Vector2 v)
        : x(v.x)
        , y(v.y)
    {
    }

    static constexpr Vector3 Zero() { return {}; }
    static constexpr Vector3 One() { return { 1.0f, 1.0f, 1.0f }; }

    // Drops z. (No implicit conversion to Vector2: it would make mixed comparisons ambiguous.)
    constexpr Vector2 XY() const { return { x, y }; }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const
    {
        float length = Magnitude();
        return length > 1e-6f ? Vector3 { x / length, y / length, z / length } : Vector3 {};
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        // The order of the operands sets the sign: { 1, 0, 0 } with { 0, 1, 0 } gives { 0, 0, 1 },
        // and swapped { 0, 0, -1 }. Parallel vectors give zero.
        return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return { a.x * b.x, a.y * b.y, a.z * b.z }; }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t)
    {
        return { a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t };
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t)
    {
        return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
    static bool Approximately(Vector3 a, Vector3 b, float tolerance = 1e-4f)
    {
        return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
    }

    // The right operand may be a Vector2, which converts with z = 0. A Vector2 on the left does
    // not compile with a Vector3 on the right, because a member operator does not convert its left
    // side.
    constexpr Vector3 operator+(Vector3 o) const { return { x + o.x, y + o.y, z + o.z }; }
    constexpr Vector3 operator-(Vector3 o) const { return { x - o.x, y - o.y, z - o.z }; }
    constexpr Vector3 operator-() const { return { -x, -y, -z }; }
    constexpr Vector3 operator*(float s) const { return { x * s, y * s, z * s }; }
    constexpr Vector3 operator/(float s) const { return { x / s, y / s, z / s }; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    // As a friend it converts either side, so Vector2 { 1, 2 } equals Vector3 { 1, 2, 0 } in both
    // orders.
    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
};

struct Vector4 {
    float x { 0.0f };
    float y { 0.0f };
    float z { 0.0f };
    float w { 0.0f };

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f)
        : x(x_)
        , y(y_)
        , z(z_)
        , w(w_)
    {
    }
    // Not explicit, so a Vector3 can be passed where a Vector4 is expected; w is then 0 unless
    // given.
    constexpr Vector4(Vector3 v, float w_ = 0.0f)
        : x(v.x)
        , y(v.y)
        , z(v.z)
        , w(w_)
    {
    }

    static constexpr Vector4 Zero() { return {}; }
    static constexpr Vector4 One() { return { 1.0f, 1.0f, 1.0f, 1.0f }; }

    // Drops w without dividing by it.
    constexpr Vector3 XYZ() const { return { x, y, z }; }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t)
    {
        // A t outside 0 to 1 extrapolates: from 1 to 3, t = 1.5 gives 4.
        return { a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t };
    }
    static bool Approximately(Vector4 a, Vector4 b, float tolerance = 1e-4f)
    {
        return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance
            && std::fabs(a.w - b.w) <= tolerance;
    }

    // Here w is an ordinary component: adding two vectors whose w is 1 gives w = 2.
    constexpr Vector4 operator+(Vector4 o) const { return { x + o.x, y + o.y, z + o.z, w + o.w }; }
    constexpr Vector4 operator-(Vector4 o) const { return { x - o.x, y - o.y, z - o.z, w - o.w }; }
    constexpr Vector4 operator*(float s) const { return { x * s, y * s, z * s, w * s }; }
    constexpr Vector4 operator/(float s) const { return { x / s, y / s, z / s, w / s }; }
    friend constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
    friend constexpr bool operator==(const Vector4&, const Vector4&) = default;
};

} // namespace Engine
