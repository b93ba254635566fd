#pragma once
// The drawing loops of the canvas on rows of premultiplied ARGB pixels: a picture's row over the
// frame (plain or tinted), a row sampled from a turned or resized picture (bilinear), and a
// frame's row scaled to the window. Each runs with vector instructions where Simd.h has them;
// the scalar forms in `reference` are what they must equal, pixel for pixel.
#include <cstdint>

namespace vurble::blend {

inline uint32_t Div255(uint32_t x) {
  return (x + 128 + ((x + 128) >> 8)) >> 8;
}

// Both pairs of channels of a pixel times f/255 (f 0..255).
inline uint32_t Scale(uint32_t p, uint32_t f) {
  uint32_t rb = (p & 0x00FF00FF) * f + 0x00800080;
  rb = ((rb + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
  uint32_t ag = ((p >> 8) & 0x00FF00FF) * f + 0x00800080;
  ag = (ag + ((ag >> 8) & 0x00FF00FF)) & 0xFF00FF00;
  return rb | ag;
}

// Premultiplied source over destination.
inline void Over(uint32_t& d, uint32_t s) {
  uint32_t a = s >> 24;
  if (a == 0) return;
  if (a == 255) {
    d = s;
    return;
  }
  d = s + Scale(d, 255 - a);
}

// Per-channel multiply of a premultiplied pixel by a tint (premultiplied ARGB).
inline uint32_t Tint(uint32_t p, uint32_t t) {
  uint32_t a = Div255((p >> 24) * (t >> 24));
  uint32_t r = Div255(((p >> 16) & 255) * ((t >> 16) & 255));
  uint32_t g = Div255(((p >> 8) & 255) * ((t >> 8) & 255));
  uint32_t b = Div255((p & 255) * (t & 255));
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// a + (b - a) * f / 256 on all four channels (f 0..255).
inline uint32_t Lerp2(uint32_t a, uint32_t b, uint32_t f) {
  uint32_t g = 256 - f;
  uint32_t rb = (((a & 0x00FF00FF) * g + (b & 0x00FF00FF) * f) >> 8) & 0x00FF00FF;
  uint32_t ag = (((a >> 8) & 0x00FF00FF) * g + ((b >> 8) & 0x00FF00FF) * f) & 0xFF00FF00;
  return rb | ag;
}

constexpr uint32_t kPlain = 0xFFFFFFFFu;  // the tint that changes nothing

// A picture to sample: w x h premultiplied pixels, rows w apart.
struct Source {
  const uint32_t* px;
  int w, h;
};

// d[0..n) = s[0..n) over d, the source tinted unless `tint` is kPlain.
void OverRow(uint32_t* d, const uint32_t* s, int n, uint32_t tint = kPlain);
// d[i] = the picture sampled at (U + i dU, V + i dV) over d[i], in 16.16 fixed point source
// pixels (the pixel's centre at .5 less half a pixel); outside the picture it is transparent.
void SampleRow(uint32_t* d, int n, const Source& src, int32_t U, int32_t V, int32_t dU, int32_t dV,
               uint32_t tint = kPlain);
// d[0..n) = the row pair a, b blended by fy (0..255) then, per pixel, the columns x0[i] and
// x0[i] + 1 blended by fx[i] (0..255): a bilinear scale with precomputed taps.
void ScaleRow(uint32_t* d, int n, const uint32_t* a, const uint32_t* b, uint32_t fy,
              const int32_t* x0, const uint8_t* fx);

namespace reference {
void OverRow(uint32_t* d, const uint32_t* s, int n, uint32_t tint = kPlain);
void SampleRow(uint32_t* d, int n, const Source& src, int32_t U, int32_t V, int32_t dU, int32_t dV,
               uint32_t tint = kPlain);
void ScaleRow(uint32_t* d, int n, const uint32_t* a, const uint32_t* b, uint32_t fy,
              const int32_t* x0, const uint8_t* fx);
}  // namespace reference

}  // namespace vurble::blend
