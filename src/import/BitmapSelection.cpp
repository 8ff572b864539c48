/*
 * Works out from a chosen file the bytes the working bitmap would get and the path to remember,
 * telling the player through the Prompter why any file is refused; ChooseBitmap writes nothing.
 * AcceptBitmap runs it, writes the working bitmap, and only then updates the caller's path, the
 * optional picture and the stored setting, so a failed write leaves them all on the previous
 * picture.
 */
#include "import/BitmapSelection.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "common/AppFiles.h"
#include "common/Prompter.h"
#include "import/WorkingRoom.h"
#include "platform/FileOps.h"
#include "settings/SettingsStore.h"

namespace velvane {

QString bitmaptext::WrongSize() {
  return QCoreApplication::translate("BitmapSelection", "Not a valid Poster size (256x512).");
}

BitmapChoice ChooseBitmap(const QString& chosenPath, const QString& workFolder,
                          const PictureMeasurer& measure, const PictureFitter& fit,
                          Prompter& prompter) {
  BitmapChoice choice;
  // An empty path returns NoFile without any message.
  if (chosenPath.isEmpty()) {
    choice.outcome = BitmapOutcome::NoFile;
    return choice;
  }

  // Said as it is: "not a picture" would send the player looking at the file's contents.
  if (!QFileInfo(chosenPath).isFile()) {
    prompter.Inform(QCoreApplication::translate("FileOps", "The file %1 does not exist.")
                        .arg(platform::NativePath(chosenPath)),
                    Prompter::Icon::Stop);
    choice.outcome = BitmapOutcome::NoFile;
    return choice;
  }
  const PictureMeasure measured = measure(chosenPath);
  const std::optional<QSize>& size = measured.size;
  // A measurer's refusal is checked before the size and returns the default outcome, Failed.
  if (!measured.refusal.isEmpty()) {
    prompter.Inform(
        QCoreApplication::translate("BitmapSelection", "The picture %1 is too large: %2.")
            .arg(platform::NativePath(chosenPath), measured.refusal),
        Prompter::Icon::Stop);
    return choice;
  }
  if (!size) {
    prompter.Inform(QCoreApplication::translate("BitmapSelection",
                                                "The file %1 is not a picture that can be read.")
                        .arg(platform::NativePath(chosenPath)),
                    Prompter::Icon::Stop);
    choice.outcome = BitmapOutcome::NotAPicture;
    return choice;
  }
  const bool posterSized = size->height() == kPosterHeight && size->width() == kPosterWidth;
  // A 256x512 file is taken byte for byte unless it is transparent and a fitter exists; with no
  // fitter, even a transparent one is taken as it is.
  if (posterSized && !(measured.transparent && fit)) {
    Result<QByteArray> read = platform::ReadWholeFile(chosenPath);
    if (!read) {
      prompter.Inform(read.error(), Prompter::Icon::Stop);
      return choice;
    }
    choice.workingBitmap = std::move(read).value();
    choice.outcome = BitmapOutcome::Accepted;
    // Remembered as the system writes paths (C:\Pictures\a.bmp on Windows), as the open
    // dialog there reports it.
    choice.sourcePath = platform::NativePath(chosenPath);
    return choice;
  }

  // The answer stays empty when there is no fitter or the player declines, and the next two checks
  // tell those cases apart by size.
  std::optional<FitAnswer> answer;
  if (fit) {
    answer =
        prompter.AskFit({chosenPath, *size, IsSmallerThanPoster(*size),
                         fittext::Question(*size, measured.transparent), measured.transparent});
  }
  // For example, a transparent 256x512 picture whose colour question is declined ends here as
  // Declined, while a declined 300x600 picture reaches WrongSize below.
  if (!answer && posterSized) {
    choice.outcome = BitmapOutcome::Declined;  // the size is right: nothing to tell
    return choice;
  }
  if (!answer) {
    prompter.Inform(bitmaptext::WrongSize(), Prompter::Icon::None);
    choice.outcome = BitmapOutcome::WrongSize;
    return choice;
  }
  // A failed fit returns the default outcome, Failed.
  Result<QByteArray> fitted = fit(chosenPath, *answer);
  if (!fitted) {
    prompter.Inform(fitted.error(), Prompter::Icon::Stop);
    return choice;
  }
  choice.outcome = BitmapOutcome::Fitted;
  choice.workingBitmap = std::move(fitted).value();
  // The source becomes the working bitmap's own path, so a later refresh from the source keeps the
  // fitted picture.
  choice.sourcePath = platform::NativePath(AppFilePath(workFolder, appfile::kWorkingBitmap));
  return choice;
}

BitmapOutcome AcceptBitmap(const QString& chosenPath, const QString& workFolder,
                           const PictureMeasurer& measure, const PictureFitter& fit,
                           SettingsStore& settings, Prompter& prompter, QString& sourceBitmapPath,
                           QByteArray* picture) {
  const BitmapChoice choice = ChooseBitmap(chosenPath, workFolder, measure, fit, prompter);
  // Only Accepted and Fitted go on to change anything; every other outcome comes back unchanged,
  // with nothing written.
  if (choice.outcome != BitmapOutcome::Accepted && choice.outcome != BitmapOutcome::Fitted) {
    return choice.outcome;
  }
  // An import converts the picture it was given in a room of its own, so the working
  // bitmap may change under it.
  const Result<void> written =
      WriteWorkingFile(workFolder, appfile::kWorkingBitmap, choice.workingBitmap);
  if (!written) {
    prompter.Inform(written.error(), Prompter::Icon::Stop);
    return BitmapOutcome::Failed;
  }
  sourceBitmapPath = choice.sourcePath;
  if (picture) *picture = choice.workingBitmap;
  // A failed save is reported, but the outcome is still returned, because the working bitmap and
  // path have already changed for this run.
  if (const Result<void> saved = settings.SaveSetting(
          setting::kApplication, setting::kSection, setting::kSourceBitmapPath, choice.sourcePath);
      !saved) {
    // The picture is in use for this run; only remembering it for the next run failed.
    prompter.Inform(saved.error(), Prompter::Icon::Stop);
  }
  return choice.outcome;
}

}  // namespace velvane
