// Picture reading as the converter and the bitmap check do it: the completeness checks,
// the BMP header reader, the own bit-field decoder and Qt's readers behind them.
#include <QCoreApplication>

#include "FuzzSupport.h"
#include "picture/PictureChecks.h"
#include "picture/PictureInput.h"

using namespace velvane;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Qt's image plugins are found through the application.
  static QCoreApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = fuzz::Bytes(data, size);
  picture::JpegIsComplete(bytes);
  picture::PngIsComplete(bytes);
  picture::GifIsComplete(bytes);
  const picture::BmpLayout layout = picture::InspectBmp(bytes, picture::kMaxSide);
  if (layout.problem.isEmpty()) {
    fuzz::Require(layout.width > 0 && layout.height > 0);
  }
  const picture::Picture read = picture::ReadPicture(bytes);
  if (read.ok()) {
    fuzz::Require(read.image.format() == QImage::Format_RGBA8888);
    fuzz::Require(qint64{read.image.width()} * read.image.height() <= picture::kMaxPixels);
  }
  return 0;
}
