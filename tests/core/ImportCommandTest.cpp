#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTimer>
#include <optional>

#include "NamingSchemeCases.h"
#include "StandInConverter.h"
#include "TestSupport.h"
#include "collection/FileNameRules.h"
#include "games/ChosenDownloadFolder.h"
#include "import/BitmapSelection.h"
#include "import/ImportCommand.h"
#include "package/PackageFormat.h"
#include "package/TemplateLayout.h"

#include "package/PosterPackage.h"
#include "settings/SettingsStore.h"
#include "template/TemplatePackage.h"

namespace velvane {
namespace {

using test::ReadFile;
using test::WriteFile;

// How an import ended, or nothing when it failed.
std::optional<ImportOutcome> Ended(const Result<ImportEnd>& result) {
  if (!result) return std::nullopt;
  return result->outcome;
}

class ImportCommandTest : public ::testing::Test {
 public:
  void SetUp() override {
    templ = templategen::BuildTemplatePackage().value();
    WriteFile(box.appFile("templateposter.package"), templ);
    WriteFile(box.appFile("wfx1.bmp"), "working bitmap");
    box.SetConverterWriting(dds);
    values.name = QStringLiteral("Sunset");
    values.slot = QStringLiteral("03");
  }

  Result<ImportEnd> Import() {
    return command.Import({box.appFolder(), box.downloadFolder(), {}}, values, picture);
  }
  void PutPoster(const QString& name, const QByteArray& bytes = "old poster") {
    WriteFile(box.postersFolder() + name, bytes);
  }
  // The poster that a correct import of `values` writes (with the default price and ratings).
  QByteArray ExpectedPoster() const {
    PatchValues patched;
    patched.name = values.name;
    patched.author = values.author;
    patched.slot = values.slot;
    QByteArray poster = templ;
    PatchTemplate(poster, dds, patched);
    return poster;
  }

  test::Sandbox box;
  test::ScriptedPrompter prompter;
  ImportCommand command{prompter};
  QByteArray templ;
  QByteArray dds = test::ValidDds(2);
  PosterValues values;
  ChosenBitmap picture{{}, "working bitmap"};  // as the window holds it
};

TEST_F(ImportCommandTest, FreeSlotWritesThePatchedTemplate) {
  const Result<ImportEnd> result = Import();
  ASSERT_EQ(Ended(result), ImportOutcome::Imported) << result.error().toStdString();
  EXPECT_EQ(prompter.Texts(), QStringList{"Poster Imported! Enjoy"});
  EXPECT_EQ(ReadFile(box.postersFolder() + "Sunset.slot03.package"), ExpectedPoster());
  // Converted in a folder of the import's own, which goes when the import ends.
  const QStringList runs = box.ConverterRuns();
  ASSERT_EQ(runs.size(), 1);
  EXPECT_TRUE(runs[0].startsWith("wfx1.bmp dxt5 wfx1.dds in " +
                                 QDir(box.appFolder()).canonicalPath() + "/velvane-import-"))
      << runs[0].toStdString();
  EXPECT_EQ(QDir(box.appFolder()).entryList({"velvane-import-*"}, QDir::AllEntries), QStringList());
  EXPECT_FALSE(QFile::exists(box.appFile("wfx1.dds")));
  EXPECT_EQ(ReadFile(box.appFile("wfx1.bmp")), "working bitmap");
  EXPECT_EQ(ReadFile(box.appFile("templateposter.package")), templ);
  EXPECT_NE(QDir::currentPath(), QDir(box.appFolder()).canonicalPath());
}

// What the converter gets is the picture this import was given, whatever another program
// (posterctl, a second window) wrote as the working bitmap in the meantime.
TEST_F(ImportCommandTest, ConvertsItsOwnPictureNotTheSharedWorkingBitmap) {
  box.SetConverter({"copy $1 seen.bmp", "copy fixture.dds $3"});
  picture = {box.appFile("wfx1.bmp"), "the window's fitted picture"};
  WriteFile(box.appFile("wfx1.bmp"), "another program's picture");
  ASSERT_EQ(Ended(Import()), ImportOutcome::Imported);
  EXPECT_EQ(ReadFile(box.appFile("seen.bmp")), "the window's fitted picture");
  EXPECT_EQ(ReadFile(box.appFile("wfx1.bmp")), "another program's picture");
}

// What a killed import left is removed, and only that: a working room whose lock's owner no
// longer runs. The player's own files with names like ours stay.
TEST_F(ImportCommandTest, SweepsOnlyTheRoomsOfKilledImports) {
  const QString app = box.appFolder() + '/';
  const auto room = [&](const QString& name, const QByteArray& lock) {
    WriteFile(app + name + "/wfx1.bmp", "left");
    if (!lock.isNull()) WriteFile(app + name + "/velvane-room.lock", lock);
  };
  // A lock as a killed program leaves it: this system's QLockFile lines (host name and
  // more) under the number of a process that no longer runs.
  QByteArray staleLock;
  {
    QLockFile probe(app + "probe.lock");
    ASSERT_TRUE(probe.tryLock(0));
    QList<QByteArray> lines = test::ReadFile(app + "probe.lock").split('\n');
    lines[0] = "2147483000";
    staleLock = lines.join('\n');
  }
  room("velvane-import-Dead01", staleLock);
  room("velvane-import-NoLock", {});   // being made right now
  room("velvane-import-backup", "x");  // not a name of ours: one letter short
  QLockFile live(app + "velvane-import-Live01/velvane-room.lock");
  QDir().mkpath(app + "velvane-import-Live01");
  ASSERT_TRUE(live.tryLock(0));
  const QStringList players = {"wfx1.bmp.backup", "wfx1.bmp.AbC123",
                               "templateposternuevo.package.backup"};
  for (const QString& name : players) WriteFile(app + name, "mine");
  PutPoster("Sunset.slot03.package.backup");
  PutPoster("Sunset.slot03.package.AbC123");

  ASSERT_EQ(Ended(Import()), ImportOutcome::Imported);
  QStringList rooms = QDir(app).entryList({"velvane-import-*"}, QDir::Dirs);
  rooms.sort();
  EXPECT_EQ(rooms, QStringList({"velvane-import-Live01", "velvane-import-NoLock",
                                "velvane-import-backup"}));
  for (const QString& name : players) EXPECT_EQ(ReadFile(app + name), "mine") << name.toStdString();
  EXPECT_EQ(box.PosterFiles(), QStringList({"Sunset.slot03.package", "Sunset.slot03.package.AbC123",
                                            "Sunset.slot03.package.backup"}));
}

// The window does not wait for another program's import: it says so and changes nothing.
// Within one program the lock is taken again freely (posterctl holds it around the import).
TEST_F(ImportCommandTest, AnotherProgramsImportIsNotOverlapped) {
  QDir().mkpath(box.postersFolder());
  QLockFile other(QDir(box.postersFolder()).filePath(ImportLock::kFileName));
  ASSERT_TRUE(other.tryLock(0));
  PutPoster("Old.slot03.package");
  const Result<ImportEnd> refused = Import();
  EXPECT_FALSE(refused);
  EXPECT_TRUE(refused.error().contains(QDir::toNativeSeparators(box.postersFolder()) +
                                       " is changed only when it has finished"))
      << refused.error().toStdString();
  EXPECT_TRUE(box.ConverterRuns().isEmpty());
  EXPECT_TRUE(prompter.Texts().size() == 1);  // no replace question was asked
  other.unlock();

  // This program's own delete or switch holding the lock (posterctl holds it around the
  // question it asks): the import takes it again.
  ImportLock ours;
  ASSERT_TRUE(ours.Take({box.postersFolder()}, ImportLock::Mode::RefuseIfBusy, {}));
  prompter.answers = {true};
  EXPECT_EQ(Ended(Import()), ImportOutcome::Imported);
  EXPECT_FALSE(QFile::exists(box.postersFolder() + "Old.slot03.package"));
  EXPECT_TRUE(QFile::exists(QDir(box.postersFolder()).filePath(ImportLock::kFileName)));
}

// The last message waits for the player's OK; another import (posterctl waits for the lock)
// must not wait with it, whether the import ended well or not.
TEST_F(ImportCommandTest, TheLockIsLetGoBeforeTheLastMessage) {
  struct LockWatch : test::ScriptedPrompter {
    QStringList lockFiles;
    QStringList toldWhileLocked;
    void Inform(const QString& text, Icon icon) override {
      for (const QString& file : lockFiles) {
        if (QFile::exists(file)) toldWhileLocked << text;
      }
      ScriptedPrompter::Inform(text, icon);
    }
  } watch;
  watch.lockFiles = {QDir(box.appFolder()).filePath(ImportLock::kFileName),
                     QDir(box.postersFolder()).filePath(ImportLock::kFileName)};
  ImportCommand own(watch);
  PutPoster("Old.slot03.package");
  watch.answers = {true};
  ASSERT_EQ(Ended(own.Import({box.appFolder(), box.downloadFolder(), {}}, values, picture)),
            ImportOutcome::Imported);
  box.SetConverter({"stderr bad input", "exit 3"});
  watch.answers = {true};
  EXPECT_FALSE(own.Import({box.appFolder(), box.downloadFolder(), {}}, values, picture));
  EXPECT_EQ(watch.Texts().size(), 4);
  EXPECT_TRUE(watch.toldWhileLocked.isEmpty()) << watch.toldWhileLocked.join(" | ").toStdString();
}

TEST_F(ImportCommandTest, NoWorkingBitmapOnlyWarns) {
  picture = {};
  PutPoster("Old.slot03.package");
  EXPECT_EQ(Import().error(), importtext::LoadPosterFirst());
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].text, "Load a Poster First");
  EXPECT_EQ(prompter.shown[0].icon, Prompter::Icon::Stop);
  EXPECT_TRUE(box.ConverterRuns().isEmpty());
  EXPECT_EQ(box.PosterFiles(), QStringList{"Old.slot03.package"});
}

TEST_F(ImportCommandTest, AsksAboutEachPosterInTheSlotAndReplacesOnYes) {
  PutPoster("Old.slot03.package");
  PutPoster("Other.slot04.package");
  PutPoster("Other.slot04.disabled");
  // Switched off, it is still the slot's poster: left beside the new one, switching on
  // would give the slot two posters with one identity.
  PutPoster("Off.slot03.disabled");
  prompter.answers = {true, true};
  ASSERT_EQ(Ended(Import()), ImportOutcome::Imported);
  QStringList texts = prompter.Texts();
  texts.sort();
  EXPECT_EQ(texts, QStringList({"Poster Imported! Enjoy",
                                "There is a poster already imported in that slot \r\nName : Off "
                                "(switched off)\r\nDo you want to replace it?",
                                "There is a poster already imported in that slot \r\nName : Old\r\n"
                                "Do you want to replace it?"}));
  EXPECT_EQ(box.PosterFiles(), QStringList({"Other.slot04.disabled", "Other.slot04.package",
                                            "Sunset.slot03.package"}));
}

TEST_F(ImportCommandTest, SwitchedOffPosterOfTheSameNameIsReplacedToo) {
  PutPoster("Sunset.slot03.disabled");
  prompter.answers = {false};
  EXPECT_EQ(Ended(Import()), ImportOutcome::Declined);
  EXPECT_EQ(box.PosterFiles(), QStringList{"Sunset.slot03.disabled"});

  prompter.answers = {true};
  ASSERT_EQ(Ended(Import()), ImportOutcome::Imported);
  EXPECT_EQ(box.PosterFiles(), QStringList{"Sunset.slot03.package"});
}

// Only files named by the scheme for the chosen slot are asked about and replaced; a
// look-alike ("My.Poster03.package", "Sunset.slot03.package.backup") is never touched.
TEST_F(ImportCommandTest, ReplacesOnlyTheSlotsPostersByTheScheme) {
  QStringList asked, kept;
  for (const test::NamingCase& c : test::NamingCases()) {
    if (!RefusedFileNameReason(c.file()).isEmpty()) continue;  // Windows cannot make it
    PutPoster(c.file());
    if (QString::fromUtf8(c.slot) == "03") {
      asked << importtext::ReplaceQuestion(QString::fromUtf8(c.name), !c.enabled);
    } else {
      kept << c.file();
    }
  }
  prompter.answers.assign(asked.size(), true);
  ASSERT_EQ(Ended(Import()), ImportOutcome::Imported);
  QStringList questions = prompter.Texts();
  questions.removeAll(importtext::Imported());
  for (QStringList* list : {&questions, &asked}) list->sort();
  EXPECT_EQ(questions, asked);
  kept << "Sunset.slot03.package";
  kept.sort();
  EXPECT_EQ(box.PosterFiles(), kept);
}

TEST_F(ImportCommandTest, NoToAnyQuestionChangesNothing) {
  PutPoster("A.slot03.package");
  PutPoster("B.slot03.package");
  prompter.answers = {true, false};
  EXPECT_EQ(Ended(Import()), ImportOutcome::Declined);
  EXPECT_EQ(box.PosterFiles(), QStringList({"A.slot03.package", "B.slot03.package"}));
  EXPECT_TRUE(box.ConverterRuns().isEmpty());
  ASSERT_EQ(prompter.shown.size(), 2u);
  // Enter at a replace question keeps the poster.
  for (const auto& question : prompter.shown) {
    EXPECT_EQ(question.defaultAnswer, Prompter::DefaultAnswer::No);
  }
}

// Imported as the switch stands: among posters switched off, the new one is off too.
TEST_F(ImportCommandTest, WhilePostersAreOffTheNewOneIsOffToo) {
  SettingsStore settings(QDir(box.appFolder()).filePath("../settings"));
  command.settings = &settings;
  PutPoster("Old.slot03.disabled");
  PutPoster("Other.slot04.disabled");
  ASSERT_TRUE(settings.SaveSettings(setting::kApplication,
                                    {{setting::kSection, setting::kPostersEnabled, "0"},
                                     {setting::kOwnSection, "CHECKFOLDER", box.downloadFolder()}}));
  prompter.answers = {true};
  ASSERT_EQ(Ended(Import()), ImportOutcome::Imported);
  EXPECT_EQ(box.PosterFiles(), QStringList({"Other.slot04.disabled", "Sunset.slot03.disabled"}));
  EXPECT_EQ(prompter.Texts().back(),
            importtext::Imported() + '\n' + importtext::ImportedSwitchedOff());

  // Stored for another Downloads folder, the switch says nothing about this one.
  ASSERT_TRUE(settings.SaveSetting(setting::kApplication, setting::kOwnSection, "CHECKFOLDER",
                                   box.downloadFolder() + "/elsewhere"));
  values.slot = "05";
  ASSERT_EQ(Ended(Import()), ImportOutcome::Imported);
  EXPECT_TRUE(QFile::exists(box.postersFolder() + "Sunset.slot05.package"));
}

TEST_F(ImportCommandTest, SameNameAndSlotIsReplacedInPlace) {
  PutPoster("Sunset.slot03.package");
  prompter.answers = {true};
  ASSERT_EQ(Ended(Import()), ImportOutcome::Imported);
  EXPECT_EQ(box.PosterFiles(), QStringList{"Sunset.slot03.package"});
  EXPECT_EQ(ReadFile(box.postersFolder() + "Sunset.slot03.package"), ExpectedPoster());
}

// What the catalogue will show is said before anything is asked or written, and it is what
// the game reads back from the patched template: the name cut at 51 characters, the author at
// 16, a blank for each character Windows-1252 lacks.
TEST_F(ImportCommandTest, TheCatalogueTextsAreSaidAsTheGameWillShowThem) {
  const auto U = [](const char* text) { return QString::fromUtf8(text); };
  struct Case {
    QString name, author, title;
    const char* noteHas;  // empty: no note at all
    bool noTitle;
  };
  const QString sixty = QString(50, 'A') + "BCDEFGHIJK";
  const Case cases[] = {
      {"Sunset", "Me", "Sunset", "", false},
      {U("Caf\u00E9 \u20AC5"), U("Zo\u00EB"), U("Caf\u00E9 \u20AC5"), "", false},
      {U("\u65E5\u672C\u306E\u590F"), "", "", "no title there", true},
      // A character beyond 16 bits is two halves, so two blanks; the trailing ones go.
      {U("Sakura \u65E5\u672C caf\u00E9 \U0001F338"), "", U("Sakura    caf\u00E9"),
       "these characters: \u65E5 \u672C \U0001F338.", false},
      {sixty, "", sixty.left(51), "Only the first 51 characters of a name", false},
      {"Sunset", U("\u674E \u0160tef"), "Sunset", "show the author as \"  \u0160tef\"", false},
      {"Sunset", QString(20, 'a'), "Sunset", "first 16 characters of an author's name", false},
      {"Sunset", U("\u674E"), "Sunset", "show no author", false},
  };
  for (const Case& c : cases) {
    values.name = c.name;
    values.author = c.author;
    const QString note = importtext::CatalogueNote(values);
    const QString what = c.name + " / " + c.author;
    EXPECT_EQ(CatalogueTitle(c.name), c.title) << what.toStdString();
    EXPECT_EQ(ReadPosterPackage(ExpectedPoster()).title, c.title) << what.toStdString();
    EXPECT_EQ(note.isEmpty(), !*c.noteHas) << what.toStdString();
    EXPECT_TRUE(note.contains(QString::fromUtf8(c.noteHas))) << note.toStdString();
    EXPECT_EQ(importtext::CatalogueTitleEmpty(values), c.noTitle) << what.toStdString();
  }
}

TEST_F(ImportCommandTest, ANameShownOtherwiseIsAskedAboutFirst) {
  values.name = QString::fromUtf8("\u65E5\u672C\u306E\u590F");
  PutPoster("Old.slot03.package");
  prompter.answers = {false};
  EXPECT_EQ(Ended(Import()), ImportOutcome::CatalogueDeclined);
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_TRUE(prompter.shown[0].question);
  EXPECT_EQ(prompter.shown[0].defaultAnswer, Prompter::DefaultAnswer::No);
  EXPECT_EQ(prompter.shown[0].text, importtext::CatalogueQuestion(values));
  EXPECT_EQ(box.PosterFiles(), QStringList{"Old.slot03.package"});
  EXPECT_TRUE(box.ConverterRuns().isEmpty());

  // Yes: the replace question comes next, and the file keeps the whole name.
  prompter.shown.clear();
  prompter.answers = {true, true};
  ASSERT_EQ(Ended(Import()), ImportOutcome::Imported);
  EXPECT_EQ(prompter.shown.size(), 3u);
  EXPECT_EQ(box.PosterFiles(), QStringList{values.name + ".slot03.package"});

  // A front end that has said so itself.
  command.askAboutCatalogue = false;
  values.slot = "04";
  prompter.shown.clear();
  ASSERT_EQ(Ended(Import()), ImportOutcome::Imported);
  EXPECT_EQ(prompter.Texts(), QStringList{"Poster Imported! Enjoy"});
}

// The game opens no file whose full path passes 259 characters, as it names the path.
TEST_F(ImportCommandTest, ANameThatMakesThePathTooLongForTheGameIsRefused) {
  const QString gameFolder = "C:\\users\\me\\My Documents\\EA Games\\The Sims 2\\Downloads";
  // "\Velvane Posters\" and ".slot03.package" take 32 characters.
  const int longest = 259 - int(gameFolder.size()) - 32;
  EXPECT_EQ(LongestPosterName(gameFolder), longest);
  EXPECT_EQ(LongestPosterName(gameFolder + "\\"), longest);
  EXPECT_TRUE(PosterPathTooLongReason(gameFolder, QString(longest, 'n')).isEmpty());
  const QString reason = PosterPathTooLongReason(gameFolder, QString(longest + 1, 'n'));
  EXPECT_TRUE(reason.contains(QString::number(longest) + " characters for the name"))
      << reason.toStdString();
  EXPECT_TRUE(reason.contains(gameFolder)) << reason.toStdString();
  EXPECT_TRUE(PosterPathTooLongReason("C:\\" + QString(240, 'd'), "n").contains("too deep"));

  values.name = QString(longest + 1, 'n');
  const Result<ImportEnd> result =
      command.Import({box.appFolder(), box.downloadFolder(), {}, gameFolder}, values, picture);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.error(), reason);
  EXPECT_TRUE(box.PosterFiles().isEmpty());
  EXPECT_TRUE(box.ConverterRuns().isEmpty());
}

TEST_F(ImportCommandTest, APictureTakenAsItIsIsReadAgainFromItsFile) {
  picture.sourcePath = box.appFolder() + "/../source.bmp";
  WriteFile(picture.sourcePath, "edited since it was chosen");
  QByteArray refreshed;
  command.onPictureRefreshed = [&](const QByteArray& bitmap) { refreshed = bitmap; };
  box.SetConverter({"copy $1 seen.bmp", "copy fixture.dds $3"});
  ASSERT_EQ(Ended(Import()), ImportOutcome::Imported);
  EXPECT_EQ(ReadFile(box.appFile("seen.bmp")), "edited since it was chosen");
  EXPECT_EQ(refreshed, "edited since it was chosen");
}

// The remembered picture is looked at before the replace question: one that has gone, or was
// edited to another size, is not found out by the converter after the player said Yes.
TEST_F(ImportCommandTest, TheRememberedPictureIsLookedAtBeforeAnyQuestion) {
  struct FitPrompter : test::ScriptedPrompter {
    std::optional<FitAnswer> fitAnswer;
    std::optional<FitAnswer> AskFit(const FitQuestion& question) override {
      shown.push_back({"fit? " + question.text, true, Icon::None});
      return fitAnswer;
    }
  } player;
  ImportCommand own(player);
  own.measure = [](const QString& path) {
    return std::optional<QSize>(ReadFile(path) == "edited, 300 x 600" ? QSize(300, 600)
                                                                      : QSize(256, 512));
  };
  own.fit = [](const QString&, const FitAnswer&) -> Result<QByteArray> {
    return QByteArray("fitted");
  };
  const QString source = box.appFolder() + "/../source.bmp";
  picture.sourcePath = source;
  PutPoster("Old.slot03.package");
  const auto import = [&] {
    player.shown.clear();
    return own.Import({box.appFolder(), box.downloadFolder(), {}}, values, picture);
  };

  Result<ImportEnd> result = import();  // the picture is gone
  EXPECT_FALSE(result);
  EXPECT_EQ(player.Texts(), QStringList{importtext::PictureGone(source)});
  EXPECT_TRUE(player.Texts()[0].contains("Choose the picture again"));

  WriteFile(source, "edited, 300 x 600");  // another size, and the player does not fit it
  result = import();
  EXPECT_FALSE(result);
  ASSERT_EQ(player.Texts().size(), 2);
  EXPECT_TRUE(player.Texts()[0].startsWith("fit? "));
  EXPECT_EQ(player.Texts()[1], "Not a valid Poster size (256x512).");
  EXPECT_TRUE(box.ConverterRuns().isEmpty());
  EXPECT_EQ(ReadFile(box.appFile("wfx1.bmp")), "working bitmap");
  EXPECT_EQ(box.PosterFiles(), QStringList{"Old.slot03.package"});

  player.fitAnswer = FitAnswer{};  // now fitted: asked first, then the replace question
  player.answers = {true};
  box.SetConverter({"copy $1 seen.bmp", "copy fixture.dds $3"});
  result = import();
  ASSERT_EQ(Ended(result), ImportOutcome::Imported) << result.error().toStdString();
  ASSERT_EQ(player.Texts().size(), 3);
  EXPECT_TRUE(player.Texts()[0].startsWith("fit? "));
  EXPECT_TRUE(player.Texts()[1].startsWith("There is a poster already imported"));
  EXPECT_EQ(ReadFile(box.appFile("seen.bmp")), "fitted");
  EXPECT_EQ(QDir::fromNativeSeparators(result->fittedSourcePath), box.appFile("wfx1.bmp"));
}

// The game draws a poster opaque: a transparent picture of the poster's size is asked about
// for the colour under it and laid on that colour, as a fitted picture is; an opaque one is
// taken byte for byte without a question.
TEST(BitmapChoiceTest, ATransparentPictureOfThePostersSizeIsLaidOnTheChosenColour) {
  struct Case {
    const char* what;
    bool transparent;
    bool withFitter;
    std::optional<FitAnswer> answer;
    BitmapOutcome outcome;
    QByteArray bitmap;
  };
  FitAnswer blue;
  blue.barColour = 0x0000FF;
  const Case cases[] = {
      {"opaque", false, true, blue, BitmapOutcome::Accepted, "the file"},
      {"transparent, a colour chosen", true, true, blue, BitmapOutcome::Fitted, "on 0000ff"},
      {"transparent, no colour chosen", true, true, std::nullopt, BitmapOutcome::Declined, {}},
      {"transparent, nothing to lay it on", true, false, blue, BitmapOutcome::Accepted, "the file"},
  };
  test::Sandbox box;
  const QString path = box.appFolder() + "/../clear.png";
  WriteFile(path, "the file");
  for (const Case& c : cases) {
    struct : test::ScriptedPrompter {
      std::optional<FitAnswer> answer;
      QList<FitQuestion> asked;
      std::optional<FitAnswer> AskFit(const FitQuestion& question) override {
        asked << question;
        return answer;
      }
    } player;
    player.answer = c.answer;
    const PictureMeasurer measure = [&c](const QString&) {
      return PictureMeasure(QSize(256, 512), {}, c.transparent);
    };
    PictureFitter fit;
    if (c.withFitter) {
      fit = [](const QString&, const FitAnswer& answer) -> Result<QByteArray> {
        return "on " + QByteArray::number(answer.barColour, 16).rightJustified(6, '0');
      };
    }
    const BitmapChoice choice = ChooseBitmap(path, box.appFolder(), measure, fit, player);
    EXPECT_EQ(choice.outcome, c.outcome) << c.what;
    EXPECT_EQ(choice.workingBitmap, c.bitmap) << c.what;
    EXPECT_TRUE(player.shown.empty()) << c.what;  // nothing refused, nothing to tell
    ASSERT_EQ(player.asked.size(), c.transparent && c.withFitter ? 1 : 0) << c.what;
    if (!player.asked.isEmpty()) {
      EXPECT_TRUE(player.asked[0].posterSized() && player.asked[0].transparent) << c.what;
      EXPECT_TRUE(player.asked[0].text.contains("transparent parts")) << c.what;
      EXPECT_FALSE(player.asked[0].text.contains("Fit it")) << c.what;
    }
  }
}

// Every way the import can fail after the player agreed to replace a poster: the old
// poster stays, no new one is written, and the player is told why instead of "Enjoy".
struct FailureCase {
  const char* what;
  std::function<void(ImportCommandTest&)> arrange;
  const char* messageHas;
};

class ImportFailureTest : public ImportCommandTest,
                          public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ImportFailureTest, KeepsThePlayersPosters) {
  const FailureCase& c = GetParam();
  PutPoster("Old.slot03.package");
  prompter.answers = {true};
  c.arrange(*this);
  const Result<ImportEnd> result = Import();
  EXPECT_FALSE(result);
  EXPECT_TRUE(result.error().contains(QString::fromUtf8(c.messageHas)))
      << result.error().toStdString();
  EXPECT_FALSE(prompter.Texts().contains("Poster Imported! Enjoy"));
  EXPECT_EQ(prompter.shown.back().icon, Prompter::Icon::Stop);
  EXPECT_EQ(ReadFile(box.postersFolder() + "Old.slot03.package"), "old poster");
  EXPECT_FALSE(QFileInfo(box.postersFolder() + "Sunset.slot03.package").isFile());
  EXPECT_EQ(QDir(box.appFolder()).entryList({"velvane-import-*"}, QDir::AllEntries), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ImportFailureTest,
    ::testing::Values(
        FailureCase{"converter fails",
                    [](ImportCommandTest& t) {
                      t.box.SetConverter({"stderr bad input", "exit 3"});
                    },
                    "bad input"},
        FailureCase{"converter crashes",
                    [](ImportCommandTest& t) { t.box.SetConverter({"crash"}); }, "crashed"},
        FailureCase{"converter writes garbage",
                    [](ImportCommandTest& t) { t.box.SetConverter({"zeros 200000 $3"}); },
                    "not a DDS"},
        FailureCase{"converter writes a DXT1 texture",
                    [](ImportCommandTest& t) {
                      QByteArray dds = test::ValidDds(3);
                      dds.replace(84, 4, "DXT1");
                      t.box.SetConverterWriting(dds);
                    },
                    "DXT5"},
        FailureCase{
            "converter writes a short texture",
            [](ImportCommandTest& t) { t.box.SetConverterWriting(test::ValidDds(3).left(131199)); },
            "too short"},
        // The texture of the previous import must not go into this poster.
        FailureCase{"converter writes nothing",
                    [](ImportCommandTest& t) {
                      WriteFile(t.box.appFile("wfx1.dds"), test::ValidDds(4));
                      t.box.SetConverter({});
                    },
                    "no texture"},
        FailureCase{
            "converter missing",
            [](ImportCommandTest& t) { QFile::remove(test::ConverterFile(t.box.appFolder())); },
            "could not be started"},
        FailureCase{
            "template missing",
            [](ImportCommandTest& t) { QFile::remove(t.box.appFile("templateposter.package")); },
            "templateposter.package"},
        FailureCase{"template damaged",
                    [](ImportCommandTest& t) {
                      QByteArray damaged = t.templ;
                      damaged[930] = '\0';  // a NUL inside the title field
                      WriteFile(t.box.appFile("templateposter.package"), damaged);
                    },
                    "templateposter.package"},
        // The picture would be written, but the game could not find the model to draw it on.
        FailureCase{"template without its resource node",
                    [](ImportCommandTest& t) {
                      auto resources = templategen::TemplateResources();
                      resources.erase(
                          std::remove_if(resources.begin(), resources.end(),
                                         [](const auto& r) { return r.type == dbpf::kTypeCres; }),
                          resources.end());
                      WriteFile(t.box.appFile("templateposter.package"),
                                templategen::WritePackage(resources).value());
                    },
                    "but the package holds no CRES velvaneposter01_cres"},
        FailureCase{"template short",
                    [](ImportCommandTest& t) {
                      WriteFile(t.box.appFile("templateposter.package"), t.templ.left(144590));
                    },
                    "too short"},
        // A folder in the way makes the poster's own write fail.
        FailureCase{"poster cannot be written",
                    [](ImportCommandTest& t) {
                      QDir().mkpath(t.box.postersFolder() + "Sunset.slot03.package");
                    },
                    "Sunset.slot03.package"}),
    [](const auto& info) {
      QString name = QString::fromLatin1(info.param.what);
      name.replace(QLatin1Char(' '), QLatin1Char('_'));
      return name.toStdString();
    });

TEST_F(ImportCommandTest, MissingTemplateIsNeverCreated) {
  QFile::remove(box.appFile("templateposter.package"));
  EXPECT_FALSE(Import());
  EXPECT_FALSE(QFile::exists(box.appFile("templateposter.package")));
}

TEST_F(ImportCommandTest, UnsafeNamesAreRefusedBeforeAnythingChanges) {
  PutPoster("Old.slot03.package");
  // An empty name would give a hidden ".slot03.package" carrying the template's title.
  for (const char* name :
       {"../escape", "a\\b", "what?", "CON", "trailing.", "tab\there", "", "  "}) {
    values.name = QString::fromLatin1(name);
    prompter.shown.clear();
    EXPECT_FALSE(Import()) << name;
    ASSERT_EQ(prompter.shown.size(), 1u) << name;  // no replace question first
    EXPECT_FALSE(prompter.shown[0].question);
  }
  values.name = QStringLiteral("Sunset");
  values.slot = QStringLiteral("/x");
  EXPECT_FALSE(Import());
  EXPECT_TRUE(box.ConverterRuns().isEmpty());
  EXPECT_EQ(box.PosterFiles(), QStringList{"Old.slot03.package"});
  EXPECT_TRUE(QDir(box.downloadFolder()).entryList(QDir::Files).isEmpty());
}

// The slot box can be typed into: a typed slot must still give a name that the manager takes
// apart into that very slot, or the poster could never be listed or deleted as its own.
TEST_F(ImportCommandTest, TypedSlotIsReadAsTheSlotOrRefused) {
  struct Case {
    const char* typed;
    const char* written;  // nullptr: refused before anything changes
  };
  const Case cases[] = {{"4", "Sunset.slot04.package"},
                        {"04", "Sunset.slot04.package"},
                        {" 7 ", "Sunset.slot07.package"},
                        {"10", "Sunset.slot10.package"},
                        {"1", "Sunset.slot01.package"},
                        {"0", nullptr},
                        {"11", nullptr},
                        {"004", nullptr},
                        {"four", nullptr},
                        {"", nullptr},
                        {"-1", nullptr},
                        {"4a", nullptr}};
  for (const Case& c : cases) {
    QDir(box.postersFolder()).removeRecursively();
    PutPoster("Old.slot04.package");
    values.slot = QString::fromLatin1(c.typed);
    prompter.shown.clear();
    prompter.answers = {true};
    const Result<ImportEnd> result = Import();
    if (!c.written) {
      EXPECT_FALSE(result) << c.typed;
      ASSERT_EQ(prompter.shown.size(), 1u) << c.typed;
      EXPECT_TRUE(prompter.shown[0].text.contains("1 to 10")) << c.typed;
      EXPECT_EQ(box.PosterFiles(), QStringList{"Old.slot04.package"}) << c.typed;
      continue;
    }
    ASSERT_EQ(Ended(result), ImportOutcome::Imported) << c.typed;
    QStringList expected{QString::fromLatin1(c.written)};
    if (expected[0] != "Sunset.slot04.package") expected.prepend("Old.slot04.package");
    EXPECT_EQ(box.PosterFiles(), expected) << c.typed;
    // Slot 04 typed as 4 is the same slot: its poster is asked about and replaced.
    EXPECT_EQ(prompter.shown.size(), expected.size() == 1 ? 2u : 1u) << c.typed;
  }
}

// The price box and the fun rating box can be typed into, and posterctl takes any text:
// a value the package cannot hold as meant is refused before anything changes, naming the
// box and what it takes. The player's own way of writing thousands is read.
TEST_F(ImportCommandTest, PriceAndRatingsOutsideTheirRangesAreRefused) {
  struct Case {
    const char* locale;
    const char16_t* price;
    const char* fun;
    const char* room;
    const char* refusal;  // in the message; nullptr: imported with `stored` as the price
    int stored;
  };
  const Case cases[] = {
      {"en_US", u"abc", "1", "1", "Price", 0},
      {"en_US", u"$250", "1", "1", "Price", 0},
      {"en_US", u"-5", "1", "1", "Price", 0},
      {"en_US", u"99999", "1", "1", "Price", 0},
      {"en_US", u"65536", "1", "1", "Price", 0},
      {"en_US", u"12ab", "1", "1", "Price", 0},
      {"en_US", u"2.5", "1", "1", "Price", 0},
      {"en_US", u"", "1", "1", "Price", 0},
      {"en_US", u"1.500", "1", "1", "Price", 0},  // 1.5 in English: not a whole number
      {"de_DE", u"1,500", "1", "1", "Price", 0},  // 1.5 in German
      {"en_US", u"1000", "15", "1", "Rating Fun", 0},
      {"en_US", u"1000", "0", "1", "Rating Fun", 0},
      {"en_US", u"1000", "", "1", "Rating Fun", 0},
      {"en_US", u"1000", "1", "11", "Rating Room", 0},
      {"en_US", u"1,500", "10", "1", nullptr, 1500},
      {"de_DE", u"1.500", "1", "1", nullptr, 1500},
      {"fr_FR", u"1\u202F500", "1", "1", nullptr, 1500},
      {"en_US", u" 65535 ", "1", "10", nullptr, 65535},
      {"en_US", u"0", "1", "1", nullptr, 0},
  };
  const QLocale before;
  for (const Case& c : cases) {
    QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
    const QString label = QString::fromLatin1(c.locale) + " \"" + QString::fromUtf16(c.price) +
                          "\" " + c.fun + " " + c.room;
    QDir(box.postersFolder()).removeRecursively();
    QFile::remove(box.appFile("converter.log"));
    values.price = QString::fromUtf16(c.price);
    values.funRating = QString::fromLatin1(c.fun);
    values.roomRating = QString::fromLatin1(c.room);
    prompter.shown.clear();
    const Result<ImportEnd> result = Import();
    if (c.refusal) {
      EXPECT_FALSE(result) << label.toStdString();
      ASSERT_EQ(prompter.shown.size(), 1u) << label.toStdString();
      EXPECT_EQ(prompter.shown[0].icon, Prompter::Icon::Stop);
      EXPECT_TRUE(prompter.shown[0].text.contains(QString::fromLatin1(c.refusal)))
          << prompter.shown[0].text.toStdString();
      EXPECT_TRUE(prompter.shown[0].text.contains(c.refusal[0] == 'P' ? "0 to 65535" : "1 to 10"))
          << prompter.shown[0].text.toStdString();
      EXPECT_TRUE(box.ConverterRuns().isEmpty()) << label.toStdString();
      EXPECT_TRUE(box.PosterFiles().isEmpty()) << label.toStdString();
      continue;
    }
    ASSERT_EQ(Ended(result), ImportOutcome::Imported) << label.toStdString();
    const QByteArray poster = ReadFile(box.postersFolder() + "Sunset.slot03.package");
    const int offset = layout::kPriceField.offset;
    EXPECT_EQ(quint8(poster[offset]) | quint8(poster[offset + 1]) << 8, c.stored)
        << label.toStdString();
    EXPECT_EQ(int(poster[layout::kFunRatingField.offset]), QString(c.fun).toInt());
  }
  QLocale::setDefault(before);
}

TEST_F(ImportCommandTest, MissingFolders) {
  // A missing posters folder is made, one level, under an existing Downloads folder.
  QDir(box.postersFolder()).removeRecursively();
  ASSERT_EQ(Ended(Import()), ImportOutcome::Imported);
  EXPECT_EQ(box.PosterFiles(), QStringList{"Sunset.slot03.package"});

  // A missing Downloads folder is named to the player and not made.
  const QString missing = box.downloadFolder() + "/nowhere";
  prompter.shown.clear();
  const Result<ImportEnd> result = command.Import({box.appFolder(), missing, {}}, values, picture);
  EXPECT_FALSE(result);
  EXPECT_TRUE(result.error().contains(QDir::toNativeSeparators(missing)));
  EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(ImportCommandTest, QuittingDuringTheConversionWritesNothing) {
  // The player closes the program while the converter runs: the wait ends early, and the
  // half-written texture must not become a poster.
  box.SetConverter({"sleep 2000", "copy fixture.dds $3"});
  std::optional<Result<ImportEnd>> result;
  QTimer::singleShot(0, [&] { result = Import(); });
  QTimer::singleShot(300, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(*result);
  EXPECT_TRUE(result->error().contains("interrupted")) << result->error().toStdString();
  EXPECT_TRUE(box.PosterFiles().isEmpty());
}

TEST_F(ImportCommandTest, SecondImportWaitsItsTurn) {
  box.SetConverter({"sleep 1000", "copy fixture.dds $3"});
  std::optional<Result<ImportEnd>> second;
  QTimer::singleShot(200, [&] { second = Import(); });
  EXPECT_EQ(Ended(Import()), ImportOutcome::Imported);
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->error(), "An import is already under way.");
  EXPECT_EQ(box.ConverterRuns().size(), 1);
  EXPECT_FALSE(command.isBusy());
}

}  // namespace
}  // namespace velvane
