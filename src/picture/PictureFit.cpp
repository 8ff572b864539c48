/*
 * Turns the --crop-at text into the point where the Fill frame is centred, tells whether a picture
 * is smaller than the poster on both sides, and builds the translated question and answer texts
 * the front ends show. Question joins its sentences with "\r\n" and reuses the transparency
 * sentence, alone for a poster-sized picture or after the size sentences otherwise.
 */
#include "picture/PictureFit.h"

#include <QCoreApplication>
#include <QStringList>

#include "picture/PictureTypes.h"

namespace velvane {

// Both sides must be strictly smaller: a picture exactly as wide as the poster but shorter gives
// false, as it is not enlarged on both sides.
bool IsSmallerThanPoster(const QSize& size) {
  return size.width() < kPosterWidth && size.height() < kPosterHeight;
}

std::optional<QPointF> CropAtFromText(const QString& text) {
  const QString word = text.trimmed().toLower();
  if (word == QLatin1String("top")) return QPointF(0.5, 0);
  if (word == QLatin1String("bottom")) return QPointF(0.5, 1);
  if (word == QLatin1String("left")) return QPointF(0, 0.5);
  if (word == QLatin1String("right")) return QPointF(1, 0.5);
  if (word == QLatin1String("centre") || word == QLatin1String("center")) return QPointF(0.5, 0.5);
  // Not one of the words, so it must be "X,Y": " 0.25 , 1" gives (0.25, 1), while "0.5" or "1,2,3"
  // gives nothing.
  const QStringList parts = word.split(QLatin1Char(','));
  if (parts.size() != 2) return std::nullopt;
  bool okX = false, okY = false;
  const double x = parts[0].trimmed().toDouble(&okX), y = parts[1].trimmed().toDouble(&okY);
  // The negated range test also refuses NaN, since every comparison with NaN is false; "1.5,0"
  // fails it because 1.5 is above 1.
  if (!okX || !okY || !(x >= 0 && x <= 1) || !(y >= 0 && y <= 1)) return std::nullopt;
  return QPointF(x, y);
}

bool FitQuestion::posterSized() const { return pictureSize == QSize(kPosterWidth, kPosterHeight); }

QString fittext::Question(const QSize& size, bool transparent) {
  //: Said of a picture with transparent (see-through) parts.
  const QString laid = QCoreApplication::translate(
      "PictureFit",
      "The picture has transparent parts. The game shows a poster without transparency, so "
      "they are laid on the background colour.");
  // A poster-sized picture is told only about its transparent parts, with no size sentence or
  // question.
  if (size == QSize(kPosterWidth, kPosterHeight)) return laid;
  QString text = QCoreApplication::translate("PictureFit",
                                             "The picture is %1 x %2 pixels; a poster is %3 x %4.")
                     .arg(size.width())
                     .arg(size.height())
                     .arg(kPosterWidth)
                     .arg(kPosterHeight);
  // This sentence is added only when IsSmallerThanPoster holds.
  if (IsSmallerThanPoster(size)) {
    text += QStringLiteral("\r\n") +
            QCoreApplication::translate("PictureFit",
                                        "It is smaller than the poster on both sides: it will be "
                                        "enlarged and look soft.");
  }
  if (transparent) text += QStringLiteral("\r\n") + laid;
  text +=
      QStringLiteral("\r\n") + QCoreApplication::translate("PictureFit", "Fit it to the poster?");
  return text;
}

QString fittext::Fill() {
  return QCoreApplication::translate("PictureFit",
                                     "Fill the poster (the edges that overhang are cut off)");
}

QString fittext::Whole() {
  return QCoreApplication::translate("PictureFit", "Show the whole picture (with bars)");
}

QString fittext::BarColour() {
  //: The colour of the bars that fill the space left beside or above a whole picture.
  return QCoreApplication::translate("PictureFit", "Bar colour");
}

QString fittext::BackgroundColour() {
  //: The colour under the transparent parts of a picture (and of the bars beside it).
  return QCoreApplication::translate("PictureFit", "Background colour");
}

}  // namespace velvane
