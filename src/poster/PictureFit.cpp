/*
 * Builds the question asked before a picture is fitted to the poster: the picture's size against
 * kPosterWidth x kPosterHeight, a warning when it is smaller on both sides, and the yes/no
 * question, each on its own line.
 */
#include "poster/PictureFit.h"

#include <QCoreApplication>

#include "poster/BitmapSelection.h"

namespace velvane {

// True only when both sides are strictly smaller. A picture that matches or exceeds the poster on
// even one side gives false and gets no warning.
bool IsSmallerThanPoster(const QSize& size) {
  return size.width() < kPosterWidth && size.height() < kPosterHeight;
}

QString fittext::Question(const QSize& size) {
  QString text = QCoreApplication::translate("PictureFit",
                                             "The picture is %1 x %2 pixels; a poster is %3 x %4.")
                     .arg(size.width())
                     .arg(size.height())
                     .arg(kPosterWidth)
                     .arg(kPosterHeight);
  if (IsSmallerThanPoster(size)) {
    text += QStringLiteral("\r\n") +
            QCoreApplication::translate("PictureFit",
                                        "It is smaller than the poster on both sides: it will be "
                                        "enlarged and look soft.");
  }
  text +=
      QStringLiteral("\r\n") + QCoreApplication::translate("PictureFit", "Fit it to the poster?");
  return text;
}

}  // namespace velvane
