// posterctl disable, enable, status and where, run as the player runs them, with the
// Downloads folder found in a Wine prefix.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "PrefixFixture.h"

namespace velvane {
namespace {

struct Outcome {
  int code = -1;
  QString out;
  QString err;
};

class SwitchCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::MakePrefix(prefix_, test::ShellFoldersKey("C:\\\\users\\\\me\\\\Documents"),
                     test::GameKey("The Sims 2"));
    test::MakeFolder(prefix_ + "/drive_c/users/me/Documents/EA Games/The Sims 2");
  }

  Outcome Posterctl(const QStringList& arguments, bool withPrefix = true) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home_);
    env.insert("XDG_CONFIG_HOME", home_ + "/.config");
    env.insert("XDG_DATA_HOME", home_ + "/.local/share");
    env.remove("WINEPREFIX");
    if (withPrefix) env.insert("WINEPREFIX", prefix_);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(POSTERCTL_PATH, arguments);
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
  }

  QByteArray StoredSettings() const {
    QFile ini(home_ + "/.config/KELDORWICK/KELDORWICK.ini");
    return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
  }

  QTemporaryDir dir_;
  const QString home_ = dir_.filePath("home");
  const QString prefix_ = dir_.filePath("prefix");
  const QString downloads_ = prefix_ + "/drive_c/users/me/Documents/EA Games/The Sims 2/Downloads";
  const QString posters_ = downloads_ + "/Velvane Posters/";
};

TEST_F(SwitchCommandsTest, WhereNamesTheFolderFirstAndThenHowItWasFound) {
  const Outcome where = Posterctl({"where"});
  EXPECT_EQ(where.code, 0) << where.err.toStdString();
  EXPECT_EQ(where.out.section('\n', 0, 0), downloads_);
  EXPECT_TRUE(where.out.contains(prefix_));
  EXPECT_TRUE(where.out.contains("\"The Sims 2\""));
  EXPECT_TRUE(where.out.contains("does not exist yet"));
  // The registry value as the game's installers store it, and paths in one form throughout.
  EXPECT_TRUE(where.out.contains("The Sims 2, DisplayName)")) << where.out.toStdString();
  EXPECT_TRUE(where.out.contains(
      "as the game names it: C:\\users\\me\\Documents\\EA GAMES\\The Sims 2\\Downloads\n"))
      << where.out.toStdString();
}

TEST_F(SwitchCommandsTest, DisableStatusEnableOnTheDiscoveredFolder) {
  test::WriteFile(posters_ + "A.slot01.package", "a");
  test::WriteFile(posters_ + "B.slot02.package", "b");

  const Outcome disable = Posterctl({"disable"});
  EXPECT_EQ(disable.code, 0) << disable.err.toStdString();
  EXPECT_TRUE(QFile::exists(posters_ + "A.slot01.disabled"));
  EXPECT_TRUE(QFile::exists(posters_ + "B.slot02.disabled"));
  QFile ini(home_ + "/.config/KELDORWICK/KELDORWICK.ini");
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ini.readAll().contains("CHECK=0"));

  const Outcome off = Posterctl({"status"});
  EXPECT_EQ(off.code, 0);
  EXPECT_EQ(off.out, "disabled\nStored for " + downloads_ +
                         ".\n0 enabled poster file(s)\n2 switched-off poster file(s)\n");

  EXPECT_EQ(Posterctl({"enable"}).code, 0);
  EXPECT_EQ(Posterctl({"status"}).out, "enabled\nStored for " + downloads_ +
                                           ".\n2 enabled poster file(s)\n0 switched-off poster "
                                           "file(s)\n");
}

// The stored state is what the next start of the window applies: only a switch that did
// what it says is remembered, and only for the folder it was made for.
TEST_F(SwitchCommandsTest, OnlyASwitchThatDidWhatItSaysIsRemembered) {
  test::WriteFile(posters_ + "A.slot01.package", "a");
  EXPECT_EQ(Posterctl({"enable"}).code, 0);
  auto stored = [&](const QString& key) {
    return QSettings(home_ + "/.config/KELDORWICK/KELDORWICK.ini", QSettings::IniFormat)
        .value(key)
        .toString();
  };

  const QString other = dir_.filePath("other");
  test::WriteFile(other + "/Velvane Posters/B.slot01.package", "new");
  test::WriteFile(other + "/Velvane Posters/B.slot01.disabled", "old");
  const Outcome failed = Posterctl({"--downloads", other, "disable"});
  EXPECT_EQ(failed.code, 1);
  EXPECT_TRUE(failed.err.contains("left as it was")) << failed.err.toStdString();
  EXPECT_EQ(stored("OPTION/CHECK"), "1");
  EXPECT_EQ(stored("VELVANE/CHECKFOLDER"), downloads_);

  // A one-off folder switched off is remembered with that folder; the game's posters are
  // not its business.
  QFile::remove(other + "/Velvane Posters/B.slot01.disabled");
  EXPECT_EQ(Posterctl({"--downloads", other, "disable"}).code, 0);
  EXPECT_EQ(stored("OPTION/CHECK"), "0");
  EXPECT_EQ(stored("VELVANE/CHECKFOLDER"), other);
  const Outcome status = Posterctl({"status"});
  EXPECT_TRUE(status.out.startsWith("disabled\nStored for " + other + ", not for this folder"))
      << status.out.toStdString();
  EXPECT_TRUE(QFile::exists(posters_ + "A.slot01.package"));
}

TEST_F(SwitchCommandsTest, AFileLeftOnFailsTheCommand) {
  test::WriteFile(posters_ + "A.slot01.package", "new");
  test::WriteFile(posters_ + "A.slot01.disabled", "old");
  const Outcome disable = Posterctl({"disable"});
  EXPECT_EQ(disable.code, 1);
  EXPECT_TRUE(disable.err.contains("A.slot01.package")) << disable.err.toStdString();
}

TEST_F(SwitchCommandsTest, WithoutTheGamesFolderAskForIt) {
  // No prefix: the documents folder has no "EA Games\<game>", so there is nothing to use.
  const Outcome status = Posterctl({"status"}, false);
  EXPECT_EQ(status.code, 1);
  EXPECT_TRUE(status.err.contains("--downloads")) << status.err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(home_ + "/Documents/EA GAMES"));

  const QString given = dir_.filePath("given");
  test::MakeFolder(given);
  EXPECT_EQ(Posterctl({"--downloads", given, "disable"}, false).code, 0);
}

// A second game, the Legacy Collection in Wine's default prefix, that has run but has not made
// its Downloads folder: listed after the one WINEPREFIX holds, and picked only on request.
TEST_F(SwitchCommandsTest, UsePicksAnotherGameAndMakesItsFolderOnlyWhenAsked) {
  const QString legacy = home_ + "/.wine";
  test::MakePrefix(legacy,
                   test::ShellFoldersKey("C:\\\\users\\\\me\\\\Documents") +
                       "[Software\\\\Electronic Arts\\\\The Sims 2 Ultimate Collection 25]\n"
                       "\"DisplayName\"=\"The Sims 2 Legacy\"\n",
                   {});
  const QString legacyGame = legacy + "/drive_c/users/me/Documents/EA Games/The Sims 2 Legacy";
  test::MakeFolder(legacyGame);

  const Outcome where = Posterctl({"where"});
  EXPECT_EQ(where.out.section('\n', 0, 0), downloads_);
  EXPECT_TRUE(where.out.contains("first of the 2 games found")) << where.out.toStdString();
  EXPECT_TRUE(where.out.contains("2. \"The Sims 2 Legacy\", Wine's default prefix"));
  EXPECT_TRUE(where.out.contains("'posterctl use 2 --create'"));

  const Outcome refused = Posterctl({"use", "2"});
  EXPECT_EQ(refused.code, 1);
  EXPECT_TRUE(refused.err.contains("'posterctl use 2 --create' makes it."))
      << refused.err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(legacyGame + "/Downloads")) << "never made unasked";
  EXPECT_EQ(Posterctl({"use", "3"}).code, 2);

  const Outcome used = Posterctl({"use", "2", "--create"});
  EXPECT_EQ(used.code, 0) << used.err.toStdString();
  EXPECT_TRUE(used.out.contains("custom content")) << used.out.toStdString();
  // The games keep their numbers whichever is in use: the same 'use' picks the same game.
  for (int again = 0; again < 2; ++again) {
    const Outcome after = Posterctl({"where"});
    EXPECT_EQ(after.out.section('\n', 0, 0), legacyGame + "/Downloads");
    EXPECT_TRUE(after.out.contains("1. \"The Sims 2\", WINEPREFIX")) << after.out.toStdString();
    const qsizetype second = after.out.indexOf("2. \"The Sims 2 Legacy\", Wine's default prefix");
    EXPECT_GT(second, 0) << after.out.toStdString();
    EXPECT_TRUE(after.out.mid(second).section('\n', 0, 0).endsWith("[in use]"))
        << after.out.toStdString();
    EXPECT_EQ(Posterctl({"use", "2"}).code, 0);
  }
  // The switch works on the game picked.
  test::WriteFile(legacyGame + "/Downloads/Velvane Posters/A.slot01.package", "a");
  EXPECT_EQ(Posterctl({"disable"}).code, 0);
  EXPECT_TRUE(QFile::exists(legacyGame + "/Downloads/Velvane Posters/A.slot01.disabled"));
}

// A folder that is not there is never taken for the Downloads folder: not a mistyped
// --downloads, nor a chosen folder that has gone. Nothing is made, switched or stored.
TEST_F(SwitchCommandsTest, AFolderThatIsNotThereIsRefusedByName) {
  test::WriteFile(posters_ + "A.slot01.package", "a");
  const QString mistyped = dir_.filePath("Downlaods");
  const QStringList commands[] = {{"list"},
                                  {"disable"},
                                  {"enable"},
                                  {"status"},
                                  {"where"},
                                  {"check"},
                                  {"delete", "--slot", "01", "--yes"}};
  for (const QStringList& command : commands) {
    const QByteArray before = StoredSettings();
    const Outcome run = Posterctl(QStringList{"--downloads", mistyped} + command);
    EXPECT_EQ(run.code, 1) << command.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains(mistyped)) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(mistyped)) << command.join(' ').toStdString();
    EXPECT_EQ(StoredSettings(), before) << command.join(' ').toStdString();
  }
  EXPECT_TRUE(QFile::exists(posters_ + "A.slot01.package"));
  EXPECT_TRUE(Posterctl({"status"}).out.startsWith("enabled\nNothing stored yet.\n"));

  const QString chosen = dir_.filePath("USB/Downloads");
  test::MakeFolder(chosen);
  ASSERT_EQ(Posterctl({"set-downloads", chosen}).code, 0);
  ASSERT_TRUE(QDir(dir_.filePath("USB")).removeRecursively());
  for (const char* command : {"list", "disable", "where"}) {
    const QByteArray before = StoredSettings();
    const Outcome run = Posterctl({command});
    EXPECT_EQ(run.code, 1) << command;
    EXPECT_TRUE(run.err.contains(chosen)) << run.err.toStdString();
    EXPECT_EQ(StoredSettings(), before) << command;
  }
  EXPECT_TRUE(QFile::exists(posters_ + "A.slot01.package")) << "the game's folder is not used";
}

// With no copy of the game anywhere, the folder the older editions' key would name with an
// empty name ("EA Games\Downloads") is no game's: even when the player has made it, it is
// neither named nor used.
TEST_F(SwitchCommandsTest, WithNoGameFoundNoFolderIsTakenForTheGames) {
  const QString madeByHand = home_ + "/Documents/EA Games/Downloads";
  test::MakeFolder(madeByHand);
  const Outcome where = Posterctl({"where"}, false);
  EXPECT_EQ(where.code, 1);
  EXPECT_FALSE(where.out.contains("EA Games/Downloads")) << where.out.toStdString();
  EXPECT_FALSE(where.out.contains("EA GAMES\\\\Downloads")) << where.out.toStdString();
  EXPECT_FALSE(where.out.contains("Found from the game's settings")) << where.out.toStdString();
  EXPECT_TRUE(where.out.contains("No copy of the game was found")) << where.out.toStdString();
  EXPECT_TRUE(where.out.contains("when it first starts")) << where.out.toStdString();
  EXPECT_TRUE(where.out.contains("set-downloads")) << where.out.toStdString();

  for (const char* command : {"list", "disable", "check"}) {
    const Outcome run = Posterctl({command}, false);
    EXPECT_EQ(run.code, 1) << command;
    EXPECT_TRUE(run.err.contains("No copy of the game was found")) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(madeByHand)) << run.err.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(madeByHand + "/Velvane Posters"));
  EXPECT_TRUE(StoredSettings().isEmpty()) << StoredSettings().toStdString();
}

// Three copies: one registered in a Lutris prefix but never started (its folder under
// "EA Games" is not there), found first, and two that have run. The two come first, the
// first of them is used, and the one never started is said to be so and cannot be picked.
TEST_F(SwitchCommandsTest, ACopyNeverStartedComesLastAndCannotBePicked) {
  const QString lutris = home_ + "/Games/the-sims-2";
  test::MakePrefix(lutris, test::ShellFoldersKey("C:\\\\users\\\\me\\\\Documents"),
                   test::GameKey("The Sims 2"));
  const QString bottle = home_ + "/.local/share/bottles/bottles/Ultimate";
  test::MakePrefix(bottle, test::ShellFoldersKey("C:\\\\users\\\\me\\\\Documents"),
                   test::GameKey("The Sims 2 Ultimate Collection"));
  const QString ultimate =
      bottle + "/drive_c/users/me/Documents/EA Games/The Sims 2 Ultimate Collection/Downloads";
  test::WriteFile(ultimate + "/Velvane Posters/A.slot01.package", "a");
  const QString pol = home_ + "/.PlayOnLinux/wineprefix/Sims2";
  test::MakePrefix(pol, test::ShellFoldersKey("C:\\\\users\\\\me\\\\Documents"),
                   test::GameKey("The Sims 2"));
  const QString disc = pol + "/drive_c/users/me/Documents/EA Games/The Sims 2";
  test::MakeFolder(disc);

  const Outcome where = Posterctl({"where"}, false);
  EXPECT_EQ(where.code, 0) << where.err.toStdString();
  EXPECT_EQ(where.out.section('\n', 0, 0), ultimate);
  const qsizetype never = where.out.indexOf("3. \"The Sims 2\", Lutris");
  EXPECT_GT(never, 0) << where.out.toStdString();
  EXPECT_TRUE(where.out.contains("2. \"The Sims 2\", PlayOnLinux")) << where.out.toStdString();
  EXPECT_TRUE(where.out.contains("'posterctl use 2 --create'")) << where.out.toStdString();
  EXPECT_FALSE(where.out.contains("use 3")) << where.out.toStdString();
  EXPECT_TRUE(where.out.mid(never).contains("never been started")) << where.out.toStdString();

  const QByteArray before = StoredSettings();
  const Outcome refused = Posterctl({"use", "3", "--create"}, false);
  EXPECT_EQ(refused.code, 1);
  EXPECT_TRUE(refused.err.contains("start the game once")) << refused.err.toStdString();
  EXPECT_FALSE(refused.err.contains("--create")) << refused.err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(lutris + "/drive_c/users/me/Documents/EA Games"));
  EXPECT_EQ(StoredSettings(), before);

  // Without a choice, the first copy that has run is the one used.
  const Outcome list = Posterctl({"list"}, false);
  EXPECT_EQ(list.code, 0) << list.err.toStdString();
  EXPECT_FALSE(list.out.startsWith("No posters")) << list.out.toStdString();
}

}  // namespace
}  // namespace velvane
