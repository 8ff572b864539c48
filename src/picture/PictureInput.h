#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace velvane::picture {

// What the converter reads (the working bitmap, 256 x 512 or the player's own file of that
// size): sides above this are refused, 16384 x 16384 is already a gigabyte of pixels.
constexpr int kMaxSide = 16384;
// And pictures of more pixels than this: a few header bytes can claim any size, and
// 4096 x 4096 is already 256 times the poster.
constexpr qint64 kMaxPixels = qint64{4096} * 4096;

// What a player's picture may cost in memory once decoded: 64 megapixels of four bytes.
// A JPEG is decoded at 1/2, 1/4 or 1/8 of its size where that still leaves twice the
// poster, so a camera's photo or a panorama stays far below it; other forms are decoded whole.
constexpr qint64 kMaxDecodedPixels = qint64{8192} * 8192;

// Whether `format` keeps a pixel in four bytes, one per channel, with alpha (or an opaque
// filler) in the last: RGBA8888, and on a little-endian machine RGB32 and ARGB32 (stored
// blue, green, red, alpha). Such pictures are resized as they are, channel by channel.
constexpr bool FourBytesAlphaLast(QImage::Format format) {
  return format == QImage::Format_RGBA8888 ||
         (Q_BYTE_ORDER == Q_LITTLE_ENDIAN &&
          (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32));
}

// Whether some pixel of `image` is not fully opaque.
bool HasTransparency(const QImage& image);

struct Picture {
  // Format_RGBA8888, alpha 255 where the file has none; upright. A chosen picture that Qt
  // decodes as Format_RGB32 or Format_ARGB32 (most JPEGs and PNGs) is kept in that format.
  QImage image;
  QString error;  // why the file was refused, in a few words; empty when it was read
  QSize size;     // the picture's own size, upright; larger than `image` when it was reduced
  bool ok() const { return error.isEmpty(); }
};

// Reads a picture with Qt's image readers, deciding the kind from the content (the
// working bitmap keeps the name wfx1.bmp whatever the player chose), turned upright as its
// orientation tag says (a phone's portrait photo is stored lying on its side), so the
// converter accepts what the window's size check accepts. Where those readers would return wrong
// or invented pixels, the file is checked or decoded here (see PictureChecks.h): a file
// shorter than its header says is refused rather than filled with blanks.
Picture LoadPicture(const QString& path);

// The same for the bytes of a whole file.
Picture ReadPicture(const QByteArray& bytes);

// The picture the player chooses, of any size, read for fitting to the poster: turned
// upright as its orientation tag says, and a JPEG reduced while it is decoded (the
// smallest of 1/2, 1/4, 1/8 that leaves at least twice the poster on both sides). A
// picture whose decoding would pass kMaxDecodedPixels is refused, naming its size and
// the largest accepted, before anything is decoded. Safe to call from any thread.
Picture LoadChosenPicture(const QString& path);

// While one of these lives, LoadChosenPicture keeps the last picture it read (by path, length
// and time of change), so measuring the player's choice, previewing and fitting it decode the
// file once. The picture is let go when the last one ends.
class ChosenPictureCache {
 public:
  ChosenPictureCache();
  ~ChosenPictureCache();
  ChosenPictureCache(const ChosenPictureCache&) = delete;
  ChosenPictureCache& operator=(const ChosenPictureCache&) = delete;
};

// The same for the bytes of a whole file; nothing is kept.
Picture ReadChosenPicture(const QByteArray& bytes);

}  // namespace velvane::picture
