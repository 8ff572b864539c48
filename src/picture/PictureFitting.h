#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QRgb>
#include <QString>

#include "picture/PictureFit.h"
#include "picture/PictureTypes.h"

// Fitting a picture of any size to the poster's 256 x 512 (QtGui's QImage, no display).
namespace velvane::picture {

// The poster-sized picture: Fill scales `picture` to cover 256 x 512 and keeps the part
// whose centre is nearest `cropAt` (fractions of the picture; the middle cuts the overhang
// off evenly on both sides); Whole scales it to lie inside, centred, on opaque bars of
// `barColour`. Scaling works in linear light (sRGB decoded, alpha-weighted), with a
// Mitchell filter where the picture shrinks and Catmull-Rom where it grows. Transparent parts
// are then laid on `barColour` (LayOnColour), so the poster is opaque either way. A picture
// of the poster's size comes back otherwise unchanged. Format_RGBA8888; a null image when
// memory runs out.
QImage FitToPoster(const QImage& picture, PictureFit fit, QRgb barColour,
                   QPointF cropAt = {0.5, 0.5});

// `image` (Format_RGBA8888) laid on an opaque `colour` in place, as the usual "over" blend
// of sRGB values: the game draws a poster opaque, showing whatever colour a transparent pixel
// holds (black, often), so what is seen through it is decided here instead.
void LayOnColour(QImage& image, QRgb colour);

// The part of a picture of `size` that Fill keeps, as fractions of its sides.
QRectF FillFrame(const QSizeF& size, QPointF cropAt);

// A BMP file of `image`, bottom-up: 24 bits per pixel when every pixel is opaque, otherwise
// 32 bits with an alpha mask (a version 4 header), so nothing of the picture is lost.
QByteArray EncodeBmp(const QImage& image);

}  // namespace velvane::picture

namespace velvane {

// The fitter the front ends hand to the bitmap choice: reads the picture as the converter
// does, fits it and encodes it as the working bitmap.
Result<QByteArray> FitPictureFile(const QString& path, const FitAnswer& answer);

}  // namespace velvane
