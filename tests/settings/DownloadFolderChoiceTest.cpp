// The Downloads folder the player chooses when start-up finds none, and the working folder
// of an application folder that cannot be written.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "PrefixFixture.h"
#include "settings/ChosenDownloadFolder.h"
#include "settings/DownloadFolder.h"
#include "settings/GameSystem.h"
#include "settings/SettingsStore.h"
#include "settings/WorkingFolder.h"
#include "startup/StartUp.h"

namespace velvane {
namespace {

// Answers from a script and records what it was asked.
class ScriptedQuestion final : public DownloadFolderQuestion {
 public:
  explicit ScriptedQuestion(QString answer) : answer_(std::move(answer)) {}
  QString AskForDownloadFolder(const QString& expected) override {
    asked << expected;
    return answer_;
  }
  QStringList asked;

 private:
  QString answer_;
};

class DownloadFolderChoiceTest : public ::testing::Test {
 protected:
  StartUpResult Start() {
    // No game registered: the Downloads folder is looked for under "EA GAMES" in the
    // documents folder, and made only when that folder is there.
    const auto game = DocumentsOnlyGameSystem(documents_, {});
    return Form_Load({appFolder_, settings_, *game});
  }
  QString StoredIni() {
    QFile file(dir_.filePath("store/KELDORWICK.ini"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  QTemporaryDir dir_;
  const QString appFolder_ = dir_.filePath("app");
  const QString documents_ = dir_.filePath("Documents");
  const QString chosen_ = dir_.filePath("My Downloads");
  SettingsStore settings_{dir_.filePath("store")};
};

TEST_F(DownloadFolderChoiceTest, AChosenFolderIsRememberedUntilCleared) {
  test::MakeFolder(appFolder_);
  test::MakeFolder(documents_);
  test::MakeFolder(chosen_);

  const StartUpResult first = Start();
  ASSERT_TRUE(first.downloadFolderMissing);
  EXPECT_FALSE(QFileInfo::exists(documents_ + "/EA GAMES")) << "start-up made the game's folder";

  ScriptedQuestion question(chosen_);
  const DownloadFolderOffer offer =
      OfferDownloadFolderChoice(first.expectedDownloadFolder, question, settings_);
  EXPECT_EQ(question.asked, QStringList{first.expectedDownloadFolder});
  EXPECT_TRUE(question.asked.first().contains("Downloads"));
  EXPECT_EQ(offer.folder, chosen_);
  EXPECT_TRUE(offer.error.isEmpty()) << offer.error.toStdString();
  EXPECT_TRUE(QFileInfo(chosen_ + "/Velvane Posters").isDir());

  // The next start uses it, and the two values of our own section are left alone.
  const StartUpResult second = Start();
  EXPECT_FALSE(second.downloadFolderMissing);
  EXPECT_EQ(second.downloadFolder, chosen_);
  EXPECT_FALSE(StoredIni().contains("WFXMP1PATH"));
  EXPECT_FALSE(StoredIni().contains("CHECK"));

  QString error;
  ASSERT_TRUE(ClearChosenDownloadFolder(settings_, &error)) << error.toStdString();
  const StartUpResult third = Start();
  EXPECT_TRUE(third.downloadFolderMissing);
  EXPECT_NE(third.downloadFolder, chosen_);
}

TEST_F(DownloadFolderChoiceTest, GoingOnWithoutStoresNothing) {
  test::MakeFolder(appFolder_);
  test::MakeFolder(documents_);
  ScriptedQuestion question{QString()};
  const DownloadFolderOffer offer =
      OfferDownloadFolderChoice(Start().expectedDownloadFolder, question, settings_);
  EXPECT_TRUE(offer.folder.isEmpty());
  EXPECT_TRUE(offer.error.isEmpty());
  EXPECT_TRUE(ChosenDownloadFolder(settings_).isEmpty());
  EXPECT_TRUE(Start().downloadFolderMissing);
}

TEST_F(DownloadFolderChoiceTest, WithTheGameInstalledNothingIsMissing) {
  test::MakeFolder(appFolder_);
  test::MakeFolder(documents_ + "/EA GAMES");
  const StartUpResult result = Start();
  EXPECT_FALSE(result.downloadFolderMissing);
  EXPECT_TRUE(QFileInfo(result.downloadFolder + "/Velvane Posters").isDir());
}

TEST_F(DownloadFolderChoiceTest, AChosenFolderThatIsGoneGivesWayToTheOneFound) {
  test::MakeFolder(documents_ + "/EA GAMES/Downloads");
  test::MakeFolder(chosen_);
  QString error;
  ASSERT_TRUE(SetChosenDownloadFolder(settings_, chosen_, &error));
  ASSERT_TRUE(QDir(chosen_).removeRecursively());

  const auto game = DocumentsOnlyGameSystem(documents_, {});
  const DownloadFolderFound found = FindDownloadFolder(*game);
  const DownloadFolderInUse inUse = ResolveDownloadFolder(found, settings_);
  EXPECT_EQ(inUse.folder, found.downloadFolder);
  EXPECT_FALSE(inUse.chosen);
  EXPECT_TRUE(inUse.reason.contains("not there")) << inUse.reason.toStdString();
}

TEST_F(DownloadFolderChoiceTest, AMissingFolderCannotBeChosen) {
  QString error;
  EXPECT_FALSE(SetChosenDownloadFolder(settings_, chosen_, &error));
  EXPECT_TRUE(error.contains("My Downloads")) << error.toStdString();
  EXPECT_TRUE(ChosenDownloadFolder(settings_).isEmpty());
}

TEST(WorkingFolderTest, AWritableApplicationFolderKeepsTheWorkingFiles) {
  QTemporaryDir app;
  const WorkingFolder work = FindWorkingFolder(app.path());
  EXPECT_EQ(work.path, app.path());
  EXPECT_TRUE(
      QDir(app.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
      << "the write test left a file behind";
}

TEST(WorkingFolderTest, AReadOnlyApplicationFolderSendsThemToTheUsersDataFolder) {
  QTemporaryDir app;
  QFile::setPermissions(app.path(), QFile::ReadOwner | QFile::ExeOwner);
  if (FolderIsWritable(app.path())) {
    QFile::setPermissions(app.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    GTEST_SKIP() << "this account writes into read-only folders (root)";
  }
  QTemporaryDir data;
  const QByteArray oldData = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
  const WorkingFolder work = FindWorkingFolder(app.path());
  qputenv("XDG_DATA_HOME", oldData);
  QFile::setPermissions(app.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(work.path, data.filePath("velvane-posters"));
  EXPECT_TRUE(QFileInfo(work.path).isDir());
  EXPECT_TRUE(work.reason.contains("cannot be written")) << work.reason.toStdString();
}

}  // namespace
}  // namespace velvane
