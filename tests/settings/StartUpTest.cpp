#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include "PrefixFixture.h"
#include "settings/DownloadFolder.h"
#include "settings/GameSystem.h"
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
};

class ComposeTest : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(ComposeTest, ComposesTheDownloadFolder) {
  const ComposeCase& c = GetParam();
  EXPECT_EQ(ComposeRegisteredDownloadFolder(FakeGame(c.personal, c.displayName)).composedPath,
            c.composed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComposeTest,
    ::testing::Values(
        ComposeCase{"BothValues", QString("C:\\Docs") + kNul, QString("Game") + kNul,
                    "C:\\Docs\\EA GAMES\\Game\\Downloads"},
        // An 8-bit read can report more bytes than the text: everything after the NUL goes.
        ComposeCase{"CutAtTheFirstNul", QString("C:\\Docs") + kNul + kNul + "junk",
                    QString("Game") + kNul + kNul, "C:\\Docs\\EA GAMES\\Game\\Downloads"},
        ComposeCase{"GameMissing", QString("C:\\Docs") + kNul, "",
                    "C:\\Docs\\EA GAMES\\\\Downloads"},
        ComposeCase{"GameEmpty", QString("C:\\Docs") + kNul, QString(kNul),
                    "C:\\Docs\\EA GAMES\\\\Downloads"},
        ComposeCase{"DocumentsMissing", "", QString("Game") + kNul, "\\EA GAMES\\Game\\Downloads"}),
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
    return Form_Load({appFolder_, settings_, game});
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

// What an import killed half-way left (its temporary files, the scratch package, its lock) is
// cleared when the window starts, not only at the next import; nothing else is touched, and
// nothing at all while another program's import holds the lock.
TEST_F(StartUpTest, ClearsWhatAKilledImportLeft) {
  const QString posters = downloads_ + "/Velvane Posters/";
  QByteArray lockLines;  // Qt's own lines, under the number of a process that no longer runs
  {
    QLockFile probe(dir_.filePath("probe.lock"));
    ASSERT_TRUE(probe.tryLock(0));
    QFile written(dir_.filePath("probe.lock"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    lockLines = written.readAll();
  }
  QList<QByteArray> lines = lockLines.split('\n');
  lines[0] = "2147483000";
  test::WriteFile(posters + "velvane-import.lock", lines.join('\n'));
  const QStringList leftovers = {
      posters + "Old.slot02.package.Ab12Cd", appFolder_ + "/wfx1.dds.xY7z9Q",
      appFolder_ + "/templateposternuevo.package", posters + "velvane-import.lock"};
  const QStringList kept = {posters + "Old.slot02.package", posters + "notes.txt.Ab12Cd",
                            appFolder_ + "/wfx1.dds"};
  for (const QString& path : leftovers.mid(0, 3) + kept) test::WriteFile(path, "x");

  QLockFile other(appFolder_ + "/velvane-import.lock");  // another program imports
  ASSERT_TRUE(other.tryLock(0));
  Start();
  for (const QString& path : leftovers) EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
  other.unlock();

  Start();
  for (const QString& path : leftovers) EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
  for (const QString& path : kept) EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
}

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
