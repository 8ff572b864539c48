#include "import/ImportCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QVector>
#include <optional>

#include "collection/CutShortWork.h"
#include "collection/EnableSwitch.h"
#include "collection/FileNameRules.h"
#include "collection/PosterFileNames.h"
#include "collection/PostersFolderScan.h"
#include "common/AppFiles.h"
#include "common/PosterNumbers.h"
#include "common/Prompter.h"
#include "import/ConverterRunner.h"
#include "import/WorkingRoom.h"
#include "package/TemplateCheck.h"
#include "package/TemplateLayout.h"
#include "platform/FileIdentity.h"
#include "platform/FileOps.h"
#include "platform/FolderMatch.h"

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
  // as the main window's labels name them (the same texts in the window's context).
  if (!PriceFromText(values.price)) {
    return WrongNumberReason(QCoreApplication::translate("MainWindow", "Price"), 0, kMaxPrice,
                             values.price);
  }
  if (!RatingFromText(values.funRating)) {
    return WrongNumberReason(QCoreApplication::translate("MainWindow", "Rating Fun"), kMinRating,
                             kMaxRating, values.funRating);
  }
  if (!RatingFromText(values.roomRating)) {
    return WrongNumberReason(QCoreApplication::translate("MainWindow", "Rating Room"), kMinRating,
                             kMaxRating, values.roomRating);
  }
  // The name on its own (a trailing dot, a device name) and inside the whole file name (a
  // separator typed into the slot box) must both be fit for a file.
  if (!values.name.isEmpty()) {
    if (QString reason = RefusedFileNameReason(values.name); !reason.isEmpty()) return reason;
  }
  return RefusedFileNameReason(PosterFileName(values.name, *SlotFromTypedText(values.slot)));
}

QString ImportCommand::RefusedPathReason(const Places& places, const PosterValues& values) {
  const QString gameFolder = places.gameDownloadFolder.isEmpty()
                                 ? QDir::toNativeSeparators(places.downloadFolder)
                                 : places.gameDownloadFolder;
  return PosterPathTooLongReason(gameFolder, values.name);
}

QString importtext::LoadPosterFirst() {
  return QCoreApplication::translate("ImportCommand", "Load a Poster First");
}

QString importtext::Imported() {
  return QCoreApplication::translate("ImportCommand", "Poster Imported! Enjoy");
}

QString importtext::ImportedSwitchedOff() {
  return QCoreApplication::translate(
      "ImportCommand",
      "The posters are switched off, so this one is switched off too: the game loads it when "
      "you switch the posters on.");
}

QString importtext::NoName() {
  return QCoreApplication::translate(
      "ImportCommand",
      "Type the poster's name first: it is the poster's title in the game's catalogue, "
      "and the name of its file.");
}

namespace {

// The characters of `text`, within the first `width`, that Windows-1252 lacks, each once.
QString UnshownCharacters(const QString& text, int width) {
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
}

// The values as the patch takes them, read from the typed texts once, after
// RefusedValuesReason passed them: the slot in its two-digit form and the numbers as the
// player writes them ("1,500" is 1500 in English).
PatchValues CheckedValues(const PosterValues& typed) {
  static_assert(kMaxPrice <= 0xFFFF && kMaxRating <= 0xFF, "the fields' widths");
  PatchValues values;
  values.name = typed.name;
  values.author = typed.author;
  values.slot = *SlotFromTypedText(typed.slot);
  values.price = static_cast<quint16>(*PriceFromText(typed.price));
  values.funRating = static_cast<quint8>(*RatingFromText(typed.funRating));
  values.roomRating = static_cast<quint8>(*RatingFromText(typed.roomRating));
  return values;
}

QString WithoutTrailingBlanks(QString text) {
  while (text.endsWith(QLatin1Char(' '))) text.chop(1);
  return text;
}

// Why the catalogue shows `typed` as it does: cut to the field's width, characters left out.
QStringList CatalogueReasons(const QString& typed, int width, const QString& tooLong) {
  QStringList reasons;
  if (typed.size() > width) reasons << tooLong;
  if (const QString unshown = UnshownCharacters(typed, width); !unshown.isEmpty()) {
    //: %1 lists the characters (separated by blanks) that the game's catalogue cannot show.
    reasons << QCoreApplication::translate("ImportCommand", "It cannot show these characters: %1.")
                   .arg(unshown);
  }
  return reasons;
}

}  // namespace

bool importtext::CatalogueTitleEmpty(const PosterValues& values) {
  return !values.name.trimmed().isEmpty() && CatalogueTitle(values.name).trimmed().isEmpty();
}

QString importtext::CatalogueNote(const PosterValues& values) {
  QStringList paragraphs;
  const QString title = CatalogueTitle(values.name);
  if (title != WithoutTrailingBlanks(values.name)) {
    QStringList sentences;
    if (CatalogueTitleEmpty(values)) {
      sentences << QCoreApplication::translate(
          "ImportCommand",
          "The game's catalogue cannot show the characters of the poster's name, so the poster "
          "would have no title there.");
    } else {
      //: %1 is the poster's title as the game's catalogue will show it.
      sentences << QCoreApplication::translate(
                       "ImportCommand",
                       "The game's catalogue will show the poster's title as \"%1\".")
                       .arg(title)
                << CatalogueReasons(
                       values.name, layout::kPosterNameField.width,
                       //: %1 is a number of characters.
                       QCoreApplication::translate("ImportCommand",
                                                   "Only the first %1 characters of a name fit "
                                                   "there.")
                           .arg(layout::kPosterNameField.width));
    }
    sentences << QCoreApplication::translate("ImportCommand",
                                             "The poster's file keeps the whole name.");
    paragraphs << sentences.join(QLatin1Char(' '));
  }
  const QString author = CatalogueAuthor(values.author);
  if (author != WithoutTrailingBlanks(values.author)) {
    QStringList sentences;
    if (author.trimmed().isEmpty()) {
      sentences << QCoreApplication::translate(
          "ImportCommand",
          "The game's catalogue cannot show the characters of the author's name, so it would "
          "show no author.");
    } else {
      //: %1 is the author's name as the game's catalogue will show it.
      sentences << QCoreApplication::translate(
                       "ImportCommand", "The game's catalogue will show the author as \"%1\".")
                       .arg(author)
                << CatalogueReasons(
                       values.author, layout::kAuthorNameField.width,
                       //: %1 is a number of characters.
                       QCoreApplication::translate("ImportCommand",
                                                   "Only the first %1 characters of an "
                                                   "author's name fit there.")
                           .arg(layout::kAuthorNameField.width));
    }
    paragraphs << sentences.join(QLatin1Char(' '));
  }
  return paragraphs.join(QLatin1Char('\n'));
}

QString importtext::CatalogueQuestion(const PosterValues& values) {
  const QString note = CatalogueNote(values);
  if (note.isEmpty()) return {};
  return note + QStringLiteral("\n\n") +
         QCoreApplication::translate("ImportCommand",
                                     "Import the poster with these texts? Choose No to change "
                                     "them.");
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

Failure ImportCommand::Fail(const QString& message) {
  TellAtTheEnd(message, Prompter::Icon::Stop);
  return Failure{message};
}

Result<ImportEnd> ImportCommand::Import(const Places& places, const PosterValues& values,
                                        const ChosenBitmap& picture) {
  if (busy_) {
    // The converter of the first import is still running.
    return Failure{QCoreApplication::translate("ImportCommand", "An import is already under way.")};
  }
  BusyGuard guard(busy_);
  toTell_.clear();
  Result<ImportEnd> result = Run(places, values, picture);  // the lock is let go
  for (const auto& [message, icon] : std::exchange(toTell_, {})) {
    prompter_.Inform(message, icon);
  }
  return result;
}

namespace {

// Whether the picture is to be read again from its own file: a picture taken as it is, not
// the working bitmap standing for a fitted one.
bool FromItsFile(const ChosenBitmap& picture, const QString& workingBitmap) {
  return !picture.sourcePath.isEmpty() &&
         QDir::cleanPath(QDir::fromNativeSeparators(picture.sourcePath)) !=
             QDir::cleanPath(QDir::fromNativeSeparators(workingBitmap)) &&
         !platform::SameFile(picture.sourcePath, workingBitmap);
}

// What the import says of a picture that ChooseBitmap neither took nor fitted.
QString UnusablePicture(const BitmapChoice& choice, const QString& path) {
  return choice.outcome == BitmapOutcome::WrongSize
             ? bitmaptext::WrongSize()
             : QCoreApplication::translate("ImportCommand", "The picture %1 cannot be used.")
                   .arg(platform::NativePath(path));
}

// Why the posters folder cannot take the poster: the Downloads folder is missing, or the
// posters folder cannot be made in it. An empty text when the folder is there.
QString PostersFolderProblem(const QString& downloadFolder, const QString& postersFolder) {
  if (downloadFolder.isEmpty() || !QFileInfo(downloadFolder).isDir()) {
    return QCoreApplication::translate(
               "ImportCommand",
               "The game's Downloads folder %1 does not exist. Start the game once so that "
               "it makes the folder, or choose the folder (posterctl set-downloads DIR).")
        .arg(downloadFolder);
  }
  if (!platform::CreateFolderLevel(postersFolder)) {
    return QCoreApplication::translate("ImportCommand", "Cannot create the posters folder %1.")
        .arg(postersFolder);
  }
  return {};
}

// The posters in `slot` that the player agrees to replace, or nothing at the first No. Each
// is asked about here, but none is deleted until the new poster is in place: a No, or any
// failure later on, must leave the player's posters as they were. A switched-off poster is
// the slot's poster too: left beside the new one, switching on would give the slot two
// posters with one identity.
std::optional<QStringList> PostersToReplace(const QString& downloadFolder, const QString& slot,
                                            Prompter& prompter) {
  QStringList toReplace;
  for (const PosterKind kind : {PosterKind::Enabled, PosterKind::Disabled}) {
    for (const QString& fileName : ScanPosters(downloadFolder, kind)) {
      const auto poster = ReadPosterFileName(fileName);
      if (!poster || poster->slot != slot) continue;
      if (!prompter.Confirm(importtext::ReplaceQuestion(poster->name, !poster->enabled),
                            Prompter::DefaultAnswer::No)) {
        return std::nullopt;
      }
      toReplace << fileName;
    }
  }
  return toReplace;
}

// Why the converter's run gave no texture, or an empty text when it ended well.
QString ConverterProblem(const ConverterRun& run, const QString& converter) {
  if (!run.started) {
    return QCoreApplication::translate("ImportCommand", "The converter %1 could not be started: %2")
        .arg(converter, run.errorOutput);
  }
  if (run.interrupted)
    return QCoreApplication::translate("ImportCommand",
                                       "The conversion of the picture was interrupted.");
  if (run.crashed)
    return QCoreApplication::translate("ImportCommand",
                                       "The converter crashed while converting the picture.");
  if (run.exitCode != 0) {
    QString message =
        QCoreApplication::translate("ImportCommand",
                                    "The converter could not convert the picture (exit code %1).")
            .arg(run.exitCode);
    if (!run.errorOutput.isEmpty()) message += QLatin1Char('\n') + run.errorOutput;
    return message;
  }
  return {};
}

// Runs the converter on the working bitmap in `room`: its texture, or why there is none fit
// for the poster.
Result<QByteArray> Convert(const WorkingRoom& room, const QString& converter) {
  const ConverterRun run = RunConverter(
      converter, {appfile::kWorkingBitmap, QStringLiteral("dxt5"), appfile::kTexture}, room.path());
  if (const QString problem = ConverterProblem(run, converter); !problem.isEmpty()) {
    return Failure{problem};
  }
  const QString textureFile = room.filePath(appfile::kTexture);
  Result<QByteArray> texture = platform::ReadWholeFile(textureFile);
  if (!texture) {
    return Failure{QCoreApplication::translate("ImportCommand", "The converter wrote no texture.") +
                   QLatin1Char('\n') + texture.error()};
  }
  if (const QStringList problems = CheckTexture(*texture); !problems.isEmpty()) {
    return Failure{QCoreApplication::translate("ImportCommand",
                                               "The converter's texture %1 cannot be used: %2")
                       .arg(textureFile, problems.join(QLatin1Char(' ')))};
  }
  return texture;
}

// The template beside the programs, checked, or why it cannot be patched.
Result<QByteArray> ReadTemplate(const QString& appFolder) {
  const QString templateFile = AppFilePath(appFolder, appfile::kTemplate);
  Result<QByteArray> package = platform::ReadWholeFile(templateFile);
  if (!package) {
    return Failure{
        QCoreApplication::translate("ImportCommand", "The template package cannot be read.") +
        QLatin1Char('\n') + package.error()};
  }
  if (const QStringList problems = CheckTemplate(*package); !problems.isEmpty()) {
    return Failure{
        QCoreApplication::translate("ImportCommand", "The template package %1 is damaged: %2")
            .arg(templateFile, problems.join(QLatin1Char(' ')))};
  }
  return package;
}

// What the player is told when the poster is in place.
QString ImportedMessage(bool switchedOff, const QString& catalogueNote) {
  QString done =
      switchedOff ? importtext::Imported() + QLatin1Char('\n') + importtext::ImportedSwitchedOff()
                  : importtext::Imported();
  if (!catalogueNote.isEmpty()) done += QLatin1Char('\n') + catalogueNote;
  return done;
}

}  // namespace

Result<ImportEnd> ImportCommand::Run(const Places& places, const PosterValues& typedValues,
                                     const ChosenBitmap& picture) {
  const QString workFolder = places.workFolder.isEmpty() ? places.appFolder : places.workFolder;
  const QString workingBitmap = AppFilePath(workFolder, appfile::kWorkingBitmap);
  if (picture.bitmap.isEmpty() && picture.sourcePath.isEmpty()) {
    return Fail(importtext::LoadPosterFirst());
  }

  if (const QString reason = RefusedValuesReason(typedValues); !reason.isEmpty()) {
    return Fail(reason);
  }
  if (const QString reason = RefusedPathReason(places, typedValues); !reason.isEmpty()) {
    return Fail(reason);
  }
  // Asked before anything else is asked or changed: a No leaves everything as it was.
  if (askAboutCatalogue) {
    if (const QString question = importtext::CatalogueQuestion(typedValues);
        !question.isEmpty() && !prompter_.Confirm(question, Prompter::DefaultAnswer::No)) {
      return ImportEnd{ImportOutcome::CatalogueDeclined, {}, {}};
    }
  }
  const PatchValues values = CheckedValues(typedValues);

  // A picture taken as it is from its file is looked at again before anything is asked, so a
  // picture that has gone or changed size is not found out by the converter after the player
  // agreed to replace. What is looked at is what gets converted. A fitted picture stands as
  // the working bitmap, whose file any program may have rewritten since: its bytes are used.
  QByteArray bitmap = picture.bitmap;
  QString fittedSource;
  const bool refreshed = FromItsFile(picture, workingBitmap);
  if (refreshed) {
    if (!QFileInfo(picture.sourcePath).isFile()) {
      return Fail(importtext::PictureGone(picture.sourcePath));
    }
    if (measure) {
      const BitmapChoice choice =
          ChooseBitmap(picture.sourcePath, workFolder, measure, fit, prompter_);
      if (choice.outcome == BitmapOutcome::Declined) {
        return ImportEnd{ImportOutcome::Declined, {}, {}};
      }
      // ChooseBitmap has told the player why not.
      if (choice.outcome != BitmapOutcome::Accepted && choice.outcome != BitmapOutcome::Fitted) {
        return Failure{UnusablePicture(choice, picture.sourcePath)};
      }
      bitmap = choice.workingBitmap;
      if (choice.outcome == BitmapOutcome::Fitted) fittedSource = choice.sourcePath;
    } else if (Result<QByteArray> read = platform::ReadWholeFile(picture.sourcePath); !read) {
      return Fail(read.error());
    } else {
      bitmap = std::move(read).value();
    }
  }
  if (bitmap.isEmpty()) {
    return Fail(importtext::LoadPosterFirst());
  }

  const QString downloadFolder = QDir::toNativeSeparators(places.downloadFolder);
  const QString postersFolder = PostersFolder(downloadFolder);
  if (const QString problem = PostersFolderProblem(downloadFolder, postersFolder);
      !problem.isEmpty()) {
    return Fail(problem);
  }

  // From here on the slot is this import's alone. A change that a killed program left half
  // done is mended first, so the slot is seen as it stands.
  ImportLock lock;
  if (const Result<void> taken = lock.Take(
          {postersFolder}, lockMode,
          [this](const QString& message) {
            if (onWait) {
              onWait(message);
            } else {
              prompter_.Inform(message, Prompter::Icon::None);
            }
          },
          postersFolder);
      !taken) {
    return Fail(taken.error());
  }
  if (settings) {
    if (const QString mended = FinishCutShortWork(downloadFolder, *settings); !mended.isEmpty()) {
      prompter_.Inform(mended, Prompter::Icon::None);
    }
  }
  SweepWorkingRooms(workFolder);  // one that stays is only untidy

  const std::optional<QStringList> toReplace =
      PostersToReplace(downloadFolder, values.slot, prompter_);
  if (!toReplace) return ImportEnd{ImportOutcome::Declined, {}, {}};

  Result<std::unique_ptr<WorkingRoom>> madeRoom = WorkingRoom::Make(workFolder);
  if (!madeRoom) return Fail(madeRoom.error());
  std::unique_ptr<WorkingRoom> room = std::move(madeRoom).value();
  if (const Result<void> written =
          platform::WriteNewFile(room->filePath(appfile::kWorkingBitmap), bitmap);
      !written) {
    return Fail(written.error());
  }
  if (refreshed && onPictureRefreshed) onPictureRefreshed(bitmap);
  const Result<QByteArray> texture =
      Convert(*room, AppFilePath(places.appFolder, appfile::kConverter));
  if (!texture) {
    return Fail(texture.error());
  }
  // The texture is read: the working files go before the poster is written, so that on a
  // disk they share with the posters folder their room is the poster's, and a disk that is
  // still too full is said with the space really free.
  room.reset();

  Result<QByteArray> package = ReadTemplate(places.appFolder);
  if (!package) return Fail(package.error());
  PatchTemplate(*package, *texture, values);

  // Imported as the switch stands: among posters switched off, the new one is off too.
  const bool switchedOff =
      settings && PostersSwitchedOff(ReadStoredSwitch(*settings), downloadFolder);
  QString posterFileName = PosterFileName(values.name, values.slot);
  if (switchedOff) posterFileName = DisabledFileName(posterFileName);
  const Result<PlacedPoster> placed =
      PlacePoster(postersFolder, values.slot, posterFileName, *package, *toReplace, onStep);
  if (!placed) {
    return Fail(QCoreApplication::translate("ImportCommand", "The poster was not imported.") +
                QLatin1Char('\n') + placed.error());
  }
  if (!placed->notDeleted.isEmpty()) {
    TellAtTheEnd(QCoreApplication::translate(
                     "ImportCommand",
                     "The new poster is in place, but the poster it replaces is still there:\n%1")
                     .arg(placed->notDeleted.join(QLatin1Char('\n'))),
                 Prompter::Icon::Stop);
  }

  // The game keys a catalogue picture by the poster's file name and model, neither of which a
  // replace changes, so it would go on showing the old picture.
  QString catalogueNote;
  if (!toReplace->isEmpty()) {
    QStringList loadedAs = *toReplace;
    loadedAs << posterFileName;
    catalogueNote = cataloguetext::AfterReplace(
        RemoveCataloguePictures(downloadFolder, {{*package, loadedAs}}, gameWatch));
  }
  TellAtTheEnd(ImportedMessage(switchedOff, catalogueNote), Prompter::Icon::None);
  return ImportEnd{ImportOutcome::Imported, postersFolder + posterFileName, fittedSource};
}

}  // namespace velvane
