#pragma once

#include <QByteArray>
#include <QImage>

// Reading back what the converter wrote, with libsquish's decoder.
namespace velvane::test {

// Decodes `width` x `height` pixels of DXT blocks starting at byte `at` of `file`.
// `squishFormat` is squish::kDxt1, kDxt3 or kDxt5. A null image when the file is short.
QImage DecodeBlocks(const QByteArray& file, int at, int width, int height, int squishFormat);

// Peak signal-to-noise ratio over R, G, B and A; 99 for identical pictures.
double Psnr(const QImage& a, const QImage& b);

}  // namespace velvane::test
