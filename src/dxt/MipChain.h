#pragma once

#include <cstdint>
#include <vector>

namespace velvane::dxt {

// An uncompressed picture: rows top to bottom, 4 bytes a pixel (R, G, B, A), no padding.
struct Rgba8Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// The next smaller level: each side halved (rounded down, never below 1). Colours are
// averaged in linear light, that is sRGB decoded, averaged and encoded again, because
// averaging the stored values darkens every edge between light and dark. Each
// destination pixel takes the source area it covers, so odd sides lose nothing; colours
// are weighted by alpha, so the colour of invisible pixels does not bleed in.
Rgba8Image HalveInLinearLight(const std::uint8_t* pixels, int width, int height);

}  // namespace velvane::dxt
