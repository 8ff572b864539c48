// posterctl import, list and delete.

#include <QColor>
#include <QDir>
#include <QFileInfo>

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

int List(const Context& context, const QCommandLineParser&) {
  const QString downloadFolder = context.DownloadFolder();
  if (downloadFolder.isEmpty()) return kFailed;
  for (const QString& entry : PosterListEntries(downloadFolder)) context.out << entry << '\n';
  return kDone;
}

int Delete(const Context& context, const QCommandLineParser& parser) {
  const QStringList args = parser.positionalArguments();
  if (args.size() != 1) {
    context.err << "posterctl delete: give one entry as 'posterctl list' shows it, in quotes.\n";
    return kUsage;
  }
  const QString downloadFolder = context.DownloadFolder();
  if (downloadFolder.isEmpty()) return kFailed;
  TerminalPrompter prompter(context.out, context.err, parser.isSet(kYes));
  if (!PosterListEntries(downloadFolder).contains(args.first())) {
    context.err << "posterctl delete: there is no poster '" << args.first() << "' in "
                << QDir::toNativeSeparators(PostersFolder(downloadFolder)) << ".\n";
    return kFailed;
  }
  if (!prompter.Confirm(managertext::ConfirmDelete(args.first()), Prompter::DefaultAnswer::No)) {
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
  const auto deleted = DeletePosterOfEntry(downloadFolder, args.first());
  if (!deleted.ok) {
    prompter.Inform(deleted.error, Prompter::Icon::Stop);
    return kFailed;
  }
  prompter.Inform(managertext::kDeleted, Prompter::Icon::None);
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
      {"list", "Lists the posters as the manager window does.", [](QCommandLineParser&) {}, List},
      {"delete", "Deletes the poster of one list entry.",
       [](QCommandLineParser& p) {
         p.addOption(kYes);
         p.addPositionalArgument(QStringLiteral("entry"),
                                 QStringLiteral("The entry as 'posterctl list' shows it."));
       },
       Delete},
  };
}

}  // namespace velvane::cli
