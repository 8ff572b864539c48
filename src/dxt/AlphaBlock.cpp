#include "AlphaBlock.h"

#include <algorithm>
#include <cstdlib>

#include "VectorClones.h"

namespace velvane::dxt {
namespace {

// The eight shades as the decoder forms them from the two endpoints.
void Shades(int a0, int a1, int shades[8]) {
  shades[0] = a0;
  shades[1] = a1;
  if (a0 > a1) {
    for (int i = 1; i < 7; ++i) shades[1 + i] = ((7 - i) * a0 + i * a1) / 7;
  } else {
    for (int i = 1; i < 5; ++i) shades[1 + i] = ((5 - i) * a0 + i * a1) / 5;
    shades[6] = 0;
    shades[7] = 255;
  }
}

// The distinct alpha values of the block with how often each occurs: a block rarely has
// sixteen, and every candidate pair is scored on them.
struct Values {
  int count = 0;
  int value[16];
  int weight[16];
};

// The alpha encoder's hot loop. It works on whole numbers, so every copy gives the same
// scores.
VELVANE_VECTOR_CLONES_NO_FMA long Score(const Values& values, int a0, int a1) {
  int shades[8];
  Shades(a0, a1, shades);
  long total = 0;
  for (int i = 0; i < values.count; ++i) {
    int best = 255 * 255;
    for (int k = 0; k < 8; ++k) {
      const int d = shades[k] - values.value[i];
      best = std::min(best, d * d);
    }
    total += static_cast<long>(best) * values.weight[i];
  }
  return total;
}

struct Pair {
  int a0 = 255, a1 = 255;
  long error = -1;
};

void Consider(const Values& values, int a0, int a1, Pair& best) {
  const long e = Score(values, a0, a1);
  if (best.error < 0 || e < best.error) best = {a0, a1, e};
}

// The alpha values of the block's pixels inside the picture, and their extremes with and
// without 0 and 255.
struct BlockAlpha {
  Values values;
  int lowest = 255, highest = 0;
  int innerLowest = 255, innerHighest = 0;  // leaving out 0 and 255
};

BlockAlpha GatherAlpha(const std::uint8_t* rgba, int mask) {
  BlockAlpha block;
  Values& values = block.values;
  for (int i = 0; i < 16; ++i) {
    if (!(mask & (1 << i))) continue;
    const int a = rgba[4 * i + 3];
    block.lowest = std::min(block.lowest, a);
    block.highest = std::max(block.highest, a);
    if (a != 0 && a != 255) {
      block.innerLowest = std::min(block.innerLowest, a);
      block.innerHighest = std::max(block.innerHighest, a);
    }
    int k = 0;
    while (k < values.count && values.value[k] != a) ++k;
    if (k == values.count) {
      values.value[values.count] = a;
      values.weight[values.count++] = 0;
    }
    ++values.weight[k];
  }
  return block;
}

constexpr int kReach = 4;

// The best pair of eight shades (a0 > a1) within kReach of the block's extremes.
Pair BestEightShadePair(const BlockAlpha& block) {
  Pair eight;
  for (int lo = std::max(0, block.lowest - kReach); lo <= std::min(255, block.lowest + kReach);
       ++lo) {
    for (int hi = std::max(lo + 1, block.highest - kReach);
         hi <= std::min(255, block.highest + kReach); ++hi) {
      Consider(block.values, hi, lo, eight);
    }
  }
  return eight;
}

// The best pair of six shades and 0, 255 (a0 <= a1) within kReach of the extremes other
// than 0 and 255.
Pair BestSixShadePair(const BlockAlpha& block) {
  Pair six;
  if (block.innerLowest > block.innerHighest) {
    Consider(block.values, 0, 0, six);  // only 0 and 255: the fixed shades are exact
    return six;
  }
  for (int lo = std::max(0, block.innerLowest - kReach);
       lo <= std::min(255, block.innerLowest + kReach); ++lo) {
    for (int hi = std::max(lo, block.innerHighest - kReach);
         hi <= std::min(255, block.innerHighest + kReach); ++hi) {
      Consider(block.values, lo, hi, six);
    }
  }
  return six;
}

// A pattern search from `start` in steps of 32 down to 1, keeping its mode, which finds
// pairs far inside the range (outlying values clamped, finer steps for the rest).
Pair SearchFrom(const Values& values, Pair start) {
  const bool eightShades = start.a0 > start.a1;
  for (int step : {32, 16, 8, 4, 2, 1}) {
    // Pairs around the previous centre were scored in the last round and none beat the
    // pair the search moved to, so they can beat it no more now; nor can the centre.
    Pair previous;
    bool afterMove = false;
    for (bool moved = true; moved && start.error > 0;) {
      moved = false;
      const Pair from = start;
      for (int d0 = -step; d0 <= step; d0 += step) {
        for (int d1 = -step; d1 <= step; d1 += step) {
          const int a0 = from.a0 + d0, a1 = from.a1 + d1;
          if (a0 < 0 || a0 > 255 || a1 < 0 || a1 > 255 || (a0 > a1) != eightShades) continue;
          if (d0 == 0 && d1 == 0) continue;
          if (afterMove && std::abs(a0 - previous.a0) <= step && std::abs(a1 - previous.a1) <= step)
            continue;
          const long before = start.error;
          Consider(values, a0, a1, start);
          moved = moved || start.error < before;
        }
      }
      previous = from;
      afterMove = true;
    }
  }
  return start;
}

// Writes the endpoints and each pixel's nearest shade, three bits a pixel, low bits first.
void WriteAlphaBlock(const std::uint8_t* rgba, int mask, const Pair& pair, std::uint8_t* out) {
  int shades[8];
  Shades(pair.a0, pair.a1, shades);
  std::uint64_t indices = 0;
  for (int i = 0; i < 16; ++i) {
    if (!(mask & (1 << i))) continue;
    const int a = rgba[4 * i + 3];
    int pick = 0;
    for (int k = 1; k < 8; ++k) {
      if (std::abs(shades[k] - a) < std::abs(shades[pick] - a)) pick = k;
    }
    indices |= static_cast<std::uint64_t>(pick) << (3 * i);
  }
  out[0] = static_cast<std::uint8_t>(pair.a0);
  out[1] = static_cast<std::uint8_t>(pair.a1);
  for (int k = 0; k < 6; ++k) out[2 + k] = static_cast<std::uint8_t>(indices >> (8 * k));
}

}  // namespace

void EncodeAlphaDxt5(const std::uint8_t* rgba, int mask, std::uint8_t* out) {
  const BlockAlpha block = GatherAlpha(rgba, mask);
  Pair best;
  if (block.values.count <= 1) {
    // One value (or none, in a block wholly outside the picture): both endpoints on it,
    // and the first shade is exact. Opaque pictures land here for every block.
    const int v = block.values.count ? block.values.value[0] : 255;
    best = {v, v, 0};
  } else {
    // Every pair of endpoints within a few steps of the block's extremes, in each mode;
    // then a pattern search from each mode's best. Trying all 65536 pairs costs a
    // millisecond a block; this comes within 2 % of that in total error on random blocks,
    // at about 15 microseconds.
    for (const Pair& start : {BestEightShadePair(block), BestSixShadePair(block)}) {
      if (start.error < 0) continue;
      const Pair found = SearchFrom(block.values, start);
      if (best.error < 0 || found.error < best.error) best = found;
    }
  }
  WriteAlphaBlock(rgba, mask, best, out);
}

void EncodeAlphaDxt3(const std::uint8_t* rgba, int mask, std::uint8_t* out) {
  std::uint64_t nibbles = 0;
  for (int i = 0; i < 16; ++i) {
    // Outside the picture: opaque, the value a reader expects of padding.
    const int a = (mask & (1 << i)) ? rgba[4 * i + 3] : 255;
    // The nearest of the sixteen levels n * 17.
    nibbles |= static_cast<std::uint64_t>((a + 8) / 17) << (4 * i);
  }
  for (int k = 0; k < 8; ++k) out[k] = static_cast<std::uint8_t>(nibbles >> (8 * k));
}

}  // namespace velvane::dxt
