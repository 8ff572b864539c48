#include "MipChain.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velvane::dxt {
namespace {

float DecodeSrgb(float encoded) {
  return encoded <= 0.04045f ? encoded / 12.92f : std::pow((encoded + 0.055f) / 1.055f, 2.4f);
}

struct SrgbTables {
  std::array<float, 256> linear;    // linear light of each stored value
  std::array<float, 255> boundary;  // linear light halfway (in sRGB) between k and k + 1
  SrgbTables() {
    for (int k = 0; k < 256; ++k) linear[k] = DecodeSrgb(k / 255.0f);
    for (int k = 0; k < 255; ++k) boundary[k] = DecodeSrgb((k + 0.5f) / 255.0f);
  }
};

const SrgbTables& Srgb() {
  static const SrgbTables tables;
  return tables;
}

// The stored value whose sRGB encoding is nearest: rounding happens in sRGB, where the
// steps are even, so the boundaries are searched rather than the power computed.
std::uint8_t EncodeSrgb(float linear) {
  const auto& b = Srgb().boundary;
  return static_cast<std::uint8_t>(std::upper_bound(b.begin(), b.end(), linear) - b.begin());
}

// The source pixels that destination pixel i covers when `size` pixels shrink to
// `smaller`, each with the length of its overlap (at most four, as the shrink is by 2
// to 3).
struct Span {
  int first = 0, last = 0;
  float weight[4] = {0, 0, 0, 0};
};

Span Cover(int i, int size, int smaller) {
  const double scale = static_cast<double>(size) / smaller;
  const double from = i * scale, to = (i + 1) * scale;
  Span span;
  span.first = static_cast<int>(std::floor(from));
  span.last = std::min(size - 1, static_cast<int>(std::ceil(to)) - 1);
  for (int s = span.first; s <= span.last && s - span.first < 4; ++s) {
    span.weight[s - span.first] =
        static_cast<float>(std::min<double>(to, s + 1) - std::max<double>(from, s));
  }
  return span;
}

}  // namespace

Rgba8Image HalveInLinearLight(const std::uint8_t* pixels, int width, int height) {
  Rgba8Image out;
  out.width = std::max(1, width / 2);
  out.height = std::max(1, height / 2);
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  const auto& linear = Srgb().linear;

  std::vector<Span> columns(out.width);
  for (int x = 0; x < out.width; ++x) columns[x] = Cover(x, width, out.width);

  for (int y = 0; y < out.height; ++y) {
    const Span rows = Cover(y, height, out.height);
    for (int x = 0; x < out.width; ++x) {
      const Span& cols = columns[x];
      float area = 0, alphaArea = 0;
      float plain[3] = {0, 0, 0}, weighted[3] = {0, 0, 0};
      for (int sy = rows.first; sy <= rows.last; ++sy) {
        const std::uint8_t* row = pixels + static_cast<std::size_t>(sy) * width * 4;
        for (int sx = cols.first; sx <= cols.last; ++sx) {
          const float w = rows.weight[sy - rows.first] * cols.weight[sx - cols.first];
          const std::uint8_t* p = row + sx * 4;
          const float wa = w * (p[3] / 255.0f);
          area += w;
          alphaArea += wa;
          for (int ch = 0; ch < 3; ++ch) {
            plain[ch] += w * linear[p[ch]];
            weighted[ch] += wa * linear[p[ch]];
          }
        }
      }
      std::uint8_t* d = out.pixels.data() + (static_cast<std::size_t>(y) * out.width + x) * 4;
      for (int ch = 0; ch < 3; ++ch) {
        d[ch] = EncodeSrgb(alphaArea > 0 ? weighted[ch] / alphaArea : plain[ch] / area);
      }
      d[3] = static_cast<std::uint8_t>(std::lround(255.0f * alphaArea / area));
    }
  }
  return out;
}

}  // namespace velvane::dxt
