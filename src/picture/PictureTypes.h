#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "base/Result.h"
#include "picture/PictureFit.h"

namespace velvane {

// The poster's picture: 256 texels wide, 512 high.
inline constexpr int kPosterWidth = 256;
inline constexpr int kPosterHeight = 512;

// A picture's size as the player sees it (upright); nothing when the file is not a picture.
struct PictureMeasure {
  PictureMeasure(std::optional<QSize> measured = std::nullopt, QString why = {},
                 bool seeThrough = false)
      : size(measured), refusal(std::move(why)), transparent(seeThrough) {}
  std::optional<QSize> size;
  QString refusal;           // a picture that is read but not taken (too large to decode), and why
  bool transparent = false;  // some pixels are not opaque
};
using PictureMeasurer = std::function<PictureMeasure(const QString& path)>;

// Fits a picture to the poster: the bytes of a 256 x 512 bitmap file, or why not.
using PictureFitter =
    std::function<Result<QByteArray>(const QString& path, const FitAnswer& answer)>;

}  // namespace velvane
