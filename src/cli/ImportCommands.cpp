// posterctl import, list, delete and export.

#include <QColor>
#include <QCoreApplication>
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
#include "collection/ManagerEntryText.h"
#include "collection/PosterCollection.h"
#include "collection/PosterFileNames.h"
#include "common/DisplayWidth.h"

#include "common/PosterNumbers.h"
#include "games/PlayersGames.h"
#include "import/BitmapSelection.h"
#include "import/ImportCommand.h"
#include "import/PictureImport.h"
#include "package/PosterPackage.h"
#include "picture/PictureFitting.h"
#include "picture/PictureInput.h"
#include "picture/PictureReader.h"
#include "platform/FileOps.h"
#include "settings/SettingsStore.h"

namespace velvane::cli {
namespace {

// The options are made when a command line is read, so their descriptions are in the
// player's language.
QCommandLineOption Yes() {
  return {QStringLiteral("yes"),
          QCoreApplication::translate("posterctl", "Answers every question Yes.")};
}

const PosterValues kDefaults;
QCommandLineOption Image() {
  return {
      QStringLiteral("image"),
      QCoreApplication::translate("posterctl", "The picture: 256 x 512, or any size with --fit."),
      QStringLiteral("FILE")};
}
QCommandLineOption Fit() {
  //: "cover" and "contain" are the option's values, typed as they are.
  return {QStringLiteral("fit"),
          QCoreApplication::translate(
              "posterctl", "Another size: cover (fill) crops it, contain (whole) adds bars."),
          QStringLiteral("cover|contain")};
}
QCommandLineOption Bars() {
  return {
      QStringLiteral("bars"),
      QCoreApplication::translate("posterctl", "The bars' colour (#RRGGBB or a name).") +
          QLatin1Char(' ') +
          //: Follows "The bars' colour (#RRGGBB or a name)." in the help of --bars.
          QCoreApplication::translate(
              "posterctl", "A picture's transparent parts are laid on it too; white if not given."),
      QStringLiteral("COLOUR"), QStringLiteral("#ffffff")};
}
QCommandLineOption CropAt() {
  //: "top, bottom, left, right" are the option's values, typed as they are.
  return {QStringLiteral("crop-at"),
          QCoreApplication::translate(
              "posterctl",
              "With --fit cover: the part kept, its centre as fractions of the picture "
              "(0.5,0.5 the middle) or top, bottom, left, right."),
          QStringLiteral("X,Y"), QStringLiteral("0.5,0.5")};
}

// The --bars colour: the bars of --fit contain, and what a transparent picture is laid on,
// with --fit or without. False on a wrong value.
bool BarsFromFlags(const Context& context, const QCommandLineParser& parser, quint32& colour) {
  // Qt reads "#ff000080" as #AARRGGBB (navy): bars are opaque, so a colour with an alpha part
  // is refused rather than read as another colour.
  const QString barsText = parser.value(Bars()).trimmed();
  const QColor bars(barsText);
  const bool hasAlpha = barsText.startsWith(QLatin1Char('#')) && barsText.size() == 9;
  if (!bars.isValid() || hasAlpha) {
    context.err << "posterctl import: "
                << QCoreApplication::translate(
                       "posterctl", "'%1' is not a colour (#RRGGBB or a name such as black).")
                       .arg(parser.value(Bars()))
                << '\n';
    return false;
  }
  colour = bars.rgb() & 0xFFFFFFu;
  return true;
}

// The --fit flags, with the --bars colour; nothing when --fit is not given. False on a wrong
// value.
bool FitFromFlags(const Context& context, const QCommandLineParser& parser, quint32 barColour,
                  std::optional<FitAnswer>& answer) {
  if (!parser.isSet(Fit())) {
    if (!parser.isSet(CropAt())) return true;
    context.err << "posterctl import: "
                << QCoreApplication::translate("posterctl", "--crop-at goes with --fit cover.")
                << '\n';
    return false;
  }
  const QString mode = parser.value(Fit()).toLower();
  FitAnswer fit;
  fit.barColour = barColour;
  if (mode == QLatin1String("cover") || mode == QLatin1String("fill")) {
    fit.fit = PictureFit::Fill;
  } else if (mode == QLatin1String("contain") || mode == QLatin1String("whole")) {
    fit.fit = PictureFit::Whole;
  } else {
    context.err << "posterctl import: "
                << QCoreApplication::translate("posterctl", "--fit is cover or contain, not '%1'.")
                       .arg(parser.value(Fit()))
                << '\n';
    return false;
  }
  // Without the --bars default check: a fitted picture on bars has no use for --crop-at.
  if (fit.fit == PictureFit::Whole && parser.isSet(CropAt())) {
    context.err << "posterctl import: "
                << QCoreApplication::translate("posterctl", "--crop-at goes with --fit cover.")
                << '\n';
    return false;
  }
  const std::optional<QPointF> cropAt = CropAtFromText(parser.value(CropAt()));
  if (!cropAt) {
    context.err << "posterctl import: "
                << QCoreApplication::translate(
                       "posterctl",
                       "--crop-at is X,Y (each 0 to 1) or top, bottom, left, right, not '%1'.")
                       .arg(parser.value(CropAt()))
                << '\n';
    return false;
  }
  fit.cropAt = *cropAt;
  answer = fit;
  return true;
}
QCommandLineOption Name() {
  return {QStringLiteral("name"), QCoreApplication::translate("posterctl", "The poster's name."),
          QStringLiteral("TEXT"), kDefaults.name};
}
QCommandLineOption Author() {
  return {QStringLiteral("author"), QCoreApplication::translate("posterctl", "The author's name."),
          QStringLiteral("TEXT"), kDefaults.author};
}
QCommandLineOption Price() {
  return {QStringLiteral("price"),
          QCoreApplication::translate("posterctl", "The price, 0 to 65535."), QStringLiteral("N"),
          kDefaults.price};
}
QCommandLineOption Fun() {
  return {QStringLiteral("fun"),
          QCoreApplication::translate("posterctl", "The fun rating, 1 to 10."), QStringLiteral("N"),
          kDefaults.funRating};
}
QCommandLineOption Room() {
  return {QStringLiteral("room"),
          QCoreApplication::translate("posterctl", "The room rating, 1 to 10."),
          QStringLiteral("N"), kDefaults.roomRating};
}
QCommandLineOption Slot() {
  //: "slot": one of the ten poster slots; a poster imported into a slot replaces the one there.
  return {QStringLiteral("slot"),
          QCoreApplication::translate("posterctl", "The slot, 01 to 10 (or 1 to 10)."),
          QStringLiteral("NN"), kDefaults.slot};
}

// The values of the import's flags, checked as the window's import checks its boxes; nothing
// after saying which flag is wrong.
std::optional<PosterValues> ValuesFromFlags(const Context& context,
                                            const QCommandLineParser& parser) {
  const std::optional<QString> slot = SlotFromTypedText(parser.value(Slot()));
  if (!slot) {
    context.err << "posterctl import: "
                << QCoreApplication::translate("posterctl",
                                               "the slot is one of 01 to 10, not '%1'.")
                       .arg(parser.value(Slot()))
                << '\n';
    return std::nullopt;
  }
  PosterValues values;
  values.name = parser.value(Name());
  values.author = parser.value(Author());
  values.price = parser.value(Price());
  values.funRating = parser.value(Fun());
  values.roomRating = parser.value(Room());
  values.slot = *slot;
  // Read as the window's import reads its boxes (in the player's own way of writing numbers),
  // and refused as it refuses them, rather than written as other bytes.
  if (!PriceFromText(values.price)) {
    context.err << "posterctl import: "
                << QCoreApplication::translate("posterctl",
                                               "%1 takes a whole number from %2 to %3, not '%4'.")
                       .arg(QStringLiteral("--price"), QString::number(0),
                            QString::number(kMaxPrice), values.price)
                << '\n';
    return std::nullopt;
  }
  for (const auto& [option, rating] :
       {std::pair{"--fun", values.funRating}, std::pair{"--room", values.roomRating}}) {
    if (!RatingFromText(rating)) {
      context.err << "posterctl import: "
                  << QCoreApplication::translate("posterctl",
                                                 "%1 takes a whole number from %2 to %3, not '%4'.")
                         .arg(QLatin1String(option), QString::number(kMinRating),
                              QString::number(kMaxRating), rating)
                  << '\n';
      return std::nullopt;
    }
  }
  return values;
}

// Says what the catalogue will show otherwise than typed. Said here rather than asked: a
// script gets its poster, and a player reads the line. Only a poster without any title waits
// for --yes; false when it has none.
bool SayCatalogueNote(const Context& context, const PosterValues& values, bool yes) {
  const QString note = importtext::CatalogueNote(values);
  if (note.isEmpty()) return true;
  for (const QString& line : note.split(QLatin1Char('\n'))) {
    context.err << "posterctl import: " << line << '\n';
  }
  if (importtext::CatalogueTitleEmpty(values) && !yes) {
    context.err << "posterctl import: "
                << QCoreApplication::translate(
                       "posterctl",
                       "nothing was imported. Give a name the catalogue can show, or add --yes "
                       "to import the poster without a title.")
                << '\n';
    return false;
  }
  return true;
}

// The picture of --image, taken or fitted (the prompter answers the fit question from
// --fit); its outcome says when it was neither.
BitmapChoice ChoosePicture(const Context& context, const QCommandLineParser& parser,
                           const QString& workFolder, TerminalPrompter& prompter) {
  const QString image = QFileInfo(parser.value(Image())).absoluteFilePath();
  const BitmapChoice chosen =
      ChooseBitmap(image, workFolder, MeasurePicture, FitPictureFile, prompter);
  if (chosen.outcome == BitmapOutcome::WrongSize) {
    context.err
        << "posterctl import: "
        << QCoreApplication::translate(
               "posterctl",
               "a picture of another size is fitted with --fit cover "
               "(it fills the poster; what overhangs is cut off) or --fit contain (the whole "
               "picture, on bars of --bars COLOUR).")
        << '\n';
  }
  return chosen;
}

int Import(const Context& context, const QCommandLineParser& parser) {
  if (!parser.isSet(Image())) {
    context.err << "posterctl import: "
                << QCoreApplication::translate("posterctl", "give the picture with --image FILE.")
                << '\n';
    return kUsage;
  }
  const std::optional<PosterValues> values = ValuesFromFlags(context, parser);
  if (!values) return kUsage;
  quint32 barColour = 0;
  if (!BarsFromFlags(context, parser, barColour)) return kUsage;
  std::optional<FitAnswer> fit;
  if (!FitFromFlags(context, parser, barColour, fit)) return kUsage;
  // Nothing changes, the working bitmap included, for a name that cannot be imported.
  if (const QString reason = ImportCommand::RefusedValuesReason(*values); !reason.isEmpty()) {
    context.err << reason << '\n';
    return kFailed;
  }

  const QString downloadFolder = context.DownloadFolder();
  if (downloadFolder.isEmpty()) return kFailed;
  // Measured as the game names the folder: under Wine, by the drive of the game's prefix.
  const ImportCommand::Places places{
      context.appFolder, downloadFolder, {}, FindPlayersGameSystem()->GamePath(downloadFolder)};
  if (const QString reason = ImportCommand::RefusedPathReason(places, *values); !reason.isEmpty()) {
    context.err << "posterctl import: " << reason << '\n';
    return kFailed;
  }
  if (!SayCatalogueNote(context, *values, parser.isSet(Yes()))) return kFailed;

  const QString workFolder = context.WorkFolder();
  if (workFolder.isEmpty()) return kFailed;

  TerminalPrompter prompter(context.out, context.err, parser.isSet(Yes()));
  prompter.fitAnswer = fit;
  prompter.barColour = barColour;
  SettingsStore settings;
  // The picture is decoded once, for its size check and its fitting alike.
  const picture::ChosenPictureCache keep;
  const BitmapChoice chosen = ChoosePicture(context, parser, workFolder, prompter);
  if (chosen.outcome != BitmapOutcome::Accepted && chosen.outcome != BitmapOutcome::Fitted) {
    return kFailed;
  }

  // The window's picture and working bitmap change only when the poster is written.
  ImportCommand command(prompter);
  command.askAboutCatalogue = false;  // said above
  command.lockMode = ImportLock::Mode::WaitIfBusy;
  command.settings = &settings;
  command.onWait = [&](const QString& message) { context.err << message << Qt::endl; };
  ImportCommand::Places importPlaces = places;
  importPlaces.workFolder = workFolder;
  const Result<ImportEnd> result =
      ImportPicture(command, importPlaces, *values, chosen, settings, prompter);
  if (!result) return kFailed;  // told through the prompter
  switch (result->outcome) {
    case ImportOutcome::Imported:
      context.out << QDir::toNativeSeparators(result->posterPath) << '\n';
      return kDone;
    case ImportOutcome::Declined:
      return kDeclined;
    default:
      return kFailed;
  }
}

QCommandLineOption Json() {
  return {QStringLiteral("json"),
          QCoreApplication::translate("posterctl", "Prints the posters as JSON, for scripts.")};
}
// The slot of a poster already there (delete, export): no default, unlike the import's.
QCommandLineOption SlotOfPoster() {
  return {QStringLiteral("slot"),
          QCoreApplication::translate("posterctl", "The poster's slot, 01 to 10 (or 1 to 10)."),
          QStringLiteral("NN")};
}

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
  context.MendCutShortWork(downloadFolder);
  const QString folder = PostersFolder(downloadFolder);
  const QList<PosterFile> files = SortedPosterFiles(downloadFolder);
  QVector<PosterFacts> facts;
  for (const PosterFile& file : files) facts << ReadPosterFile(folder + file.fileName);

  if (parser.isSet(Json())) {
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
    context.out << QCoreApplication::translate("posterctl", "No posters in %1")
                       .arg(platform::NativePath(folder))
                << '\n';
    return kDone;
  }
  // Each column as wide as its heading or its widest value, whichever is wider: the headings
  // are in the player's language. The numbers stand right-aligned.
  struct Column {
    QString heading;
    bool right;
    int width;
  };
  //: A column heading of 'posterctl list': the poster's slot.
  Column slot{QCoreApplication::translate("posterctl", "SLOT"), false, 0};
  //: A column heading of 'posterctl list': the poster's name.
  Column name{QCoreApplication::translate("posterctl", "NAME"), false, 0};
  //: A column heading of 'posterctl list': whether the poster is switched on or off.
  Column state{QCoreApplication::translate("posterctl", "STATE"), false, 0};
  //: A column heading of 'posterctl list': the poster's price in the game.
  Column price{QCoreApplication::translate("posterctl", "PRICE"), true, 0};
  //: A column heading of 'posterctl list': the poster's fun rating.
  Column fun{QCoreApplication::translate("posterctl", "FUN"), true, 0};
  //: A column heading of 'posterctl list': the poster's room rating.
  Column room{QCoreApplication::translate("posterctl", "ROOM"), true, 0};
  //: A poster's state in 'posterctl list': switched on.
  const QString on = QCoreApplication::translate("posterctl", "on");
  //: A poster's state in 'posterctl list': switched off (the game does not load it).
  const QString off = QCoreApplication::translate("posterctl", "off");
  // By the columns a terminal gives each text: a Japanese name takes two a character.
  auto widen = [](Column& column, const QString& value) {
    column.width = std::max({column.width, DisplayWidth(column.heading), DisplayWidth(value)});
  };
  widen(state, on);
  widen(state, off);
  for (int i = 0; i < files.size(); ++i) {
    widen(slot, files[i].slot);
    widen(name, files[i].name);
    widen(price, Number(facts[i].price));
    widen(fun, Number(facts[i].funRating));
    widen(room, Number(facts[i].roomRating));
  }
  auto cell = [](const Column& column, const QString& value) {
    return PadToWidth(value, column.width, column.right);
  };
  const QString gap = QStringLiteral("  ");
  //: A column heading of 'posterctl list': the poster's title in the game's catalogue.
  context.out << cell(slot, slot.heading) << gap << cell(name, name.heading) << gap
              << cell(state, state.heading) << gap << cell(price, price.heading) << gap
              << cell(fun, fun.heading) << gap << cell(room, room.heading) << gap
              << QCoreApplication::translate("posterctl", "TITLE") << '\n';
  for (int i = 0; i < files.size(); ++i) {
    const PosterFacts& f = facts[i];
    QString title = f.title ? *f.title : Missing();
    if (!f.problem.isEmpty()) title += QStringLiteral("  (") + f.problem + QLatin1Char(')');
    context.out << cell(slot, files[i].slot) << gap << cell(name, files[i].name) << gap
                << cell(state, files[i].enabled ? on : off) << gap << cell(price, Number(f.price))
                << gap << cell(fun, Number(f.funRating)) << gap << cell(room, Number(f.roomRating))
                << gap << title << '\n';
  }
  return kDone;
}

// The poster in the slot --slot names: its enabled one, or without any its switched-off one.
// An empty file name after saying why there is none or which to give instead (the exit code
// is then in *code).
PosterFile PosterOfSlot(const Context& context, const QCommandLineParser& parser,
                        const char* command, int* code) {
  *code = kFailed;
  const std::optional<QString> slot = SlotFromTypedText(parser.value(SlotOfPoster()));
  if (!slot) {
    context.err << "posterctl " << command << ": "
                << QCoreApplication::translate("posterctl",
                                               "the slot is one of 01 to 10, not '%1'.")
                       .arg(parser.value(SlotOfPoster()))
                << '\n';
    *code = kUsage;
    return {};
  }
  const QString downloadFolder = context.DownloadFolder();
  if (downloadFolder.isEmpty()) return {};
  context.MendCutShortWork(downloadFolder);
  const QList<PosterFile> inSlot = PosterFilesInSlot(SortedPosterFiles(downloadFolder), *slot);
  QList<PosterFile> candidates;
  for (const PosterFile& file : inSlot) {
    if (file.enabled) candidates << file;
  }
  if (candidates.isEmpty()) candidates = inSlot;
  if (candidates.size() == 1) return candidates.first();

  const QString folder = platform::NativePath(PostersFolder(downloadFolder));
  if (candidates.isEmpty()) {
    //: %1 is a slot (01 to 10), %2 the posters folder.
    context.err << "posterctl " << command << ": "
                << QCoreApplication::translate("posterctl", "there is no poster in slot %1 in %2.")
                       .arg(*slot, folder)
                << '\n';
    return {};
  }
  QStringList names;
  for (const PosterFile& file : candidates) names << file.fileName;
  if (QLatin1String(command) == QLatin1String("export")) {
    QStringList entries;
    for (const PosterFile& file : candidates) {
      entries << QStringLiteral("'%1' (%2)").arg(SlotListItem(file.slot, file.name), file.fileName);
    }
    //: %1 is a slot (01 to 10), %n how many posters it holds (two or more), %2 their entries
    //: ('Slot-05  Moon' (Moon.slot05.package), ...). Keep "ENTRY" and "FILE.png" as they are.
    context.err << "posterctl export: "
                << QCoreApplication::translate("posterctl",
                                               "slot %1 holds %n posters: %2. Give the entry of "
                                               "the one you mean in place of --slot: 'posterctl "
                                               "export ENTRY FILE.png'.",
                                               nullptr, int(candidates.size()))
                       .arg(*slot, entries.join(QStringLiteral(", ")))
                << '\n';
    *code = kUsage;
    return {};
  }
  //: %1 is a slot (01 to 10), %n how many posters it holds (two or more), %2 their files, %3
  //: the posters folder.
  context.err << "posterctl " << command << ": "
              << QCoreApplication::translate(
                     "posterctl",
                     "slot %1 holds %n posters (%2); give the entry of the one you mean, as "
                     "'posterctl delete ENTRY' takes it, or remove the others from %3.",
                     nullptr, int(candidates.size()))
                     .arg(*slot, names.join(QStringLiteral(", ")), folder)
              << '\n';
  return {};
}

// The posters a typed entry names, as the manager lists them: the enabled ones whose entry it
// is ("Slot-03  Sunset"); without any, the switched-off ones whose entry it is, as the manager
// marks it ("Slot-10  Old (off)") or as 'posterctl list' names it ("Slot-10  Old").
QList<PosterEntry> PostersOfEntry(const QString& downloadFolder, const QString& entry) {
  QList<PosterEntry> on, off;
  for (const PosterEntry& listed : ManagerEntries(downloadFolder)) {
    if (listed.enabled && listed.text == entry) on << listed;
    if (!listed.enabled &&
        (listed.text == entry || SlotListItem(listed.slot, listed.name) == entry)) {
      off << listed;
    }
  }
  return on.isEmpty() ? off : on;
}

void SayNoPosterOfEntry(const Context& context, const char* command, const QString& entry,
                        const QString& downloadFolder) {
  //: %1 is a list entry ("Slot-03  Sunset"), %2 the posters folder.
  context.err << "posterctl " << command << ": "
              << QCoreApplication::translate("posterctl", "there is no poster '%1' in %2.")
                     .arg(entry, QDir::toNativeSeparators(PostersFolder(downloadFolder)))
              << '\n';
}

int Delete(const Context& context, const QCommandLineParser& parser) {
  const QStringList args = parser.positionalArguments();
  const bool bySlot = parser.isSet(SlotOfPoster());
  if (args.size() != (bySlot ? 0 : 1)) {
    //: 'Slot-03  Sunset' is an entry as the list shows it: keep "Slot-" untranslated.
    context.err << "posterctl delete: "
                << QCoreApplication::translate(
                       "posterctl",
                       "give one entry as 'posterctl list' shows it ('Slot-03  Sunset', in "
                       "quotes), or --slot NN.")
                << '\n';
    return kUsage;
  }
  QString entry = bySlot ? QString() : args.first();
  QString fileName;
  // A switched-off poster is deleted as the manager deletes it, by its entry there.
  std::optional<PosterEntry> switchedOff;
  if (bySlot) {
    int code = kFailed;
    const PosterFile poster = PosterOfSlot(context, parser, "delete", &code);
    if (poster.fileName.isEmpty()) return code;
    entry = SlotListItem(poster.slot, poster.name);
    fileName = poster.fileName;
    //: %1 is a slot (01 to 10), %2 the name of the poster in it, %3 its file.
    context.out << QCoreApplication::translate("posterctl", "Slot %1: %2 (%3)")
                       .arg(poster.slot, poster.name, poster.fileName)
                << '\n';
    if (!poster.enabled) {
      for (const PosterEntry& listed : ManagerEntries(context.DownloadFolder())) {
        if (listed.fileName == poster.fileName) switchedOff = listed;
      }
    }
  }
  const QString downloadFolder = context.DownloadFolder();
  if (downloadFolder.isEmpty()) return kFailed;
  TerminalPrompter prompter(context.out, context.err, parser.isSet(Yes()));
  if (!switchedOff && !PosterListEntries(downloadFolder).contains(entry)) {
    const QList<PosterEntry> named =
        bySlot ? QList<PosterEntry>() : PostersOfEntry(downloadFolder, entry);
    if (named.size() != 1 || named.first().enabled) {
      SayNoPosterOfEntry(context, "delete", entry, downloadFolder);
      return kFailed;
    }
    switchedOff = named.first();
  }
  if (!prompter.Confirm(managertext::ConfirmDelete(switchedOff ? switchedOff->text : entry),
                        Prompter::DefaultAnswer::No)) {
    return kDeclined;
  }
  // As an import does, waits for an import under way to finish first.
  const QString posters = PostersFolder(downloadFolder);
  ImportLock lock;
  const Result<void> taken = lock.Take(
      {posters}, ImportLock::Mode::WaitIfBusy,
      [&](const QString& message) { context.err << message << Qt::endl; }, posters);
  if (!taken && lock.busy()) {
    context.err << "posterctl delete: " << taken.error() << '\n';
    return kFailed;
  }
  context.MendCutShortWork(downloadFolder);
  const auto deleted = switchedOff ? DeleteManagerEntry(downloadFolder, *switchedOff)
                                   : DeletePosterOfEntry(downloadFolder, entry, fileName);
  if (!deleted) {
    prompter.Inform(deleted.error(), Prompter::Icon::Stop);
    return kFailed;
  }
  prompter.Inform(managertext::Deleted(), Prompter::Icon::None);
  return kDone;
}

int Export(const Context& context, const QCommandLineParser& parser) {
  const QStringList args = parser.positionalArguments();
  const bool bySlot = parser.isSet(SlotOfPoster());
  // A package given by its path (a poster someone gave, anywhere) instead of a slot or entry.
  const bool byPath = !bySlot && args.size() == 2 &&
                      args.first().endsWith(QStringLiteral(".package"), Qt::CaseInsensitive);
  if (args.size() != (bySlot ? 1 : 2) ||
      !args.last().endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
    //: 'Slot-03  Sunset' is an entry as the list shows it: keep "Slot-" untranslated.
    context.err << "posterctl export: "
                << QCoreApplication::translate("posterctl",
                                               "give the slot or the entry, and a PNG file: "
                                               "export --slot NN FILE.png, or export "
                                               "'Slot-03  Sunset' FILE.png.")
                << ' '
                << QCoreApplication::translate("posterctl",
                                               "Or a poster package and a PNG file: export "
                                               "FILE.package FILE.png")
                << '\n';
    return kUsage;
  }
  QString path;
  QString shownName;
  if (byPath) {
    path = QFileInfo(args.first()).absoluteFilePath();
    shownName = QDir::toNativeSeparators(path);
  } else if (bySlot) {
    int code = kFailed;
    shownName = PosterOfSlot(context, parser, "export", &code).fileName;
    if (shownName.isEmpty()) return code;
  } else {
    const QString downloadFolder = context.DownloadFolder();
    if (downloadFolder.isEmpty()) return kFailed;
    context.MendCutShortWork(downloadFolder);
    const QList<PosterEntry> named = PostersOfEntry(downloadFolder, args.first());
    if (named.size() != 1) {
      SayNoPosterOfEntry(context, "export", args.first(), downloadFolder);
      return kFailed;
    }
    shownName = named.first().fileName;
  }
  if (!byPath) path = PostersFolder(context.DownloadFolder()) + shownName;
  const PosterFacts facts = ReadPosterFile(path);
  if (facts.picture.isNull()) {
    context.err << "posterctl export: " << shownName << ": " << facts.problem << '\n';
    return kFailed;
  }
  const QImage image(reinterpret_cast<const uchar*>(facts.picture.rgba.constData()),
                     facts.picture.width, facts.picture.height, facts.picture.width * 4,
                     QImage::Format_RGBA8888);
  const QString target = QFileInfo(args.last()).absoluteFilePath();
  QSaveFile file(target);
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
    context.err << "posterctl export: "
                << QCoreApplication::translate("posterctl", "%1 cannot be written: %2")
                       .arg(QDir::toNativeSeparators(target), file.errorString())
                << '\n';
    return kFailed;
  }
  context.out << QDir::toNativeSeparators(target) << '\n';
  return kDone;
}

}  // namespace

std::vector<Command> ImportCommands() {
  return {
      {"import",
       QT_TRANSLATE_NOOP("posterctl",
                         "Imports a picture as a poster (256 x 512, or any size with --fit)."),
       [](QCommandLineParser& p) {
         p.addOptions({Image(), Fit(), Bars(), CropAt(), Name(), Author(), Price(), Fun(), Room(),
                       Slot(), Yes()});
       },
       Import},
      {"list",
       QT_TRANSLATE_NOOP(
           "posterctl", "Lists the posters (switched-off ones too) with what their packages hold."),
       [](QCommandLineParser& p) { p.addOption(Json()); }, List},
      {"delete",
       QT_TRANSLATE_NOOP("posterctl",
                         "Deletes the poster of one list entry, or the one in slot NN."),
       [](QCommandLineParser& p) {
         p.addOptions({SlotOfPoster(), Yes()});
         //: 'Slot-03  Sunset' is an entry as the manager's list shows it: keep "Slot-"
         //: untranslated.
         p.addPositionalArgument(
             QStringLiteral("[entry]"),
             QCoreApplication::translate("posterctl",
                                         "The entry as the manager shows it: 'Slot-03  Sunset'."));
       },
       Delete},
      {"export",
       QT_TRANSLATE_NOOP("posterctl",
                         "Writes the picture of the poster in slot NN, as the game shows it, to "
                         "FILE.png."),
       [](QCommandLineParser& p) {
         p.addOption(SlotOfPoster());
         //: 'Slot-03  Sunset' is an entry as the manager's list shows it: keep "Slot-"
         //: untranslated.
         p.addPositionalArgument(
             QStringLiteral("[entry]"),
             QCoreApplication::translate("posterctl",
                                         "In place of --slot: the entry as the manager shows it, "
                                         "or a poster package (FILE.package) to read."));
         p.addPositionalArgument(QStringLiteral("FILE.png"),
                                 QCoreApplication::translate("posterctl", "The picture to write."));
       },
       Export},
  };
}

}  // namespace velvane::cli
