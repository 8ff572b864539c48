#pragma once

#include <cstdint>

namespace velvane::dxt {

// The alpha half of a DXT5 block, 8 bytes: two 8-bit endpoints, then sixteen 3-bit
// indices, pixel 0 in the lowest bits. `rgba` and `mask` as for EncodeColourBlock.
// Endpoint a > b selects eight shades between them; a <= b selects six, plus 0 and 255.
// The shades are ((7 - i) * a + i * b) / 7 (or / 5), rounded down, as decoders form them.
void EncodeAlphaDxt5(const std::uint8_t* rgba, int mask, std::uint8_t* out);

// The alpha half of a DXT3 block, 8 bytes: sixteen 4-bit values, pixel 0 lowest.
void EncodeAlphaDxt3(const std::uint8_t* rgba, int mask, std::uint8_t* out);

}  // namespace velvane::dxt
