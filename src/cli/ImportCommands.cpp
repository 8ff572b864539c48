// posterctl import, list and delete.

#include <QDir>
#include <QFileInfo>

#include "Posterctl.h"
#include "TerminalPrompter.h"
#include "collection/PosterCollection.h"
#include "collection/PosterNames.h"
#include "picture/PictureReader.h"
#include "poster/BitmapSelection.h"
#include "poster/ImportCommand.h"
#include "settings/SettingsStore.h"

namespace velvane::cli {
namespace {

const QCommandLineOption kYes(QStringLiteral("yes"), QStringLiteral("Answers every question Yes."));

const PosterValues kDefaults;
const QCommandLineOption kImage(QStringLiteral("image"),
                                QStringLiteral("The 256 x 512 picture to import."),
                                QStringLiteral("FILE"));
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
const QCommandLineOption kSlot(QStringLiteral("slot"), QStringLiteral("The slot, 01 to 10."),
                               QStringLiteral("NN"), kDefaults.slot);

bool IsSlot(const QString& slot) {
  bool ok = false;
  const int n = slot.toInt(&ok);
  return slot.size() == 2 && ok && n >= 1 && n <= 10;
}

bool InRange(const QString& text, int low, int high) {
  bool ok = false;
  const int n = text.trimmed().toInt(&ok);
  return ok && n >= low && n <= high;
}

int Import(const Context& context, const QCommandLineParser& parser) {
  if (!parser.isSet(kImage)) {
    context.err << "posterctl import: give the picture with --image FILE.\n";
    return kUsage;
  }
  const QString slot = parser.value(kSlot);
  if (!IsSlot(slot)) {
    context.err << "posterctl import: the slot is one of 01 to 10, not '" << slot << "'.\n";
    return kUsage;
  }
  PosterValues values;
  values.name = parser.value(kName);
  values.author = parser.value(kAuthor);
  values.price = parser.value(kPrice);
  values.funRating = parser.value(kFun);
  values.roomRating = parser.value(kRoom);
  values.slot = slot;
  // The window holds the price at 65535 and offers the ratings 1 to 10; the command line
  // refuses what the window would not let through, rather than write other bytes.
  if (!InRange(values.price, 0, 65535)) {
    context.err << "posterctl import: the price is a whole number from 0 to 65535, not '"
                << values.price << "'.\n";
    return kUsage;
  }
  for (const QString& rating : {values.funRating, values.roomRating}) {
    if (!InRange(rating, 1, 10)) {
      context.err << "posterctl import: a rating is a whole number from 1 to 10, not '" << rating
                  << "'.\n";
      return kUsage;
    }
  }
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
  SettingsStore settings;
  QString sourceBitmapPath;
  const QString image = QFileInfo(parser.value(kImage)).absoluteFilePath();
  const BitmapOutcome chosen =
      AcceptBitmap(image, workFolder, MeasurePicture, settings, prompter, sourceBitmapPath);
  if (chosen != BitmapOutcome::Accepted) return kFailed;

  ImportCommand command(prompter);
  const ImportResult result = command.Command2_Click(
      {context.appFolder, downloadFolder, workFolder}, values, sourceBitmapPath);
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
  if (!prompter.Confirm(managertext::kConfirmDelete, Prompter::DefaultAnswer::Yes)) {
    return kDeclined;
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
      {"import", "Imports a 256 x 512 picture as a poster.",
       [](QCommandLineParser& p) {
         p.addOptions({kImage, kName, kAuthor, kPrice, kFun, kRoom, kSlot, kYes});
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
