#include "PictureChecks.h"

#include <QCoreApplication>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace velvane::picture {
namespace {

std::uint32_t U16(const QByteArray& d, qint64 at) {
  return static_cast<std::uint8_t>(d[at]) | (static_cast<std::uint8_t>(d[at + 1]) << 8);
}

std::uint32_t U32(const QByteArray& d, qint64 at) { return U16(d, at) | (U16(d, at + 2) << 16); }

std::uint8_t Byte(const QByteArray& d, qint64 at) { return static_cast<std::uint8_t>(d[at]); }

QString Short() {
  return QCoreApplication::translate("PictureInput", "the file is shorter than its header says");
}

// Follows the run-length stream to its end-of-picture code, or to the last row, and
// says whether the file holds all of it. Qt stops quietly where the data stops and
// leaves the remaining pixels blank.
bool RleStreamIsComplete(const QByteArray& d, const BmpLayout& layout) {
  const qint64 size = d.size();
  qint64 at = layout.pixelsAt;
  int row = 0;
  while (row < layout.height) {
    if (at + 2 > size) return false;
    const int count = Byte(d, at), value = Byte(d, at + 1);
    at += 2;
    if (count > 0) continue;  // a run of `count` pixels of one value
    if (value == 0) {         // end of row
      ++row;
    } else if (value == 1) {  // end of picture
      return true;
    } else if (value == 2) {  // move right and down
      if (at + 2 > size) return false;
      row += Byte(d, at + 1);
      at += 2;
    } else {  // `value` literal pixels, padded to a whole 16-bit word
      const qint64 bytes = layout.compression == bmp::kRle8 ? value : (value + 1) / 2;
      at += (bytes + 1) / 2 * 2;
      if (at > size) return false;
    }
  }
  return true;
}

QString UnknownHeader() {
  return QCoreApplication::translate("PictureInput", "the BMP header is of an unknown kind");
}

// Where the info header lies and how long it is: 12 bytes in the OS/2 form, 40 or more in
// the Windows forms.
struct InfoHeader {
  qint64 at = bmp::kFileHeaderBytes;
  std::uint32_t bytes = 0;
  bool os2 = false;
};

// Finds the info header. Its problem, or an empty text.
QString FindInfoHeader(const QByteArray& d, InfoHeader& info) {
  const qint64 size = d.size();
  if (size < bmp::kFileHeaderBytes + 4 || d[0] != 'B' || d[1] != 'M') {
    return QCoreApplication::translate("PictureInput", "the BMP header is incomplete");
  }
  info.bytes = U32(d, info.at);
  if (info.bytes < bmp::kOs2HeaderBytes || info.bytes > 1024 ||
      info.at + static_cast<qint64>(info.bytes) > size) {
    return QCoreApplication::translate("PictureInput", "the BMP header is incomplete");
  }
  info.os2 = info.bytes == bmp::kOs2HeaderBytes;
  if (!info.os2 && info.bytes < 40) return UnknownHeader();
  return {};
}

// Reads the sides, the bits per pixel and the compression into `layout`. Why the picture is
// refused by them, or an empty text.
QString ReadForm(const QByteArray& d, const InfoHeader& info, int maxSide, BmpLayout& layout) {
  qint64 width = 0, height = 0;
  if (info.os2) {
    width = U16(d, info.at + 4);
    height = U16(d, info.at + 6);
    layout.bitsPerPixel = static_cast<int>(U16(d, info.at + 10));
  } else {
    width = static_cast<std::int32_t>(U32(d, info.at + 4));
    height = static_cast<std::int32_t>(U32(d, info.at + 8));
    layout.bitsPerPixel = static_cast<int>(U16(d, info.at + 14));
    layout.compression = static_cast<int>(U32(d, info.at + 16));
  }
  layout.topDown = height < 0;
  height = std::llabs(height);
  if (width <= 0 || height <= 0) {
    return QCoreApplication::translate("PictureInput", "the picture has no pixels");
  }
  if (width > maxSide || height > maxSide) {
    return QCoreApplication::translate("PictureInput",
                                       "the picture is %1 x %2 pixels; the largest side is %3")
        .arg(width)
        .arg(height)
        .arg(maxSide);
  }
  layout.width = static_cast<int>(width);
  layout.height = static_cast<int>(height);

  const int bpp = layout.bitsPerPixel;
  const int comp = layout.compression;
  const bool bitFields = comp == bmp::kBitFields || comp == bmp::kAlphaBitFields;
  const bool known = (comp == bmp::kRgb &&
                      (bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32)) ||
                     (comp == bmp::kRle8 && bpp == 8) || (comp == bmp::kRle4 && bpp == 4) ||
                     (bitFields && (bpp == 16 || bpp == 32));
  if (!known) {
    //: %1 is a number of bits per pixel, %2 the number of the BMP's compression method.
    return QCoreApplication::translate("PictureInput",
                                       "this kind of BMP (%1 bits per pixel, compression %2) "
                                       "is not supported")
        .arg(bpp)
        .arg(comp);
  }
  if ((comp == bmp::kRle8 || comp == bmp::kRle4) && layout.topDown) {
    return QCoreApplication::translate("PictureInput", "a run-length BMP cannot run top-down");
  }
  return {};
}

// Reads the channel masks into `layout` and moves `after` past those that follow the info
// header. Why they cannot be read, or an empty text.
QString ReadMasks(const QByteArray& d, const InfoHeader& info, BmpLayout& layout, qint64& after) {
  const int comp = layout.compression;
  if (comp != bmp::kBitFields && comp != bmp::kAlphaBitFields) {
    if (layout.bitsPerPixel == 16) {
      layout.masks[0] = 0x7C00;  // 5:5:5, the default of 16-bit BMP
      layout.masks[1] = 0x03E0;
      layout.masks[2] = 0x001F;
    }
    return {};
  }
  // The masks follow a 40-byte header, or lie inside the larger ones.
  if (info.bytes == 40) {
    const int maskCount = comp == bmp::kAlphaBitFields ? 4 : 3;
    if (after + 4 * maskCount > d.size()) return Short();
    for (int k = 0; k < maskCount; ++k) layout.masks[k] = U32(d, after + 4 * k);
    after += 4 * maskCount;
  } else if (info.bytes >= 52) {
    for (int k = 0; k < 3; ++k) layout.masks[k] = U32(d, info.at + 40 + 4 * k);
    if (info.bytes >= 56) layout.masks[3] = U32(d, info.at + 52);
  } else {
    return UnknownHeader();
  }
  return {};
}

// Whether the palette, from `after` on, and the pixels that the file header places lie
// within the file. Why not, or an empty text.
QString CheckLength(const QByteArray& d, const InfoHeader& info, qint64 after, BmpLayout& layout) {
  const qint64 size = d.size();
  const int bpp = layout.bitsPerPixel;
  if (bpp <= 8) {
    qint64 entries = info.os2 ? 0 : U32(d, info.at + 32);
    if (entries == 0 || entries > (qint64{1} << bpp)) entries = qint64{1} << bpp;
    if (after + entries * (info.os2 ? 3 : 4) > size) return Short();
  }
  layout.pixelsAt = U32(d, 10);
  if (layout.pixelsAt < after || layout.pixelsAt > size) return Short();
  if (layout.compression == bmp::kRle8 || layout.compression == bmp::kRle4) {
    return RleStreamIsComplete(d, layout) ? QString() : Short();
  }
  layout.rowBytes = (static_cast<qint64>(layout.width) * bpp + 31) / 32 * 4;
  if (layout.pixelsAt + layout.rowBytes * layout.height > size) return Short();
  return {};
}

}  // namespace

Result<BmpLayout> InspectBmp(const QByteArray& d, int maxSide) {
  BmpLayout layout;
  InfoHeader info;
  QString problem = FindInfoHeader(d, info);
  if (problem.isEmpty()) problem = ReadForm(d, info, maxSide, layout);
  qint64 after = info.at + info.bytes;
  if (problem.isEmpty()) problem = ReadMasks(d, info, layout, after);
  if (problem.isEmpty()) problem = CheckLength(d, info, after, layout);
  if (!problem.isEmpty()) return Failure{problem};
  return layout;
}

bool NeedsOwnBitFieldDecoding(const BmpLayout& layout) {
  if (layout.bitsPerPixel == 16) return true;
  if (layout.compression != bmp::kBitFields && layout.compression != bmp::kAlphaBitFields) {
    return false;
  }
  for (int k = 0; k < 4; ++k) {
    const std::uint32_t m = layout.masks[k];
    if (m == 0 && k == 3) continue;
    int bits = 0;
    for (std::uint32_t v = m; v; v &= v - 1) ++bits;
    if (bits != 8) return true;
  }
  return false;
}

QImage DecodeBitFields(const QByteArray& d, const BmpLayout& layout) {
  struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint64_t max = 0;
  } channels[4];
  for (int k = 0; k < 4; ++k) {
    Channel& c = channels[k];
    c.mask = layout.masks[k];
    if (!c.mask) continue;
    while (!((c.mask >> c.shift) & 1)) ++c.shift;
    c.max = c.mask >> c.shift;
  }
  auto widen = [](const Channel& c, std::uint32_t pixel) -> int {
    const std::uint64_t v = (pixel & c.mask) >> c.shift;
    return static_cast<int>((v * 255 + c.max / 2) / c.max);
  };

  QImage image(layout.width, layout.height, QImage::Format_RGBA8888);
  if (image.isNull()) return image;
  const int bytesPerPixel = layout.bitsPerPixel / 8;
  for (int y = 0; y < layout.height; ++y) {
    const int stored = layout.topDown ? y : layout.height - 1 - y;
    const qint64 rowAt = layout.pixelsAt + layout.rowBytes * stored;
    std::uint8_t* out = image.scanLine(y);
    for (int x = 0; x < layout.width; ++x) {
      const qint64 at = rowAt + static_cast<qint64>(x) * bytesPerPixel;
      const std::uint32_t pixel = bytesPerPixel == 2 ? U16(d, at) : U32(d, at);
      for (int k = 0; k < 3; ++k) out[4 * x + k] = channels[k].mask ? widen(channels[k], pixel) : 0;
      out[4 * x + 3] = channels[3].mask ? widen(channels[3], pixel) : 255;
    }
  }
  return image;
}

bool JpegIsComplete(const QByteArray& d) {
  const qint64 size = d.size();
  if (size < 4 || Byte(d, 0) != 0xFF || Byte(d, 1) != 0xD8) return false;
  qint64 at = 2;
  while (at + 1 < size) {
    if (Byte(d, at) != 0xFF) return false;
    const int marker = Byte(d, at + 1);
    if (marker == 0xFF) {  // fill byte before a marker
      ++at;
      continue;
    }
    if (marker == 0xD9) return true;  // end of image
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      at += 2;
      continue;
    }
    if (at + 4 > size) return false;
    const qint64 length = (Byte(d, at + 2) << 8) | Byte(d, at + 3);
    if (length < 2) return false;
    at += 2 + length;
    if (at > size) return false;
    if (marker != 0xDA) continue;
    // Entropy-coded data follows a start of scan. In it 0xFF is followed by 0x00
    // (a stuffed byte) or a restart marker; anything else is the next marker.
    while (at + 1 < size) {
      // Straight to the next 0xFF: a camera's photo holds megabytes of this data.
      const void* found = std::memchr(d.constData() + at, 0xFF, static_cast<size_t>(size - 1 - at));
      if (found == nullptr) {
        at = size - 1;
        break;
      }
      at = static_cast<const char*>(found) - d.constData();
      const int next = Byte(d, at + 1);
      if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
        at += 2;
        continue;
      }
      if (next != 0xFF) break;
      ++at;
    }
  }
  return false;
}

bool PngIsComplete(const QByteArray& d) {
  constexpr qint64 kSignatureBytes = 8;
  const qint64 size = d.size();
  qint64 at = kSignatureBytes;
  // Chunks: a 4-byte big-endian length, the 4-byte type, the data, a 4-byte CRC.
  while (at + 8 <= size) {
    const qint64 length = (qint64{Byte(d, at)} << 24) | (Byte(d, at + 1) << 16) |
                          (Byte(d, at + 2) << 8) | Byte(d, at + 3);
    const bool end = d.mid(at + 4, 4) == "IEND";
    at += 12 + length;
    if (at > size) return false;
    if (end) return true;
  }
  return false;
}

namespace {

// Follows the LZW codes of one GIF image, spread over its data sub-blocks, and counts the
// pixels they stand for, up to the end code or the end of the data. Only the length of
// each table entry is kept: the count is all that is needed.
qint64 CountLzwPixels(const QByteArray& data, int minimumCodeSize, qint64 wanted) {
  if (minimumCodeSize < 1 || minimumCodeSize > 11) return 0;
  constexpr int kTableSize = 4096;
  const int clear = 1 << minimumCodeSize;
  const int end = clear + 1;
  std::vector<int> length(kTableSize, 1);
  int codeSize = minimumCodeSize + 1;
  int next = end + 1;
  int previous = -1;
  qint64 pixels = 0;
  qint64 bit = 0;
  const qint64 bits = qint64{data.size()} * 8;
  while (pixels < wanted && bit + codeSize <= bits) {
    int code = 0;
    for (int k = 0; k < codeSize; ++k, ++bit) {
      code |= ((Byte(data, bit >> 3) >> (bit & 7)) & 1) << k;
    }
    if (code == clear) {
      codeSize = minimumCodeSize + 1;
      next = end + 1;
      previous = -1;
      continue;
    }
    if (code == end) break;
    if (previous < 0) {
      if (code > clear) break;  // damage: only a single colour may follow a clear
      pixels += 1;
      previous = code;
      continue;
    }
    if (code > next || (code == next && next >= kTableSize)) break;  // damage
    const int entry = code == next ? length[previous] + 1 : length[code];
    if (next < kTableSize) {
      length[next] = length[previous] + 1;
      ++next;
      if (next == (1 << codeSize) && codeSize < 12) ++codeSize;
    }
    pixels += entry;
    previous = code;
  }
  return pixels;
}

}  // namespace

bool GifIsComplete(const QByteArray& d) {
  const qint64 size = d.size();
  constexpr qint64 kScreenDescriptorEnd = 13;
  if (size < kScreenDescriptorEnd) return false;
  auto colourTable = [](int packed) { return (packed & 0x80) ? 3 * (2 << (packed & 7)) : 0; };
  qint64 at = kScreenDescriptorEnd + colourTable(Byte(d, 10));
  // Data sub-blocks: a length byte and that many bytes, until a length of 0.
  auto skipSubBlocks = [&](QByteArray* data) {
    while (at < size) {
      const int length = Byte(d, at);
      if (data && at + 1 + length <= size) data->append(d.constData() + at + 1, length);
      at += 1 + length;
      if (length == 0) return at <= size;
    }
    return false;
  };
  while (at < size) {
    const int introducer = Byte(d, at);
    if (introducer == 0x21) {  // extension: label, then sub-blocks
      at += 2;
      if (!skipSubBlocks(nullptr)) return false;
    } else if (introducer == 0x2C) {  // image descriptor: the picture Qt reads
      if (at + 11 > size) return false;
      const qint64 width = U16(d, at + 5), height = U16(d, at + 7);
      const int packed = Byte(d, at + 9);
      at += 10 + colourTable(packed);  // local colour table
      if (at >= size) return false;
      const int minimumCodeSize = Byte(d, at);
      ++at;
      QByteArray data;
      if (!skipSubBlocks(&data)) return false;
      // Well-framed sub-blocks can still hold too few codes: Qt paints the rest black.
      return CountLzwPixels(data, minimumCodeSize, width * height) >= width * height;
    } else {
      return false;  // the trailer before any image, or damage
    }
  }
  return false;
}

}  // namespace velvane::picture
