#include "picture/PictureReader.h"

#include "picture/PictureInput.h"

namespace velvane {

std::optional<QSize> MeasurePicture(const QString& path) {
  // The picture is read whole, exactly as the converter will read it, so the two always
  // agree: a header alone can mislead (Qt's reader gives a top-down BMP a negative height),
  // and a file whose header promises pixels it does not hold must be refused here, not
  // after it has replaced the last good picture.
  const picture::Picture picture = picture::LoadPicture(path);
  if (!picture.ok()) return std::nullopt;
  return picture.image.size();
}

}  // namespace velvane
