#include "picture/PictureReader.h"

#include <QImageReader>

namespace velvane {

std::optional<QSize> MeasurePicture(const QString& path) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  if (!reader.canRead()) return std::nullopt;
  const QSize size = reader.size();
  if (!size.isValid()) return std::nullopt;
  return size;
}

}  // namespace velvane
