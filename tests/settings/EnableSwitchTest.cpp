#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "PrefixFixture.h"
#include "collection/EnableSwitch.h"
#include "settings/SettingsStore.h"

namespace velvane {
namespace {

class EnableSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override { test::MakeFolder(posters_); }

  void Put(const QString& name, const QByteArray& content = "poster") {
    test::WriteFile(posters_ + name, content);
  }
  QStringList Names() const {
    QStringList names = QDir(posters_).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
  }
  QByteArray Content(const QString& name) const {
    QFile file(posters_ + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QString Flag() const {
    return settings_.GetSetting(setting::kApplication, setting::kSection, setting::kPostersEnabled,
                                "nothing stored");
  }
  // The folder the stored flag was made for, as start-up and posterctl status read it.
  QString FlagFolder() const {
    return settings_.GetSetting(setting::kApplication, "VELVANE", "CHECKFOLDER", "none");
  }

  QTemporaryDir dir_;
  const QString downloads_ = dir_.filePath("Downloads");
  const QString posters_ = downloads_ + "/Velvane Posters/";
  SettingsStore settings_{dir_.filePath("settings")};
};

TEST_F(EnableSwitchTest, SwitchesEveryFileOfItsKindOffAndOnAgain) {
  // Files the player put there are switched like posters; letter case of the extension is
  // ignored; a sub-folder is no poster.
  for (const char* name : {"A.slot01.package", "B.slot02.package", "X.PACKAGE", "notes.package"}) {
    Put(name);
  }
  test::MakeFolder(posters_ + "old.package");

  SwitchResult off = SwitchPosters(0, downloads_, settings_);
  EXPECT_TRUE(off.ran);
  EXPECT_EQ(off.renamed, 4);
  EXPECT_TRUE(off.failures.isEmpty()) << off.failures.join('\n').toStdString();
  EXPECT_EQ(Names(), QStringList({"A.slot01.disabled", "B.slot02.disabled", "X.disabled",
                                  "notes.disabled"}));
  EXPECT_EQ(Flag(), "0");
  EXPECT_EQ(FlagFolder(), downloads_);

  // A poster imported while posters are off is left alone by switching on.
  Put("C.slot03.package");
  SwitchResult on = SwitchPosters(1, downloads_, settings_);
  EXPECT_EQ(on.renamed, 4);
  EXPECT_EQ(Names(), QStringList({"A.slot01.package", "B.slot02.package", "C.slot03.package",
                                  "X.package", "notes.package"}));
  EXPECT_EQ(Flag(), "1");
  EXPECT_TRUE(QDir(posters_ + "old.package").exists());
}

// A pass that left a poster as it was did not do what the switch says: the stored state,
// which the next start applies, stays as it was.
TEST_F(EnableSwitchTest, ATakenNameKeepsBothFilesAndTheStoredState) {
  SwitchPosters(1, downloads_, settings_);
  ASSERT_EQ(Flag(), "1");
  Put("A.slot01.package", "new");
  Put("A.slot01.disabled", "old");
  Put("B.slot02.package");

  // B was switched off and gets its name back: the folder is as the stored state says.
  const SwitchResult off = SwitchPosters(0, downloads_, settings_);
  EXPECT_EQ(off.renamed, 0);
  EXPECT_FALSE(off.stored);
  ASSERT_EQ(off.failures.size(), 2);
  EXPECT_TRUE(off.failures.first().contains("A.slot01.package"));
  EXPECT_EQ(off.failures.last(), "The posters switch was left as it was.");
  EXPECT_EQ(Content("A.slot01.package"), "new");
  EXPECT_EQ(Content("A.slot01.disabled"), "old");
  EXPECT_EQ(Names(), QStringList({"A.slot01.disabled", "A.slot01.package", "B.slot02.package"}));
  EXPECT_EQ(Flag(), "1");

  const SwitchResult on = SwitchPosters(1, downloads_, settings_);
  EXPECT_EQ(on.renamed, 0);
  EXPECT_EQ(on.failures.size(), 2);
  EXPECT_EQ(Content("A.slot01.package"), "new");
  EXPECT_EQ(Flag(), "1");
}

TEST_F(EnableSwitchTest, NothingToRenameStillStoresTheFlag) {
  const QString missing = dir_.filePath("no such folder");
  for (const QString& folder : {downloads_, missing}) {
    const SwitchResult off = SwitchPosters(0, folder, settings_);
    EXPECT_TRUE(off.ran);
    EXPECT_EQ(off.renamed, 0);
    EXPECT_TRUE(off.failures.isEmpty());
    EXPECT_EQ(Flag(), "0");
    SwitchPosters(1, folder, settings_);
    EXPECT_EQ(Flag(), "1");
  }
}

TEST_F(EnableSwitchTest, OtherStatesDoNothing) {
  Put("A.slot01.package");
  for (int state : {2, -1, 3}) {
    const SwitchResult result = SwitchPosters(state, downloads_, settings_);
    EXPECT_FALSE(result.ran);
    EXPECT_EQ(Names(), QStringList({"A.slot01.package"}));
    EXPECT_EQ(Flag(), "nothing stored");
  }
}

TEST_F(EnableSwitchTest, FailuresTheCallerMustTell) {
  Put("A.slot01.package");
  // No download folder: nothing at the file system's root is touched, nothing is stored.
  SwitchResult unknown = SwitchPosters(0, QString(), settings_);
  EXPECT_EQ(unknown.failures.size(), 2);
  EXPECT_EQ(Flag(), "nothing stored");

  // A flag that cannot be stored: the next start would not switch the posters off again.
  test::WriteFile(dir_.filePath("not a folder"), "x");
  SettingsStore broken(dir_.filePath("not a folder"));
  SwitchResult off = SwitchPosters(0, downloads_, broken);
  EXPECT_EQ(off.renamed, 0);
  EXPECT_FALSE(off.stored);
  EXPECT_EQ(off.failures.size(), 2);
  EXPECT_EQ(Names(), QStringList({"A.slot01.package"}));
}

TEST(CheckStateFromFlag, AcceptsOnlyWhatTheCheckBoxTakes) {
  const std::vector<std::pair<QString, std::optional<int>>> cases = {{"0", 0},
                                                                     {"1", 1},
                                                                     {"2", 2},
                                                                     {" 1 ", 1},
                                                                     {"0.4", 0},
                                                                     {"1.5", 2},
                                                                     {"&H1", 1},
                                                                     {"abc", std::nullopt},
                                                                     {"", std::nullopt},
                                                                     {"3", std::nullopt},
                                                                     {"-1", std::nullopt},
                                                                     {"70000", std::nullopt},
                                                                     {"1x", std::nullopt}};
  for (const auto& [flag, state] : cases) {
    EXPECT_EQ(CheckStateFromFlag(flag), state) << '"' << flag.toStdString() << '"';
  }
}

}  // namespace
}  // namespace velvane
