// The drawing loops with vector instructions give the pixels of their scalar forms, and a
// picture drawn in parts (as the frame is drawn again where it changed) gives the pixels it
// gives drawn whole.
#include <SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/render/Blend.h"
#include "platform/render/Canvas.h"
#include "platform/render/Present.h"

namespace vurble {
namespace {

// Premultiplied pixels as pictures hold them: clear, solid and in between, each channel at
// most the alpha.
uint32_t RandomPixel(std::mt19937& rng) {
  // Two of the four kinds take any alpha from 0 to 255, so about a quarter of the pixels are
  // clear, a quarter solid and the rest mostly in between.
  const uint32_t kind = rng() % 4;
  const uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : rng() % 256;
  // The remainder by a + 1 keeps a channel in 0..a: with an alpha of 100 it lies in 0..100. A
  // clear pixel gets zeros without drawing a number.
  auto ch = [&] { return a == 0 ? 0u : rng() % (a + 1); };
  return (a << 24) | (ch() << 16) | (ch() << 8) | ch();
}

std::vector<uint32_t> RandomRow(std::mt19937& rng, size_t n) {
  std::vector<uint32_t> v(n);
  for (auto& p : v) p = RandomPixel(rng);
  return v;
}

TEST(RenderBlend, RowsOverTheFrameMatchTheScalarLoop) {
  std::mt19937 rng(7);
  const uint32_t tints[] = {blend::kPlain, 0xFF808080u, 0x80402010u, 0x00000000u, 0xC0C0C0C0u};
  // Lengths with and without a remainder over 4, 8 and 16, so that both grouped steps and leftover
  // pixels are met: 37 is two sixteens and 5 more, 260 is sixteen sixteens and 4 more. The empty
  // row must stay empty.
  for (int n : {0, 1, 3, 4, 5, 8, 15, 16, 37, 260}) {
    for (uint32_t tint : tints) {
      const auto src = RandomRow(rng, static_cast<size_t>(n));
      auto dst = RandomRow(rng, static_cast<size_t>(n));
      for (auto& p : dst) p |= 0xFF000000u;  // the frame is opaque
      // Copied before either loop runs, because both blend in place and need the same pixels
      // underneath.
      auto want = dst;
      blend::reference::OverRow(want.data(), src.data(), n, tint);
      blend::OverRow(dst.data(), src.data(), n, tint);
      ASSERT_EQ(dst, want) << "n " << n << " tint " << std::hex << tint;
    }
  }
}

TEST(RenderBlend, SampledRowsMatchTheScalarLoopInsideAtTheEdgesAndOutside) {
  std::mt19937 rng(11);
  struct Size {
    int w, h;
  };
  for (Size sz : {Size{1, 1}, Size{2, 2}, Size{3, 7}, Size{17, 9}, Size{64, 40}}) {
    const auto px = RandomRow(rng, static_cast<size_t>(sz.w * sz.h));
    const blend::Source src{px.data(), sz.w, sz.h};
    for (int trial = 0; trial < 300; ++trial) {
      const int n = static_cast<int>(rng() % 70);
      // Starts before, inside and beyond the picture; steps forward, backward, tiny and large.
      const int32_t U = static_cast<int32_t>(rng() % (65536u * (sz.w + 4))) - 2 * 65536;
      // Positions are in 65536ths of a picture pixel. For a height of 7 the remainder covers 11
      // pixels and the subtraction moves it to -2 up to just under 9, two pixels past either edge.
      const int32_t V = static_cast<int32_t>(rng() % (65536u * (sz.h + 4))) - 2 * 65536;
      // Up to about one and a half picture pixels a step either way; dV below stays under half a
      // pixel.
      const int32_t dU = static_cast<int32_t>(rng() % 200000) - 100000;
      const int32_t dV = static_cast<int32_t>(rng() % 60000) - 30000;
      const uint32_t tint = trial % 3 == 0 ? 0xA0806040u : blend::kPlain;
      auto dst = RandomRow(rng, static_cast<size_t>(n));
      for (auto& p : dst) p |= 0xFF000000u;
      auto want = dst;
      blend::reference::SampleRow(want.data(), n, src, U, V, dU, dV, tint);
      blend::SampleRow(dst.data(), n, src, U, V, dU, dV, tint);
      ASSERT_EQ(dst, want) << sz.w << "x" << sz.h << " trial " << trial;
    }
  }
}

TEST(RenderBlend, ScaledRowsMatchTheScalarLoopAndTheTapsReadWhatTheyMust) {
  std::mt19937 rng(13);
  // Shrinking, equal size and enlarging. The last pair has the smallest source that can hold a tap
  // and its right neighbour.
  for (auto [in, out] : {std::pair{720, 366}, {720, 720}, {1280, 652}, {100, 333}, {2, 5}}) {
    ScaleTaps taps;
    taps.Make(in, out);
    const auto a = RandomRow(rng, static_cast<size_t>(in)),
               b = RandomRow(rng, static_cast<size_t>(in));
    std::vector<uint32_t> got(static_cast<size_t>(out)), want(static_cast<size_t>(out));
    for (uint32_t fy : {0u, 1u, 128u, 255u}) {
      blend::reference::ScaleRow(want.data(), out, a.data(), b.data(), fy, taps.first.data(),
                                 taps.weight.data());
      blend::ScaleRow(got.data(), out, a.data(), b.data(), fy, taps.first.data(),
                      taps.weight.data());
      ASSERT_EQ(got, want) << in << " -> " << out;
    }
    // Every tap stays inside the row, and the output pixels said to read a source span are
    // all that read it.
    for (int o = 0; o < out; ++o) {
      // An output pixel reads first and first + 1, so both must lie in the row: with 2 source
      // pixels the one valid first is 0.
      ASSERT_GE(taps.first[static_cast<size_t>(o)], 0);
      ASSERT_LT(taps.first[static_cast<size_t>(o)] + 1, in);
    }
    for (int trial = 0; trial < 50; ++trial) {
      // A half-open span that holds at least one pixel: i0 is at most in - 1, and i1 runs from i0
      // + 1 to in.
      const int i0 = static_cast<int>(rng() % static_cast<unsigned>(in));
      const int i1 = i0 + 1 + static_cast<int>(rng() % static_cast<unsigned>(in - i0));
      int o0, o1;
      taps.Reading(i0, i1, o0, o1);
      for (int o = 0; o < out; ++o) {
        const int f = taps.first[static_cast<size_t>(o)];
        // The two pixels f and f + 1 meet [i0, i1). For [10, 12) the values 9, 10 and 11 of f
        // count, while 8 and 12 do not.
        const bool reads = f + 1 >= i0 && f < i1;
        // Compared both ways: an output pixel left out of [o0, o1) fails, and so does one included
        // without reading the span.
        ASSERT_EQ(reads, o >= o0 && o < o1)
            << in << " -> " << out << " [" << i0 << ", " << i1 << ") output " << o;
      }
    }
  }
}

// A canvas over its own pixels.
struct Target {
  Target(int w, int h) : w(w), h(h), px(static_cast<size_t>(w) * h, 0xFF204060u) {
    // The surface draws straight into px with rows of w * 4 bytes, so px must keep its storage
    // while the surface lives and can be compared without copying anything back.
    s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  }
  // Frees the surface but not the pixels, which belong to the vector; the vector is destroyed
  // after this body has run.
  ~Target() { SDL_FreeSurface(s); }
  int w, h;
  std::vector<uint32_t> px;
  SDL_Surface* s;
};

TEST(RenderBlend, APictureDrawnTurnedInPartsHasThePixelsOfItDrawnWhole) {
  std::mt19937 rng(17);
  Image img;
  img.w = 45;
  img.h = 31;
  for (int i = 0; i < img.w * img.h; ++i) img.px.push_back(RandomPixel(rng));
  // Each row's span runs from 0 to the full width, so the spans leave out no pixel, not even a
  // clear one.
  img.spanStart.assign(static_cast<size_t>(img.h), 0);
  img.spanEnd.assign(static_cast<size_t>(img.h), static_cast<uint16_t>(img.w));
  for (int trial = 0; trial < 40; ++trial) {
    Target whole(120, 90), parts(120, 90);
    Canvas cw(whole.s, 1), cp(parts.s, 1);
    // Turned, resized, flipped, tinted, partly off the target.
    DrawOp op;
    op.kind = DrawOp::Kind::Transform;
    op.img = &img;
    op.cx = 10.f + static_cast<float>(rng() % 10000) / 100.f;
    op.cy = 5.f + static_cast<float>(rng() % 8000) / 100.f;
    op.pw = 20.f + static_cast<float>(rng() % 6000) / 100.f;
    op.ph = 15.f + static_cast<float>(rng() % 5000) / 100.f;
    op.degrees = static_cast<float>(rng() % 36000) / 100.f;
    op.flipX = rng() % 2;
    op.flipY = rng() % 3 == 0;
    op.colour = trial % 2 ? blend::kPlain : 0xC0A08060u;
    // Clip and box both take in the whole target, which leaves the box handed to Execute as the
    // one thing that differs between the two drawings.
    op.clip = {0, 0, 120, 90};
    op.box = op.clip;
    cw.Execute(op, {0, 0, 120, 90});
    // The same in strips and boxes of every shape, in any order.
    std::vector<PixelBox> boxes;
    // The boxes tile the target with no gap or overlap. That matters because the picture is
    // blended: a pixel drawn twice would get its colour twice. Boxes are cut at the edge, so one
    // starting at x = 110 with width 29 ends at 120.
    for (int y = 0; y < 90;) {
      const int h = 1 + static_cast<int>(rng() % 13);
      for (int x = 0; x < 120;) {
        const int w = 1 + static_cast<int>(rng() % 29);
        boxes.push_back({x, y, std::min(x + w, 120), std::min(y + h, 90)});
        x += w;
      }
      y += h;
    }
    // A box's pixels must not depend on which boxes were drawn before it, so the order is mixed.
    std::shuffle(boxes.begin(), boxes.end(), rng);
    for (auto& b : boxes) cp.Execute(op, b);
    ASSERT_EQ(parts.px, whole.px) << "trial " << trial;
  }
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {

TEST(RenderBlend, APictureOfOneColourDrawsThePixelsOfItsPixelsSpeltOut) {
  // Half transparent, opaque and fully clear.
  for (uint32_t colour : {0x80402010u, 0xFF20A040u, 0x00000000u}) {
    Image flat;
    flat.w = 50;
    flat.h = 40;
    // A flat picture stores one pixel for its whole 50 x 40 area.
    flat.px.assign(1, colour);
    flat.flat = true;
    flat.opaque = (colour >> 24) == 255;
    const bool empty = colour == 0;
    // For the clear colour each row's span is [50, 50), which is empty; otherwise it is [0, 50).
    flat.spanStart.assign(40, empty ? 50 : 0);
    flat.spanEnd.assign(40, 50);
    // The copy keeps the size, the spans and the opaque flag, so the two pictures differ just in
    // how their pixels are stored.
    Image spelt = flat;
    spelt.flat = false;
    spelt.px.assign(50 * 40, colour);
    struct Way {
      float pw, ph, degrees;
      Color tint;
    };
    // Plain at its own size, then tinted with a different factor for each channel, then resized
    // and turned by 17 degrees.
    for (Way way : {Way{50, 40, 0, {1, 1, 1, 1}}, Way{50, 40, 0, {0.5f, 1, 0.25f, 0.75f}},
                    Way{70, 33, 17, {1, 1, 1, 1}}}) {
      Target a(120, 90), b(120, 90);
      Canvas ca(a.s, 1), cb(b.s, 1);
      // Set alike on both canvases, so that a difference in the result comes from the pictures and
      // not from the settings.
      ca.reuse = cb.reuse = false;
      // Partly off the target.
      ca.DrawImage(&flat, {100, -30}, way.pw, way.ph, way.degrees, way.tint);
      cb.DrawImage(&spelt, {100, -30}, way.pw, way.ph, way.degrees, way.tint);
      ASSERT_EQ(a.px, b.px) << std::hex << colour << " turned " << way.degrees;
    }
  }
}

}  // namespace
}  // namespace vurble
