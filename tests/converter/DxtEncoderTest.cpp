// The block encoder, judged by libsquish's decoder.
#include <gtest/gtest.h>
#include <squish.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "dxt/AlphaBlock.h"
#include "dxt/BlockCompressor.h"
#include "dxt/MipChain.h"

namespace velvane::dxt {
namespace {

using Block = std::array<std::uint8_t, 64>;

// A small deterministic generator, so every run sees the same blocks.
struct Noise {
  std::uint32_t state = 12345;
  int Next(int range) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(range));
  }
};

// Photograph-like blocks: a gradient between two random colours, plus grain.
std::vector<Block> PhotoBlocks(int count) {
  Noise noise;
  std::vector<Block> blocks(count);
  for (Block& b : blocks) {
    int from[3], to[3];
    for (int ch = 0; ch < 3; ++ch) {
      from[ch] = noise.Next(256);
      to[ch] = std::clamp(from[ch] + noise.Next(121) - 60, 0, 255);
    }
    const int grain = 1 + noise.Next(12);
    for (int i = 0; i < 16; ++i) {
      const double t = ((i % 4) + (i / 4)) / 6.0;
      for (int ch = 0; ch < 3; ++ch) {
        const int v =
            static_cast<int>(from[ch] + t * (to[ch] - from[ch])) + noise.Next(grain) - grain / 2;
        b[4 * i + ch] = static_cast<std::uint8_t>(std::clamp(v, 0, 255));
      }
      b[4 * i + 3] = 255;
    }
  }
  return blocks;
}

// Squared RGB error of a 16-byte DXT5 block as libsquish decodes it, over masked pixels.
long ColourError(const Block& pixels, const std::uint8_t* block, int mask = 0xffff) {
  std::uint8_t decoded[64];
  squish::Decompress(decoded, block, squish::kDxt5);
  long error = 0;
  for (int i = 0; i < 16; ++i) {
    if (!(mask & (1 << i))) continue;
    for (int ch = 0; ch < 3; ++ch) {
      const int d = decoded[4 * i + ch] - pixels[4 * i + ch];
      error += d * d;
    }
  }
  return error;
}

TEST(ColourBlocks, BeatLibsquishIterativeClusterFitAndNeverLoseToItsRangeFit) {
  float uniform[3] = {1, 1, 1};
  long ours = 0, iterative = 0;
  for (const Block& pixels : PhotoBlocks(400)) {
    std::uint8_t mine[16], theirs[16], range[16];
    CompressBlock(pixels.data(), 0xffff, Format::Dxt5, Effort::Thorough, mine);
    squish::Compress(pixels.data(), theirs, squish::kDxt5 | squish::kColourIterativeClusterFit,
                     uniform);
    squish::Compress(pixels.data(), range, squish::kDxt5 | squish::kColourRangeFit, uniform);
    const long e = ColourError(pixels, mine);
    ours += e;
    iterative += ColourError(pixels, theirs);
    // The polish starts from the range fit and only ever lowers the error.
    ASSERT_LE(e, ColourError(pixels, range));
    std::uint8_t quick[16];
    CompressBlock(pixels.data(), 0xffff, Format::Dxt5, Effort::Quick, quick);
    ASSERT_LE(ColourError(pixels, quick), ColourError(pixels, range));
  }
  // Measured on these blocks: 2.8 % less squared error.
  EXPECT_LT(ours, iterative * 0.985) << ours << " vs " << iterative;
}

// For a block of one colour the best encoding is known exactly: try every endpoint pair
// and palette entry per channel, with one entry shared by the three channels.
long BestSingleColourError(int r, int g, int b) {
  const int value[3] = {r, g, b};
  long best = -1;
  for (int entry = 0; entry < 4; ++entry) {
    long total = 0;
    for (int ch = 0; ch < 3; ++ch) {
      const int bits = ch == 1 ? 6 : 5;
      int channelBest = 1 << 20;
      for (int qa = 0; qa < (1 << bits); ++qa)
        for (int qb = 0; qb < (1 << bits); ++qb) {
          const int a = bits == 5 ? (qa << 3) | (qa >> 2) : (qa << 2) | (qa >> 4);
          const int c = bits == 5 ? (qb << 3) | (qb >> 2) : (qb << 2) | (qb >> 4);
          const int pal[4] = {a, c, (2 * a + c) / 3, (a + 2 * c) / 3};
          const int d = pal[entry] - value[ch];
          channelBest = std::min(channelBest, d * d);
        }
      total += channelBest;
    }
    if (best < 0 || total < best) best = total;
  }
  return best;
}

TEST(ColourBlocks, OneColourIsAsExactAsTheFormatAllows) {
  Noise noise;
  for (int k = 0; k < 256 + 40; ++k) {
    // Every grey, then some colours.
    const int r = k < 256 ? k : noise.Next(256);
    const int g = k < 256 ? k : noise.Next(256);
    const int b = k < 256 ? k : noise.Next(256);
    Block pixels;
    for (int i = 0; i < 16; ++i) {
      pixels[4 * i] = r;
      pixels[4 * i + 1] = g;
      pixels[4 * i + 2] = b;
      pixels[4 * i + 3] = 255;
    }
    std::uint8_t block[16];
    CompressBlock(pixels.data(), 0xffff, Format::Dxt5, Effort::Thorough, block);
    ASSERT_EQ(ColourError(pixels, block), 16 * BestSingleColourError(r, g, b))
        << r << "," << g << "," << b;
  }
}

TEST(ColourBlocks, PixelsOutsideThePictureDoNotCount) {
  // The corner block of a picture 2 x 2 pixels into it: bits 0, 1, 4, 5.
  const int mask = 0x0033;
  for (const Block& pixels : PhotoBlocks(50)) {
    Block other = pixels;
    for (int i = 0; i < 16; ++i)
      if (!(mask & (1 << i)))
        other[4 * i] = other[4 * i + 1] = other[4 * i + 2] = 255 - other[4 * i];
    for (Format format : {Format::Dxt1, Format::Dxt5}) {
      std::uint8_t a[16], b[16];
      CompressBlock(pixels.data(), mask, format, Effort::Thorough, a);
      CompressBlock(other.data(), mask, format, Effort::Thorough, b);
      ASSERT_EQ(std::memcmp(a, b, BlockBytes(format)), 0);
    }
  }
}

TEST(ColourBlocks, Dxt1CutOutKeepsTransparentPixelsTransparent) {
  for (const Block& source : PhotoBlocks(50)) {
    Block pixels = source;
    for (int i = 0; i < 16; i += 3) pixels[4 * i + 3] = 0;
    std::uint8_t block[8], decoded[64];
    CompressBlock(pixels.data(), 0xffff, Format::Dxt1, Effort::Thorough, block);
    squish::Decompress(decoded, block, squish::kDxt1);
    for (int i = 0; i < 16; ++i) {
      ASSERT_EQ(decoded[4 * i + 3], i % 3 == 0 ? 0 : 255) << "pixel " << i;
    }
  }
}

Block AlphaBlock(std::initializer_list<int> alphas) {
  Block pixels{};
  int i = 0;
  for (int a : alphas) pixels[4 * (i++) + 3] = static_cast<std::uint8_t>(a);
  for (; i < 16; ++i) pixels[4 * i + 3] = pixels[3];
  return pixels;
}

long AlphaError(const Block& pixels, const std::uint8_t* block) {
  std::uint8_t decoded[64];
  squish::Decompress(decoded, block, squish::kDxt5);
  long error = 0;
  for (int i = 0; i < 16; ++i) {
    const int d = decoded[4 * i + 3] - pixels[4 * i + 3];
    error += d * d;
  }
  return error;
}

TEST(AlphaBlocks, OpaqueCostsNothingAndReachableShadesAreExact) {
  std::uint8_t block[16] = {};
  const Block opaque = AlphaBlock({255});
  EncodeAlphaDxt5(opaque.data(), 0xffff, block);
  const std::uint8_t expected[8] = {255, 255, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(block, expected, 8), 0);

  // Eight shades of 252..0 in sevenths; 0 and 255 with shades of 100..140 in fifths.
  for (const Block& exact : {AlphaBlock({252, 216, 180, 144, 108, 72, 36, 0}),
                             AlphaBlock({0, 255, 100, 140, 108, 255, 0, 132})}) {
    EncodeAlphaDxt5(exact.data(), 0xffff, block);
    EXPECT_EQ(AlphaError(exact, block), 0);
  }
}

TEST(AlphaBlocks, NeverWorseThanLibsquish) {
  Noise noise;
  for (int k = 0; k < 300; ++k) {
    Block pixels{};
    const int low = noise.Next(256), spread = noise.Next(256);
    for (int i = 0; i < 16; ++i) {
      pixels[4 * i + 3] = static_cast<std::uint8_t>(std::min(255, low + noise.Next(spread + 1)));
    }
    if (k % 4 == 0) pixels[3] = 0;  // the fixed shades 0 and 255 come into play
    if (k % 4 == 1) pixels[7] = 255;
    std::uint8_t mine[16] = {}, theirs[16];
    EncodeAlphaDxt5(pixels.data(), 0xffff, mine);
    squish::Compress(pixels.data(), theirs, squish::kDxt5 | squish::kColourRangeFit);
    ASSERT_LE(AlphaError(pixels, mine), AlphaError(pixels, theirs)) << "block " << k;
  }
}

// The least error any pair of endpoints gives, trying all 65536 of them.
long ExhaustiveAlphaError(const Block& pixels) {
  long best = -1;
  for (int a0 = 0; a0 < 256; ++a0) {
    for (int a1 = 0; a1 < 256; ++a1) {
      int shades[8] = {a0, a1};
      for (int i = 1; i < 7; ++i) {
        shades[1 + i] = a0 > a1 ? ((7 - i) * a0 + i * a1) / 7
                        : i < 5 ? ((5 - i) * a0 + i * a1) / 5
                                : (i == 5 ? 0 : 255);
      }
      long total = 0;
      for (int p = 0; p < 16 && (best < 0 || total < best); ++p) {
        int nearest = 1 << 20;
        for (int s : shades)
          nearest = std::min(nearest, (s - pixels[4 * p + 3]) * (s - pixels[4 * p + 3]));
        total += nearest;
      }
      if (best < 0 || total < best) best = total;
    }
  }
  return best;
}

TEST(AlphaBlocks, ComeCloseToTheBestOfAllEndpointPairs) {
  Noise noise;
  long ours = 0, exhaustive = 0;
  for (int k = 0; k < 60; ++k) {
    // Noise over the whole range; a narrower range with strays at 0 and 255; a ramp.
    Block pixels{};
    const int low = noise.Next(256), spread = noise.Next(256);
    for (int i = 0; i < 16; ++i) {
      int a = k % 3 == 0 ? noise.Next(256) : low + noise.Next(spread + 1);
      if (k % 3 == 1 && noise.Next(6) == 0) a = noise.Next(2) ? 0 : 255;
      if (k % 3 == 2) a = low + (i * spread) / 15 + noise.Next(6);
      pixels[4 * i + 3] = static_cast<std::uint8_t>(std::min(255, a));
    }
    std::uint8_t block[16] = {};
    EncodeAlphaDxt5(pixels.data(), 0xffff, block);
    ours += AlphaError(pixels, block);
    exhaustive += ExhaustiveAlphaError(pixels);
  }
  // Measured: 1.9 % above the optimum; searching near the extremes alone gives 5 %.
  EXPECT_LE(ours, exhaustive * 1.035) << ours << " vs " << exhaustive;
}

TEST(SmallerLevels, CoverOddSidesAndWeighColourByAlpha) {
  // 5 x 1 shrinks to 2 x 1; the white last pixel must still be seen.
  std::vector<std::uint8_t> row(5 * 4, 0);
  for (int i = 0; i < 5; ++i) row[4 * i + 3] = 255;
  row[16] = row[17] = row[18] = 255;
  const Rgba8Image half = HalveInLinearLight(row.data(), 5, 1);
  ASSERT_EQ(half.width, 2);
  ASSERT_EQ(half.height, 1);
  EXPECT_EQ(half.pixels[0], 0);
  EXPECT_GT(half.pixels[4], 100);

  // An invisible red pixel beside an opaque blue one: blue, half covered.
  const std::uint8_t pair[8] = {255, 0, 0, 0, 0, 0, 255, 255};
  const Rgba8Image one = HalveInLinearLight(pair, 2, 1);
  EXPECT_EQ(one.pixels, (std::vector<std::uint8_t>{0, 0, 255, 128}));
}

}  // namespace
}  // namespace velvane::dxt
