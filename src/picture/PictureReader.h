#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace velvane {

// The size in pixels of the picture in a file (BMP, JPEG, GIF, PNG, icon...), read from
// its header; nothing when the file is not a picture that can be read.
std::optional<QSize> MeasurePicture(const QString& path);

}  // namespace velvane
