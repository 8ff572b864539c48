/*
 * Runs the import through the command, and only when the poster was imported does it write the
 * chosen bitmap into the work folder and save its source path in the settings. A failure in either
 * of those two steps is reported through the prompter and does not change the import result that
 * is returned.
 */
#include "import/PictureImport.h"

#include "collection/PosterFileNames.h"
#include "common/AppFiles.h"
#include "common/Prompter.h"
#include "import/WorkingRoom.h"
#include "platform/FileOps.h"
#include "settings/SettingsStore.h"

namespace velvane {

Result<ImportEnd> ImportPicture(ImportCommand& command, const ImportCommand::Places& places,
                                const PosterValues& values, const BitmapChoice& choice,
                                SettingsStore& settings, Prompter& prompter) {
  const Result<ImportEnd> result =
      command.Import(places, values, {choice.sourcePath, choice.workingBitmap});
  // An import that failed, or that ended in any other outcome, returns at once and leaves the
  // stored picture as it was.
  if (!result || result->outcome != ImportOutcome::Imported) return result;
  // The picture imported is the window's picture at its next start.
  const QString workFolder = places.workFolder.isEmpty() ? places.appFolder : places.workFolder;
  if (const Result<void> written =
          WriteWorkingFile(workFolder, appfile::kWorkingBitmap, choice.workingBitmap);
      !written) {
    prompter.Inform(written.error(), Prompter::Icon::Stop);
    // Returning here skips saving the path, so the setting never names a picture whose bitmap was
    // not written.
    return result;
  }
  if (const Result<void> saved = settings.SaveSetting(
          setting::kApplication, setting::kSection, setting::kSourceBitmapPath, choice.sourcePath);
      !saved) {
    prompter.Inform(saved.error(), Prompter::Icon::Stop);
  }
  return result;
}

}  // namespace velvane
