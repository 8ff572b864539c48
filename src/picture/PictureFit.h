#pragma once

#include <QPointF>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace velvane {

// How a picture of another size than the poster's is made to fit it.
enum class PictureFit {
  Fill,   // scaled to cover the whole poster, the overhang cut off evenly on both sides
  Whole,  // scaled to lie inside the poster, bars of one colour in the space left
};

// The player's answer to the fit question.
struct FitAnswer {
  PictureFit fit = PictureFit::Fill;
  // 0xRRGGBB, opaque: the bars of Whole, and what a picture's transparent parts are laid on
  // in either fit (the game draws a poster opaque).
  quint32 barColour = 0xFFFFFF;
  // Fill: where the poster's frame stands on the picture, its centre as fractions 0..1 of
  // the picture's width and height. A frame that would stick out is moved in, so (0.5, 0)
  // keeps the top edge and (0, 0.5) the left edge.
  QPointF cropAt{0.5, 0.5};
};

// The --crop-at value: "X,Y" (fractions 0..1) or top, bottom, left, right, centre;
// nothing for anything else.
std::optional<QPointF> CropAtFromText(const QString& text);

// What the player is asked about: the picture and the core's words for it. A picture of the
// poster's size is asked about only when it has transparent parts, and then only for the
// colour they are laid on.
struct FitQuestion {
  QString picturePath;
  QSize pictureSize;
  bool smallerThanPoster = false;  // narrower and lower than the poster: it will be enlarged
  QString text;
  bool transparent = false;  // some pixels are not opaque
  bool posterSized() const;
};

namespace fittext {
// The question, naming the picture's size; a picture smaller than the poster on both sides
// is said to be so, as enlarging it cannot add detail, and a transparent one is said to be
// laid on a colour. A transparent picture of the poster's size is told only that.
QString Question(const QSize& pictureSize, bool transparent = false);
// The two answers and the button that picks the bars' colour.
QString Fill();
QString Whole();
QString BarColour();
// The same button for a transparent picture: its colour lies under the picture too.
QString BackgroundColour();
}  // namespace fittext

bool IsSmallerThanPoster(const QSize& pictureSize);

}  // namespace velvane
