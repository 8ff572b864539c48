#pragma once

#include <cstdint>
#include <vector>

#include "ColourBlock.h"
#include "DxtFormat.h"

namespace velvane::dxt {

// One block: 16 pixels row by row, 4 bytes each (R, G, B, A); bit i of `mask` set when
// pixel i lies inside the picture. Writes BlockBytes(format) bytes: for DXT3 and DXT5
// the alpha half first, then the colour half.
void CompressBlock(const std::uint8_t* rgba, int mask, Format format, Effort effort,
                   std::uint8_t* out);

// One image of width x height pixels, rows top to bottom, 4 bytes a pixel, no padding.
// Blocks run left to right, top to bottom; blocks over the right or bottom edge are
// encoded from the pixels they hold, so nothing is cropped. Returns LevelBytes(...)
// bytes. The blocks are shared among `threads` threads (0: one per processor).
std::vector<std::uint8_t> CompressImage(const std::uint8_t* rgba, int width, int height,
                                        Format format, Effort effort, int threads = 0);

}  // namespace velvane::dxt
