/*
 * Runs one import for a picture chosen just for it. It takes the work folder's lock, keeps the
 * bytes of the current working bitmap, writes the chosen bitmap in its place and hands over to
 * ImportCommand::Command2_Click. Only an Imported outcome keeps the new bitmap and stores the
 * picture's source path in the settings. Any other outcome writes the kept bytes back, or deletes
 * the file when there was none before.
 */
#include "poster/PictureImport.h"

#include <QFileInfo>

#include "common/AppFiles.h"
#include "common/PosterNames.h"
#include "platform/FileOps.h"
#include "poster/ImportLock.h"
#include "poster/Prompter.h"
#include "settings/SettingsStore.h"

namespace velvane {

ImportResult ImportPicture(ImportCommand& command, const ImportCommand::Places& places,
                           const PosterValues& values, const BitmapChoice& choice,
                           SettingsStore& settings, Prompter& prompter) {
  // Each early exit both tells the player, with a Stop icon, and returns a Failed result that
  // carries only the message.
  auto fail = [&](const QString& message) {
    prompter.Inform(message, Prompter::Icon::Stop);
    return ImportResult{ImportOutcome::Failed, message, {}, {}};
  };
  // With no work folder set, the application folder is used, both for the working bitmap and for
  // the lock.
  const QString workFolder = places.workFolder.isEmpty() ? places.appFolder : places.workFolder;
  const QString working = AppFilePath(workFolder, appfile::kWorkingBitmap);
  // Another program's import converts the working bitmap: it is not replaced under it.
  ImportLock lock;
  if (!lock.Take(
          {workFolder}, command.lockMode,
          [&](const QString& message) { prompter.Inform(message, Prompter::Icon::None); },
          PostersFolder(places.downloadFolder))) {
    return fail(lock.error());
  }
  // The old bytes are read before anything is overwritten, so that they can be restored. A failed
  // read stops the import while the folder is still unchanged.
  const bool hadWorking = QFileInfo(working).isFile();
  QByteArray previous;
  if (hadWorking) {
    if (const auto read = platform::ReadWholeFile(working, &previous); !read.ok) {
      return fail(read.error);
    }
  }
  if (const auto written = platform::WriteFileAtomically(working, choice.workingBitmap);
      !written.ok) {
    return fail(written.error);
  }

  // The import runs with the chosen bitmap already in place as the working bitmap, and the lock is
  // still held.
  const ImportResult result = command.Command2_Click(places, values, choice.sourcePath);
  // Declined and failed outcomes both restore the earlier state, so the window finds the working
  // bitmap it left.
  if (result.outcome != ImportOutcome::Imported) {
    const auto restored = hadWorking ? platform::WriteFileAtomically(working, previous)
                                     : platform::RemoveFile(working);
    // A failed restore is only reported. The import's own result is still returned, so the caller
    // learns why the import ended.
    if (!restored.ok) prompter.Inform(restored.error, Prompter::Icon::Stop);
    return result;
  }
  QString error;
  // The poster is already written at this point, so a failure to store the path is reported but
  // the result stays Imported.
  if (!settings.SaveSetting(setting::kApplication, setting::kSection, setting::kSourceBitmapPath,
                            choice.sourcePath, &error)) {
    prompter.Inform(error, Prompter::Icon::Stop);
  }
  return result;
}

}  // namespace velvane
