// Numbers as texts: the portable writer and reader (the web build's, whose standard library has
// no floating-point to_chars/from_chars) give exactly the standard library's texts and values.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/core/NumberText.h"

using namespace vurble;
namespace portable = vurble::NumberText::portable;

namespace {
// The reference text for both tests. By default to_chars picks the shortest text that reads back
// to the same value, and of fixed and scientific notation the shorter, fixed on a tie: 1000 stays
// "1000", 100000 becomes "1e+05". With plain set it is held to fixed notation, so no exponent
// appears.
template <class T>
std::string Standard(T v, bool plain = false) {
  // Sized for plain doubles: the largest has 309 digits, and the tiniest need over 320 places
  // after the point.
  char buf[512];
  auto r = plain ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                 : std::to_chars(buf, buf + sizeof buf, v);
  // to_chars writes no terminating zero, so the end comes from r.ptr.
  return std::string(buf, r.ptr);
}

// Values a game prints (money, seconds, scales) and the awkward ones: powers of two, where the
// decimals below lie closer than above; the ends of the range; ties between notations.
std::vector<double> Doubles() {
  std::vector<double> v = {0.0,
                           -0.0,
                           1,
                           -1,
                           0.1,
                           0.2,
                           0.3,
                           1.2,
                           60,
                           100,
                           1000,
                           -1000,
                           0.0005,
                           1e-5,
                           1e-4,
                           123456,
                           1234567,
                           1e15,
                           1e16,
                           1e21,
                           1e22,
                           1e23,
                           5e-324,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::min(),
                           0.1 + 0.2,
                           1.0 / 3,
                           2.0 / 3,
                           9007199254740993.0,
                           123456789012345680000.0,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
  // ldexp gives exact powers, and these exponents also fit a normal float, so the casts in the
  // tests keep them exact.
  for (int e = -60; e <= 80; ++e) v.push_back(std::ldexp(1.0, e));
  // The fixed seed repeats the same values on each run with a given standard library, so a failure
  // can be reproduced.
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> mant(1, 10);
  std::uniform_int_distribution<int> exp10(-30, 30);
  // Stays below 1e31, so these remain finite as floats too.
  for (int i = 0; i < 4000; ++i) v.push_back(mant(rng) * std::pow(10.0, exp10(rng)));
  for (int i = 0; i < 2000; ++i) {  // short decimals, as prices and tuning values are
    const double cents = double(std::uniform_int_distribution<int>(0, 1000000)(rng));
    v.push_back(cents / 100);
  }
  return v;
}
}  // namespace

TEST(NumberText, PortableWriterGivesTheStandardTexts) {
  for (double d : Doubles()) {
    ASSERT_EQ(portable::Shortest(d), Standard(d)) << "double " << Standard(d);
    // The narrowed value has its own shortest digits: 0.1 + 0.2 prints as 0.30000000000000004 as a
    // double but 0.3 as a float. 5e-324 narrows to zero.
    const float f = static_cast<float>(d);
    ASSERT_EQ(portable::Shortest(f), Standard(f)) << "float " << Standard(f);
    // The plain form is compared only for finite values, and the bound keeps the texts to some
    // thirty digits before the point.
    if (std::isfinite(f) && std::fabs(f) < 1e30f) {
      ASSERT_EQ(portable::ShortestPlain(f), Standard(f, true)) << "float " << Standard(f);
    }
  }
  // 16777217 is 2^24 + 1, which a float cannot hold: it rounds to 16777216, so both literals must
  // give one text.
  for (float f : {std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                  std::numeric_limits<float>::denorm_min(), 16777216.f, 16777217.f, 3.4e38f, 1e20f,
                  0.3f, 1.1f})
    EXPECT_EQ(portable::Shortest(f), Standard(f));
  // Spelled-out texts that do not lean on the local to_chars: plain avoids "5e-04", the exponent
  // has at least two digits, and negative zero keeps its sign.
  EXPECT_EQ(portable::ShortestPlain(0.0005f), "0.0005");
  EXPECT_EQ(portable::Shortest(1e-05), "1e-05");
  EXPECT_EQ(portable::Shortest(-0.0), "-0");
}

TEST(NumberText, PortableReaderReadsWhatTheStandardOneReads) {
  // Besides good numbers, these hold texts that from_chars refuses (a leading plus or space),
  // reads only in part ("2.5e" stops after 2.5, "0x10" after 0) or finds out of range ("1e39").
  const std::vector<std::string> texts = {"0",
                                          "1",
                                          "-1",
                                          "0.5",
                                          ".5",
                                          "5.",
                                          "1e3",
                                          "1E3",
                                          "1e+3",
                                          "1e-3",
                                          "2.5e",
                                          "2.5e+",
                                          "1e-50",
                                          "1e39",
                                          "inf",
                                          "-inf",
                                          "nan",
                                          "+1",
                                          " 1",
                                          "1 ",
                                          "",
                                          "-",
                                          ".",
                                          "e3",
                                          "0x10",
                                          "1,5",
                                          "12ab",
                                          "00012",
                                          "-0",
                                          "3.4028235e38",
                                          "1.17549435e-38",
                                          "0.1",
                                          "infinity",
                                          "INF",
                                          "NaN",
                                          "nan(1)",
                                          "1.5.5",
                                          "--1",
                                          "1e3.5"};
  for (const std::string& t : texts) {
    const char* b = t.data();
    const char* e = b + t.size();
    float want = 0;
    auto [p, ec] = std::from_chars(b, e, want, std::chars_format::general);
    // ParseFloat must take the whole text or nothing, while from_chars accepts a valid prefix:
    // "12ab" gives 12 with p at the "a", so it counts as refused.
    const bool ok = ec == std::errc() && p == e && b != e;
    const auto got = portable::ParseFloat(b, e);
    ASSERT_EQ(got.has_value(), ok) << "'" << t << "'";
    if (ok && !std::isnan(want)) {
      // Compares bits, since == would let 0 pass for "-0". NaN is left to the check below because
      // its bits may differ.
      EXPECT_EQ(std::memcmp(&*got, &want, sizeof want), 0) << "'" << t << "'";
    }
    if (ok && std::isnan(want)) {
      EXPECT_TRUE(std::isnan(*got)) << "'" << t << "'";
    }
  }
  // And every text the writer makes reads back to its value.
  for (double d : Doubles()) {
    const float f = static_cast<float>(d);
    if (!std::isfinite(f)) continue;
    const std::string s = portable::Shortest(f);
    const auto back = portable::ParseFloat(s.data(), s.data() + s.size());
    // Zero is also below the smallest normal float, so it is let through explicitly and still read
    // back.
    if (f != 0 && std::fabs(f) < std::numeric_limits<float>::min()) continue;  // subnormal
    // Must stop the test here, as the next line dereferences the optional.
    ASSERT_TRUE(back.has_value()) << s;
    EXPECT_EQ(*back, f) << s;
  }
}
