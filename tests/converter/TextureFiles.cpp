/*
 * Reads DXT blocks back with libsquish and scores how close two pictures are.
 */
#include "TextureFiles.h"

#include <squish.h>

#include <cmath>

namespace velvane::test {

QImage DecodeBlocks(const QByteArray& file, int at, int width, int height, int squishFormat) {
  const int bytes = squish::GetStorageRequirements(width, height, squishFormat);
  // An offset or file too short for the blocks squish needs at this size gives a null image.
  if (at < 0 || file.size() < at + bytes) return {};
  QImage image(width, height, QImage::Format_RGBA8888);
  squish::DecompressImage(image.bits(), width, height, image.bytesPerLine(), file.constData() + at,
                          squishFormat);
  return image;
}

double Psnr(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGBA8888);
  const QImage y = b.convertToFormat(QImage::Format_RGBA8888);
  if (x.size() != y.size() || x.isNull()) return 0.0;
  double sum = 0;
  for (int row = 0; row < x.height(); ++row) {
    for (int i = 0; i < 4 * x.width(); ++i) {
      const double d = x.constScanLine(row)[i] - y.constScanLine(row)[i];
      sum += d * d;
    }
  }
  const double mse = sum / (4.0 * x.width() * x.height());
  // The MSE averages all four channels; identical pictures give 99 instead of an infinite value,
  // and differing sizes or a null picture give 0.
  return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

}  // namespace velvane::test
