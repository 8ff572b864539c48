#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "DxtFormat.h"

namespace velvane::dxt {

// The layout of a DDS file's 128-byte header: the magic "DDS " and the 124-byte
// header that follows it. Offsets are from the start of the file; every field is a
// 32-bit little-endian number.
namespace dds {
constexpr int kHeaderBytes = 128;
constexpr int kMagicAt = 0;  // "DDS "
constexpr int kSizeAt = 4;   // 124, the size of the header after the magic
constexpr int kFlagsAt = 8;
constexpr int kHeightAt = 12;
constexpr int kWidthAt = 16;
constexpr int kLinearSizeAt = 20;  // bytes of the top level
constexpr int kMipCountAt = 28;
constexpr int kPixelFormatAt = 76;  // 32 bytes: size, flags, fourCC, ...
constexpr int kFourCcAt = 84;
constexpr int kCapsAt = 108;

constexpr std::uint32_t kHeaderSize = 124;
constexpr std::uint32_t kPixelFormatSize = 32;
constexpr std::uint32_t kFlagCaps = 0x1, kFlagHeight = 0x2, kFlagWidth = 0x4,
                        kFlagPixelFormat = 0x1000, kFlagMipCount = 0x20000,
                        kFlagLinearSize = 0x80000;
constexpr std::uint32_t kPixelFormatFourCc = 0x4;
constexpr std::uint32_t kCapsComplex = 0x8, kCapsTexture = 0x1000, kCapsMipmap = 0x400000;
}  // namespace dds

// The header of a texture with `mipCount` levels whose top level is width x height.
std::array<std::uint8_t, dds::kHeaderBytes> DdsHeader(int width, int height, Format format,
                                                      int mipCount);

// The size of the whole file: header, then every level down to 1 x 1.
std::size_t DdsFileBytes(int width, int height, Format format);

// The whole texture file of a picture (rows top to bottom, 4 bytes a pixel, R G B A, no
// padding): the header, the top level, then each smaller level down to 1 x 1, each made
// from the one before by HalveInLinearLight.
std::vector<std::uint8_t> MakeDdsFile(const std::uint8_t* rgba, int width, int height,
                                      Format format, int threads = 0);

}  // namespace velvane::dxt
