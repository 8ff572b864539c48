/*
 * Builds a whole DDS texture file in memory: a fixed-size header written field by field, then each
 * mip level's compressed blocks, largest first. MakeDdsFile works out the level count once and
 * passes it to the header. It compresses the full image with the thorough search and every later
 * level with the quick one, each level halved from the one before. DdsFileBytes sums the same
 * level sizes so the output buffer is reserved once.
 */
#include "DdsFile.h"

#include <cstring>

#include "BlockCompressor.h"
#include "MipChain.h"

namespace velvane::dxt {
namespace {

// Low byte first, whatever the host, so the file is the same everywhere.
void Put32(std::uint8_t* at, std::uint32_t value) {
  // Byte k takes bits 8k to 8k+7, so 0x0000007C is written as 7C 00 00 00.
  for (int k = 0; k < 4; ++k) at[k] = static_cast<std::uint8_t>(value >> (8 * k));
}

const char* FourCc(Format format) {
  switch (format) {
    case Format::Dxt1:
      return "DXT1";
    case Format::Dxt3:
      return "DXT3";
    case Format::Dxt5:
      break;
  }
  // Dxt5, and any value not matched above, falls through to "DXT5".
  return "DXT5";
}

}  // namespace

std::array<std::uint8_t, dds::kHeaderBytes> DdsHeader(int width, int height, Format format,
                                                      int mipCount) {
  std::array<std::uint8_t, dds::kHeaderBytes> header{};
  std::memcpy(header.data() + dds::kMagicAt, "DDS ", 4);
  Put32(&header[dds::kSizeAt], dds::kHeaderSize);
  Put32(&header[dds::kFlagsAt], dds::kFlagCaps | dds::kFlagHeight | dds::kFlagWidth |
                                    dds::kFlagPixelFormat | dds::kFlagMipCount |
                                    dds::kFlagLinearSize);
  Put32(&header[dds::kHeightAt], static_cast<std::uint32_t>(height));
  Put32(&header[dds::kWidthAt], static_cast<std::uint32_t>(width));
  // The linear-size field holds only the top level's byte count, not the size of the whole chain.
  Put32(&header[dds::kLinearSizeAt], static_cast<std::uint32_t>(LevelBytes(width, height, format)));
  Put32(&header[dds::kMipCountAt], static_cast<std::uint32_t>(mipCount));
  Put32(&header[dds::kPixelFormatAt], dds::kPixelFormatSize);
  Put32(&header[dds::kPixelFormatAt + 4], dds::kPixelFormatFourCc);
  std::memcpy(header.data() + dds::kFourCcAt, FourCc(format), 4);
  Put32(&header[dds::kCapsAt], dds::kCapsTexture | dds::kCapsMipmap | dds::kCapsComplex);
  return header;
}

std::size_t DdsFileBytes(int width, int height, Format format) {
  std::size_t bytes = dds::kHeaderBytes;
  // This must walk the same levels as MakeDdsFile's loop, or the reservation no longer matches the
  // file's length.
  const int levels = MipLevelCount(width, height);
  for (int level = 0; level < levels; ++level) {
    bytes += LevelBytes(MipSide(width, level), MipSide(height, level), format);
  }
  return bytes;
}

std::vector<std::uint8_t> MakeDdsFile(const std::uint8_t* rgba, int width, int height,
                                      Format format, int threads) {
  const int levels = MipLevelCount(width, height);
  std::vector<std::uint8_t> file;
  file.reserve(DdsFileBytes(width, height, format));
  const auto header = DdsHeader(width, height, format, levels);
  file.insert(file.end(), header.begin(), header.end());

  // The top level is what the game shows up close; the smaller ones are seen from
  // afar and get the quick search.
  const auto top = CompressImage(rgba, width, height, format, Effort::Thorough, threads);
  file.insert(file.end(), top.begin(), top.end());

  Rgba8Image level;
  for (int k = 1; k < levels; ++k) {
    // The first halving reads the caller's pixels and later ones read the previous level; the new
    // image is built before it replaces level.
    level = k == 1 ? HalveInLinearLight(rgba, width, height)
                   : HalveInLinearLight(level.pixels.data(), level.width, level.height);
    const auto blocks = CompressImage(level.pixels.data(), level.width, level.height, format,
                                      Effort::Quick, threads);
    file.insert(file.end(), blocks.begin(), blocks.end());
  }
  return file;
}

}  // namespace velvane::dxt
