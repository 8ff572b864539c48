// The Downloads folder the player chooses when start-up finds none, and the working folder
// of an application folder that cannot be written.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <deque>
#include <vector>

#include "PrefixFixture.h"
#include "common/Prompter.h"
#include "games/ChosenDownloadFolder.h"
#include "games/DownloadFolder.h"
#include "games/GameChoice.h"
#include "games/GameSystem.h"
#include "settings/SettingsStore.h"
#include "settings/WorkingFolder.h"
#include "startup/StartUp.h"

namespace velvane {
namespace {

// Answers questions from a queue (No when it runs out) and records what it was told or asked.
class ScriptedPrompter final : public Prompter {
 public:
  struct Shown {
    QString text;
    bool question;
  };
  void Inform(const QString& text, Icon) override { shown.push_back({text, false}); }
  bool Confirm(const QString& text, DefaultAnswer) override {
    shown.push_back({text, true});
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::deque<bool> answers;
  std::vector<Shown> shown;
};

// Answers from a script (then goes on without a folder) and records what it was asked.
class ScriptedQuestion final : public DownloadFolderQuestion {
 public:
  explicit ScriptedQuestion(QStringList answers) : answers_(std::move(answers)) {}
  explicit ScriptedQuestion(const QString& answer) : answers_{answer} {}
  QString AskForDownloadFolder(const QString& expected) override {
    asked << expected;
    return answers_.isEmpty() ? QString() : answers_.takeFirst();
  }
  QStringList asked;

 private:
  QStringList answers_;
};

class DownloadFolderChoiceTest : public ::testing::Test {
 protected:
  StartUpResult Start() {
    // No game registered: the Downloads folder is looked for under "EA GAMES" in the
    // documents folder, and made only when that folder is there.
    const auto game = DocumentsOnlyGameSystem(documents_, {});
    return StartUp({appFolder_, settings_, *game});
  }
  QString StoredIni() {
    QFile file(dir_.filePath("store/KELDORWICK.ini"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  QTemporaryDir dir_;
  ScriptedPrompter prompter_;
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
  prompter_.answers = {true};  // "My Downloads" is not the game's: use it all the same
  ASSERT_TRUE(first.downloadFolderMissing);
  EXPECT_FALSE(QFileInfo::exists(documents_ + "/EA GAMES")) << "start-up made the game's folder";

  ScriptedQuestion question(chosen_);
  const Result<QString> offer =
      OfferDownloadFolderChoice(first.expectedDownloadFolder, question, settings_, prompter_);
  EXPECT_EQ(question.asked, QStringList{first.expectedDownloadFolder});
  ASSERT_TRUE(offer) << offer.error().toStdString();
  EXPECT_EQ(*offer, chosen_);
  EXPECT_TRUE(QFileInfo(chosen_ + "/Velvane Posters").isDir());

  // The next start uses it, and the two values of our own section are left alone.
  const StartUpResult second = Start();
  EXPECT_FALSE(second.downloadFolderMissing);
  EXPECT_EQ(second.downloadFolder, chosen_);
  EXPECT_FALSE(StoredIni().contains("WFXMP1PATH"));
  EXPECT_FALSE(StoredIni().contains("CHECK"));

  const Result<void> cleared = ClearChosenDownloadFolder(settings_);
  ASSERT_TRUE(cleared) << cleared.error().toStdString();
  const StartUpResult third = Start();
  EXPECT_TRUE(third.downloadFolderMissing);
  EXPECT_NE(third.downloadFolder, chosen_);
}

TEST_F(DownloadFolderChoiceTest, GoingOnWithoutStoresNothing) {
  test::MakeFolder(appFolder_);
  test::MakeFolder(documents_);
  ScriptedQuestion question{QString()};
  const Result<QString> offer =
      OfferDownloadFolderChoice(Start().expectedDownloadFolder, question, settings_, prompter_);
  ASSERT_TRUE(offer);
  EXPECT_TRUE(offer->isEmpty());
  EXPECT_TRUE(ChosenDownloadFolder(settings_).isEmpty());
  EXPECT_TRUE(Start().downloadFolderMissing);
}

// The folder the player picks is taken for what it is: the game's own folder stands for the
// Downloads folder in it, the posters folder for the Downloads folder above it; any other
// folder is doubted.
TEST(ChosenFolderCheckTest, FindsTheDownloadsFolderTheChoiceMeans) {
  QTemporaryDir dir;
  for (const char* folder :
       {"EA Games/The Sims 2/Downloads/Velvane Posters", "EA Games/The Sims 2/Downloads/Mine",
        "Elsewhere/Velvane Posters", "Prefix/downloads", "Empty game"}) {
    test::MakeFolder(dir.filePath(folder));
  }
  struct Case {
    const char* chosen;
    const char* used;  // relative to the temporary folder
    bool told;         // the player is told that another folder is used
    bool doubted;
  };
  const Case cases[] = {
      {"EA Games/The Sims 2/Downloads", "EA Games/The Sims 2/Downloads", false, false},
      {"EA Games/The Sims 2", "EA Games/The Sims 2/Downloads", true, false},
      {"EA Games/The Sims 2/Downloads/Velvane Posters", "EA Games/The Sims 2/Downloads", true,
       false},
      {"EA Games/The Sims 2/Downloads/Mine", "EA Games/The Sims 2/Downloads/Mine", false, false},
      {"Prefix/downloads", "Prefix/downloads", false, false},
      {"Prefix", "Prefix/downloads", true, false},
      {"Elsewhere", "Elsewhere", false, true},
      {"Elsewhere/Velvane Posters", "Elsewhere", true, true},
      {"Empty game", "Empty game", false, true},
  };
  for (const Case& c : cases) {
    const ChosenFolderCheck check = CheckChosenDownloadFolder(dir.filePath(c.chosen));
    EXPECT_EQ(check.folder, QDir::cleanPath(dir.filePath(c.used))) << c.chosen;
    EXPECT_EQ(!check.note.isEmpty(), c.told) << c.chosen;
    EXPECT_EQ(!check.doubt.isEmpty(), c.doubted) << c.chosen;
    if (c.told) {
      EXPECT_TRUE(check.note.contains(QDir::toNativeSeparators(check.folder))) << c.chosen;
    }
  }
}

TEST_F(DownloadFolderChoiceTest, TheGamesFolderIsTakenForItsDownloadsFolderAndSaidSo) {
  test::MakeFolder(appFolder_);
  test::MakeFolder(documents_);
  const QString gameFolder = dir_.filePath("Other/The Sims 2");
  test::MakeFolder(gameFolder + "/Downloads");
  ScriptedQuestion question(gameFolder);
  const Result<QString> offer =
      OfferDownloadFolderChoice(Start().expectedDownloadFolder, question, settings_, prompter_);
  ASSERT_TRUE(offer) << offer.error().toStdString();
  EXPECT_EQ(*offer, gameFolder + "/Downloads");
  EXPECT_EQ(ChosenDownloadFolder(settings_), gameFolder + "/Downloads");
  EXPECT_TRUE(QFileInfo(gameFolder + "/Downloads/Velvane Posters").isDir());
  EXPECT_FALSE(QFileInfo::exists(gameFolder + "/Velvane Posters"));
  ASSERT_EQ(prompter_.shown.size(), 1u);
  EXPECT_FALSE(prompter_.shown[0].question);
  EXPECT_TRUE(
      prompter_.shown[0].text.contains(QDir::toNativeSeparators(gameFolder + "/Downloads")));
}

// No to "use it all the same?" asks for the folder again; nothing is stored meanwhile.
TEST_F(DownloadFolderChoiceTest, ADoubtfulFolderIsUsedOnlyAfterYes) {
  test::MakeFolder(appFolder_);
  test::MakeFolder(documents_);
  test::MakeFolder(chosen_);
  ScriptedQuestion question(QStringList{chosen_, chosen_});
  prompter_.answers = {false, true};
  const Result<QString> offer =
      OfferDownloadFolderChoice(Start().expectedDownloadFolder, question, settings_, prompter_);
  EXPECT_EQ(question.asked.size(), 2);
  ASSERT_TRUE(offer) << offer.error().toStdString();
  EXPECT_EQ(*offer, chosen_);
  ASSERT_EQ(prompter_.shown.size(), 2u);
  EXPECT_TRUE(prompter_.shown[0].text.contains("not a Downloads folder"));

  const QString other = dir_.filePath("Other");
  test::MakeFolder(other);
  ScriptedQuestion declined(other);  // No, then the player goes on without a folder
  prompter_.answers = {false};
  ASSERT_TRUE(ClearChosenDownloadFolder(settings_));
  EXPECT_TRUE(OfferDownloadFolderChoice({}, declined, settings_, prompter_).value().isEmpty());
  EXPECT_EQ(declined.asked.size(), 2);
  EXPECT_TRUE(ChosenDownloadFolder(settings_).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(other + "/Velvane Posters"));
}

TEST_F(DownloadFolderChoiceTest, WithTheGameInstalledNothingIsMissing) {
  test::MakeFolder(appFolder_);
  test::MakeFolder(documents_ + "/EA Games/The Sims 2/Neighborhoods");
  const StartUpResult result = Start();
  EXPECT_FALSE(result.downloadFolderMissing);
  EXPECT_TRUE(QFileInfo(result.downloadFolder + "/Velvane Posters").isDir());
}

TEST_F(DownloadFolderChoiceTest, AChosenFolderThatIsGoneGivesWayToTheOneFound) {
  test::MakeFolder(documents_ + "/EA Games/The Sims 2/Downloads");
  test::MakeFolder(chosen_);
  ASSERT_TRUE(SetChosenDownloadFolder(settings_, chosen_));
  ASSERT_TRUE(QDir(chosen_).removeRecursively());

  const auto game = DocumentsOnlyGameSystem(documents_, {});
  const DownloadFolderFound found = FindDownloadFolder(*game);
  const DownloadFolderInUse inUse = ResolveDownloadFolder(found, settings_);
  EXPECT_EQ(inUse.folder, documents_ + "/EA Games/The Sims 2/Downloads");
  EXPECT_FALSE(inUse.chosen);
  EXPECT_TRUE(inUse.reason.contains("not there")) << inUse.reason.toStdString();
}

// With no copy of the game found there is no folder of the game's to name: the one an
// empty game name would give ("EA Games\\Downloads") is read by no game, even when the player
// has made it. The question says what to do instead.
TEST_F(DownloadFolderChoiceTest, WithNoGameFoundNoFolderIsNamedOrMade) {
  test::MakeFolder(appFolder_);
  test::MakeFolder(documents_ + "/EA Games/Downloads");
  test::MakeFolder(documents_ + "/EA GAMES/Downloads");
  const StartUpResult result = Start();
  EXPECT_TRUE(result.downloadFolderMissing);
  EXPECT_EQ(result.downloadFolder, QString());
  EXPECT_EQ(result.expectedDownloadFolder, QString());
  EXPECT_FALSE(QFileInfo::exists(documents_ + "/EA Games/Downloads/Velvane Posters"));
  EXPECT_FALSE(QFileInfo::exists(documents_ + "/EA GAMES/Downloads/Velvane Posters"));

  const QString told = downloadtext::NotFound(result.expectedDownloadFolder);
  EXPECT_TRUE(told.contains("No copy of the game was found")) << told.toStdString();
  EXPECT_TRUE(told.contains("when it first starts")) << told.toStdString();
  const DownloadFolderInUse inUse = ResolveDownloadFolder(
      FindDownloadFolder(*DocumentsOnlyGameSystem(documents_, {})), settings_);
  EXPECT_FALSE(inUse.reason.contains("Found from the game's settings"))
      << inUse.reason.toStdString();
  EXPECT_TRUE(inUse.reason.contains("No copy of the game was found")) << inUse.reason.toStdString();
}

// Picks from a script (then puts the choice off) and records how often it was asked.
class ScriptedGameQuestion final : public GameQuestion {
 public:
  explicit ScriptedGameQuestion(std::vector<int> answers) : answers_(std::move(answers)) {}
  int AskWhichGame(const std::vector<FoundGame>&) override {
    ++asked;
    if (answers_.empty()) return -1;
    const int answer = answers_.front();
    answers_.erase(answers_.begin());
    return answer;
  }
  int asked = 0;

 private:
  std::vector<int> answers_;
};

// A copy registered but never started has no folder under "EA Games": nothing can make its
// Downloads folder, so it is shown as such, a pick of it fails saying why, and the choice is
// offered again.
TEST_F(DownloadFolderChoiceTest, ACopyNeverStartedCannotBePicked) {
  std::vector<FoundGame> games(2);
  games[0].edition = "The Sims 2";
  games[0].folder.downloadFolder = dir_.filePath("lutris/EA Games/The Sims 2/Downloads");
  games[1].edition = "The Sims 2 Legacy";
  games[1].folder.downloadFolder = dir_.filePath("steam/EA Games/The Sims 2 Legacy/Downloads");
  test::MakeFolder(dir_.filePath("steam/EA Games/The Sims 2 Legacy"));

  EXPECT_FALSE(HasRun(games[0]));
  EXPECT_TRUE(HasRun(games[1]));
  EXPECT_TRUE(DescribeGame(games[0]).contains("never been started"))
      << DescribeGame(games[0]).toStdString();
  const Result<QString> refused = ChooseGame(games[0], true, settings_);
  EXPECT_FALSE(refused);
  EXPECT_TRUE(refused.error().contains("start the game once")) << refused.error().toStdString();
  EXPECT_FALSE(QFileInfo::exists(dir_.filePath("lutris")));

  ScriptedGameQuestion question({0, 1});
  const QString picked = OfferGameChoice(games, question, settings_, prompter_);
  EXPECT_EQ(question.asked, 2);
  ASSERT_EQ(prompter_.shown.size(), 1u);
  EXPECT_TRUE(prompter_.shown[0].text.contains("start the game once"));
  EXPECT_EQ(picked, games[1].folder.downloadFolder);
  EXPECT_EQ(ChosenDownloadFolder(settings_), games[1].folder.downloadFolder);
  EXPECT_FALSE(QFileInfo::exists(dir_.filePath("lutris")));

  // When no copy has run there is nothing to pick: nothing is asked.
  ASSERT_TRUE(ClearChosenDownloadFolder(settings_));
  games[1] = games[0];
  ScriptedGameQuestion unasked({0});
  EXPECT_TRUE(OfferGameChoice(games, unasked, settings_, prompter_).isEmpty());
  EXPECT_EQ(unasked.asked, 0);
}

TEST_F(DownloadFolderChoiceTest, AMissingFolderCannotBeChosen) {
  const Result<void> chosen = SetChosenDownloadFolder(settings_, chosen_);
  EXPECT_FALSE(chosen);
  EXPECT_TRUE(chosen.error().contains("My Downloads")) << chosen.error().toStdString();
  EXPECT_TRUE(ChosenDownloadFolder(settings_).isEmpty());
}

TEST(WorkingFolderTest, AWritableApplicationFolderKeepsTheWorkingFiles) {
  QTemporaryDir app;
  const Result<WorkingFolder> work = FindWorkingFolder(app.path());
  ASSERT_TRUE(work) << work.error().toStdString();
  EXPECT_EQ(work->path, app.path());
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
  const Result<WorkingFolder> work = FindWorkingFolder(app.path());
  qputenv("XDG_DATA_HOME", oldData);
  QFile::setPermissions(app.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ASSERT_TRUE(work) << work.error().toStdString();
  EXPECT_EQ(work->path, data.filePath("velvane-posters"));
  EXPECT_TRUE(QFileInfo(work->path).isDir());
  EXPECT_TRUE(work->reason.contains("cannot be written")) << work->reason.toStdString();
}

}  // namespace
}  // namespace velvane
