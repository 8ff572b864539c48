// Picture reading as the converter, the bitmap check and the fitting do it: the completeness
// checks, the BMP header reader, the own bit-field decoder and Qt's readers behind them.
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
  const Result<picture::BmpLayout> layout = picture::InspectBmp(bytes, picture::kMaxSide);
  if (layout) {
    fuzz::Require(layout->width > 0 && layout->height > 0);
  }
  const picture::Picture read = picture::ReadPicture(bytes);
  if (read.ok()) {
    fuzz::Require(read.image.format() == QImage::Format_RGBA8888);
    fuzz::Require(qint64{read.image.width()} * read.image.height() <= picture::kMaxPixels);
  }
  // The player's own picture: reduced and turned upright as its header says.
  const picture::Picture chosen = picture::ReadChosenPicture(bytes);
  if (chosen.ok()) {
    // Kept in Qt's own 32-bit format where it is one the fitting reads as it is.
    fuzz::Require(picture::FourBytesAlphaLast(chosen.image.format()));
    fuzz::Require(qint64{chosen.image.width()} * chosen.image.height() <=
                  picture::kMaxDecodedPixels);
    fuzz::Require(chosen.size.width() >= chosen.image.width() &&
                  chosen.size.height() >= chosen.image.height());
  }
  return 0;
}
