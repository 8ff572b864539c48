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

}  // namespace

void EncodeAlphaDxt5(const std::uint8_t* rgba, int mask, std::uint8_t* out) {
  Values values;
  int lowest = 255, highest = 0;
  int innerLowest = 255, innerHighest = 0;  // leaving out 0 and 255
  for (int i = 0; i < 16; ++i) {
    if (!(mask & (1 << i))) continue;
    const int a = rgba[4 * i + 3];
    lowest = std::min(lowest, a);
    highest = std::max(highest, a);
    if (a != 0 && a != 255) {
      innerLowest = std::min(innerLowest, a);
      innerHighest = std::max(innerHighest, a);
    }
    int k = 0;
    while (k < values.count && values.value[k] != a) ++k;
    if (k == values.count) {
      values.value[values.count] = a;
      values.weight[values.count++] = 0;
    }
    ++values.weight[k];
  }

  Pair best;
  if (values.count <= 1) {
    // One value (or none, in a block wholly outside the picture): both endpoints on it,
    // and the first shade is exact. Opaque pictures land here for every block.
    const int v = values.count ? values.value[0] : 255;
    best = {v, v, 0};
  } else {
    // Every pair of endpoints within a few steps of the block's extremes, in each mode;
    // then a pattern search from each mode's best, in steps of 32 down to 1, which finds
    // pairs far inside the range (outlying values clamped, finer steps for the rest).
    // Trying all 65536 pairs costs a millisecond a block; this comes within 2 % of that
    // in total error on random blocks, at about 15 microseconds.
    constexpr int kReach = 4;
    Pair eight, six;
    for (int lo = std::max(0, lowest - kReach); lo <= std::min(255, lowest + kReach); ++lo) {
      for (int hi = std::max(lo + 1, highest - kReach); hi <= std::min(255, highest + kReach);
           ++hi) {
        Consider(values, hi, lo, eight);  // eight shades: a0 > a1
      }
    }
    if (innerLowest > innerHighest) {
      Consider(values, 0, 0, six);  // only 0 and 255: the fixed shades are exact
    } else {
      for (int lo = std::max(0, innerLowest - kReach); lo <= std::min(255, innerLowest + kReach);
           ++lo) {
        for (int hi = std::max(lo, innerHighest - kReach);
             hi <= std::min(255, innerHighest + kReach); ++hi) {
          Consider(values, lo, hi, six);  // six shades and 0, 255: a0 <= a1
        }
      }
    }
    for (Pair start : {eight, six}) {
      if (start.error < 0) continue;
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
              if (afterMove && std::abs(a0 - previous.a0) <= step &&
                  std::abs(a1 - previous.a1) <= step)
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
      if (best.error < 0 || start.error < best.error) best = start;
    }
  }

  int shades[8];
  Shades(best.a0, best.a1, shades);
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
  out[0] = static_cast<std::uint8_t>(best.a0);
  out[1] = static_cast<std::uint8_t>(best.a1);
  for (int k = 0; k < 6; ++k) out[2 + k] = static_cast<std::uint8_t>(indices >> (8 * k));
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
