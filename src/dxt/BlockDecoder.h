#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "DxtFormat.h"

namespace velvane::dxt {

// The pixels of one block-compressed image, rows top to bottom, 4 bytes a pixel (R G B A),
// no padding. `blocks` holds `size` bytes; an image whose blocks do not fit in them, or a
// side that is not 1 to kMaxDecodedSide, gives an empty result rather than reading past
// the end: the blocks come from files the tool did not write.
inline constexpr int kMaxDecodedSide = 4096;
std::vector<std::uint8_t> DecodeImage(const std::uint8_t* blocks, std::size_t size, int width,
                                      int height, Format format);

}  // namespace velvane::dxt
