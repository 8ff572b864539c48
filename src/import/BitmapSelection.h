#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "picture/PictureFit.h"
#include "picture/PictureTypes.h"

namespace velvane {

class Prompter;
class SettingsStore;

namespace bitmaptext {
QString WrongSize();
}

enum class BitmapOutcome {
  Accepted,  // 256 x 512 and opaque: the file itself becomes the working bitmap
  // Another size, fitted to the poster as the player chose; or a transparent picture laid on
  // the colour the player chose.
  Fitted,
  Declined,  // a transparent 256 x 512 picture, and the player chose no colour for it
  NoFile,
  WrongSize,  // another size, and the player did not choose to fit it
  NotAPicture,
  Failed,
};

// What a chosen picture gives, before anything changes.
struct BitmapChoice {
  BitmapOutcome outcome = BitmapOutcome::Failed;
  QByteArray workingBitmap;  // the bytes the working bitmap gets
  QString sourcePath;        // what the source bitmap path and the stored path become
};

// Looks at the picture the player chose (the working bitmap lies in `workFolder`). 256 wide by 512
// high is taken byte for byte. Any other size is refused with "Not a valid Poster size (256x512).",
// unless the player answers the fit question (asked only when there is a `fit`): the fitted picture
// then becomes the working bitmap, which stands as the source from then on (the import refreshes
// the working bitmap from the source, and must not put the unfitted picture back). A transparent
// picture of the poster's size is asked about too (for its background colour) and laid on that
// colour by `fit` the same way, since the game would draw whatever colour its transparent pixels
// hold. Changes nothing.
BitmapChoice ChooseBitmap(const QString& chosenPath, const QString& workFolder,
                          const PictureMeasurer& measure, const PictureFitter& fit,
                          Prompter& prompter);

// Takes the chosen picture as the poster's picture (ChooseBitmap). The working bitmap is
// written first, and only once it is in place do `sourceBitmapPath`, `picture` (the bytes
// the window keeps and imports) and the stored path change, so a failure leaves everything
// naming the previous picture. An empty path does nothing.
BitmapOutcome AcceptBitmap(const QString& chosenPath, const QString& workFolder,
                           const PictureMeasurer& measure, const PictureFitter& fit,
                           SettingsStore& settings, Prompter& prompter, QString& sourceBitmapPath,
                           QByteArray* picture = nullptr);

}  // namespace velvane
