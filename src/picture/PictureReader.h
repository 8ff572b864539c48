#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace velvane {

// The size in pixels of the picture in a file (BMP, JPEG, GIF, PNG, icon...) as the converter
// reads it; nothing when the file is not a picture that can be read. The picture is read
// whole, so a damaged one counts as no picture.
std::optional<QSize> MeasurePicture(const QString& path);

}  // namespace velvane
