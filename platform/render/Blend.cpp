/*
 * Blends, samples and scales rows of premultiplied ARGB pixels. Each operation has a scalar loop
 * in `reference`, which defines the result. With VURBLE_SIMD set, the public functions take four
 * pixels at a time and pass what is left of a row to the scalar loop; otherwise they only forward
 * to it. Both kinds of pixel can thus sit side by side in one row, so a change to rounding or step
 * order must be made in both. Nothing is kept between calls, and destination bounds are the
 * caller's duty.
 */
#include "platform/render/Blend.h"

#include <cstddef>

#include "platform/render/Simd.h"

namespace vurble::blend {
namespace reference {

void OverRow(uint32_t* d, const uint32_t* s, int n, uint32_t tint) {
  if (tint == kPlain) {
    for (int i = 0; i < n; ++i) Over(d[i], s[i]);
  } else {
    for (int i = 0; i < n; ++i)
      if (s[i]) Over(d[i], Tint(s[i], tint));
  }
}

namespace {
// One destination pixel of SampleRow.
inline void SampleOne(uint32_t& d, const Source& src, int32_t U, int32_t V, uint32_t tint) {
  // A position up to one pixel left of or above the picture still counts, because its right or
  // lower neighbours are real pixels. With U = -0x8000 (-0.5), the shift rounds down to iu = -1
  // and fu is 128, so column 0 enters at half weight and the edge fades out.
  const int W = src.w, H = src.h;
  const int iu = U >> 16, iv = V >> 16;
  if (iu < -1 || iv < -1 || iu >= W || iv >= H) return;
  const uint32_t fu = (static_cast<uint32_t>(U) >> 8) & 255,
                 fv = (static_cast<uint32_t>(V) >> 8) & 255;
  auto at = [&](int u, int v) -> uint32_t {
    if (u < 0 || v < 0 || u >= W || v >= H) return 0;
    return src.px[static_cast<size_t>(v) * W + u];
  };
  uint32_t p00, p10, p01, p11;
  // All four taps exist, so they are read directly; otherwise `at` supplies transparent pixels for
  // those beyond the border.
  if (iu >= 0 && iv >= 0 && iu + 1 < W && iv + 1 < H) {
    const uint32_t* q = src.px + static_cast<size_t>(iv) * W + iu;
    p00 = q[0];
    p10 = q[1];
    p01 = q[W];
    p11 = q[W + 1];
  } else {
    p00 = at(iu, iv);
    p10 = at(iu + 1, iv);
    p01 = at(iu, iv + 1);
    p11 = at(iu + 1, iv + 1);
  }
  if ((p00 | p10 | p01 | p11) == 0) return;
  const uint32_t p = Lerp2(Lerp2(p00, p10, fu), Lerp2(p01, p11, fu), fv);
  Over(d, tint == kPlain ? p : Tint(p, tint));
}
}  // namespace

void SampleRow(uint32_t* d, int n, const Source& src, int32_t U, int32_t V, int32_t dU, int32_t dV,
               uint32_t tint) {
  for (int i = 0; i < n; ++i, U += dU, V += dV) SampleOne(d[i], src, U, V, tint);
}

void ScaleRow(uint32_t* d, int n, const uint32_t* a, const uint32_t* b, uint32_t fy,
              const int32_t* x0, const uint8_t* fx) {
  // Columns are blended first, then rows. Each Lerp2 drops its fraction, so another order could
  // change the lowest bit. Column x + 1 is read even when fx is 0, so it must exist in both rows.
  for (int i = 0; i < n; ++i) {
    const int32_t x = x0[i];
    d[i] = Lerp2(Lerp2(a[x], a[x + 1], fx[i]), Lerp2(b[x], b[x + 1], fx[i]), fy);
  }
}

}  // namespace reference

#if VURBLE_SIMD
namespace {
using namespace simd;

// Over on two widened pixels: s + d * (255 - alpha(s)) / 255.
inline V Over16(V s, V d) {
  // Needs premultiplied input: no channel exceeds its alpha, so the sum stays within 255. With
  // source alpha 128 and a destination channel of 200, 200 * 127 / 255 adds 100.
  const V ia = Sub16(Set16(255), BroadcastAlpha16(s));
  return Add16(s, DivBy255(Mul16(d, ia)));
}

// a + (b - a) * f / 256 on widened pixels, f per lane (0..255).
inline V Lerp16(V a, V b, V f) {
  // The weights add up to 256, so the largest sum is 255 * 256 = 65280, which still fits an
  // unsigned 16-bit lane. For a = 10, b = 20, f = 64: 3200 >> 8 = 12.
  return Shr16(Add16(Mul16(a, Sub16(Set16(256), f)), Mul16(b, f)), 8);
}

// Weights of two pixels (u32 lanes 0..1 of w) spread over their four channels each.
inline V Spread(uint32_t w0, uint32_t w1) {
  // The weight is copied into both 16-bit halves of a lane, and two such lanes cover a pixel's
  // four channels: 0x40 becomes 0x00400040.
  const uint32_t a = w0 | (w0 << 16), b = w1 | (w1 << 16);
  return Set32(a, a, b, b);
}
}  // namespace

void OverRow(uint32_t* d, const uint32_t* s, int n, uint32_t tint) {
  int i = 0;
  const bool plain = tint == kPlain;
  const V t = WidenLo(Set32(tint));
  for (; i + 4 <= n; i += 4) {
    V src = Load(s + i);
    if (AllZero32(Shr32(src, 24))) continue;  // all transparent
    V lo = WidenLo(src), hi = WidenHi(src);
    if (!plain) {
      lo = DivBy255(Mul16(lo, t));
      hi = DivBy255(Mul16(hi, t));
    }
    const V dst = Load(d + i);
    Store(d + i, Narrow(Over16(lo, WidenLo(dst)), Over16(hi, WidenHi(dst))));
  }
  reference::OverRow(d + i, s + i, n - i, tint);
}

void SampleRow(uint32_t* d, int n, const Source& src, int32_t U, int32_t V, int32_t dU, int32_t dV,
               uint32_t tint) {
  const int W = src.w, H = src.h;
  const bool plain = tint == kPlain;
  // Spelt simd::V because the parameter V hides the type's name here.
  const simd::V t = WidenLo(Set32(tint));
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    int32_t u[4], v[4];
    bool inside = true;
    for (int k = 0; k < 4; ++k) {
      // Unsigned arithmetic wraps where signed overflow would be undefined.
      u[k] = static_cast<int32_t>(static_cast<uint32_t>(U) +
                                  static_cast<uint32_t>(k) * static_cast<uint32_t>(dU));
      v[k] = static_cast<int32_t>(static_cast<uint32_t>(V) +
                                  static_cast<uint32_t>(k) * static_cast<uint32_t>(dV));
      const int iu = u[k] >> 16, iv = v[k] >> 16;
      // One pixel with a tap outside sends the whole group to the scalar loop, since the direct
      // reads of q[1] and q[W] below have no bounds check. A picture one pixel wide or high always
      // goes that way.
      inside = inside && iu >= 0 && iv >= 0 && iu + 1 < W && iv + 1 < H;
    }
    if (!inside) {
      reference::SampleRow(d + i, 4, src, U, V, dU, dV, tint);
    } else {
      uint32_t p00[4], p10[4], p01[4], p11[4], fu[4], fv[4];
      uint32_t any = 0;
      for (int k = 0; k < 4; ++k) {
        const uint32_t* q = src.px + static_cast<size_t>(v[k] >> 16) * W + (u[k] >> 16);
        p00[k] = q[0];
        p10[k] = q[1];
        p01[k] = q[W];
        p11[k] = q[W + 1];
        any |= p00[k] | p10[k] | p01[k] | p11[k];
        fu[k] = (static_cast<uint32_t>(u[k]) >> 8) & 255;
        fv[k] = (static_cast<uint32_t>(v[k]) >> 8) & 255;
      }
      // Four wholly transparent samples leave the destination as it is, so its load and store are
      // skipped.
      if (any) {
        const simd::V a = Set32(p00[0], p00[1], p00[2], p00[3]);
        const simd::V b = Set32(p10[0], p10[1], p10[2], p10[3]);
        const simd::V c = Set32(p01[0], p01[1], p01[2], p01[3]);
        const simd::V e = Set32(p11[0], p11[1], p11[2], p11[3]);
        const simd::V fuLo = Spread(fu[0], fu[1]), fuHi = Spread(fu[2], fu[3]);
        const simd::V fvLo = Spread(fv[0], fv[1]), fvHi = Spread(fv[2], fv[3]);
        simd::V lo = Lerp16(Lerp16(WidenLo(a), WidenLo(b), fuLo),
                            Lerp16(WidenLo(c), WidenLo(e), fuLo), fvLo);
        simd::V hi = Lerp16(Lerp16(WidenHi(a), WidenHi(b), fuHi),
                            Lerp16(WidenHi(c), WidenHi(e), fuHi), fvHi);
        if (!plain) {
          lo = DivBy255(Mul16(lo, t));
          hi = DivBy255(Mul16(hi, t));
        }
        const simd::V dst = Load(d + i);
        Store(d + i, Narrow(Over16(lo, WidenLo(dst)), Over16(hi, WidenHi(dst))));
      }
    }
    U = static_cast<int32_t>(static_cast<uint32_t>(U) + 4u * static_cast<uint32_t>(dU));
    V = static_cast<int32_t>(static_cast<uint32_t>(V) + 4u * static_cast<uint32_t>(dV));
  }
  reference::SampleRow(d + i, n - i, src, U, V, dU, dV, tint);
}

void ScaleRow(uint32_t* d, int n, const uint32_t* a, const uint32_t* b, uint32_t fy,
              const int32_t* x0, const uint8_t* fx) {
  const simd::V g = Set16(static_cast<uint16_t>(fy));
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const int32_t x[4] = {x0[i], x0[i + 1], x0[i + 2], x0[i + 3]};
    const simd::V l0 = Set32(a[x[0]], a[x[1]], a[x[2]], a[x[3]]);
    const simd::V r0 = Set32(a[x[0] + 1], a[x[1] + 1], a[x[2] + 1], a[x[3] + 1]);
    const simd::V l1 = Set32(b[x[0]], b[x[1]], b[x[2]], b[x[3]]);
    const simd::V r1 = Set32(b[x[0] + 1], b[x[1] + 1], b[x[2] + 1], b[x[3] + 1]);
    const simd::V fLo = Spread(fx[i], fx[i + 1]), fHi = Spread(fx[i + 2], fx[i + 3]);
    const simd::V lo =
        Lerp16(Lerp16(WidenLo(l0), WidenLo(r0), fLo), Lerp16(WidenLo(l1), WidenLo(r1), fLo), g);
    const simd::V hi =
        Lerp16(Lerp16(WidenHi(l0), WidenHi(r0), fHi), Lerp16(WidenHi(l1), WidenHi(r1), fHi), g);
    Store(d + i, Narrow(lo, hi));
  }
  // x0 and fx move on with the destination, but a and b do not: x0 holds columns counted from the
  // start of the source rows.
  reference::ScaleRow(d + i, n - i, a, b, fy, x0 + i, fx + i);
}
#else
void OverRow(uint32_t* d, const uint32_t* s, int n, uint32_t tint) {
  reference::OverRow(d, s, n, tint);
}
void SampleRow(uint32_t* d, int n, const Source& src, int32_t U, int32_t V, int32_t dU, int32_t dV,
               uint32_t tint) {
  reference::SampleRow(d, n, src, U, V, dU, dV, tint);
}
void ScaleRow(uint32_t* d, int n, const uint32_t* a, const uint32_t* b, uint32_t fy,
              const int32_t* x0, const uint8_t* fx) {
  reference::ScaleRow(d, n, a, b, fy, x0, fx);
}
#endif

}  // namespace vurble::blend
