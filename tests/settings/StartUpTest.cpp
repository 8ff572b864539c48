#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "PrefixFixture.h"
#include "collection/CutShortWork.h"
#include "collection/EnableSwitch.h"
#include "collection/ImportLock.h"
#include "games/DownloadFolder.h"
#include "games/GameSystem.h"
#include "settings/SettingsStore.h"
#include "startup/StartUp.h"

namespace velvane {
namespace {

using platform::RegistryRoot;

// The game's system with two registry values given as the reader returns them (text and
// its NUL, or empty for a missing value); paths are this machine's, as without a prefix.
class FakeGame final : public GameSystem {
 public:
  FakeGame(QString personal, QString displayName)
      : personal_(std::move(personal)), displayName_(std::move(displayName)) {}

  QString ReadRegistryString(RegistryRoot root, const QString& keyPath,
                             const QString& valueName) const override {
    if (root == RegistryRoot::CurrentUser && keyPath == gamekey::kShellFolders &&
        valueName == gamekey::kPersonal) {
      return personal_;
    }
    if (root == RegistryRoot::LocalMachine && keyPath == gamekey::kGame &&
        valueName == gamekey::kDisplayName) {
      return displayName_;
    }
    return {};
  }
  platform::MatchedPath RealFolder(const QString& gamePath,
                                   const QStringList& preferredNames) const override {
    return DocumentsOnlyGameSystem({}, {})->RealFolder(gamePath, preferredNames);
  }
  QStringList Account() const override { return {}; }

 private:
  QString personal_;
  QString displayName_;
};

const QChar kNul(0);

struct ComposeCase {
  const char* label;
  QString personal;
  QString displayName;
  QString composed;
  QString shown;  // as the player reads it: one form throughout, no separator doubled
};

class ComposeTest : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(ComposeTest, ComposesTheDownloadFolder) {
  const ComposeCase& c = GetParam();
  const QString composed =
      ComposeRegisteredDownloadFolder(FakeGame(c.personal, c.displayName)).composedPath;
  EXPECT_EQ(composed, c.composed);
  EXPECT_EQ(ShownGamePath(composed), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComposeTest,
    ::testing::Values(
        ComposeCase{"BothValues", QString("C:\\Docs") + kNul, QString("Game") + kNul,
                    "C:\\Docs\\EA GAMES\\Game\\Downloads", "C:\\Docs\\EA GAMES\\Game\\Downloads"},
        // An 8-bit read can report more bytes than the text: everything after the NUL goes.
        ComposeCase{"CutAtTheFirstNul", QString("C:\\Docs") + kNul + kNul + "junk",
                    QString("Game") + kNul + kNul, "C:\\Docs\\EA GAMES\\Game\\Downloads",
                    "C:\\Docs\\EA GAMES\\Game\\Downloads"},
        ComposeCase{"GameMissing", QString("C:\\Docs") + kNul, "",
                    "C:\\Docs\\EA GAMES\\\\Downloads", "C:\\Docs\\EA GAMES\\Downloads"},
        ComposeCase{"GameEmpty", QString("C:\\Docs") + kNul, QString(kNul),
                    "C:\\Docs\\EA GAMES\\\\Downloads", "C:\\Docs\\EA GAMES\\Downloads"},
        ComposeCase{"DocumentsMissing", "", QString("Game") + kNul, "\\EA GAMES\\Game\\Downloads",
                    "\\EA GAMES\\Game\\Downloads"},
        ComposeCase{"DocumentsOnAShare", QString("\\\\server\\docs\\") + kNul,
                    QString("Game") + kNul, "\\\\server\\docs\\\\EA GAMES\\Game\\Downloads",
                    "\\\\server\\docs\\EA GAMES\\Game\\Downloads"},
        // The player's own documents folder, where no Windows names it.
        ComposeCase{"DocumentsOfThisMachine", QString("/home/me/Documents/") + kNul,
                    QString("Game") + kNul, "/home/me/Documents/\\EA GAMES\\Game\\Downloads",
                    QDir::toNativeSeparators("/home/me/Documents/EA GAMES/Game/Downloads")}),
    [](const ::testing::TestParamInfo<ComposeCase>& info) {
      return std::string(info.param.label);
    });

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::MakeFolder(appFolder_);
    test::MakeFolder(docs_ + "/EA Games/Game");
  }

  StartUpResult Start(const QString& gameName = "Game") {
    const FakeGame game(docs_ + kNul, gameName + kNul);
    return StartUp({appFolder_, settings_, game});
  }
  void Store(const QString& key, const QString& value) {
    ASSERT_TRUE(settings_.SaveSetting(setting::kApplication, setting::kSection, key, value));
  }
  QString Flag() const {
    return settings_.GetSetting(setting::kApplication, setting::kSection, setting::kPostersEnabled,
                                "nothing stored");
  }

  QTemporaryDir dir_;
  const QString appFolder_ = dir_.filePath("app");
  const QString docs_ = dir_.filePath("docs");
  // The game's own "EA Games" folder, not a second "EA GAMES".
  const QString downloads_ = docs_ + "/EA Games/Game/Downloads";
  const QString workingBitmap_ = appFolder_ + "/wfx1.bmp";
  SettingsStore settings_{dir_.filePath("settings")};
};

TEST_F(StartUpTest, FirstStartMakesTheFoldersAndFillsTheLists) {
  test::WriteFile(workingBitmap_, "left from an earlier run");
  const StartUpResult result = Start();

  EXPECT_EQ(result.sourceBitmapPath, QString());
  EXPECT_EQ(result.downloadFolder, downloads_);
  EXPECT_TRUE(result.downloadFolderMade) << "the window tells the player";
  EXPECT_TRUE(QFileInfo(downloads_ + "/Velvane Posters").isDir());
  EXPECT_FALSE(Start().downloadFolderMade);
  // No second "EA GAMES" beside it (on Windows the two spellings are one folder anyway).
  EXPECT_EQ(QDir(docs_).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"EA Games"});
  EXPECT_FALSE(QFileInfo::exists(workingBitmap_)) << "no remembered path: the working bitmap goes";
  EXPECT_EQ(result.previewPath, QString());
  EXPECT_EQ(result.checkState, 1);
  EXPECT_FALSE(result.switchResult.has_value());
  EXPECT_EQ(Flag(), "nothing stored");

  const QStringList ratings = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  EXPECT_EQ(result.funItems, ratings);
  EXPECT_EQ(result.roomItems, ratings);
  EXPECT_EQ(result.slotItems,
            QStringList({"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"}));
}

#ifndef _WIN32
// A change to the posters folder ended at each of its steps, as kill -9 ends a program (the
// child process leaves at once: no destructor runs, its lock stays), then a start: every
// slot holds one poster, and every file is on or off as the change meant.
struct KillCase {
  const char* label;
  const char* step;    // where the change ends
  int count;           // at the count-th time the step is reached
  QStringList slot03;  // the files of slot 03 after the start
};

class KilledChangeTest : public StartUpTest, public ::testing::WithParamInterface<KillCase> {
 protected:
  // Runs `change` in a child process that ends at once at the chosen step.
  void KilledAt(const char* step, int count, const std::function<void(const StepHook&)>& change) {
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
          int seen = 0;
          change([&](const char* reached) {
            if (std::strcmp(reached, step) == 0 && ++seen == count) std::_Exit(9);
          });
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(9), "");
  }
  QStringList Files() const {
    QStringList files = QDir(posters_).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    return files;
  }
  const QString posters_ = downloads_ + "/Velvane Posters/";
};

TEST_P(KilledChangeTest, ImportIsFinishedOrUndoneAtTheNextStart) {
  const KillCase& c = GetParam();
  for (const char* name : {"Old.slot03.package", "Off.slot03.disabled", "Keep.slot04.package"}) {
    test::WriteFile(posters_ + name, name);
  }
  KilledAt(c.step, c.count, [&](const StepHook& hook) {
    ImportLock lock;
    static_cast<void>(lock.Take({posters_}, ImportLock::Mode::RefuseIfBusy, {}));
    static_cast<void>(PlacePoster(posters_, "03", "Sunset.slot03.package", "new poster",
                                  {"Old.slot03.package", "Off.slot03.disabled"}, hook));
  });
  ASSERT_TRUE(QFile::exists(posters_ + "velvane-import.journal"));
  const StartUpResult result = Start();
  EXPECT_FALSE(result.mended.isEmpty());
  QStringList expected = c.slot03;
  expected << "Keep.slot04.package";
  expected.sort();
  EXPECT_EQ(Files(), expected) << result.mended.toStdString();
  if (c.slot03.contains("Sunset.slot03.package")) {
    QFile placed(posters_ + "Sunset.slot03.package");
    ASSERT_TRUE(placed.open(QIODevice::ReadOnly));
    EXPECT_EQ(placed.readAll(), "new poster");
  }
  EXPECT_TRUE(Start().mended.isEmpty());  // said once
}

INSTANTIATE_TEST_SUITE_P(
    Steps, KilledChangeTest,
    ::testing::Values(
        // Recorded, nothing written: undone, the slot keeps its posters.
        KillCase{"BeforeTheWrite", "journal", 1, {"Off.slot03.disabled", "Old.slot03.package"}},
        // Written whole under its temporary name: put in place, the old ones go.
        KillCase{"AfterTheWrite", "written", 1, {"Sunset.slot03.package"}},
        KillCase{"InPlace", "placed", 1, {"Sunset.slot03.package"}},
        KillCase{"AfterOneDelete", "deleted", 1, {"Sunset.slot03.package"}}),
    [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.label); });

// A switch in a window that was open when another program was killed: the import it left
// half done is mended first, not overwritten by the switch's own journal.
TEST_F(KilledChangeTest, ASwitchMendsACutShortImportFirst) {
  for (const char* name : {"Old.slot03.package", "Keep.slot04.package"}) {
    test::WriteFile(posters_ + name, name);
  }
  KilledAt("placed", 1, [&](const StepHook& hook) {
    static_cast<void>(PlacePoster(posters_, "03", "Sunset.slot03.package", "new poster",
                                  {"Old.slot03.package"}, hook));
  });
  const SwitchResult result = SwitchPosters(0, downloads_, settings_);
  EXPECT_FALSE(result.mended.isEmpty());
  EXPECT_TRUE(result.failures.isEmpty()) << result.failures.join(' ').toStdString();
  EXPECT_EQ(Files(), QStringList({"Keep.slot04.disabled", "Sunset.slot03.disabled"}));
}

class KilledSwitchTest : public KilledChangeTest {};

TEST_F(KilledSwitchTest, SwitchIsFinishedAtTheNextStart) {
  for (int renamed : {0, 4, 10}) {
    SCOPED_TRACE(renamed);
    QDir(posters_).removeRecursively();
    static_cast<void>(settings_.SaveSetting(setting::kApplication, setting::kSection,
                                            setting::kPostersEnabled, "1"));
    for (int slot = 1; slot <= 10; ++slot) {
      test::WriteFile(
          posters_ +
              QStringLiteral("P%1.slot%2.package").arg(slot).arg(slot, 2, 10, QLatin1Char('0')),
          "poster");
    }
    KilledAt(renamed == 0 ? "journal" : "renamed", std::max(renamed, 1),
             [&](const StepHook& hook) { SwitchPosters(0, downloads_, settings_, hook); });
    const StartUpResult result = Start();
    EXPECT_FALSE(result.mended.isEmpty());
    EXPECT_EQ(result.checkState, 0) << "the window shows the posters off";
    EXPECT_EQ(Flag(), "0");
    const QStringList files = Files();
    EXPECT_EQ(files.filter(".disabled").size(), 10) << files.join(' ').toStdString();
    EXPECT_EQ(files.size(), 10) << files.join(' ').toStdString();
  }
}
#endif

TEST_F(StartUpTest, CreatesOneFolderLevelOnly) {
  // The game's own folder is missing: neither the Downloads nor the posters folder is made.
  const StartUpResult result = Start("Other Game");
  EXPECT_EQ(result.downloadFolder, docs_ + "/EA Games/Other Game/Downloads");
  EXPECT_FALSE(QFileInfo::exists(docs_ + "/EA Games/Other Game"));
}

TEST_F(StartUpTest, RemembersTheBitmapAndShowsTheWorkingCopy) {
  const QString gone = dir_.filePath("pictures/gone.bmp");
  Store(setting::kSourceBitmapPath, gone);

  EXPECT_EQ(Start().previewPath, QString()) << "no working bitmap: no preview, no message";

  test::WriteFile(workingBitmap_, "BM");
  const StartUpResult result = Start();
  EXPECT_EQ(result.sourceBitmapPath, gone) << "restored although the file does not exist";
  EXPECT_EQ(result.previewPath, QDir::toNativeSeparators(workingBitmap_));
  EXPECT_TRUE(QFileInfo::exists(workingBitmap_));
}

enum class MadeFor { Unsaid, ThisFolder, OtherFolder };

struct FlagCase {
  const char* label;
  std::optional<QString> stored;  // nothing: no flag stored
  MadeFor madeFor;                // the folder stored with the flag
  int checkState;
  bool switchRan;    // the switch's action ran (state changed)
  bool switchedOff;  // ... and renamed the enabled poster
  QString flagAfter;
};

class StoredFlagTest : public StartUpTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(StoredFlagTest, AppliesTheStoredFlag) {
  const FlagCase& c = GetParam();
  test::WriteFile(downloads_ + "/Velvane Posters/A.slot01.package", "poster");
  if (c.stored) Store(setting::kPostersEnabled, *c.stored);
  if (c.madeFor != MadeFor::Unsaid) {
    const QString folder = c.madeFor == MadeFor::ThisFolder ? downloads_ : dir_.filePath("other");
    ASSERT_TRUE(settings_.SaveSetting(setting::kApplication, "VELVANE", "CHECKFOLDER", folder));
  }

  const StartUpResult result = Start();
  EXPECT_EQ(result.checkState, c.checkState);
  EXPECT_EQ(result.switchResult.has_value(), c.switchRan);
  EXPECT_EQ(QFileInfo::exists(downloads_ + "/Velvane Posters/A.slot01.disabled"), c.switchedOff);
  EXPECT_EQ(QFileInfo::exists(downloads_ + "/Velvane Posters/A.slot01.package"), !c.switchedOff);
  EXPECT_EQ(Flag(), c.flagAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, StoredFlagTest,
    ::testing::Values(
        FlagCase{"NothingStored", std::nullopt, MadeFor::Unsaid, 1, false, false, "nothing stored"},
        FlagCase{"On", QString("1"), MadeFor::ThisFolder, 1, false, false, "1"},
        // A poster imported while posters were off is switched off at start.
        FlagCase{"Off", QString("0"), MadeFor::ThisFolder, 0, true, true, "0"},
        // Stored by an older version, which knew only the folder the game's settings name.
        FlagCase{"OffWithoutItsFolder", QString("0"), MadeFor::Unsaid, 0, true, true, "0"},
        // Switched off with posterctl --downloads elsewhere: the game's posters stay on.
        FlagCase{"OffForAnotherFolder", QString("0"), MadeFor::OtherFolder, 1, false, false, "0"},
        FlagCase{"Grayed", QString("2"), MadeFor::ThisFolder, 2, true, false, "2"},
        FlagCase{"GrayedForAnotherFolder", QString("2"), MadeFor::OtherFolder, 1, false, false,
                 "2"},
        FlagCase{"NotANumber", QString("abc"), MadeFor::Unsaid, 1, false, false, "abc"},
        FlagCase{"Empty", QString(""), MadeFor::Unsaid, 1, false, false, ""}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace velvane
