#pragma once

#include <cstdint>

namespace velvane::dxt {

// How hard the colour search works. Thorough adds a search over every split of the
// pixels along their principal axis, scored after quantisation; Quick only polishes
// libsquish's range fit, for the smaller levels that are only seen from afar.
enum class Effort { Thorough, Quick };

// Encodes the colour half of one 4 x 4 block into 8 bytes: two 5:6:5 endpoints (low byte
// first) and sixteen 2-bit indices, pixel 0 in the lowest bits.
//   rgba: 16 pixels row by row, 4 bytes each (R, G, B, A).
//   mask: bit i set when pixel i lies inside the picture; the others are ignored, which is
//         how the edge blocks of a picture whose sides are not multiples of 4 are made.
//   dxt1: a DXT1 block, where pixels with alpha below 128 become the transparent entry of
//         the 3-colour mode. Otherwise (DXT3, DXT5) the block is always read in 4-colour
//         mode and alpha plays no part.
// The error minimised is the plain sum of squared R, G and B differences, as the block
// reads back through the usual integer decoder: endpoints widened by bit replication and
// the two inner colours (2a + b) / 3 and (a + 2b) / 3 rounded down.
void EncodeColourBlock(const std::uint8_t* rgba, int mask, bool dxt1, Effort effort,
                       std::uint8_t* out);

}  // namespace velvane::dxt
