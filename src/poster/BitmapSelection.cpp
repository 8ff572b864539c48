#include "poster/BitmapSelection.h"

#include <QCoreApplication>

#include "common/AppFiles.h"
#include "platform/FileOps.h"
#include "poster/ImportLock.h"
#include "poster/Prompter.h"
#include "settings/SettingsStore.h"

namespace velvane {

BitmapOutcome AcceptBitmap(const QString& chosenPath, const QString& appFolder,
                           const PictureMeasurer& measure, SettingsStore& settings,
                           Prompter& prompter, QString& sourceBitmapPath) {
  if (chosenPath.isEmpty()) return BitmapOutcome::NoFile;

  const std::optional<QSize> size = measure(chosenPath);
  if (!size) {
    prompter.Inform(QCoreApplication::translate("BitmapSelection",
                                                "The file %1 is not a picture that can be read.")
                        .arg(platform::NativePath(chosenPath)),
                    Prompter::Icon::Stop);
    return BitmapOutcome::NotAPicture;
  }
  if (size->height() != kPosterHeight || size->width() != kPosterWidth) {
    prompter.Inform(bitmaptext::kWrongSize, Prompter::Icon::None);
    return BitmapOutcome::WrongSize;
  }

  // An import under way in another program converts the working bitmap: it is not replaced
  // under it. (posterctl holds this lock already; within one program it is taken again.)
  ImportLock lock;
  if (!lock.Take({appFolder}, ImportLock::Mode::RefuseIfBusy, {})) {
    prompter.Inform(lock.error(), Prompter::Icon::Stop);
    return BitmapOutcome::Failed;
  }
  const auto copied =
      platform::CopyFileReplacing(chosenPath, AppFilePath(appFolder, appfile::kWorkingBitmap));
  if (!copied.ok) {
    prompter.Inform(copied.error, Prompter::Icon::Stop);
    return BitmapOutcome::Failed;
  }
  sourceBitmapPath = chosenPath;
  QString error;
  if (!settings.SaveSetting(setting::kApplication, setting::kSection, setting::kSourceBitmapPath,
                            chosenPath, &error)) {
    // The picture is in use for this run; only remembering it for the next run failed.
    prompter.Inform(error, Prompter::Icon::Stop);
  }
  return BitmapOutcome::Accepted;
}

}  // namespace velvane
