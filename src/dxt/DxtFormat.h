#pragma once

#include <cstddef>
#include <cstdint>

// The block formats and the sizes of their images. Independent of Qt: this is the part
// of the converter that knows nothing about files or pictures.
namespace velvane::dxt {

// DXT1 keeps colour only (with a 1-bit cut-out), DXT3 adds 4-bit alpha, DXT5 adds
// interpolated alpha. Each 4 x 4 pixel block is 8 bytes (DXT1) or 16 bytes.
enum class Format { Dxt1, Dxt3, Dxt5 };

inline int BlockBytes(Format format) { return format == Format::Dxt1 ? 8 : 16; }

// Bytes of one image of width x height pixels: edge blocks count whole, so a 6 x 6 image
// takes 2 x 2 blocks.
inline std::size_t LevelBytes(int width, int height, Format format) {
  const std::size_t across = static_cast<std::size_t>((width + 3) / 4);
  const std::size_t down = static_cast<std::size_t>((height + 3) / 4);
  return across * down * static_cast<std::size_t>(BlockBytes(format));
}

// Each smaller level halves both sides (rounding down, never below 1) until 1 x 1,
// so 256 x 512 has 10 levels.
inline int MipLevelCount(int width, int height) {
  int levels = 1;
  while (width > 1 || height > 1) {
    width = width > 1 ? width / 2 : 1;
    height = height > 1 ? height / 2 : 1;
    ++levels;
  }
  return levels;
}

inline int MipSide(int side, int level) {
  const int shifted = level >= 31 ? 0 : side >> level;
  return shifted > 0 ? shifted : 1;
}

}  // namespace velvane::dxt
