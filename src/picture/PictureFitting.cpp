#include "picture/PictureFitting.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>

#include "picture/PictureInput.h"

// stb_image_resize keeps its code in the header; it is compiled here, for this file alone.
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#include <stb_image_resize.h>

namespace velvane::picture {
namespace {

// Mitchell-Netravali blurs a little and never rings where the picture shrinks; Catmull-Rom
// interpolates (a pixel at a whole position comes through unchanged) where it grows.
stbir_filter FilterFor(double scale) {
  return scale >= 1.0 ? STBIR_FILTER_CATMULLROM : STBIR_FILTER_MITCHELL;
}

// Resamples the part (s0, t0)-(s1, t1) of `rgba` (fractions of its sides) to `size`, in
// the picture's own format (four bytes a pixel, alpha last: see FourBytesAlphaLast).
QImage Resample(const QImage& rgba, double s0, double t0, double s1, double t1, QSize size) {
  QImage out(size, rgba.format());
  if (out.isNull()) return out;
  const double scaleX = size.width() / ((s1 - s0) * rgba.width());
  const double scaleY = size.height() / ((t1 - t0) * rgba.height());
  // stb_image_resize turns every pixel of each row it reads into linear light, so it is
  // given only the columns and rows the filter reaches: the part, and around it the filter's
  // reach (two pixels of the side it is sampled for, so 2 / scale of the picture's) and one
  // more. A landscape photo filling the portrait poster has a third of its width read.
  auto span = [](double from, double to, int side, double scale, int& first, int& count) {
    const int reach = static_cast<int>(std::ceil(2.0 / std::min(scale, 1.0))) + 1;
    first = std::max(0, static_cast<int>(std::floor(from * side)) - reach);
    const int last = std::min(side, static_cast<int>(std::ceil(to * side)) + reach);
    count = last - first;
  };
  int x0 = 0, columns = 0, y0 = 0, rows = 0;
  span(s0, s1, rgba.width(), scaleX, x0, columns);
  span(t0, t1, rgba.height(), scaleY, y0, rows);
  auto within = [](double at, int side, int first, int count) {
    return static_cast<float>((at * side - first) / count);
  };
  const int done = stbir_resize_region(
      rgba.constScanLine(y0) + std::ptrdiff_t{x0} * 4, columns, rows,
      static_cast<int>(rgba.bytesPerLine()), out.bits(), out.width(), out.height(),
      static_cast<int>(out.bytesPerLine()), STBIR_TYPE_UINT8, 4, 3, 0, STBIR_EDGE_CLAMP,
      STBIR_EDGE_CLAMP, FilterFor(scaleX), FilterFor(scaleY), STBIR_COLORSPACE_SRGB, nullptr,
      within(s0, rgba.width(), x0, columns), within(t0, rgba.height(), y0, rows),
      within(s1, rgba.width(), x0, columns), within(t1, rgba.height(), y0, rows));
  return done ? out.convertToFormat(QImage::Format_RGBA8888) : QImage();
}

void PutU16(QByteArray& bytes, int at, quint16 value) {
  qToLittleEndian<quint16>(value, bytes.data() + at);
}
void PutU32(QByteArray& bytes, int at, quint32 value) {
  qToLittleEndian<quint32>(value, bytes.data() + at);
}

}  // namespace

QRectF FillFrame(const QSizeF& size, QPointF cropAt) {
  const double scale = std::max(kPosterWidth / size.width(), kPosterHeight / size.height());
  const double partW = std::min(1.0, kPosterWidth / scale / size.width());
  const double partH = std::min(1.0, kPosterHeight / scale / size.height());
  const double s0 = std::clamp(cropAt.x() - partW / 2, 0.0, 1.0 - partW);
  const double t0 = std::clamp(cropAt.y() - partH / 2, 0.0, 1.0 - partH);
  return {s0, t0, partW, partH};
}

QImage FitToPoster(const QImage& picture, PictureFit fit, QRgb barColour, QPointF cropAt) {
  // A large photo is resized in the format it was decoded in rather than copied first.
  const QImage rgba = FourBytesAlphaLast(picture.format())
                          ? picture
                          : picture.convertToFormat(QImage::Format_RGBA8888);
  if (rgba.isNull()) return rgba;
  const QSize poster(kPosterWidth, kPosterHeight);
  auto opaque = [barColour](QImage image) {
    if (!image.isNull()) LayOnColour(image, barColour);
    return image;
  };
  if (rgba.size() == poster) return opaque(rgba.convertToFormat(QImage::Format_RGBA8888));
  const double w = rgba.width(), h = rgba.height();

  if (fit == PictureFit::Fill) {
    // The part of the picture that has the poster's shape, where the player framed it.
    const QRectF part = FillFrame(QSizeF(w, h), cropAt);
    return opaque(Resample(rgba, part.left(), part.top(), part.right(), part.bottom(), poster));
  }

  const double scale = std::min(poster.width() / w, poster.height() / h);
  const QSize inside(std::clamp(static_cast<int>(std::lround(w * scale)), 1, poster.width()),
                     std::clamp(static_cast<int>(std::lround(h * scale)), 1, poster.height()));
  const QImage scaled = Resample(rgba, 0, 0, 1, 1, inside);
  QImage out(poster, QImage::Format_RGBA8888);
  if (scaled.isNull() || out.isNull()) return QImage();
  out.fill(QColor::fromRgb(qRed(barColour), qGreen(barColour), qBlue(barColour)));
  const int left = (poster.width() - inside.width()) / 2;
  const int top = (poster.height() - inside.height()) / 2;
  for (int y = 0; y < inside.height(); ++y) {
    std::copy_n(scaled.constScanLine(y), inside.width() * 4, out.scanLine(top + y) + left * 4);
  }
  return opaque(out);
}

void LayOnColour(QImage& image, QRgb colour) {
  Q_ASSERT(image.format() == QImage::Format_RGBA8888);
  const int under[3] = {qRed(colour), qGreen(colour), qBlue(colour)};
  for (int y = 0; y < image.height(); ++y) {
    uchar* pixel = image.scanLine(y);
    for (int x = 0; x < image.width(); ++x, pixel += 4) {
      const int alpha = pixel[3];
      if (alpha == 255) continue;
      for (int c = 0; c < 3; ++c) {
        pixel[c] = static_cast<uchar>((pixel[c] * alpha + under[c] * (255 - alpha) + 127) / 255);
      }
      pixel[3] = 255;
    }
  }
}

QByteArray EncodeBmp(const QImage& image) {
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
  const bool alpha = rgba.hasAlphaChannel() && [&] {
    for (int y = 0; y < rgba.height(); ++y) {
      const uchar* row = rgba.constScanLine(y);
      for (int x = 0; x < rgba.width(); ++x) {
        if (row[4 * x + 3] != 255) return true;
      }
    }
    return false;
  }();
  constexpr int kFileHeader = 14, kInfoHeader = 40, kV4Header = 108;
  const int header = kFileHeader + (alpha ? kV4Header : kInfoHeader);
  const int bytesPerPixel = alpha ? 4 : 3;
  const int rowBytes = (rgba.width() * bytesPerPixel + 3) / 4 * 4;
  QByteArray bytes(header + rowBytes * rgba.height(), '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutU32(bytes, 2, static_cast<quint32>(bytes.size()));
  PutU32(bytes, 10, header);
  PutU32(bytes, 14, alpha ? kV4Header : kInfoHeader);
  PutU32(bytes, 18, rgba.width());
  PutU32(bytes, 22, rgba.height());  // positive: the rows run bottom-up
  PutU16(bytes, 26, 1);
  PutU16(bytes, 28, bytesPerPixel * 8);
  PutU32(bytes, 30, alpha ? 3 : 0);  // BI_BITFIELDS : BI_RGB
  PutU32(bytes, 34, rowBytes * rgba.height());
  PutU32(bytes, 38, 2835);  // 72 dots per inch
  PutU32(bytes, 42, 2835);
  if (alpha) {
    PutU32(bytes, 54, 0x00FF0000);  // red, green, blue and alpha masks
    PutU32(bytes, 58, 0x0000FF00);
    PutU32(bytes, 62, 0x000000FF);
    PutU32(bytes, 66, 0xFF000000);
    PutU32(bytes, 70, 0x73524742);  // 'sRGB'
  }
  for (int y = 0; y < rgba.height(); ++y) {
    const uchar* in = rgba.constScanLine(rgba.height() - 1 - y);
    char* out = bytes.data() + header + y * rowBytes;
    for (int x = 0; x < rgba.width(); ++x, in += 4, out += bytesPerPixel) {
      out[0] = static_cast<char>(in[2]);
      out[1] = static_cast<char>(in[1]);
      out[2] = static_cast<char>(in[0]);
      if (alpha) out[3] = static_cast<char>(in[3]);
    }
  }
  return bytes;
}

}  // namespace velvane::picture

namespace velvane {

Result<QByteArray> FitPictureFile(const QString& path, const FitAnswer& answer) {
  // The picture as the size check read it: reduced where it could be, and kept while the
  // choice is made, so it is not decoded again here.
  const picture::Picture picture = picture::LoadChosenPicture(path);
  if (!picture.ok()) {
    return Failure{QCoreApplication::translate("PictureFit", "The picture %1 cannot be read: %2")
                       .arg(QDir::toNativeSeparators(path), picture.error)};
  }
  const QImage fitted =
      picture::FitToPoster(picture.image, answer.fit, answer.barColour, answer.cropAt);
  if (fitted.isNull()) {
    return Failure{QCoreApplication::translate("PictureFit",
                                               "There is not enough memory to fit the picture %1.")
                       .arg(QDir::toNativeSeparators(path))};
  }
  return picture::EncodeBmp(fitted);
}

}  // namespace velvane
