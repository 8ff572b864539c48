/*
 * Builds picture files in memory for the converter's tests, each paired with the RGBA8888 image a
 * correct reader should get from it. BMP and GIF files are assembled byte by byte. A form function
 * sets size, palette or masks in a BmpLayout, encodes pixel rows (Rows orders and pads them), and
 * MakeBmp puts the headers in front. The expected image comes from the same index or value
 * function as the bytes, so the two cannot drift apart. PNG, JPEG and ICO are encoded by Qt from
 * SmoothPicture instead.
 */
#include "PictureFiles.h"

#include <QBuffer>
#include <QtEndian>
#include <cmath>
#include <cstdint>

namespace velvane::test {
namespace {

// Writes the low 16 bits of v little-endian, low byte first; higher bits are dropped, so Add32 can
// pass a whole word and its upper half.
void Add16(QByteArray& b, std::uint32_t v) {
  b.append(static_cast<char>(v & 0xff));
  b.append(static_cast<char>((v >> 8) & 0xff));
}
// A negative int passed in arrives as its two's-complement bit pattern, which is how a top-down
// height is stored.
void Add32(QByteArray& b, std::uint32_t v) {
  Add16(b, v & 0xffff);
  Add16(b, v >> 16);
}

QImage Blank(int w, int h) {
  QImage image(w, h, QImage::Format_RGBA8888);
  image.fill(Qt::black);
  return image;
}

// Writes one pixel straight into RGBA8888 bytes in R, G, B, A order; the image must be in that
// format and x, y in range, since nothing is checked.
void Set(QImage& image, int x, int y, int r, int g, int b, int a = 255) {
  std::uint8_t* p = image.scanLine(y) + 4 * x;
  p[0] = static_cast<std::uint8_t>(r);
  p[1] = static_cast<std::uint8_t>(g);
  p[2] = static_cast<std::uint8_t>(b);
  p[3] = static_cast<std::uint8_t>(a);
}

// compression is the header's code: 0 none, 1 RLE8, 2 RLE4, 3 bit fields, as the forms below use
// them.
struct BmpLayout {
  BmpLayout(int w, int h, int bpp, int comp, int info, bool down = false)
      : width(w), height(h), bitsPerPixel(bpp), compression(comp), infoBytes(info), topDown(down) {}
  int width, height, bitsPerPixel, compression;
  int infoBytes;  // 12 (OS/2), 40, 108 (V4) or 124 (V5)
  bool topDown;
  std::vector<QRgb> palette;
  // Red, green, blue and alpha masks; written inside a 108- or 124-byte header, or as three words
  // after a 40-byte one when masksAfterHeader is set.
  std::uint32_t masks[4] = {0, 0, 0, 0};
  bool masksAfterHeader = false;  // the 12 bytes of masks that follow a 40-byte header
};

// File header, info header, masks, palette, then `pixels` exactly as given.
QByteArray MakeBmp(const BmpLayout& s, const QByteArray& pixels) {
  QByteArray info;
  // The 12-byte OS/2 header has 16-bit width and height and no compression, palette count or
  // masks.
  if (s.infoBytes == 12) {
    Add32(info, 12);
    Add16(info, s.width);
    Add16(info, s.height);
    Add16(info, 1);
    Add16(info, s.bitsPerPixel);
  } else {
    Add32(info, s.infoBytes);
    Add32(info, s.width);
    // A negative height tells the reader that rows are stored top row first.
    Add32(info, s.topDown ? -s.height : s.height);
    Add16(info, 1);
    Add16(info, s.bitsPerPixel);
    Add32(info, s.compression);
    // Size of the pixel data; for the RLE forms this is the length of the encoded stream.
    Add32(info, pixels.size());
    // Horizontal and vertical resolution in pixels per metre; the next two fields are colours used
    // and important colours.
    Add32(info, 2835);
    Add32(info, 2835);
    Add32(info, static_cast<std::uint32_t>(s.palette.size()));
    Add32(info, 0);
    if (s.infoBytes >= 108) {
      for (std::uint32_t m : s.masks) Add32(info, m);
      Add32(info, 0x73524742);  // 'sRGB'
    }
    // Zero-fills to the declared header size: nothing for 40 bytes, which are already complete,
    // and the rest of the V4/V5 fields otherwise (108 leaves 48 bytes).
    info.append(QByteArray(s.infoBytes - info.size(), '\0'));
    if (s.masksAfterHeader) {
      for (int k = 0; k < 3; ++k) Add32(info, s.masks[k]);
    }
  }
  // Palette entries are stored blue, green, red, with a fourth zero byte except after the OS/2
  // header.
  for (QRgb c : s.palette) {
    info.append(static_cast<char>(qBlue(c)));
    info.append(static_cast<char>(qGreen(c)));
    info.append(static_cast<char>(qRed(c)));
    if (s.infoBytes != 12) info.append('\0');
  }
  QByteArray file("BM");
  // The pixel offset counts the 14-byte file header plus everything in info, masks and palette
  // included; the first field is the whole file's size.
  const std::uint32_t offset = 14 + info.size();
  Add32(file, offset + pixels.size());
  Add32(file, 0);
  Add32(file, offset);
  return file + info + pixels;
}

// Rows of `bytesPerRow` bytes made by `row(y)`, padded to 4, bottom-up unless topDown.
QByteArray Rows(int height, bool topDown, const std::function<QByteArray(int)>& row) {
  QByteArray out;
  for (int i = 0; i < height; ++i) {
    // Bottom-up storage writes row height - 1 first; each row is zero-padded to a multiple of 4
    // bytes, so 11 bytes become 12.
    QByteArray r = row(topDown ? i : height - 1 - i);
    while (r.size() % 4) r.append('\0');
    out += r;
  }
  return out;
}

// 8-bit palette of 256 colours and a picture that uses all of them.
std::vector<QRgb> Palette(int count) {
  std::vector<QRgb> colours;
  for (int i = 0; i < count; ++i) {
    // Each channel is a fixed function of i, so the same count always gives the same palette.
    colours.push_back(qRgb((i * 37 + 11) % 256, (i * 91 + 60) % 256, (255 - i * 13) % 256));
  }
  return colours;
}

// The picture that palette indexes stand for.
template <typename IndexAt>
QImage FromPalette(int w, int h, const std::vector<QRgb>& palette, IndexAt indexAt) {
  QImage image = Blank(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // indexAt must return an index below palette.size().
      const QRgb c = palette[indexAt(x, y)];
      Set(image, x, y, qRed(c), qGreen(c), qBlue(c));
    }
  }
  return image;
}

PictureForm PaletteForm(const QString& name, int bpp, int infoBytes) {
  // 11 x 7 pixels, with 1 << bpp colours: 2, 16 or 256.
  const int w = 11, h = 7, colours = 1 << bpp;
  const auto palette = Palette(colours);
  auto indexAt = [&](int x, int y) { return (x / 2 + y * 3) % colours; };
  BmpLayout bmp{w, h, bpp, 0, infoBytes};
  bmp.palette = palette;
  const QImage expected = FromPalette(w, h, palette, indexAt);
  const QByteArray pixels = Rows(h, false, [&](int y) {
    QByteArray r;
    int acc = 0, bits = 0;
    for (int x = 0; x < w; ++x) {
      // Packs indices most significant bits first: with bpp 4, pixels 0 and 1 become the high and
      // low nibble of the first byte.
      acc = (acc << bpp) | indexAt(x, y);
      bits += bpp;
      if (bits == 8) {
        r.append(static_cast<char>(acc));
        acc = bits = 0;
      }
    }
    // A partial last byte is left-aligned: for bpp 1 and 11 pixels the last 3 bits are shifted up
    // by 5, and Rows then pads the row to 4 bytes.
    if (bits) r.append(static_cast<char>(acc << (8 - bits)));
    return r;
  });
  return {name, MakeBmp(bmp, pixels), expected};
}

// Run-length forms: each row is runs of two colours plus a literal stretch, so both the
// encoded and the absolute modes of the format are read.
PictureForm RleForm(const QString& name, bool rle4) {
  const int w = 10, h = 6;
  const auto palette = Palette(16);
  // Columns 0-3 and 4-6 are each one colour per row, making the two encoded runs; columns 7-9 vary
  // and go into the absolute run.
  auto indexAt = [&](int x, int y) {
    return x < 4 ? y % 16 : (x < 7 ? (y + 5) % 16 : (x + y) % 16);
  };
  BmpLayout bmp{w, h, rle4 ? 4 : 8, rle4 ? 2 : 1, 40};
  bmp.palette = palette;
  const QImage expected = FromPalette(w, h, palette, indexAt);
  QByteArray stream;
  for (int i = 0; i < h; ++i) {
    const int y = h - 1 - i;  // bottom-up
    auto pair = [&](int a, int b) {
      // An encoded run's byte holds two alternating nibbles in RLE4 and one index in RLE8; giving
      // the same index twice makes a solid run.
      return rle4 ? static_cast<char>((a << 4) | b) : static_cast<char>(a);
    };
    // Count 4 and its colour cover x 0-3; the following count 3 covers x 4-6.
    stream.append(static_cast<char>(4)).append(pair(indexAt(0, y), indexAt(0, y)));
    stream.append(static_cast<char>(3)).append(pair(indexAt(4, y), indexAt(4, y)));
    // Absolute run of the last three pixels, padded to a 16-bit word.
    stream.append('\0').append(static_cast<char>(3));
    // Three 4-bit pixels take a byte and a half; the second byte's low nibble is zero, and two
    // bytes already make a 16-bit word.
    if (rle4) {
      stream.append(static_cast<char>((indexAt(7, y) << 4) | indexAt(8, y)));
      stream.append(static_cast<char>(indexAt(9, y) << 4));
    } else {
      // Three 8-bit indexes plus one zero byte keep the absolute run word-aligned.
      for (int x = 7; x < 10; ++x) stream.append(static_cast<char>(indexAt(x, y)));
      stream.append('\0');
    }
    stream.append('\0').append(i == h - 1 ? '\1' : '\0');  // end of row, end of picture
  }
  return {name, MakeBmp(bmp, stream), expected};
}

// Scales a channel of the given width to 0..255 with rounding, the maximum mapping to 255: for 5
// bits, 16 gives (4080 + 15) / 31 = 132 and 31 gives 255; for 8 bits v comes back unchanged.
int Widen(int v, int bits) {
  const int max = (1 << bits) - 1;
  return (v * 255 + max / 2) / max;
}

// 16-bit forms: every value of each channel appears, so 5-bit 31 must come out as 255.
PictureForm SixteenBitForm(const QString& name, bool bitFields565, int infoBytes) {
  const int w = 13, h = 5;
  // Green has 6 bits in 565 and 5 in 555; red and blue have 5 in both.
  const int gBits = bitFields565 ? 6 : 5;
  // Compression 3 declares bit fields; 0 leaves the reader with the default 555 layout.
  BmpLayout bmp{w, h, 16, bitFields565 ? 3 : 0, infoBytes};
  if (bitFields565) {
    bmp.masks[0] = 0xF800;
    bmp.masks[1] = 0x07E0;
    bmp.masks[2] = 0x001F;
    // A 40-byte header needs the masks after it; in a 124-byte header MakeBmp writes them inside.
    bmp.masksAfterHeader = infoBytes == 40;
  }
  auto valueAt = [&](int x, int y, int bits) {
    return ((x + 1) * (y + 2) * 7 + x * 3) % (1 << bits);
  };
  QImage expected = Blank(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The last column holds each channel's maximum, so widening must reach 255.
      const bool white = x == w - 1;  // the brightest value of every channel
      const int r = white ? 31 : valueAt(x, y, 5);
      const int g = white ? (1 << gBits) - 1 : valueAt(x + 3, y, gBits);
      const int b = white ? 31 : valueAt(x, y + 1, 5);
      Set(expected, x, y, Widen(r, 5), Widen(g, gBits), Widen(b, 5));
    }
  const QByteArray pixels = Rows(h, false, [&](int y) {
    QByteArray r;
    for (int x = 0; x < w; ++x) {
      const bool white = x == w - 1;
      const int rv = white ? 31 : valueAt(x, y, 5);
      const int gv = white ? (1 << gBits) - 1 : valueAt(x + 3, y, gBits);
      const int bv = white ? 31 : valueAt(x, y + 1, 5);
      // 565 puts red at bit 11 and green at bit 5; 555 puts red at bit 10 and leaves the top bit
      // zero, so white is 0xFFFF and 0x7FFF respectively.
      Add16(r, bitFields565 ? (rv << 11) | (gv << 5) | bv : (rv << 10) | (gv << 5) | bv);
    }
    return r;
  });
  return {name, MakeBmp(bmp, pixels), expected};
}

// 32-bit bit fields: 10-bit colour channels with a 2-bit alpha, or 8-bit with alpha (V5).
PictureForm ThirtyTwoBitForm(const QString& name, bool tenBit) {
  const int w = 9, h = 6;
  // The ten-bit form uses a 40-byte header with masks after it; the alpha form uses a 124-byte V5
  // header holding all four masks.
  BmpLayout bmp{w, h, 32, 3, tenBit ? 40 : 124};
  if (tenBit) {
    bmp.masks[0] = 0x3FF00000;
    bmp.masks[1] = 0x000FFC00;
    bmp.masks[2] = 0x000003FF;
    bmp.masksAfterHeader = true;
  } else {
    bmp.masks[0] = 0x00FF0000;
    bmp.masks[1] = 0x0000FF00;
    bmp.masks[2] = 0x000000FF;
    bmp.masks[3] = 0xFF000000;
  }
  const int bits = tenBit ? 10 : 8;
  auto valueAt = [&](int x, int y, int salt) {
    return x == w - 1 ? (1 << bits) - 1 : ((x * 97 + y * 61 + salt) * 13) % (1 << bits);
  };
  QImage expected = Blank(w, h);
  QByteArray pixels = Rows(h, false, [&](int y) {
    QByteArray r;
    for (int x = 0; x < w; ++x) {
      const int cr = valueAt(x, y, 1), cg = valueAt(x, y, 2), cb = valueAt(x, y, 3);
      // Alpha runs from 64 to 255 in the V5 form; the ten-bit form sets no alpha bits and expects
      // opaque pixels.
      const int ca = tenBit ? 255 : 64 + (x * 20 + y * 7) % 192;
      // The alpha is shifted as unsigned so that reaching the top bit does not overflow a signed
      // int.
      Add32(r, tenBit ? (cr << 20) | (cg << 10) | cb
                      : (static_cast<std::uint32_t>(ca) << 24) | (cr << 16) | (cg << 8) | cb);
      // Expected pixels are filled as a side effect while each row is built, once per pixel; with
      // 8 bits Widen leaves values as they are.
      Set(expected, x, y, Widen(cr, bits), Widen(cg, bits), Widen(cb, bits), ca);
    }
    return r;
  });
  return {name, MakeBmp(bmp, pixels), expected};
}

// One row of an RGBA8888 picture as a 24-bit BMP stores it: blue, green, red.
QByteArray BgrRow(const QImage& rgba, int y) {
  QByteArray row;
  // rgba must be RGBA8888; alpha is dropped.
  const std::uint8_t* p = rgba.constScanLine(y);
  for (int x = 0; x < rgba.width(); ++x) {
    row.append(static_cast<char>(p[4 * x + 2]));
    row.append(static_cast<char>(p[4 * x + 1]));
    row.append(static_cast<char>(p[4 * x]));
  }
  return row;
}

// 24-bit forms of the smooth picture: plain, top-down, OS/2 header, V4 header.
PictureForm TrueColourForm(const QString& name, bool topDown, int infoBytes) {
  const QImage expected = SmoothPicture(14, 9);
  // 14 x 9 pixels, so each 42-byte row is padded to 44.
  BmpLayout bmp{expected.width(), expected.height(), 24, 0, infoBytes, topDown};
  const QByteArray pixels =
      Rows(expected.height(), topDown, [&](int y) { return BgrRow(expected, y); });
  return {name, MakeBmp(bmp, pixels), expected};
}

// GIF89a with a 256-colour table and 9-bit LZW codes, each pixel a code of its own and a
// clear code often enough that the code width never grows.
PictureForm GifForm() {
  const int w = 10, h = 7;
  const auto palette = Palette(256);
  auto indexAt = [&](int x, int y) { return (x * 25 + y * 3) % 256; };
  QImage expected = Blank(w, h);
  QByteArray gif("GIF89a");
  Add16(gif, w);
  Add16(gif, h);
  // Packed byte: global table present, colour resolution bits, and size field 7 giving 2^(7+1) =
  // 256 entries; then background index and aspect ratio, both zero.
  gif.append(static_cast<char>(0xF7)).append('\0').append('\0');  // 256-entry global table
  for (QRgb c : palette) {
    gif.append(static_cast<char>(qRed(c))).append(static_cast<char>(qGreen(c)));
    gif.append(static_cast<char>(qBlue(c)));
  }
  gif.append(',');
  Add16(gif, 0);
  Add16(gif, 0);
  Add16(gif, w);
  Add16(gif, h);
  // Image descriptor flags zero mean no local table and no interlacing; minimum code size 8 makes
  // 256 the clear code, 257 the end code and 9 bits the first code width.
  gif.append('\0').append(static_cast<char>(8));  // no local table; LZW minimum code size
  QByteArray data;
  std::uint32_t acc = 0;
  int bits = 0;
  // Appends each 9-bit code least significant bit first, emitting whole bytes as they fill.
  auto code = [&](int c) {
    acc |= static_cast<std::uint32_t>(c) << bits;
    bits += 9;
    while (bits >= 8) {
      data.append(static_cast<char>(acc & 0xff));
      acc >>= 8;
      bits -= 8;
    }
  };
  // A decoder adds a table entry per code after the first; a clear at most every 200 codes keeps
  // the table at 258 + 199 = 457, below 512, so 9 bits stay right. The 70 pixels here never reach
  // 200, so only the opening clear is sent.
  int sinceClear = 0;
  code(256);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (sinceClear == 200) {
        code(256);
        sinceClear = 0;
      }
      code(indexAt(x, y));
      ++sinceClear;
      const QRgb c = palette[indexAt(x, y)];
      Set(expected, x, y, qRed(c), qGreen(c), qBlue(c));
    }
  code(257);
  // Flushes the last partial byte, its unused high bits zero.
  if (bits) data.append(static_cast<char>(acc & 0xff));
  // Data goes out in sub-blocks of at most 255 bytes, each preceded by its length.
  for (int at = 0; at < data.size(); at += 255) {
    const QByteArray chunk = data.mid(at, 255);
    gif.append(static_cast<char>(chunk.size())).append(chunk);
  }
  // A zero-length sub-block ends the image data; ';' is the trailer.
  gif.append('\0').append(';');
  return {QStringLiteral("gif"), gif, expected};
}

PictureForm QtWritten(const QString& name, const char* format, bool lossy, bool alpha) {
  QImage picture = SmoothPicture(15, 10);
  // Alpha falls from 255 at x 0 by 16 per column to 31 at x 14; byte 3 of each pixel is alpha in
  // RGBA8888.
  if (alpha) {
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) picture.scanLine(y)[4 * x + 3] = 255 - 16 * x;
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Quality 95 for lossy formats; -1 leaves Qt's default.
  picture.save(&buffer, format, lossy ? 95 : -1);
  QImage expected = picture;
  // A lossy file cannot give the picture back exactly, so the expected image is Qt's decoding of
  // the same bytes.
  if (lossy) expected = QImage::fromData(bytes).convertToFormat(QImage::Format_RGBA8888);
  return {name, bytes, expected};
}

}  // namespace

QImage SmoothPicture(int width, int height) {
  QImage image = Blank(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // u and v stay below 1, so red rises from 40 to below 220, green falls from 200 to above 50
      // and blue stays within 28..228, all inside a byte.
      const double u = x / double(width), v = y / double(height);
      Set(image, x, y, static_cast<int>(40 + 180 * u), static_cast<int>(200 - 150 * v),
          static_cast<int>(128 + 100 * std::sin(3 * (u + v))));
    }
  return image;
}

QByteArray Bmp24(const QImage& image) {
  // Converting first lets BgrRow read RGBA8888 bytes whatever the input format.
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
  const BmpLayout bmp{rgba.width(), rgba.height(), 24, 0, 40};
  return MakeBmp(bmp, Rows(rgba.height(), false, [&](int y) { return BgrRow(rgba, y); }));
}

std::vector<PictureForm> AllPictureForms() {
  // Each call builds every form afresh; the names are all distinct.
  return {
      PaletteForm(QStringLiteral("bmp_1bit"), 1, 40),
      PaletteForm(QStringLiteral("bmp_4bit"), 4, 40),
      PaletteForm(QStringLiteral("bmp_8bit"), 8, 40),
      PaletteForm(QStringLiteral("bmp_8bit_os2"), 8, 12),
      RleForm(QStringLiteral("bmp_rle4"), true),
      RleForm(QStringLiteral("bmp_rle8"), false),
      SixteenBitForm(QStringLiteral("bmp_16bit_555"), false, 40),
      SixteenBitForm(QStringLiteral("bmp_16bit_565_bitfields"), true, 40),
      SixteenBitForm(QStringLiteral("bmp_16bit_565_v5"), true, 124),
      TrueColourForm(QStringLiteral("bmp_24bit"), false, 40),
      TrueColourForm(QStringLiteral("bmp_24bit_top_down"), true, 40),
      TrueColourForm(QStringLiteral("bmp_24bit_os2"), false, 12),
      TrueColourForm(QStringLiteral("bmp_24bit_v4"), false, 108),
      ThirtyTwoBitForm(QStringLiteral("bmp_32bit_10bit_fields"), true),
      ThirtyTwoBitForm(QStringLiteral("bmp_32bit_alpha_v5"), false),
      GifForm(),
      QtWritten(QStringLiteral("png_alpha"), "PNG", false, true),
      QtWritten(QStringLiteral("jpeg"), "JPEG", true, false),
      QtWritten(QStringLiteral("ico"), "ICO", false, false),
  };
}

}  // namespace velvane::test
