// posterctl import, list, delete and export.

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>

#include "Posterctl.h"
#include "TerminalPrompter.h"
#include "collection/PosterCollection.h"
#include "common/PosterNames.h"
#include "common/PosterNumbers.h"
#include "picture/PictureFitting.h"
#include "picture/PictureInput.h"
#include "picture/PictureReader.h"
#include "poster/BitmapSelection.h"
#include "poster/ImportCommand.h"
#include "poster/PictureImport.h"
#include "poster/PosterPackage.h"
#include "settings/SettingsStore.h"

namespace velvane::cli {
namespace {

const QCommandLineOption kYes(QStringLiteral("yes"), QStringLiteral("Answers every question Yes."));

const PosterValues kDefaults;
const QCommandLineOption kImage(QStringLiteral("image"),
                                QStringLiteral("The picture: 256 x 512, or any size with --fit."),
                                QStringLiteral("FILE"));
const QCommandLineOption kFit(
    QStringLiteral("fit"),
    QStringLiteral("Another size: cover (fill) crops it, contain (whole) adds bars."),
    QStringLiteral("cover|contain"));
const QCommandLineOption kBars(QStringLiteral("bars"),
                               QStringLiteral("The bars' colour (#RRGGBB or a name)."),
                               QStringLiteral("COLOUR"), QStringLiteral("#000000"));
const QCommandLineOption kCropAt(
    QStringLiteral("crop-at"),
    QStringLiteral("With --fit cover: the part kept, its centre as fractions of the picture "
                   "(0.5,0.5 the middle) or top, bottom, left, right."),
    QStringLiteral("X,Y"), QStringLiteral("0.5,0.5"));

// The --fit and --bars flags; nothing when --fit is not given. False on a wrong value.
bool FitFromFlags(const Context& context, const QCommandLineParser& parser,
                  std::optional<FitAnswer>& answer) {
  if (!parser.isSet(kFit)) {
    if (!parser.isSet(kCropAt)) return true;
    context.err << "posterctl import: --crop-at goes with --fit cover.\n";
    return false;
  }
  const QString mode = parser.value(kFit).toLower();
  FitAnswer fit;
  if (mode == QLatin1String("cover") || mode == QLatin1String("fill")) {
    fit.fit = PictureFit::Fill;
  } else if (mode == QLatin1String("contain") || mode == QLatin1String("whole")) {
    fit.fit = PictureFit::Whole;
  } else {
    context.err << "posterctl import: --fit is cover or contain, not '" << parser.value(kFit)
                << "'.\n";
    return false;
  }
  const QColor bars(parser.value(kBars));
  if (!bars.isValid()) {
    context.err << "posterctl import: '" << parser.value(kBars)
                << "' is not a colour (#RRGGBB or a name such as black).\n";
    return false;
  }
  fit.barColour = bars.rgb() & 0xFFFFFFu;
  const std::optional<QPointF> cropAt = CropAtFromText(parser.value(kCropAt));
  if (!cropAt) {
    context.err << "posterctl import: --crop-at is X,Y (each 0 to 1) or top, bottom, left, "
                   "right, not '"
                << parser.value(kCropAt) << "'.\n";
    return false;
  }
  fit.cropAt = *cropAt;
  answer = fit;
  return true;
}
const QCommandLineOption kName(QStringLiteral("name"), QStringLiteral("The poster's name."),
                               QStringLiteral("TEXT"), kDefaults.name);
const QCommandLineOption kAuthor(QStringLiteral("author"), QStringLiteral("The author's name."),
                                 QStringLiteral("TEXT"), kDefaults.author);
const QCommandLineOption kPrice(QStringLiteral("price"), QStringLiteral("The price, 0 to 65535."),
                                QStringLiteral("N"), kDefaults.price);
const QCommandLineOption kFun(QStringLiteral("fun"), QStringLiteral("The fun rating, 1 to 10."),
                              QStringLiteral("N"), kDefaults.funRating);
const QCommandLineOption kRoom(QStringLiteral("room"), QStringLiteral("The room rating, 1 to 10."),
                               QStringLiteral("N"), kDefaults.roomRating);
const QCommandLineOption kSlot(QStringLiteral("slot"),
                               QStringLiteral("The slot, 01 to 10 (or 1 to 10)."),
                               QStringLiteral("NN"), kDefaults.slot);

int Import(const Context& context, const QCommandLineParser& parser) {
  if (!parser.isSet(kImage)) {
    context.err << "posterctl import: give the picture with --image FILE.\n";
    return kUsage;
  }
  const std::optional<QString> slot = SlotFromTypedText(parser.value(kSlot));
  if (!slot) {
    context.err << "posterctl import: the slot is one of 01 to 10, not '" << parser.value(kSlot)
                << "'.\n";
    return kUsage;
  }
  PosterValues values;
  values.name = parser.value(kName);
  values.author = parser.value(kAuthor);
  values.price = parser.value(kPrice);
  values.funRating = parser.value(kFun);
  values.roomRating = parser.value(kRoom);
  values.slot = *slot;
  // Read as the window's import reads its boxes (in the player's own way of writing numbers),
  // and refused as it refuses them, rather than written as other bytes.
  if (!PriceFromText(values.price)) {
    context.err << "posterctl import: --price takes a whole number from 0 to " << kMaxPrice
                << ", not '" << values.price << "'.\n";
    return kUsage;
  }
  for (const auto& [option, rating] :
       {std::pair{"--fun", values.funRating}, std::pair{"--room", values.roomRating}}) {
    if (!RatingFromText(rating)) {
      context.err << "posterctl import: " << option << " takes a whole number from " << kMinRating
                  << " to " << kMaxRating << ", not '" << rating << "'.\n";
      return kUsage;
    }
  }
  std::optional<FitAnswer> fit;
  if (!FitFromFlags(context, parser, fit)) return kUsage;
  // Nothing changes, the working bitmap included, for a name that cannot be imported.
  if (const QString reason = ImportCommand::RefusedValuesReason(values); !reason.isEmpty()) {
    context.err << reason << '\n';
    return kFailed;
  }

  const QString downloadFolder = context.DownloadFolder();
  if (downloadFolder.isEmpty()) return kFailed;

  const QString workFolder = context.WorkFolder();
  if (workFolder.isEmpty()) return kFailed;

  TerminalPrompter prompter(context.out, context.err, parser.isSet(kYes));
  prompter.fitAnswer = fit;
  // Another posterctl or the window may be importing with the same working files: wait for
  // it before this picture replaces the working bitmap.
  ImportLock lock;
  if (!lock.Take(
          {workFolder}, ImportLock::Mode::WaitIfBusy,
          [&](const QString& message) { context.err << message << Qt::endl; },
          PostersFolder(downloadFolder))) {
    context.err << lock.error() << '\n';
    return kFailed;
  }
  SettingsStore settings;
  const QString image = QFileInfo(parser.value(kImage)).absoluteFilePath();
  // The picture is decoded once, for its size check and its fitting alike.
  const picture::ChosenPictureCache keep;
  const BitmapChoice chosen =
      ChooseBitmap(image, workFolder, MeasurePicture, FitPictureFile, prompter);
  if (chosen.outcome == BitmapOutcome::WrongSize) {
    context.err << "posterctl import: a picture of another size is fitted with --fit cover "
                   "(it fills the poster; what overhangs is cut off) or --fit contain (the whole "
                   "picture, on bars of --bars COLOUR).\n";
  }
  if (chosen.outcome != BitmapOutcome::Accepted && chosen.outcome != BitmapOutcome::Fitted) {
    return kFailed;
  }

  // The window's picture and working bitmap change only when the poster is written.
  ImportCommand command(prompter);
  command.lockMode = ImportLock::Mode::WaitIfBusy;
  const ImportResult result = ImportPicture(
      command, {context.appFolder, downloadFolder, workFolder}, values, chosen, settings, prompter);
  switch (result.outcome) {
    case ImportOutcome::Imported:
      context.out << QDir::toNativeSeparators(result.posterPath) << '\n';
      return kDone;
    case ImportOutcome::Declined:
      return kDeclined;
    default:
      return kFailed;
  }
}

const QCommandLineOption kJson(QStringLiteral("json"),
                               QStringLiteral("Prints the posters as JSON, for scripts."));
// The slot of a poster already there (delete, export): no default, unlike the import's.
const QCommandLineOption kSlotOfPoster(QStringLiteral("slot"),
                                       QStringLiteral("The poster's slot, 01 to 10 (or 1 to 10)."),
                                       QStringLiteral("NN"));

QString Missing() { return QStringLiteral("-"); }

QString Number(const std::optional<int>& value) {
  return value ? QString::number(*value) : Missing();
}

QJsonValue JsonNumber(const std::optional<int>& value) {
  return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// Every poster file, switched-off ones too, by slot and then by name.
QList<PosterFile> SortedPosterFiles(const QString& downloadFolder) {
  QList<PosterFile> files = ScanPosterFiles(downloadFolder);
  std::stable_sort(files.begin(), files.end(), [](const PosterFile& a, const PosterFile& b) {
    return std::make_pair(a.slot, a.name) < std::make_pair(b.slot, b.name);
  });
  return files;
}

int List(const Context& context, const QCommandLineParser& parser) {
  const QString downloadFolder = context.DownloadFolder();
  if (downloadFolder.isEmpty()) return kFailed;
  const QString folder = PostersFolder(downloadFolder);
  const QList<PosterFile> files = SortedPosterFiles(downloadFolder);
  QVector<PosterFacts> facts;
  for (const PosterFile& file : files) facts << ReadPosterFile(folder + file.fileName);

  if (parser.isSet(kJson)) {
    QJsonArray posters;
    for (int i = 0; i < files.size(); ++i) {
      const PosterFacts& f = facts[i];
      posters.append(QJsonObject{
          {QStringLiteral("slot"), files[i].slot},
          {QStringLiteral("name"), files[i].name},
          {QStringLiteral("file"), files[i].fileName},
          {QStringLiteral("enabled"), files[i].enabled},
          {QStringLiteral("title"), f.title ? QJsonValue(*f.title) : QJsonValue(QJsonValue::Null)},
          {QStringLiteral("price"), JsonNumber(f.price)},
          {QStringLiteral("fun"), JsonNumber(f.funRating)},
          {QStringLiteral("room"), JsonNumber(f.roomRating)},
          {QStringLiteral("pictureShown"), !f.picture.isNull()},
          {QStringLiteral("problem"),
           f.problem.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(f.problem)},
      });
    }
    const QJsonObject root{{QStringLiteral("postersFolder"), platform::NativePath(folder)},
                           {QStringLiteral("posters"), posters}};
    context.out << QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
    return kDone;
  }

  if (files.isEmpty()) {
    context.out << "No posters in " << platform::NativePath(folder) << '\n';
    return kDone;
  }
  int nameWidth = 4;
  for (const PosterFile& file : files) nameWidth = qMax(nameWidth, int(file.name.size()));
  context.out << "SLOT  " << QStringLiteral("NAME").leftJustified(nameWidth)
              << "  STATE  PRICE  FUN  ROOM  TITLE\n";
  for (int i = 0; i < files.size(); ++i) {
    const PosterFacts& f = facts[i];
    QString title = f.title ? *f.title : Missing();
    if (!f.problem.isEmpty()) title += QStringLiteral("  (") + f.problem + QLatin1Char(')');
    context.out << files[i].slot << "    " << files[i].name.leftJustified(nameWidth) << "  "
                << QString::fromLatin1(files[i].enabled ? "on " : "off") << "    "
                << Number(f.price).rightJustified(5) << "  "
                << Number(f.funRating).rightJustified(3) << "  "
                << Number(f.roomRating).rightJustified(4) << "  " << title << '\n';
  }
  return kDone;
}

// The one poster file of `kind` in the slot --slot names, or an empty file name after
// saying why there is none (the exit code is then in *code).
PosterFile PosterOfSlot(const Context& context, const QCommandLineParser& parser,
                        const char* command, bool switchedOffToo, int* code) {
  *code = kFailed;
  const std::optional<QString> slot = SlotFromTypedText(parser.value(kSlotOfPoster));
  if (!slot) {
    context.err << "posterctl " << command << ": the slot is one of 01 to 10, not '"
                << parser.value(kSlotOfPoster) << "'.\n";
    *code = kUsage;
    return {};
  }
  const QString downloadFolder = context.DownloadFolder();
  if (downloadFolder.isEmpty()) return {};
  const QList<PosterFile> inSlot = PosterFilesInSlot(SortedPosterFiles(downloadFolder), *slot);
  QList<PosterFile> candidates;
  for (const PosterFile& file : inSlot) {
    if (file.enabled) candidates << file;
  }
  if (candidates.isEmpty() && switchedOffToo) candidates = inSlot;
  if (candidates.size() == 1) return candidates.first();

  const QString folder = platform::NativePath(PostersFolder(downloadFolder));
  if (candidates.isEmpty()) {
    context.err << "posterctl " << command << ": there is no poster in slot " << *slot << " in "
                << folder << '.';
    if (!inSlot.isEmpty()) {
      context.err << " " << inSlot.first().fileName
                  << " there is switched off ('posterctl enable' switches posters on).";
    }
    context.err << '\n';
    return {};
  }
  QStringList names;
  for (const PosterFile& file : candidates) names << file.fileName;
  context.err << "posterctl " << command << ": slot " << *slot << " holds " << candidates.size()
              << " posters (" << names.join(QStringLiteral(", ")) << "); give the entry of the one "
              << "you mean, as 'posterctl delete ENTRY' takes it, or remove the others from "
              << folder << ".\n";
  return {};
}

int Delete(const Context& context, const QCommandLineParser& parser) {
  const QStringList args = parser.positionalArguments();
  const bool bySlot = parser.isSet(kSlotOfPoster);
  if (args.size() != (bySlot ? 0 : 1)) {
    context.err << "posterctl delete: give one entry as 'posterctl list' shows it ("
                   "'Slot-03  Sunset', in quotes), or --slot NN.\n";
    return kUsage;
  }
  QString entry = bySlot ? QString() : args.first();
  QString fileName;
  if (bySlot) {
    int code = kFailed;
    const PosterFile poster = PosterOfSlot(context, parser, "delete", false, &code);
    if (poster.fileName.isEmpty()) return code;
    entry = SlotListItem(poster.slot, poster.name);
    fileName = poster.fileName;
    context.out << "Slot " << poster.slot << ": " << poster.name << " (" << poster.fileName
                << ")\n";
  }
  const QString downloadFolder = context.DownloadFolder();
  if (downloadFolder.isEmpty()) return kFailed;
  TerminalPrompter prompter(context.out, context.err, parser.isSet(kYes));
  if (!PosterListEntries(downloadFolder).contains(entry)) {
    context.err << "posterctl delete: there is no poster '" << entry << "' in "
                << QDir::toNativeSeparators(PostersFolder(downloadFolder)) << ".\n";
    return kFailed;
  }
  if (!prompter.Confirm(managertext::ConfirmDelete(entry), Prompter::DefaultAnswer::No)) {
    return kDeclined;
  }
  // As an import does, waits for an import under way to finish first.
  const QString posters = PostersFolder(downloadFolder);
  ImportLock lock;
  if (!lock.Take(
          {posters}, ImportLock::Mode::WaitIfBusy,
          [&](const QString& message) { context.err << message << Qt::endl; }, posters) &&
      lock.busy()) {
    context.err << "posterctl delete: " << lock.error() << '\n';
    return kFailed;
  }
  const auto deleted = DeletePosterOfEntry(downloadFolder, entry, fileName);
  if (!deleted.ok) {
    prompter.Inform(deleted.error, Prompter::Icon::Stop);
    return kFailed;
  }
  prompter.Inform(managertext::Deleted(), Prompter::Icon::None);
  return kDone;
}

int Export(const Context& context, const QCommandLineParser& parser) {
  const QStringList args = parser.positionalArguments();
  if (!parser.isSet(kSlotOfPoster) || args.size() != 1 ||
      !args.first().endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
    context.err << "posterctl export: give the slot and a PNG file: export --slot NN FILE.png\n";
    return kUsage;
  }
  int code = kFailed;
  const PosterFile poster = PosterOfSlot(context, parser, "export", true, &code);
  if (poster.fileName.isEmpty()) return code;
  const QString path = PostersFolder(context.DownloadFolder()) + poster.fileName;
  const PosterFacts facts = ReadPosterFile(path);
  if (facts.picture.isNull()) {
    context.err << "posterctl export: " << poster.fileName << ": " << facts.problem << '\n';
    return kFailed;
  }
  const QImage image(reinterpret_cast<const uchar*>(facts.picture.rgba.constData()),
                     facts.picture.width, facts.picture.height, facts.picture.width * 4,
                     QImage::Format_RGBA8888);
  const QString target = QFileInfo(args.first()).absoluteFilePath();
  QSaveFile file(target);
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
    context.err << "posterctl export: " << QDir::toNativeSeparators(target)
                << " cannot be written: " << file.errorString() << '\n';
    return kFailed;
  }
  context.out << QDir::toNativeSeparators(target) << '\n';
  return kDone;
}

}  // namespace

std::vector<Command> ImportCommands() {
  return {
      {"import", "Imports a picture as a poster (256 x 512, or any size with --fit).",
       [](QCommandLineParser& p) {
         p.addOptions(
             {kImage, kFit, kBars, kCropAt, kName, kAuthor, kPrice, kFun, kRoom, kSlot, kYes});
       },
       Import},
      {"list", "Lists the posters (switched-off ones too) with what their packages hold.",
       [](QCommandLineParser& p) { p.addOption(kJson); }, List},
      {"delete", "Deletes the poster of one list entry, or the one in slot NN.",
       [](QCommandLineParser& p) {
         p.addOptions({kSlotOfPoster, kYes});
         p.addPositionalArgument(QStringLiteral("[entry]"),
                                 QStringLiteral("The entry as the manager shows it: 'Slot-03  "
                                                "Sunset'."));
       },
       Delete},
      {"export", "Writes the picture of the poster in slot NN, as the game shows it, to FILE.png.",
       [](QCommandLineParser& p) {
         p.addOption(kSlotOfPoster);
         p.addPositionalArgument(QStringLiteral("FILE.png"),
                                 QStringLiteral("The picture to write."));
       },
       Export},
  };
}

}  // namespace velvane::cli
