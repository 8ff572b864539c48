#include "poster/ImportCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QVector>

#include "common/AppFiles.h"
#include "common/PosterNames.h"
#include "common/PosterNumbers.h"
#include "platform/FileIdentity.h"
#include "platform/FileOps.h"
#include "poster/ConverterRunner.h"
#include "poster/Prompter.h"
#include "poster/TemplateCheck.h"

namespace velvane {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ImportCommand", text); }

// Clears the busy flag however the import ends.
class BusyGuard {
 public:
  explicit BusyGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~BusyGuard() { flag_ = false; }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  bool& flag_;
};

}  // namespace

QString importtext::ReplaceQuestion(const QString& posterName, bool switchedOff) {
  return QStringLiteral("There is a poster already imported in that slot \r\n") +
         QStringLiteral("Name : ") + posterName +
         (switchedOff ? QStringLiteral(" (switched off)") : QString()) + QStringLiteral("\r\n") +
         QStringLiteral("Do you want to replace it?");
}

ImportCommand::ImportCommand(Prompter& prompter) : prompter_(prompter) {}

QString ImportCommand::RefusedValuesReason(const PosterValues& values) {
  if (!SlotFromTypedText(values.slot)) return importtext::WrongSlot(values.slot);
  // Read as the package holds them, never cut or wrapped into other bytes.
  if (!PriceFromText(values.price)) {
    return WrongNumberReason(QStringLiteral("Price"), 0, kMaxPrice, values.price);
  }
  if (!RatingFromText(values.funRating)) {
    return WrongNumberReason(QStringLiteral("Rating Fun"), kMinRating, kMaxRating,
                             values.funRating);
  }
  if (!RatingFromText(values.roomRating)) {
    return WrongNumberReason(QStringLiteral("Rating Room"), kMinRating, kMaxRating,
                             values.roomRating);
  }
  // The name on its own (a trailing dot, a device name) and inside the whole file name (a
  // separator typed into the slot box) must both be fit for a file.
  if (!values.name.isEmpty()) {
    if (QString reason = RefusedFileNameReason(values.name); !reason.isEmpty()) return reason;
  }
  return RefusedFileNameReason(PosterFileName(values.name, *SlotFromTypedText(values.slot)));
}

QString importtext::WrongSlot(const QString& typed) {
  return QCoreApplication::translate("ImportCommand",
                                     "The slot must be a number from 1 to 10, not \"%1\".")
      .arg(typed);
}

ImportResult ImportCommand::Fail(const QString& message) {
  prompter_.Inform(message, Prompter::Icon::Stop);
  return {ImportOutcome::Failed, message, {}};
}

ImportResult ImportCommand::Command2_Click(const Places& places, const PosterValues& values,
                                           const QString& sourceBitmapPath) {
  if (busy_) {
    // The converter of the first import is still running; its working files are in use.
    return {ImportOutcome::Busy, Tr("An import is already under way."), {}};
  }
  BusyGuard guard(busy_);
  return Run(places, values, sourceBitmapPath);
}

ImportResult ImportCommand::Run(const Places& places, const PosterValues& typedValues,
                                const QString& sourceBitmapPath) {
  const QString workFolder = places.workFolder.isEmpty() ? places.appFolder : places.workFolder;
  const QString workingBitmap = AppFilePath(workFolder, appfile::kWorkingBitmap);
  if (!QFileInfo(workingBitmap).isFile()) {
    prompter_.Inform(importtext::kLoadPosterFirst, Prompter::Icon::Stop);
    return {ImportOutcome::NoWorkingBitmap, importtext::kLoadPosterFirst, {}};
  }

  if (const QString reason = RefusedValuesReason(typedValues); !reason.isEmpty()) {
    return Fail(reason);
  }
  // From here on the slot is in its two-digit form and the numbers in plain digits,
  // whatever was typed ("1,500" is 1500 to the player, nothing to the patch).
  PosterValues values = typedValues;
  values.slot = *SlotFromTypedText(typedValues.slot);
  values.price = QString::number(*PriceFromText(typedValues.price));
  values.funRating = QString::number(*RatingFromText(typedValues.funRating));
  values.roomRating = QString::number(*RatingFromText(typedValues.roomRating));
  const QString posterFileName = PosterFileName(values.name, values.slot);

  const QString downloadFolder = QDir::toNativeSeparators(places.downloadFolder);
  if (downloadFolder.isEmpty() || !QFileInfo(downloadFolder).isDir()) {
    return Fail(Tr("The game's Downloads folder %1 does not exist. Start the game once so that "
                   "it makes the folder, or choose the folder (posterctl set-downloads DIR).")
                    .arg(downloadFolder));
  }
  const QString postersFolder = PostersFolder(downloadFolder);
  if (!QFileInfo(postersFolder).isDir() && !QDir().mkdir(postersFolder)) {
    return Fail(Tr("Cannot create the posters folder %1.").arg(postersFolder));
  }

  // From here on the working files and the slot are this import's alone. What an import
  // that was killed half-way left behind goes first.
  ImportLock lock;
  if (!lock.Take({workFolder, postersFolder}, lockMode, [this](const QString& message) {
        prompter_.Inform(message, Prompter::Icon::None);
      })) {
    return Fail(lock.error());
  }
  RemoveLeftovers(workFolder, postersFolder);  // one that stays is only untidy

  // Ask about every poster in the chosen slot, but delete none until the new poster is in
  // place: a No, or any failure later on, must leave the player's posters as they were.
  // A switched-off poster is the slot's poster too: left beside the new one, switching on
  // would give the slot two posters with one identity.
  QStringList toReplace;
  for (const PosterKind kind : {PosterKind::Enabled, PosterKind::Disabled}) {
    for (const QString& fileName : ScanPosters(downloadFolder, kind)) {
      // Taken apart as the enabled name it has, or would have when switched on.
      const QString enabledName =
          kind == PosterKind::Enabled ? fileName : EnabledFileName(fileName);
      if (!CanTakeApart(enabledName) || SlotFromFileName(enabledName) != values.slot) continue;
      if (!prompter_.Confirm(importtext::ReplaceQuestion(NameFromFileName(enabledName),
                                                         kind == PosterKind::Disabled),
                             Prompter::DefaultAnswer::No)) {
        return {ImportOutcome::Declined, {}, {}};
      }
      toReplace << postersFolder + fileName;
    }
  }

  // Edits made to the chosen picture since it was chosen go into the poster. When it is
  // gone, the working bitmap (which the preview shows) is converted as it is.
  if (!sourceBitmapPath.isEmpty() && QFileInfo(sourceBitmapPath).isFile() &&
      !platform::SameFile(sourceBitmapPath, workingBitmap)) {
    const auto copied = platform::CopyFileReplacing(sourceBitmapPath, workingBitmap);
    if (!copied.ok) return Fail(copied.error);
  }
  if (onWorkingBitmapRefreshed) onWorkingBitmapRefreshed(workingBitmap);

  // An old texture left in place would go into this poster if the converter wrote none.
  const QString textureFile = AppFilePath(workFolder, appfile::kTexture);
  if (const auto removed = platform::RemoveFile(textureFile); !removed.ok) {
    return Fail(removed.error);
  }

  const ConverterRun run =
      ejecutar(AppFilePath(places.appFolder, appfile::kConverter),
               {appfile::kWorkingBitmap, QStringLiteral("dxt5"), appfile::kTexture}, workFolder);
  if (!run.started) {
    return Fail(Tr("The converter %1 could not be started: %2")
                    .arg(AppFilePath(places.appFolder, appfile::kConverter), run.errorOutput));
  }
  if (run.interrupted) return Fail(Tr("The conversion of the picture was interrupted."));
  if (run.crashed) return Fail(Tr("The converter crashed while converting the picture."));
  if (run.exitCode != 0) {
    QString message =
        Tr("The converter could not convert the picture (exit code %1).").arg(run.exitCode);
    if (!run.errorOutput.isEmpty()) message += QLatin1Char('\n') + run.errorOutput;
    return Fail(message);
  }

  QByteArray texture;
  if (const auto read = platform::ReadWholeFile(textureFile, &texture); !read.ok) {
    return Fail(Tr("The converter wrote no texture.") + QLatin1Char('\n') + read.error);
  }
  if (const QStringList problems = CheckTexture(texture); !problems.isEmpty()) {
    return Fail(Tr("The converter's texture %1 cannot be used: %2")
                    .arg(textureFile, problems.join(QLatin1Char(' '))));
  }
  TextureBytes = texture;

  const QString templateFile = AppFilePath(places.appFolder, appfile::kTemplate);
  QByteArray templateBytes;
  if (const auto read = platform::ReadWholeFile(templateFile, &templateBytes); !read.ok) {
    return Fail(Tr("The template package cannot be read.") + QLatin1Char('\n') + read.error);
  }
  if (const QStringList problems = CheckTemplate(templateBytes); !problems.isEmpty()) {
    return Fail(Tr("The template package %1 is damaged: %2")
                    .arg(templateFile, problems.join(QLatin1Char(' '))));
  }
  PackageBytes = templateBytes;

  PatchTemplate(PackageBytes, TextureBytes, values);

  const QString scratch = AppFilePath(workFolder, appfile::kScratchPackage);
  if (const auto written = platform::WriteFileAtomically(scratch, PackageBytes); !written.ok) {
    return Fail(written.error);
  }
  const QString posterPath = postersFolder + posterFileName;
  const auto written = platform::WriteFileAtomically(posterPath, PackageBytes);
  platform::RemoveFile(scratch);  // a leftover is rewritten whole by the next import
  if (!written.ok) {
    return Fail(Tr("The poster was not imported.") + QLatin1Char('\n') + written.error);
  }

  // The new poster is in place; now the ones the player agreed to replace can go. One with
  // the same name was replaced by the write itself and is the new poster now.
  QStringList notDeleted;
  for (const QString& old : toReplace) {
    if (platform::SameFile(old, posterPath)) continue;
    if (const auto removed = platform::RemoveFile(old); !removed.ok) notDeleted << removed.error;
  }
  if (!notDeleted.isEmpty()) {
    prompter_.Inform(Tr("The new poster is in place, but the poster it replaces is still "
                        "there:\n%1")
                         .arg(notDeleted.join(QLatin1Char('\n'))),
                     Prompter::Icon::Stop);
  }

  prompter_.Inform(importtext::kImported, Prompter::Icon::None);
  return {ImportOutcome::Imported, {}, posterPath};
}

}  // namespace velvane
