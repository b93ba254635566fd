#pragma once
// Small value types shared by the whole engine: vectors, colours, rectangles.
#include <algorithm>
#include <cmath>
#include <limits>

namespace vurble {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr bool operator==(const Vec2&) const = default;
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
  Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vec2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color Hex(unsigned rgb, float a = 1) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a};
  }
};

// x, y of the lower-left corner, then width and height (normalised for camera viewports).
struct Rect {
  float x = 0, y = 0, w = 1, h = 1;
  constexpr bool operator==(const Rect&) const = default;
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

inline float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
inline float Clamp01(float t) {
  return std::clamp(t, 0.f, 1.f);
}
constexpr float kDegToRad = 3.14159265358979f / 180.f;

// A stored counter's next value: one more, stopping at the largest int (a count read back from a
// store may be anything).
constexpr int NextCount(int v) {
  return v < std::numeric_limits<int>::max() ? v + 1 : v;
}

// Per-frame steps are given per 60 Hz frame and scaled by the frame's time: a distance d a frame
// moves d * dt * 60; a step that closes a fraction f of the remaining way each frame closes
// PerFrame(f, dt) of it, so the motion is the same at any refresh rate.
inline float PerFrame(float fractionPer60HzFrame, float dt) {
  return 1.f - std::pow(1.f - fractionPer60HzFrame, dt * 60.f);
}

}  // namespace vurble
