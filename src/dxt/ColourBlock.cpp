#include "ColourBlock.h"

#include <squish.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "VectorClones.h"

// The split search and the polish's scoring and refit are the hot loops, with AVX2 copies
// where the toolchain allows (the split search's about 1.4 times as fast as plain SSE2).
// The refit's copy goes without fused multiply-add, which would round its least-squares
// centres differently from the plain copy and so make the output depend on the
// processor; the scoring works on whole numbers, which fused or not come out the same.

namespace velvane::dxt {
namespace {

// A 5:6:5 endpoint kept as its three quantised channels: red and blue 0..31, green 0..63.
struct Endpoint {
  int c[3] = {0, 0, 0};
};

constexpr int kMaxQ[3] = {31, 63, 31};

// Blocks whose widest channel spans no more than kNearlyFlat levels also start from the
// pair that meets their mean colour. Within kSkipSplitAt levels the split search is left
// out: on smooth gradients that halves the time for at most 0.02 dB.
constexpr int kNearlyFlat = 12;
constexpr int kSkipSplitAt = 4;

int Widen(int q, int channel) { return channel == 1 ? (q << 2) | (q >> 4) : (q << 3) | (q >> 2); }

int Pack(const Endpoint& e) { return (e.c[0] << 11) | (e.c[1] << 5) | e.c[2]; }

Endpoint Unpack(int packed) {
  Endpoint e;
  e.c[0] = (packed >> 11) & 31;
  e.c[1] = (packed >> 5) & 63;
  e.c[2] = packed & 31;
  return e;
}

// One palette channel exactly as the decoder forms it. The inner colours are rounded
// down; scoring candidates with any other rounding picks endpoints that look right in
// floating point and read back one step off.
void ChannelPalette(int a, int b, bool threeColour, int pal[4]) {
  pal[0] = a;
  pal[1] = b;
  if (threeColour) {
    pal[2] = (a + b) / 2;
    pal[3] = 0;
  } else {
    pal[2] = (2 * a + b) / 3;
    pal[3] = (a + 2 * b) / 3;
  }
}

// The pixels whose colour counts: inside the picture and, in DXT1, opaque.
struct Pixels {
  int count = 0;
  int position[16];
  int rgb[16][3];
  int transparentMask = 0;  // DXT1 pixels that must take the transparent entry
  // The same colours by channel, padded to 16 with weight 0, for the scoring loop.
  alignas(32) float channel[3][16] = {};
  alignas(32) float weight[16] = {};
};

struct Fit {
  Endpoint a, b;
  bool threeColour = false;
  long error = 0;
  std::array<std::uint8_t, 16> index{};  // per counted pixel
};

// Scores endpoints with the indices the decoder's palette makes best. Written as one
// branch-free pass over 16 lanes in float (exact for these whole numbers), which
// compilers vectorise: this runs for every candidate of the polish.
VELVANE_VECTOR_CLONES void Evaluate(const Pixels& px, Fit& fit) {
  float pal[4][3];
  for (int ch = 0; ch < 3; ++ch) {
    int channel[4];
    ChannelPalette(Widen(fit.a.c[ch], ch), Widen(fit.b.c[ch], ch), fit.threeColour, channel);
    for (int k = 0; k < 4; ++k) pal[k][ch] = static_cast<float>(channel[k]);
  }
  // In the 3-colour mode the fourth entry is transparent black, never a colour.
  const float fourth = fit.threeColour ? 1.0e9f : 0.0f;
  alignas(32) float best[16];
  alignas(32) float pick[16];
  for (int i = 0; i < 16; ++i) {
    auto distance = [&](int k) {
      const float dr = pal[k][0] - px.channel[0][i];
      const float dg = pal[k][1] - px.channel[1][i];
      const float db = pal[k][2] - px.channel[2][i];
      return dr * dr + dg * dg + db * db;
    };
    const float e0 = distance(0), e1 = distance(1), e2 = distance(2);
    const float e3 = distance(3) + fourth;
    float lowest = e0, index = 0.0f;
    index = e1 < lowest ? 1.0f : index;
    lowest = std::min(lowest, e1);
    index = e2 < lowest ? 2.0f : index;
    lowest = std::min(lowest, e2);
    index = e3 < lowest ? 3.0f : index;
    lowest = std::min(lowest, e3);
    best[i] = lowest * px.weight[i];
    pick[i] = index;
  }
  // Halving sums vectorise where a running one does not; the errors are whole numbers
  // below 2^24, so every order of adding gives the same total.
  for (int i = 0; i < 8; ++i) best[i] += best[i + 8];
  for (int i = 0; i < 4; ++i) best[i] += best[i + 4];
  const float total = (best[0] + best[2]) + (best[1] + best[3]);
  // All 16 lanes, so the copy vectorises; lanes past the counted pixels are never read.
  for (int i = 0; i < 16; ++i) fit.index[i] = static_cast<std::uint8_t>(pick[i]);
  fit.error = static_cast<long>(total);
}

// The first place of the least of count values (a multiple of 8): the least by eight
// lanes, then the first block of eight that holds it. Both loops vectorise; a plain
// scan for the least does not.
inline int LeastOf(const float* values, int count) {
  float lanes[8];
  std::copy(values, values + 8, lanes);
  for (int i = 8; i < count; i += 8)
    for (int k = 0; k < 8; ++k) lanes[k] = std::min(lanes[k], values[i + k]);
  const float least = *std::min_element(lanes, lanes + 8);
  for (int i = 0; i < count; i += 8) {
    bool holds = false;
    for (int k = 0; k < 8; ++k) holds |= values[i + k] == least;
    if (holds) {
      while (values[i] != least) ++i;
      return i;
    }
  }
  return 0;
}

// With the indices held fixed the error splits into one sum per channel, so each
// channel's endpoint pair can be chosen on its own, exactly, among the quantised values
// around the least-squares solution. The current pair is always among the candidates,
// so the error never grows.
VELVANE_VECTOR_CLONES_NO_FMA Fit SolveForIndices(const Pixels& px, const Fit& fit) {
  constexpr int kRadius = 2;
  constexpr int kSide = 2 * kRadius + 1;
  const double weightA4[4] = {1.0, 0.0, 2.0 / 3.0, 1.0 / 3.0};
  const double weightA3[4] = {1.0, 0.0, 0.5, 0.0};
  const double* weightA = fit.threeColour ? weightA3 : weightA4;

  int n[4] = {0, 0, 0, 0};
  int sum[4][3] = {};
  for (int i = 0; i < px.count; ++i) {
    const int k = fit.index[i];
    ++n[k];
    for (int ch = 0; ch < 3; ++ch) sum[k][ch] += px.rgb[i][ch];
  }
  double aa = 0, ab = 0, bb = 0;
  for (int k = 0; k < 4; ++k) {
    const double wa = weightA[k];
    const double wb = (fit.threeColour && k == 3) ? 0.0 : 1.0 - wa;
    aa += n[k] * wa * wa;
    ab += n[k] * wa * wb;
    bb += n[k] * wb * wb;
  }
  const double det = aa * bb - ab * ab;

  Fit next = fit;
  for (int ch = 0; ch < 3; ++ch) {
    const int s[4] = {sum[0][ch], sum[1][ch], sum[2][ch], sum[3][ch]};
    const int maxQ = kMaxQ[ch];
    int centreA = fit.a.c[ch];
    int centreB = fit.b.c[ch];
    if (det > 1e-6) {
      double xa = 0, xb = 0;
      for (int k = 0; k < 4; ++k) {
        const double wa = weightA[k];
        const double wb = (fit.threeColour && k == 3) ? 0.0 : 1.0 - wa;
        xa += wa * s[k];
        xb += wb * s[k];
      }
      // Rounded half away from zero, as lround does; below zero it is clamped anyway.
      auto nearest = [&](double e) {
        const double q = std::clamp(e * maxQ / 255.0, -1.0, maxQ + 1.0);
        return std::clamp(static_cast<int>(std::floor(q + 0.5)), 0, maxQ);
      };
      centreA = nearest((bb * xa - ab * xb) / det);
      centreB = nearest((aa * xb - ab * xa) / det);
    }

    // err(pair) = sum over used entries of n*p^2 - 2*p*sum, plus a constant. The terms of
    // the endpoints themselves depend on one of them only; the inner entries on both.
    // Every error is a whole number of magnitude below 2^23 (n <= 16, p <= 255, sum <=
    // 16 * 255), so float holds it exactly, and the candidates are scored in rows of
    // eight lanes that vectorise: one row per value of a, the values of b across it.
    const int loA = std::max(0, centreA - kRadius), hiA = std::min(maxQ, centreA + kRadius);
    const int loB = std::max(0, centreB - kRadius), hiB = std::min(maxQ, centreB + kRadius);
    const int rows = hiA - loA + 1;
    alignas(32) float wideB[8], termB[8];
    for (int j = 0; j < 8; ++j) {
      const int p = Widen(std::min(loB + j, hiB), ch);
      wideB[j] = static_cast<float>(p);
      termB[j] = loB + j <= hiB ? static_cast<float>(p * (n[1] * p - 2 * s[1])) : 1.0e30f;
    }
    const float n2 = static_cast<float>(n[2]), n3 = static_cast<float>(n[3]);
    const float s2 = static_cast<float>(s[2]), s3 = static_cast<float>(s[3]);
    alignas(32) float error[kSide * 8];
    for (int i = 0; i < rows; ++i) {
      const int p = Widen(loA + i, ch);
      const float pa = static_cast<float>(p);
      const float termA = static_cast<float>(p * (n[0] * p - 2 * s[0]));
      float* row = error + 8 * i;
      if (fit.threeColour) {
        for (int j = 0; j < 8; ++j) {
          const float pc = static_cast<float>(static_cast<int>((pa + wideB[j]) * 0.5f));
          row[j] = termA + termB[j] + pc * (n2 * pc - 2.0f * s2);
        }
      } else {
        for (int j = 0; j < 8; ++j) {
          const float pb = wideB[j];
          // floor(x / 3) of a whole x, safe from the float rounding of 1/3.
          const float pc =
              static_cast<float>(static_cast<int>((2.0f * pa + pb + 0.5f) * (1.0f / 3.0f)));
          const float pd =
              static_cast<float>(static_cast<int>((pa + 2.0f * pb + 0.5f) * (1.0f / 3.0f)));
          row[j] = termA + termB[j] + pc * (n2 * pc - 2.0f * s2) + pd * (n3 * pd - 2.0f * s3);
        }
      }
    }
    const int at = LeastOf(error, 8 * rows);

    // The current pair keeps its place unless a candidate is strictly better; among equal
    // candidates the first in order of a, then b, wins.
    const int currentA = Widen(fit.a.c[ch], ch), currentB = Widen(fit.b.c[ch], ch);
    auto inner = [&](int pa, int pb) {
      if (fit.threeColour) {
        const int pc = (pa + pb) / 2;
        return pc * (n[2] * pc - 2 * s[2]);
      }
      const int pc = (2 * pa + pb) / 3, pd = (pa + 2 * pb) / 3;
      return pc * (n[2] * pc - 2 * s[2]) + pd * (n[3] * pd - 2 * s[3]);
    };
    const int current = currentA * (n[0] * currentA - 2 * s[0]) +
                        currentB * (n[1] * currentB - 2 * s[1]) + inner(currentA, currentB);
    int bestA = fit.a.c[ch];
    int bestB = fit.b.c[ch];
    if (error[at] < static_cast<float>(current)) {
      bestA = loA + at / 8;
      bestB = loB + at % 8;
    }
    next.a.c[ch] = bestA;
    next.b.c[ch] = bestB;
  }
  Evaluate(px, next);
  return next;
}

bool RefitChannels(const Pixels& px, Fit& fit) {
  const Fit next = SolveForIndices(px, fit);
  if (next.error >= fit.error) return false;
  fit = next;
  return true;
}

// In floating point any two (or three) clusters on a line are met as well by one choice
// of palette entries as by another, so the cluster fit's choice is arbitrary; after
// quantisation they differ. Two clusters taken by the inner entries, for example, put
// the endpoints three times further apart, on a finer effective grid. Try every
// order-keeping choice of entries for the clusters in use.
bool Relabel(const Pixels& px, Fit& fit) {
  if (fit.threeColour) return false;
  // Entries in order along the line from a to b.
  static const int kAlongLine[4] = {0, 2, 3, 1};
  static const int kRank[4] = {0, 3, 1, 2};
  bool used[4] = {false, false, false, false};
  for (int i = 0; i < px.count; ++i) used[kRank[fit.index[i]]] = true;
  int ranks[4], usedCount = 0;
  for (int r = 0; r < 4; ++r)
    if (used[r]) ranks[usedCount++] = r;
  if (usedCount < 2 || usedCount == 4) return false;

  Fit best = fit;
  // Every increasing choice of usedCount positions out of 4.
  for (int choice = 0; choice < 16; ++choice) {
    int positions[4], n = 0;
    for (int r = 0; r < 4; ++r)
      if (choice & (1 << r)) positions[n++] = r;
    if (n != usedCount) continue;
    int remap[4] = {0, 0, 0, 0};
    bool same = true;
    for (int u = 0; u < usedCount; ++u) {
      remap[ranks[u]] = kAlongLine[positions[u]];
      same = same && positions[u] == ranks[u];
    }
    if (same) continue;
    Fit trial = fit;
    for (int i = 0; i < px.count; ++i)
      trial.index[i] = static_cast<std::uint8_t>(remap[kRank[fit.index[i]]]);
    trial = SolveForIndices(px, trial);
    if (trial.error < best.error) best = trial;
  }
  if (best.error >= fit.error) return false;
  fit = best;
  return true;
}

// Tries each neighbouring 5:6:5 value of each endpoint channel, and the two endpoints of
// a channel moved apart or together, with indices chosen afresh, and keeps the best move. This
// reaches pairs that the fixed-index refit cannot, where a step changes which entry some pixels
// take.
bool NudgeEndpoints(const Pixels& px, Fit& fit) {
  Fit best = fit;
  for (int which = 0; which < 2; ++which) {
    for (int ch = 0; ch < 3; ++ch) {
      for (int step : {-1, 1}) {
        Fit trial = fit;
        int& q = which == 0 ? trial.a.c[ch] : trial.b.c[ch];
        q += step;
        if (q < 0 || q > kMaxQ[ch]) continue;
        Evaluate(px, trial);
        if (trial.error < best.error) best = trial;
      }
    }
  }
  // Both endpoints of one channel a step apart or together: where the inner colours are
  // to fall on two neighbouring values, neither single step gets there.
  for (int ch = 0; ch < 3; ++ch) {
    for (int step : {-1, 1}) {
      Fit trial = fit;
      trial.a.c[ch] -= step;
      trial.b.c[ch] += step;
      if (std::min(trial.a.c[ch], trial.b.c[ch]) < 0 ||
          std::max(trial.a.c[ch], trial.b.c[ch]) > kMaxQ[ch])
        continue;
      Evaluate(px, trial);
      if (trial.error < best.error) best = trial;
    }
  }
  if (best.error >= fit.error) return false;
  fit = best;
  return true;
}

// The pixels sorted along the principal axis of their colours, with running sums, so
// that any split into four runs (one per palette entry, in order along the line) can be
// scored in constant time.
struct AxisOrder {
  int count = 0;
  int order[16];
  int prefix[17][3];
};

AxisOrder OrderAlongAxis(const Pixels& px) {
  AxisOrder axis;
  const int n = px.count;
  axis.count = n;
  int sum[3] = {0, 0, 0};
  for (int i = 0; i < n; ++i)
    for (int ch = 0; ch < 3; ++ch) sum[ch] += px.rgb[i][ch];
  // Covariance scaled by n*n, which leaves its eigenvectors alone and keeps it exact.
  float cov[6] = {0, 0, 0, 0, 0, 0};
  for (int i = 0; i < n; ++i) {
    float d[3];
    for (int ch = 0; ch < 3; ++ch) d[ch] = static_cast<float>(px.rgb[i][ch] * n - sum[ch]);
    cov[0] += d[0] * d[0];
    cov[1] += d[0] * d[1];
    cov[2] += d[0] * d[2];
    cov[3] += d[1] * d[1];
    cov[4] += d[1] * d[2];
    cov[5] += d[2] * d[2];
  }
  float v[3] = {1.0f, 1.0f, 1.0f};
  for (int iteration = 0; iteration < 8; ++iteration) {
    const float w[3] = {cov[0] * v[0] + cov[1] * v[1] + cov[2] * v[2],
                        cov[1] * v[0] + cov[3] * v[1] + cov[4] * v[2],
                        cov[2] * v[0] + cov[4] * v[1] + cov[5] * v[2]};
    const float largest = std::max({std::fabs(w[0]), std::fabs(w[1]), std::fabs(w[2])});
    if (largest == 0.0f) break;
    for (int ch = 0; ch < 3; ++ch) v[ch] = w[ch] / largest;
  }
  float along[16];
  for (int i = 0; i < n; ++i) {
    axis.order[i] = i;
    along[i] = px.rgb[i][0] * v[0] + px.rgb[i][1] * v[1] + px.rgb[i][2] * v[2];
  }
  std::sort(axis.order, axis.order + n, [&](int x, int y) { return along[x] < along[y]; });
  for (int ch = 0; ch < 3; ++ch) axis.prefix[0][ch] = 0;
  for (int i = 0; i < n; ++i)
    for (int ch = 0; ch < 3; ++ch)
      axis.prefix[i + 1][ch] = axis.prefix[i][ch] + px.rgb[axis.order[i]][ch];
  return axis;
}

// Every split of n sorted pixels into four runs (entries 0, 2, 3 and 1 in order along
// the line), with the inverse of its normal equations, for n = 2..16, in the order of the
// loops over b1 <= b2 <= b3. Only the counts enter the equations, so they are solved once
// for all blocks. Splits whose pixels all fall in one run have no unique endpoints: they
// stay in the table, so that the runs' sums can be laid out by plain loops, but start
// with an error no split reaches.
struct SplitTable {
  std::vector<std::uint8_t> b1, b2, b3;  // run boundaries
  std::vector<float> c0, c1, c2, c3;     // run lengths
  std::vector<float> ka, kb, kc;         // a = ka*xa - kb*xb, b = kc*xb - kb*xa
  std::vector<float> barred;             // 0, or the error of a split left out
  std::vector<float> r0, r1, r2, r3;     // 1 / run length, or 0 for an empty run
  int count = 0;                         // splits; the vectors are padded to a multiple of 8
};

const SplitTable& Splits(int n) {
  static const std::vector<SplitTable> tables = [] {
    std::vector<SplitTable> all(17);
    for (int count = 2; count <= 16; ++count) {
      SplitTable& t = all[count];
      for (int b1 = 0; b1 <= count; ++b1) {
        for (int b2 = b1; b2 <= count; ++b2) {
          for (int b3 = b2; b3 <= count; ++b3) {
            // Weights towards a of 1, 2/3, 1/3 and 0, scaled by 9 to stay whole.
            const int c0 = b1, c1 = b2 - b1, c2 = b3 - b2, c3 = count - b3;
            const int aa = 9 * c0 + 4 * c1 + c2;
            const int ab = 2 * (c1 + c2);
            const int bb = c1 + 4 * c2 + 9 * c3;
            const int det = aa * bb - ab * ab;
            t.b1.push_back(static_cast<std::uint8_t>(b1));
            t.b2.push_back(static_cast<std::uint8_t>(b2));
            t.b3.push_back(static_cast<std::uint8_t>(b3));
            t.c0.push_back(static_cast<float>(c0));
            t.c1.push_back(static_cast<float>(c1));
            t.c2.push_back(static_cast<float>(c2));
            t.c3.push_back(static_cast<float>(c3));
            t.ka.push_back(det == 0 ? 0.0f : static_cast<float>(bb) / static_cast<float>(det));
            t.kb.push_back(det == 0 ? 0.0f : static_cast<float>(ab) / static_cast<float>(det));
            t.kc.push_back(det == 0 ? 0.0f : static_cast<float>(aa) / static_cast<float>(det));
            t.barred.push_back(det == 0 ? 1.0e30f : 0.0f);
            auto reciprocal = [](int c) { return c == 0 ? 0.0f : 1.0f / static_cast<float>(c); };
            t.r0.push_back(reciprocal(c0));
            t.r1.push_back(reciprocal(c1));
            t.r2.push_back(reciprocal(c2));
            t.r3.push_back(reciprocal(c3));
          }
        }
      }
      t.count = static_cast<int>(t.b1.size());
      const std::size_t padded = (t.b1.size() + 7) & ~std::size_t{7};
      for (auto* v : {&t.b1, &t.b2, &t.b3}) v->resize(padded, 0);
      for (auto* v : {&t.c0, &t.c1, &t.c2, &t.c3, &t.ka, &t.kb, &t.kc, &t.r0, &t.r1, &t.r2, &t.r3})
        v->resize(padded, 0.0f);
      t.barred.resize(padded, 1.0e30f);
    }
    return all;
  }();
  return tables[n];
}

// The sums of the first b1, b2 and b3 pixels along the axis for every split, by channel, in
// the split table's order, and the sums of all pixels. Laid out by fixed-length copies that
// may run up to 17 places past the last split; later copies overwrite the surplus.
struct RunSums {
  alignas(32) float g1[3][969 + 17], g2[3][969 + 17], g3[3][969 + 17];
  float total[3];
};

VELVANE_CLONE_STEP void LayOutRunSums(const AxisOrder& axis, RunSums& sums) {
  const int n = axis.count;
  for (int ch = 0; ch < 3; ++ch) {
    float prefix[34] = {};
    for (int i = 0; i <= n; ++i) prefix[i] = static_cast<float>(axis.prefix[i][ch]);
    sums.total[ch] = prefix[n];
    int at = 0;
    for (int b1 = 0; b1 <= n; ++b1) {
      for (int b2 = b1; b2 <= n; ++b2) {
        for (int k = 0; k < 17; ++k) {
          sums.g1[ch][at + k] = prefix[b1];
          sums.g2[ch][at + k] = prefix[b2];
          sums.g3[ch][at + k] = prefix[b2 + k];
        }
        at += n - b2 + 1;
      }
    }
  }
}

// No palette does better on a split than each run's own mean, so minus the sum of
// (run sum)^2 / (run length) bounds a split's error from below.
VELVANE_CLONE_STEP void LowerBounds(const RunSums& sums, const SplitTable& t, float* bound) {
  const int padded = static_cast<int>(t.b1.size());
  const float* barred = t.barred.data();
  const float* r0 = t.r0.data();
  const float* r1 = t.r1.data();
  const float* r2 = t.r2.data();
  const float* r3 = t.r3.data();
  for (int i = 0; i < padded; ++i) {
    float b = barred[i];
    for (int ch = 0; ch < 3; ++ch) {
      const float s0 = sums.g1[ch][i], s1 = sums.g2[ch][i] - sums.g1[ch][i],
                  s2 = sums.g3[ch][i] - sums.g2[ch][i], s3 = sums.total[ch] - sums.g3[ch][i];
      b -= s0 * s0 * r0[i] + s1 * s1 * r1[i] + s2 * s2 * r2[i] + s3 * s3 * r3[i];
    }
    bound[i] = b;
  }
}

// Scores the splits after the cut to 5:6:5, into `error`, leaving out the sum of squared
// pixel values, the same for every split. Splits whose bound lies above the error of the
// split with the least bound cannot be the best, and in photographs that is about half of
// them; they are scored only in blocks of eight where some split of the block may be. The
// bound is rounded a little in float, far less than the margin of 64, so the split chosen
// is the same as scoring them all.
VELVANE_CLONE_STEP void ScoreSplits(const RunSums& sums, const SplitTable& t, const float* bound,
                                    float* error) {
  // Widening by bit replication, (q << 3) | (q >> 2) and (q << 2) | (q >> 4), is
  // floor(q * 132 / 16) and floor(q * 65 / 16).
  const float widen[3] = {132.0f / 16.0f, 65.0f / 16.0f, 132.0f / 16.0f};
  const float toQ[3] = {31.0f / 255.0f, 63.0f / 255.0f, 31.0f / 255.0f};
  const float maxQ[3] = {31.0f, 63.0f, 31.0f};
  const auto& g1 = sums.g1;
  const auto& g2 = sums.g2;
  const auto& g3 = sums.g3;
  const auto& total = sums.total;
  const float* c0 = t.c0.data();
  const float* c1 = t.c1.data();
  const float* c2 = t.c2.data();
  const float* c3 = t.c3.data();
  const float* ka = t.ka.data();
  const float* kb = t.kb.data();
  const float* kc = t.kc.data();
  const float* barred = t.barred.data();
  // The error of split i in one channel. A lambda over the columns held here, on purpose:
  // written as a function taking the sums and the table, GCC 12 left the eight lanes below
  // unvectorised and the whole encoder took twice as long.
  auto score = [&](int ch, int i) {
    const float wide = widen[ch], scale = toQ[ch], top = maxQ[ch];
    const float xa = 3.0f * (g1[ch][i] + g2[ch][i] + g3[ch][i]);
    const float xb = 9.0f * total[ch] - xa;
    const float s0 = g1[ch][i], s1 = g2[ch][i] - g1[ch][i], s2 = g3[ch][i] - g2[ch][i],
                s3 = total[ch] - g3[ch][i];
    float fa = (ka[i] * xa - kb[i] * xb) * scale;
    float fb = (kc[i] * xb - kb[i] * xa) * scale;
    fa = std::min(std::max(fa, 0.0f), top);
    fb = std::min(std::max(fb, 0.0f), top);
    // Both neighbouring 5:6:5 values of each endpoint: the rounded-down inner colours
    // often make the further one the better.
    const float qa0 = static_cast<float>(static_cast<int>(fa));
    const float qb0 = static_cast<float>(static_cast<int>(fb));
    const float qa1 = std::min(qa0 + 1.0f, top);
    const float qb1 = std::min(qb0 + 1.0f, top);
    const float pa0 = static_cast<float>(static_cast<int>(qa0 * wide));
    const float pa1 = static_cast<float>(static_cast<int>(qa1 * wide));
    const float pb0 = static_cast<float>(static_cast<int>(qb0 * wide));
    const float pb1 = static_cast<float>(static_cast<int>(qb1 * wide));
    const float w0 = c0[i], w1 = c1[i], w2 = c2[i], w3 = c3[i];
    auto cost = [&](float pa, float pb) {
      // floor(x / 3) of a whole x, safe from the float rounding of 1/3.
      const float pc =
          static_cast<float>(static_cast<int>((2.0f * pa + pb + 0.5f) * (1.0f / 3.0f)));
      const float pd =
          static_cast<float>(static_cast<int>((pa + 2.0f * pb + 0.5f) * (1.0f / 3.0f)));
      return pa * (w0 * pa - 2.0f * s0) + pc * (w1 * pc - 2.0f * s1) + pd * (w2 * pd - 2.0f * s2) +
             pb * (w3 * pb - 2.0f * s3);
    };
    const float e00 = cost(pa0, pb0), e01 = cost(pa0, pb1);
    const float e10 = cost(pa1, pb0), e11 = cost(pa1, pb1);
    return std::min(std::min(e00, e01), std::min(e10, e11));
  };

  const int padded = static_cast<int>(t.b1.size());
  const int promising = LeastOf(bound, padded);
  const float limit = score(0, promising) + score(1, promising) + score(2, promising) + 64.0f;
  for (int i = 0; i < padded; i += 8) {
    bool open = false;
    for (int k = 0; k < 8; ++k) open |= bound[i + k] <= limit;
    if (!open) {
      std::fill(error + i, error + i + 8, 1.0e30f);
      continue;
    }
    for (int k = 0; k < 8; ++k) error[i + k] = barred[i + k];
    for (int ch = 0; ch < 3; ++ch)
      for (int k = 0; k < 8; ++k) error[i + k] += score(ch, i + k);
  }
}

// Gives each pixel the palette entry of its run in split `chosen`.
void LabelRuns(const AxisOrder& axis, const SplitTable& t, int chosen, Fit& fit) {
  static const int kEntryOfRun[4] = {0, 2, 3, 1};
  const int bounds[5] = {0, t.b1[chosen], t.b2[chosen], t.b3[chosen], axis.count};
  fit.threeColour = false;
  for (int run = 0; run < 4; ++run)
    for (int i = bounds[run]; i < bounds[run + 1]; ++i)
      fit.index[axis.order[i]] = static_cast<std::uint8_t>(kEntryOfRun[run]);
}

// libsquish's cluster fit walks every split of the sorted pixels into four runs and
// keeps the one whose floating-point endpoints fit best; the endpoints are cut to 5:6:5
// afterwards, and that cut often costs more than the choice between splits gains. Here
// every split is scored after the cut instead: least-squares endpoints, each channel
// rounded both ways to 5:6:5, and the exact error of the decoder's palette on those runs.
//
// The arithmetic is in float on purpose: every value is a whole number below 2^24, so it
// is exact, and the scoring of eight splits has no branches, so compilers turn it into
// vector code. That is what makes scoring up to 969 splits of 16 pixels affordable. The
// steps are inlined into each copy of this function, so they get its vector code.
// Returns false when the pixels allow no split with two distinct endpoints.
VELVANE_VECTOR_CLONES bool BestSplit(const Pixels& px, Fit& fit) {
  const AxisOrder axis = OrderAlongAxis(px);
  if (axis.count < 2) return false;
  const SplitTable& t = Splits(axis.count);
  RunSums sums;
  LayOutRunSums(axis, sums);
  alignas(32) float bound[976];
  LowerBounds(sums, t, bound);
  alignas(32) float error[976];
  ScoreSplits(sums, t, bound, error);
  LabelRuns(axis, t, LeastOf(error, static_cast<int>(t.b1.size())), fit);
  fit = SolveForIndices(px, fit);
  return true;
}

// Alternates between the three local moves until none helps. Each move depends on the
// fit alone, so one that found nothing is not tried again until another move has
// changed the fit: the result is the same, at a fraction of the work. Returns whether
// the fit settled, that is no move helps any more, rather than the rounds running out.
// nudgeFails says the nudge is known to find nothing from the fit given.
bool Polish(const Pixels& px, Fit& fit, bool nudgeFails = false) {
  bool (*const moves[3])(const Pixels&, Fit&) = {RefitChannels, NudgeEndpoints, Relabel};
  int changes = 0;
  // The count of changes when each move last found nothing.
  int failedAt[3] = {-1, nudgeFails ? 0 : -1, -1};
  for (int round = 0; round < 8; ++round) {
    bool improved = false;
    for (int m = 0; m < 3; ++m) {
      if (failedAt[m] == changes) continue;
      if (moves[m](px, fit)) {
        ++changes;
        improved = true;
      } else {
        failedAt[m] = changes;
      }
    }
    if (!improved) return true;
  }
  return false;
}

// For each 8-bit value, the endpoint pair whose one-third colour comes nearest, per
// channel width. A block of one colour then costs one lookup and is as exact as the
// format allows.
struct SingleColourEntry {
  std::uint8_t a = 0, b = 0, error = 255;
};

struct SingleColourTables {
  SingleColourEntry entry[2][256];  // [0] five bits, [1] six bits
  SingleColourTables() {
    for (int wide = 0; wide < 2; ++wide) {
      const int channel = wide ? 1 : 0;
      const int maxQ = kMaxQ[channel];
      for (int qa = 0; qa <= maxQ; ++qa) {
        for (int qb = 0; qb <= maxQ; ++qb) {
          const int a = Widen(qa, channel);
          const int b = Widen(qb, channel);
          const int third = (2 * a + b) / 3;
          SingleColourEntry& e = entry[wide][third];
          const int closeness = std::abs(qa - qb);
          if (e.error != 0 || closeness < std::abs(e.a - e.b)) {
            e = {static_cast<std::uint8_t>(qa), static_cast<std::uint8_t>(qb), 0};
          }
        }
      }
      // Values no pair reaches exactly take the nearest reachable one.
      for (int v = 0; v < 256; ++v) {
        if (entry[wide][v].error == 0) continue;
        for (int d = 1; d < 256; ++d) {
          const int lower = v - d, upper = v + d;
          const SingleColourEntry* hit = nullptr;
          if (lower >= 0 && entry[wide][lower].error == 0) hit = &entry[wide][lower];
          if (!hit && upper < 256 && entry[wide][upper].error == 0) hit = &entry[wide][upper];
          if (hit) {
            entry[wide][v] = {hit->a, hit->b, static_cast<std::uint8_t>(d)};
            break;
          }
        }
      }
    }
  }
};

const SingleColourTables& Tables() {
  static const SingleColourTables tables;  // built once, thread-safe
  return tables;
}

// The pair that comes nearest to one colour through its one-third entry. With the colour
// of a one-colour block it is the best fit; with the mean colour of a block of nearly
// one colour it is a start that puts an inner entry, and often the other inner one too,
// on the values the pixels hold, which no fit from the pixels' spread finds.
Fit SingleColour(const Pixels& px, const int colour[3]) {
  Fit fit;
  for (int ch = 0; ch < 3; ++ch) {
    const SingleColourEntry& e = Tables().entry[ch == 1 ? 1 : 0][colour[ch]];
    fit.a.c[ch] = e.a;
    fit.b.c[ch] = e.b;
  }
  Evaluate(px, fit);
  return fit;
}

void WriteBlock(const Pixels& px, Fit fit, std::uint8_t* out) {
  int packedA = Pack(fit.a);
  int packedB = Pack(fit.b);
  // The order of the endpoints selects the mode: a > b is 4-colour, a <= b 3-colour.
  // Swapping them mirrors the palette, so the indices are mirrored with them.
  const bool swap = fit.threeColour ? packedA > packedB : packedA < packedB;
  static const std::uint8_t kMirror4[4] = {1, 0, 3, 2};
  static const std::uint8_t kMirror3[4] = {1, 0, 2, 3};
  if (swap) {
    std::swap(packedA, packedB);
    for (int i = 0; i < px.count; ++i) {
      fit.index[i] = fit.threeColour ? kMirror3[fit.index[i]] : kMirror4[fit.index[i]];
    }
  }
  std::uint32_t indices = 0;
  if (packedA != packedB || fit.threeColour) {
    for (int i = 0; i < px.count; ++i)
      indices |= std::uint32_t{fit.index[i]} << (2 * px.position[i]);
  }
  // Equal endpoints in a 4-colour fit: every entry is that colour, so index 0 serves.
  for (int i = 0; i < 16; ++i) {
    if (px.transparentMask & (1 << i)) indices |= std::uint32_t{3} << (2 * i);
  }
  out[0] = static_cast<std::uint8_t>(packedA & 0xff);
  out[1] = static_cast<std::uint8_t>(packedA >> 8);
  out[2] = static_cast<std::uint8_t>(packedB & 0xff);
  out[3] = static_cast<std::uint8_t>(packedB >> 8);
  for (int k = 0; k < 4; ++k) out[4 + k] = static_cast<std::uint8_t>(indices >> (8 * k));
}

}  // namespace

void EncodeColourBlock(const std::uint8_t* rgba, int mask, bool dxt1, Effort effort,
                       std::uint8_t* out) {
  Pixels px;
  for (int i = 0; i < 16; ++i) {
    if (!(mask & (1 << i))) continue;
    if (dxt1 && rgba[4 * i + 3] < 128) {
      px.transparentMask |= 1 << i;
      continue;
    }
    px.position[px.count] = i;
    for (int ch = 0; ch < 3; ++ch) {
      px.rgb[px.count][ch] = rgba[4 * i + ch];
      px.channel[ch][px.count] = rgba[4 * i + ch];
    }
    px.weight[px.count] = 1.0f;
    ++px.count;
  }

  Fit fit;
  fit.threeColour = px.transparentMask != 0;
  if (px.count == 0) {
    WriteBlock(px, fit, out);
    return;
  }

  bool oneColour = true;
  for (int i = 1; i < px.count && oneColour; ++i) {
    oneColour = px.rgb[i][0] == px.rgb[0][0] && px.rgb[i][1] == px.rgb[0][1] &&
                px.rgb[i][2] == px.rgb[0][2];
  }
  if (oneColour && !fit.threeColour) {
    WriteBlock(px, SingleColour(px, px.rgb[0]), out);
    return;
  }

  // libsquish gives the first fit: its iterative cluster fit where the 3-colour mode and
  // the cut-out of DXT1 come into play, its range fit otherwise. Either is then polished
  // on the decoder's exact palette.
  float uniform[3] = {1.0f, 1.0f, 1.0f};
  const int start = dxt1 && effort == Effort::Thorough ? squish::kColourIterativeClusterFit
                                                       : squish::kColourRangeFit;
  std::uint8_t squished[16];
  squish::CompressMasked(rgba, mask, squished, (dxt1 ? squish::kDxt1 : squish::kDxt3) | start,
                         uniform);
  const std::uint8_t* colour = dxt1 ? squished : squished + 8;
  const int packedA = colour[0] | (colour[1] << 8);
  const int packedB = colour[2] | (colour[3] << 8);
  fit.a = Unpack(packedA);
  fit.b = Unpack(packedB);
  // Transparent pixels exist only in the 3-colour mode, whatever the start chose.
  fit.threeColour = dxt1 && (packedA <= packedB || px.transparentMask != 0);
  Evaluate(px, fit);
  bool settled = Polish(px, fit);

  // The split search of the 4-colour mode. Measured on photographs it finds all that
  // libsquish's iterative cluster fit finds (a start from that fit gained under 0.001 dB)
  // in about half the time, so it takes that fit's place for DXT3 and DXT5.
  if (effort == Effort::Thorough && px.transparentMask == 0) {
    int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
    for (int i = 0; i < px.count; ++i)
      for (int ch = 0; ch < 3; ++ch) {
        low[ch] = std::min(low[ch], px.rgb[i][ch]);
        high[ch] = std::max(high[ch], px.rgb[i][ch]);
      }
    const int range = std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
    if (range <= kNearlyFlat) {
      int mean[3];
      for (int ch = 0; ch < 3; ++ch) {
        int sum = 0;
        for (int i = 0; i < px.count; ++i) sum += px.rgb[i][ch];
        mean[ch] = (2 * sum + px.count) / (2 * px.count);
      }
      Fit single = SingleColour(px, mean);
      const bool singleSettled = Polish(px, single);
      if (single.error < fit.error) {
        fit = single;
        settled = singleSettled;
      }
    }
    Fit split;
    if (range > kSkipSplitAt && BestSplit(px, split)) {
      // Most often the split search starts on the pair the polish settled on, where no
      // move helps, so polishing it again would end where it began. As often it starts on
      // the same two endpoints the other way round: the same palette, so no nudge helps
      // either, but where a pixel lies as near to one inner entry as to the other it may
      // take the other index, and the refit and relabelling may then find more.
      const int a = Pack(split.a), b = Pack(split.b);
      const int settledA = Pack(fit.a), settledB = Pack(fit.b);
      const bool sameMode = settled && split.threeColour == fit.threeColour;
      if (!(sameMode && a == settledA && b == settledB)) {
        Polish(px, split, sameMode && a == settledB && b == settledA);
        if (split.error < fit.error) fit = split;
      }
    }
  }
  WriteBlock(px, fit, out);
}

}  // namespace velvane::dxt
