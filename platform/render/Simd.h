#pragma once
// The few 128-bit vector operations the drawing loops use, over SSE2 on the desktop and
// WebAssembly SIMD in the browser (built with -msimd128). Where neither is there,
// VURBLE_SIMD is 0 and the loops run their scalar form only.
//
// A vector holds four ARGB pixels (u32 lanes) or, widened, two pixels of four u16 channels.
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#define VURBLE_SIMD 1
#elif defined(__wasm_simd128__)
#include <wasm_simd128.h>
#define VURBLE_SIMD 1
#else
#define VURBLE_SIMD 0
#endif

#if VURBLE_SIMD
namespace vurble::simd {

#if defined(__SSE2__)
using V = __m128i;
inline V Load(const uint32_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void Store(uint32_t* p, V v) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}
inline V Zero() {
  return _mm_setzero_si128();
}
inline V Set32(uint32_t v) {
  return _mm_set1_epi32(static_cast<int>(v));
}
inline V Set32(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {  // lanes 0..3
  return _mm_set_epi32(static_cast<int>(d), static_cast<int>(c), static_cast<int>(b),
                       static_cast<int>(a));
}
inline V Set16(uint16_t v) {
  return _mm_set1_epi16(static_cast<short>(v));
}
// Bytes 0..7 / 8..15 widened to u16 lanes.
inline V WidenLo(V v) {
  return _mm_unpacklo_epi8(v, _mm_setzero_si128());
}
inline V WidenHi(V v) {
  return _mm_unpackhi_epi8(v, _mm_setzero_si128());
}
// Two vectors of u16 lanes (each at most 255) back to bytes.
inline V Narrow(V lo, V hi) {
  return _mm_packus_epi16(lo, hi);
}
inline V Mul16(V a, V b) {
  return _mm_mullo_epi16(a, b);
}
inline V Add16(V a, V b) {
  return _mm_add_epi16(a, b);
}
inline V Sub16(V a, V b) {
  return _mm_sub_epi16(a, b);
}
inline V Shr16(V a, int n) {
  return _mm_srli_epi16(a, n);
}
inline V Add8(V a, V b) {
  return _mm_add_epi8(a, b);
}
inline V Sub32(V a, V b) {
  return _mm_sub_epi32(a, b);
}
inline V Shr32(V a, int n) {
  return _mm_srli_epi32(a, n);
}
inline V Shl32(V a, int n) {
  return _mm_slli_epi32(a, n);
}
inline V Or(V a, V b) {
  return _mm_or_si128(a, b);
}
// u32 lanes 0,0,1,1 / 2,2,3,3.
inline V Dup32Lo(V v) {
  return _mm_unpacklo_epi32(v, v);
}
inline V Dup32Hi(V v) {
  return _mm_unpackhi_epi32(v, v);
}
inline bool AllZero32(V v) {
  return _mm_movemask_epi8(_mm_cmpeq_epi32(v, _mm_setzero_si128())) == 0xFFFF;
}
// On u16 lanes of two widened pixels: each pixel's alpha (lanes 3 and 7) in all its lanes.
inline V BroadcastAlpha16(V v) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xFF), 0xFF);
}
#else
using V = v128_t;
inline V Load(const uint32_t* p) {
  return wasm_v128_load(p);
}
inline void Store(uint32_t* p, V v) {
  wasm_v128_store(p, v);
}
inline V Zero() {
  return wasm_i32x4_splat(0);
}
inline V Set32(uint32_t v) {
  return wasm_i32x4_splat(static_cast<int32_t>(v));
}
inline V Set32(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  return wasm_i32x4_make(static_cast<int32_t>(a), static_cast<int32_t>(b), static_cast<int32_t>(c),
                         static_cast<int32_t>(d));
}
inline V Set16(uint16_t v) {
  return wasm_i16x8_splat(static_cast<int16_t>(v));
}
inline V WidenLo(V v) {
  return wasm_u16x8_extend_low_u8x16(v);
}
inline V WidenHi(V v) {
  return wasm_u16x8_extend_high_u8x16(v);
}
inline V Narrow(V lo, V hi) {
  return wasm_u8x16_narrow_i16x8(lo, hi);
}
inline V Mul16(V a, V b) {
  return wasm_i16x8_mul(a, b);
}
inline V Add16(V a, V b) {
  return wasm_i16x8_add(a, b);
}
inline V Sub16(V a, V b) {
  return wasm_i16x8_sub(a, b);
}
inline V Shr16(V a, int n) {
  return wasm_u16x8_shr(a, static_cast<uint32_t>(n));
}
inline V Add8(V a, V b) {
  return wasm_i8x16_add(a, b);
}
inline V Sub32(V a, V b) {
  return wasm_i32x4_sub(a, b);
}
inline V Shr32(V a, int n) {
  return wasm_u32x4_shr(a, static_cast<uint32_t>(n));
}
inline V Shl32(V a, int n) {
  return wasm_i32x4_shl(a, static_cast<uint32_t>(n));
}
inline V Or(V a, V b) {
  return wasm_v128_or(a, b);
}
inline V Dup32Lo(V v) {
  return wasm_i32x4_shuffle(v, v, 0, 0, 1, 1);
}
inline V Dup32Hi(V v) {
  return wasm_i32x4_shuffle(v, v, 2, 2, 3, 3);
}
inline bool AllZero32(V v) {
  return !wasm_v128_any_true(v);
}
inline V BroadcastAlpha16(V v) {
  return wasm_i16x8_shuffle(v, v, 3, 3, 3, 3, 7, 7, 7, 7);
}
#endif

// x / 255 rounded, on u16 lanes holding products of two bytes.
inline V DivBy255(V x) {
  x = Add16(x, Set16(128));
  return Shr16(Add16(x, Shr16(x, 8)), 8);
}

}  // namespace vurble::simd
#endif
