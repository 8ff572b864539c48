#include "picture/PictureReader.h"

#include "picture/PictureInput.h"

namespace velvane {

PictureMeasure MeasurePicture(const QString& path) {
  // The picture is decoded, as the converter and the fitting will decode it, so they all
  // agree: a header alone can mislead (Qt's reader gives a top-down BMP a negative height),
  // and a file whose header promises pixels it does not hold must be refused here, not
  // after it has replaced the last good picture. A JPEG is decoded reduced; the decoding
  // is kept for the fitting while a ChosenPictureCache lives.
  const picture::Picture picture = picture::LoadChosenPicture(path);
  if (picture.ok()) return {picture.size, {}, picture::HasTransparency(picture.image)};
  if (picture.size.isValid()) return {std::nullopt, picture.error};
  return {};
}

}  // namespace velvane
