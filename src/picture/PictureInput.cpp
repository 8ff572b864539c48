#include "PictureInput.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "PictureChecks.h"
#include "QuietStderr.h"

namespace velvane::picture {
namespace {

Picture Refuse(const QString& why) { return {QImage(), why}; }

}  // namespace

Picture LoadPicture(const QString& path) {
  // Qt's readers and the libraries under them may write to stderr on the way.
  const QuietStderr quiet;
  const QFileInfo info(path);
  if (!info.exists()) return Refuse(QStringLiteral("the file does not exist"));
  if (info.isDir()) return Refuse(QStringLiteral("it is a folder, not a picture"));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Refuse(file.errorString());
  const QByteArray bytes = file.readAll();
  if (file.error() != QFile::NoError) return Refuse(file.errorString());
  file.close();
  if (bytes.isEmpty()) return Refuse(QStringLiteral("the file is empty"));

  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  if (!reader.canRead())
    return Refuse(QStringLiteral("the file is not a picture that can be read"));
  const QByteArray kind = reader.format();

  QImage image;
  if (kind == "bmp") {
    const BmpLayout layout = InspectBmp(bytes, kMaxSide);
    if (!layout.problem.isEmpty()) return Refuse(layout.problem);
    if (NeedsOwnBitFieldDecoding(layout)) {
      image = DecodeBitFields(bytes, layout);
      if (image.isNull()) return Refuse(QStringLiteral("there is not enough memory for it"));
    }
  } else if (kind == "jpeg" && !JpegIsComplete(bytes)) {
    return Refuse(QStringLiteral("the JPEG data ends early"));
  } else if (kind == "png" && !PngIsComplete(bytes)) {
    return Refuse(QStringLiteral("the PNG data ends early"));
  } else if (kind == "gif" && !GifIsComplete(bytes)) {
    return Refuse(QStringLiteral("the GIF data ends early"));
  }

  if (image.isNull()) {
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxSide || size.height() > kMaxSide)) {
      return Refuse(QStringLiteral("the picture is %1 x %2 pixels; the largest side is %3")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(kMaxSide));
    }
    // Qt's default ceiling (256 MB) would refuse pictures well inside the limit above.
    QImageReader::setAllocationLimit(2048);
    if (!reader.read(&image) || image.isNull()) {
      return Refuse(QStringLiteral("the picture cannot be read: %1").arg(reader.errorString()));
    }
    if (image.width() > kMaxSide || image.height() > kMaxSide) {
      return Refuse(QStringLiteral("the picture is %1 x %2 pixels; the largest side is %3")
                        .arg(image.width())
                        .arg(image.height())
                        .arg(kMaxSide));
    }
  }
  image = image.convertToFormat(QImage::Format_RGBA8888);
  if (image.isNull()) return Refuse(QStringLiteral("there is not enough memory for it"));
  return {image, {}};
}

}  // namespace velvane::picture
