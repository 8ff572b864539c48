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
#include "poster/TemplateLayout.h"

namespace velvane {
namespace {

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
  //: "slot": one of the ten poster slots (01 to 10) that the main window offers.
  const QString first = QCoreApplication::translate(
      "ImportCommand", "There is a poster already imported in that slot");
  //: %1 is the name of the poster now in the slot.
  QString name = QCoreApplication::translate("ImportCommand", "Name : %1").arg(posterName);
  if (switchedOff) {
    //: %1 is the name of the poster now in the slot, which is switched off (not loaded by the
    //: game).
    name = QCoreApplication::translate("ImportCommand", "Name : %1 (switched off)").arg(posterName);
  }
  return first + QStringLiteral(" \r\n") + name + QStringLiteral("\r\n") +
         QCoreApplication::translate("ImportCommand", "Do you want to replace it?");
}

ImportCommand::ImportCommand(Prompter& prompter) : prompter_(prompter) {}

QString ImportCommand::RefusedValuesReason(const PosterValues& values) {
  if (values.name.trimmed().isEmpty()) return importtext::NoName();
  if (!SlotFromTypedText(values.slot)) return importtext::WrongSlot(values.slot);
  // Read as the package holds them, never cut or wrapped into other bytes. The boxes are named
  // as the main window's labels name them.
  if (!PriceFromText(values.price)) {
    return WrongNumberReason(QCoreApplication::translate("Form1", "Price"), 0, kMaxPrice,
                             values.price);
  }
  if (!RatingFromText(values.funRating)) {
    return WrongNumberReason(QCoreApplication::translate("Form1", "Rating Fun"), kMinRating,
                             kMaxRating, values.funRating);
  }
  if (!RatingFromText(values.roomRating)) {
    return WrongNumberReason(QCoreApplication::translate("Form1", "Rating Room"), kMinRating,
                             kMaxRating, values.roomRating);
  }
  // The name on its own (a trailing dot, a device name) and inside the whole file name (a
  // separator typed into the slot box) must both be fit for a file.
  if (!values.name.isEmpty()) {
    if (QString reason = RefusedFileNameReason(values.name); !reason.isEmpty()) return reason;
  }
  return RefusedFileNameReason(PosterFileName(values.name, *SlotFromTypedText(values.slot)));
}

QString importtext::LoadPosterFirst() {
  return QCoreApplication::translate("ImportCommand", "Load a Poster First");
}

QString importtext::Imported() {
  return QCoreApplication::translate("ImportCommand", "Poster Imported! Enjoy");
}

QString importtext::NoName() {
  return QCoreApplication::translate(
      "ImportCommand",
      "Type the poster's name first: it is the poster's title in the game's catalogue, "
      "and the name of its file.");
}

QString importtext::UnshownCharacters(const QString& name, const QString& author) {
  // Only what goes into the fields: the rest of a long name is cut off there anyway.
  const auto unshown = [](const QString& text, int width) {
    QStringList characters;
    const QString kept = text.left(width);
    for (qsizetype i = 0; i < kept.size(); ++i) {
      // A character outside the 16-bit range comes as two halves; they go together.
      const qsizetype length = kept[i].isHighSurrogate() && i + 1 < kept.size() ? 2 : 1;
      const QString character = kept.mid(i, length);
      if (!Windows1252Byte(kept[i]) && !characters.contains(character)) characters << character;
      i += length - 1;
    }
    return characters.join(QLatin1Char(' '));
  };
  QStringList lines;
  if (const QString c = unshown(name, layout::kPosterNameField.width); !c.isEmpty()) {
    lines << QCoreApplication::translate(
                 "ImportCommand",
                 "The game's catalogue cannot show these characters of the poster's name: %1. "
                 "They are left out of its title there; the poster's file name keeps them.")
                 .arg(c);
  }
  if (const QString c = unshown(author, layout::kAuthorNameField.width); !c.isEmpty()) {
    lines << QCoreApplication::translate(
                 "ImportCommand",
                 "The game's catalogue cannot show these characters of the author's name: %1. "
                 "They are left out there.")
                 .arg(c);
  }
  return lines.join(QLatin1Char('\n'));
}

QString importtext::PictureGone(const QString& path) {
  return QCoreApplication::translate("ImportCommand",
                                     "The picture %1 is gone: it was moved, renamed or deleted "
                                     "since you chose it. Choose the picture again (Browse).")
      .arg(platform::NativePath(path));
}

QString importtext::WrongSlot(const QString& typed) {
  return QCoreApplication::translate("ImportCommand",
                                     "The slot must be a number from 1 to 10, not \"%1\".")
      .arg(typed);
}

void ImportCommand::TellAtTheEnd(const QString& message, Prompter::Icon icon) {
  toTell_.emplace_back(message, icon);
}

ImportResult ImportCommand::Fail(const QString& message) {
  TellAtTheEnd(message, Prompter::Icon::Stop);
  return {ImportOutcome::Failed, message, {}, {}};
}

ImportResult ImportCommand::Command2_Click(const Places& places, const PosterValues& values,
                                           const QString& sourceBitmapPath) {
  if (busy_) {
    // The converter of the first import is still running; its working files are in use.
    return {ImportOutcome::Busy,
            QCoreApplication::translate("ImportCommand", "An import is already under way."),
            {},
            {}};
  }
  BusyGuard guard(busy_);
  toTell_.clear();
  const ImportResult result = Run(places, values, sourceBitmapPath);  // the lock is let go
  for (const auto& [message, icon] : std::exchange(toTell_, {})) {
    prompter_.Inform(message, icon);
  }
  return result;
}

ImportResult ImportCommand::Run(const Places& places, const PosterValues& typedValues,
                                const QString& sourceBitmapPath) {
  const QString workFolder = places.workFolder.isEmpty() ? places.appFolder : places.workFolder;
  const QString workingBitmap = AppFilePath(workFolder, appfile::kWorkingBitmap);
  if (!QFileInfo(workingBitmap).isFile()) {
    TellAtTheEnd(importtext::LoadPosterFirst(), Prompter::Icon::Stop);
    return {ImportOutcome::NoWorkingBitmap, importtext::LoadPosterFirst(), {}, {}};
  }

  if (const QString reason = RefusedValuesReason(typedValues); !reason.isEmpty()) {
    return Fail(reason);
  }
  // Said before anything is asked or changed; the import goes on (the file name keeps them).
  if (const QString note = importtext::UnshownCharacters(typedValues.name, typedValues.author);
      !note.isEmpty()) {
    prompter_.Inform(note, Prompter::Icon::None);
  }
  // From here on the slot is in its two-digit form and the numbers in plain digits,
  // whatever was typed ("1,500" is 1500 to the player, nothing to the patch).
  PosterValues values = typedValues;
  values.slot = *SlotFromTypedText(typedValues.slot);
  values.price = QString::number(*PriceFromText(typedValues.price));
  values.funRating = QString::number(*RatingFromText(typedValues.funRating));
  values.roomRating = QString::number(*RatingFromText(typedValues.roomRating));
  const QString posterFileName = PosterFileName(values.name, values.slot);

  // The remembered picture is looked at before anything is asked, so a picture that has gone
  // or changed size is not found out by the converter after the player agreed to replace.
  // What is looked at is what gets converted.
  std::optional<QByteArray> freshBitmap;
  QString fittedSource;
  if (!sourceBitmapPath.isEmpty()) {
    if (!QFileInfo(sourceBitmapPath).isFile()) {
      return Fail(importtext::PictureGone(sourceBitmapPath));
    }
    if (!platform::SameFile(sourceBitmapPath, workingBitmap)) {
      if (measure) {
        const BitmapChoice choice =
            ChooseBitmap(sourceBitmapPath, workFolder, measure, fit, prompter_);
        // ChooseBitmap has told the player why not.
        if (choice.outcome != BitmapOutcome::Accepted && choice.outcome != BitmapOutcome::Fitted) {
          return {
              ImportOutcome::Failed,
              choice.outcome == BitmapOutcome::WrongSize
                  ? bitmaptext::WrongSize()
                  : QCoreApplication::translate("ImportCommand", "The picture %1 cannot be used.")
                        .arg(platform::NativePath(sourceBitmapPath)),
              {},
              {}};
        }
        freshBitmap = choice.workingBitmap;
        if (choice.outcome == BitmapOutcome::Fitted) fittedSource = choice.sourcePath;
      } else {
        QByteArray bytes;
        if (const auto read = platform::ReadWholeFile(sourceBitmapPath, &bytes); !read.ok) {
          return Fail(read.error);
        }
        freshBitmap = bytes;
      }
    }
  }

  const QString downloadFolder = QDir::toNativeSeparators(places.downloadFolder);
  if (downloadFolder.isEmpty() || !QFileInfo(downloadFolder).isDir()) {
    return Fail(QCoreApplication::translate(
                    "ImportCommand",
                    "The game's Downloads folder %1 does not exist. Start the game once so that "
                    "it makes the folder, or choose the folder (posterctl set-downloads DIR).")
                    .arg(downloadFolder));
  }
  const QString postersFolder = PostersFolder(downloadFolder);
  if (!QFileInfo(postersFolder).isDir() && !QDir().mkdir(postersFolder)) {
    return Fail(QCoreApplication::translate("ImportCommand", "Cannot create the posters folder %1.")
                    .arg(postersFolder));
  }

  // From here on the working files and the slot are this import's alone. What an import
  // that was killed half-way left behind goes first.
  ImportLock lock;
  if (!lock.Take(
          {workFolder, postersFolder}, lockMode,
          [this](const QString& message) { prompter_.Inform(message, Prompter::Icon::None); },
          postersFolder)) {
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
        return {ImportOutcome::Declined, {}, {}, {}};
      }
      toReplace << postersFolder + fileName;
    }
  }

  // Edits made to the chosen picture since it was chosen go into the poster.
  if (freshBitmap) {
    const auto written = platform::WriteFileAtomically(workingBitmap, *freshBitmap);
    if (!written.ok) return Fail(written.error);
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
    return Fail(
        QCoreApplication::translate("ImportCommand", "The converter %1 could not be started: %2")
            .arg(AppFilePath(places.appFolder, appfile::kConverter), run.errorOutput));
  }
  if (run.interrupted)
    return Fail(QCoreApplication::translate("ImportCommand",
                                            "The conversion of the picture was interrupted."));
  if (run.crashed)
    return Fail(QCoreApplication::translate("ImportCommand",
                                            "The converter crashed while converting the picture."));
  if (run.exitCode != 0) {
    QString message =
        QCoreApplication::translate("ImportCommand",
                                    "The converter could not convert the picture (exit code %1).")
            .arg(run.exitCode);
    if (!run.errorOutput.isEmpty()) message += QLatin1Char('\n') + run.errorOutput;
    return Fail(message);
  }

  QByteArray texture;
  if (const auto read = platform::ReadWholeFile(textureFile, &texture); !read.ok) {
    return Fail(QCoreApplication::translate("ImportCommand", "The converter wrote no texture.") +
                QLatin1Char('\n') + read.error);
  }
  if (const QStringList problems = CheckTexture(texture); !problems.isEmpty()) {
    return Fail(QCoreApplication::translate("ImportCommand",
                                            "The converter's texture %1 cannot be used: %2")
                    .arg(textureFile, problems.join(QLatin1Char(' '))));
  }
  TextureBytes = texture;

  const QString templateFile = AppFilePath(places.appFolder, appfile::kTemplate);
  QByteArray templateBytes;
  if (const auto read = platform::ReadWholeFile(templateFile, &templateBytes); !read.ok) {
    return Fail(
        QCoreApplication::translate("ImportCommand", "The template package cannot be read.") +
        QLatin1Char('\n') + read.error);
  }
  if (const QStringList problems = CheckTemplate(templateBytes); !problems.isEmpty()) {
    return Fail(
        QCoreApplication::translate("ImportCommand", "The template package %1 is damaged: %2")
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
    return Fail(QCoreApplication::translate("ImportCommand", "The poster was not imported.") +
                QLatin1Char('\n') + written.error);
  }

  // The new poster is in place; now the ones the player agreed to replace can go. One with
  // the same name was replaced by the write itself and is the new poster now.
  QStringList notDeleted;
  for (const QString& old : toReplace) {
    if (platform::SameFile(old, posterPath)) continue;
    if (const auto removed = platform::RemoveFile(old); !removed.ok) notDeleted << removed.error;
  }
  if (!notDeleted.isEmpty()) {
    TellAtTheEnd(QCoreApplication::translate(
                     "ImportCommand",
                     "The new poster is in place, but the poster it replaces is still there:\n%1")
                     .arg(notDeleted.join(QLatin1Char('\n'))),
                 Prompter::Icon::Stop);
  }

  TellAtTheEnd(importtext::Imported(), Prompter::Icon::None);
  return {ImportOutcome::Imported, {}, posterPath, fittedSource};
}

}  // namespace velvane
