#pragma once

#include <QSize>
#include <QString>
#include <optional>

#include "picture/PictureTypes.h"

namespace velvane {

// The size in pixels of the picture in a file (BMP, JPEG, GIF, PNG, icon...), upright, as the
// converter and the fitting read it; nothing when the file is not a picture that can be read,
// and the reason when it is too large to decode. The picture is decoded (see
// LoadChosenPicture), so a damaged one counts as no picture.
PictureMeasure MeasurePicture(const QString& path);

}  // namespace velvane
