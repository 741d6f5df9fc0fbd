/*
 * Plain value types for positions, angles, rectangles and colours, with the arithmetic and
 * blending that go with them. Their == compares exactly, so results of float arithmetic are better
 * compared through Approximately. The Lerp overloads for vectors and colours blend each component
 * through the float one, and none of them clamps t, so a t outside 0 to 1 runs past the ends.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{

struct Vec2
{
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    float Length() const { return std::hypot(x, y); }
};

/// Euler angles in degrees. The world is flat: z turns a picture anticlockwise, x and y foreshorten it.
struct Rotation
{
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Rotation&) const = default;
};

/// In the world and on the screen y grows upwards, so (x, y) is the lower left corner.
struct Rect
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect Around(Vec2 centre, Vec2 size)
    {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }

    bool operator==(const Rect&) const = default;
    constexpr float Right() const { return x + width; }
    constexpr float Top() const { return y + height; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    // All four edges count as inside, so a point on the edge that two adjoining rectangles share
    // is in both.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= Right() && p.y >= y && p.y <= Top(); }
};

struct Color
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline float Lerp(float from, float to, float t)
{
    return std::lerp(from, to, t);
}

inline Vec2 Lerp(Vec2 from, Vec2 to, float t)
{
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

inline Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Turns the shortest way about each axis.
inline Rotation Lerp(Rotation from, Rotation to, float t)
{
    // The remainder is the signed turn of at most 180 degrees, and it is taken back from the
    // target so that t = 1 gives exactly b. From 350 to 10 it is 20, so the angle runs from -10
    // through 0 to 10.
    const auto turn = [t](float a, float b) { return b - std::remainder(b - a, 360.0f) * (1 - t); };
    return {turn(from.x, to.x), turn(from.y, to.y), turn(from.z, to.z)};
}

inline bool Approximately(float a, float b)
{
    // The tolerance grows with the larger value, about 0.001 at 1000. The tiny floor is for zeros:
    // without it, 0 and 0 would fail the strict comparison below.
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(a - b) < tolerance;
}

} // namespace Engine
