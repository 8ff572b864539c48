#include "picture/PictureReader.h"

#include <QImageReader>

#include "picture/PictureInput.h"
#include "poster/BitmapSelection.h"

namespace velvane {

std::optional<QSize> MeasurePicture(const QString& path) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  if (!reader.canRead()) return std::nullopt;
  const QSize size = reader.size();
  if (!size.isValid()) return std::nullopt;
  // A picture of the poster's size becomes the working bitmap, so it is read whole, as the
  // converter will read it: a file whose header promises pixels it does not hold must be
  // refused here, not after it has replaced the last good picture. Other sizes are refused
  // anyway, and need not be decoded.
  if (size == QSize(kPosterWidth, kPosterHeight) && !picture::LoadPicture(path).ok()) {
    return std::nullopt;
  }
  return size;
}

}  // namespace velvane
