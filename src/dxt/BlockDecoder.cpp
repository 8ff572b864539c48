/*
 * Decodes DXT1, DXT3 or DXT5 blocks into RGBA pixels with libsquish, once the sides and buffer
 * size are checked.
 */
#include "BlockDecoder.h"

#include <squish.h>

namespace velvane::dxt {

std::vector<std::uint8_t> DecodeImage(const std::uint8_t* blocks, std::size_t size, int width,
                                      int height, Format format) {
  if (width < 1 || height < 1 || width > kMaxDecodedSide || height > kMaxDecodedSide ||
      blocks == nullptr || size < LevelBytes(width, height, format)) {
    return {};
  }
  // Any format other than Dxt1 or Dxt3 is decoded as DXT5.
  const int flags = format == Format::Dxt1   ? squish::kDxt1
                    : format == Format::Dxt3 ? squish::kDxt3
                                             : squish::kDxt5;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
  squish::DecompressImage(rgba.data(), width, height, blocks, flags);
  return rgba;
}

}  // namespace velvane::dxt
