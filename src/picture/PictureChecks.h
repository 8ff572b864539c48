#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

#include "base/Result.h"

// Where Qt's image readers fall short of giving every picture's right pixels, the
// converter checks or decodes the file itself. Each function works on the whole file.
namespace velvane::picture {

// What a BMP file's headers say, once they have been checked against the file.
struct BmpLayout {
  int width = 0;
  int height = 0;  // always positive; topDown says which way the rows run
  bool topDown = false;
  int bitsPerPixel = 0;
  int compression = 0;
  std::uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
  qint64 pixelsAt = 0;
  qint64 rowBytes = 0;
};

namespace bmp {
// Compression codes of the info header.
constexpr int kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;
constexpr int kFileHeaderBytes = 14;
constexpr int kOs2HeaderBytes = 12;  // BITMAPCOREHEADER: 16-bit sides, 3-byte palette
}  // namespace bmp

// Reads the headers and checks that the file is as long as they say: palette, pixel rows,
// and for RLE the whole run-length stream up to its end. Sides above `maxSide` are refused
// here, before anything is decoded. Fails, saying why, when the file does not hold everything
// its headers promise.
Result<BmpLayout> InspectBmp(const QByteArray& file, int maxSide);

// True for the forms whose channels Qt widens wrongly: 16-bit pixels and bit-field
// masks of other than 8 bits (Qt gives 5-bit white as 248 and drops wider channels).
bool NeedsOwnBitFieldDecoding(const BmpLayout& layout);

// Decodes an uncompressed 16- or 32-bit BMP through its masks, widening every channel
// to the full 0..255 (v * 255 / max, rounded). Format_RGBA8888; opaque without an
// alpha mask.
QImage DecodeBitFields(const QByteArray& file, const BmpLayout& layout);

// A JPEG whose data ends before its end marker: libjpeg warns, and Qt fills the missing
// rows with grey and reports success. Data cut short and then closed with an end marker
// passes this check; libjpeg's warning while decoding catches it (see PictureInput.cpp).
bool JpegIsComplete(const QByteArray& file);

// A PNG whose chunks end before the closing IEND chunk. Qt refuses these as well, but
// libpng says so on stderr first, in a line of its own.
bool PngIsComplete(const QByteArray& file);

// A GIF whose first image's data ends early, whether its sub-blocks stop before their end
// mark or its LZW codes stop before every pixel is drawn: Qt fills the rest with black.
bool GifIsComplete(const QByteArray& file);

}  // namespace velvane::picture
