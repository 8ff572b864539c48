#pragma once

#include <QImage>
#include <QString>

namespace velvane::picture {

// Sides above this are refused: 16384 x 16384 is already a gigabyte of pixels.
constexpr int kMaxSide = 16384;
// And pictures of more pixels than this: a few header bytes can claim any size, and
// 4096 x 4096 is already 256 times the poster.
constexpr qint64 kMaxPixels = qint64{4096} * 4096;

struct Picture {
  QImage image;   // Format_RGBA8888, alpha 255 where the file has none
  QString error;  // why the file was refused, in a few words; empty when it was read
  bool ok() const { return error.isEmpty(); }
};

// Reads a picture with Qt's image readers, deciding the kind from the content (the
// working bitmap keeps the name wfx1.bmp whatever the player chose), so the converter
// accepts what the window's size check accepts. Where those readers would return wrong
// or invented pixels, the file is checked or decoded here (see PictureChecks.h): a file
// shorter than its header says is refused rather than filled with blanks.
Picture LoadPicture(const QString& path);

// The same for the bytes of a whole file.
Picture ReadPicture(const QByteArray& bytes);

}  // namespace velvane::picture
