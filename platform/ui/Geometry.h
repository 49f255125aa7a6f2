#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Input.h"
#include "platform/Renderer.h"

// Arithmetic on the toolkit's value types. Positions are screen pixels from
// the bottom-left corner (world space) or a rectangle's own units (local
// space); nothing rotates, so a transform is a scale and an offset per axis.
namespace platform {

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
// Component by component.
constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
inline Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
inline Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
inline float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

inline Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
inline Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

inline bool Contains(const Rect& r, Vector2 p)
{
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

inline Rect Intersect(const Rect& a, const Rect& b)
{
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// world = scale * local + offset, per axis.
struct Affine {
    Vector2 scale{1.0f, 1.0f};
    Vector2 offset{};

    constexpr Vector2 Apply(Vector2 p) const { return {scale.x * p.x + offset.x, scale.y * p.y + offset.y}; }
    // The local point of a world point (a zero scale maps everything to 0).
    Vector2 Inverse(Vector2 p) const
    {
        return {scale.x != 0 ? (p.x - offset.x) / scale.x : 0.0f, scale.y != 0 ? (p.y - offset.y) / scale.y : 0.0f};
    }
    // A local rectangle in world space (normalised when a scale is negative).
    Rect Apply(const Rect& r) const
    {
        Vector2 a = Apply(Vector2{r.x, r.y}), b = Apply(Vector2{r.x + r.width, r.y + r.height});
        return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // This transform after `local` (local-to-parent, then this).
    constexpr Affine Then(const Affine& local) const
    {
        return Affine{{scale.x * local.scale.x, scale.y * local.scale.y}, Apply(local.offset)};
    }
};

}  // namespace platform
