#pragma once

// Where the poster's values go inside the template package. Every offset is a zero-based
// byte position in the template and in the written poster file; every byte the layout does
// not name passes through unchanged. A template made for this layout by anyone must keep
// working, so these numbers never move.

#include <cstdint>

namespace velvane::layout {

struct Field {
  int offset;
  int width;
  constexpr int end() const { return offset + width; }  // one past the last byte
};

// The texture file is a DDS file: a 4-byte signature and a 124-byte header, then the
// top-level image. 256 x 512 DXT5 is 64 x 128 blocks of 16 bytes.
inline constexpr int kDdsHeaderSize = 128;
inline constexpr int kTopLevelBytes = 131072;
inline constexpr int kMinTextureFileSize = kDdsHeaderSize + kTopLevelBytes;  // 131200

// The texture's top level inside the package's TXTR resource.
inline constexpr Field kTextureArea{13519, kTopLevelBytes};
// The object's GUID: slot number, then B6 15 EC (0xEC15B600 + slot, little-endian).
inline constexpr Field kSlotIdentity{1657, 4};
inline constexpr std::uint8_t kSlotIdentityTail[3] = {0xB6, 0x15, 0xEC};
// Catalogue title and author text, one Windows-1252 byte per character, no terminator.
inline constexpr Field kPosterNameField{919, 51};
inline constexpr Field kAuthorNameField{992, 16};
// Price, unsigned 16-bit little-endian.
inline constexpr Field kPriceField{1665, 2};
inline constexpr Field kFunRatingField{1803, 1};
inline constexpr Field kRoomRatingField{1805, 1};

// The template must reach at least to the end of the texture area.
inline constexpr int kMinTemplateSize = kTextureArea.end();  // 144591

}  // namespace velvane::layout
