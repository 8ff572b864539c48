// Finding the game's Downloads folder in a Wine prefix, and finding the prefix.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "PrefixFixture.h"
#include "games/DownloadFolder.h"
#include "games/GameSystem.h"
#include "games/LauncherFiles.h"
#include "games/PrefixSearch.h"
#include "platform/WinePrefix.h"

namespace velvane {
namespace {

using platform::RegistryRoot;
using test::GameKey;
using test::MakeFolder;
using test::MakePrefix;
using test::ShellFoldersKey;
using test::WriteFile;

const QString kUltimate = QStringLiteral("The Sims\u2122 2 Ultimate Collection");

class PrefixTest : public ::testing::Test {
 protected:
  QString Path(const QString& relative) const { return QDir(dir_.path()).filePath(relative); }

  // Nothing of the user's own is looked at: every folder is inside the test's folder.
  DiscoveryInputs Inputs() const {
    DiscoveryInputs inputs;
    inputs.home = Path("home");
    inputs.documentsFolder = Path("home/Documents");
    inputs.dataHome = Path("home/.local/share");
    inputs.configHome = Path("home/.config");
    return inputs;
  }

  // A prefix that registers the game under `name`, or no game when `name` is empty.
  void Prefix(const QString& relative, const QByteArray& name) {
    MakePrefix(Path(relative), ShellFoldersKey("C:\\\\users\\\\me\\\\Documents"),
               name.isEmpty() ? QByteArray() : GameKey(name));
  }

  static QString GameName(const GameSystem& game) {
    return game.ReadRegistryString(RegistryRoot::LocalMachine, gamekey::kGame,
                                   gamekey::kDisplayName);
  }

  QTemporaryDir dir_;
};

// A 64-bit prefix (the installer wrote the 32-bit view) and a 32-bit one give the same folder:
// the escaped name, the documents folder linked to the home folder as Wine links it, and the
// game's existing "EA Games" folder rather than a new "EA GAMES" beside it.
class FixturePrefixTest : public PrefixTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FixturePrefixTest, GivesTheGamesDownloadsFolder) {
  const bool win64 = GetParam();
  const QString prefix = Path("prefix");
  QByteArray systemKeys = GameKey("The Sims\\x2122 2 Ultimate Collection", win64);
  // In a 64-bit prefix the 64-bit view is not where the 32-bit game looks.
  if (win64) systemKeys += GameKey("Wrong", false);
  MakePrefix(prefix, ShellFoldersKey("C:\\\\users\\\\me\\\\Documents"), systemKeys, win64);
  MakeFolder(prefix + "/drive_c/users/me");
  MakeFolder(Path("home/Documents/EA Games/") + kUltimate);
  MakeFolder(Path("home/Documents/EA Games/The Sims 3"));
  ASSERT_TRUE(QFile::link(Path("home/Documents"), prefix + "/drive_c/users/me/Documents"));

  DiscoveryInputs inputs = Inputs();
  inputs.winePrefix = prefix;
  const DownloadFolderFound found = FindDownloadFolder(*FindWineGameSystem(inputs));

  EXPECT_EQ(found.composedPath,
            QStringLiteral("C:\\users\\me\\Documents\\EA GAMES\\") + kUltimate + "\\Downloads");
  EXPECT_EQ(found.downloadFolder,
            prefix + "/drive_c/users/me/Documents/EA Games/" + kUltimate + "/Downloads");
  EXPECT_FALSE(found.exists);
  // Through the link, this is the folder in the home folder.
  ASSERT_TRUE(QDir().mkdir(found.downloadFolder));
  EXPECT_TRUE(QFileInfo(Path("home/Documents/EA Games/") + kUltimate + "/Downloads").isDir());
  EXPECT_FALSE(QFileInfo::exists(Path("home/Documents/EA GAMES")));
}

INSTANTIATE_TEST_SUITE_P(Arch, FixturePrefixTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Win64" : "Win32");
                         });

TEST_F(PrefixTest, WinePrefixVariableComesFirst) {
  Prefix("home/.wine", "Default");
  Prefix("chosen", "Chosen");
  DiscoveryInputs inputs = Inputs();
  inputs.winePrefix = Path("chosen");
  EXPECT_EQ(GameName(*FindWineGameSystem(inputs)), QStringLiteral("Chosen") + QChar(0));

  // Without the game there, the game found elsewhere is used, and the account says so.
  Prefix("empty", "");
  inputs.winePrefix = Path("empty");
  const auto game = FindWineGameSystem(inputs);
  EXPECT_EQ(GameName(*game), QStringLiteral("Default") + QChar(0));
  EXPECT_TRUE(game->Account().join('\n').contains(Path("empty") + " (WINEPREFIX): the game is "
                                                                  "not registered here."));
}

TEST_F(PrefixTest, DefaultPrefixWhenTheGameIsThere) {
  Prefix("home/.wine", "Default");
  Prefix("home/.local/share/Steam/steamapps/compatdata/3314070/pfx", "Steam");
  EXPECT_EQ(GameName(*FindWineGameSystem(Inputs())), QStringLiteral("Default") + QChar(0));
}

TEST_F(PrefixTest, SteamPrefixInALibraryListedBySteam) {
  Prefix("home/.wine", "");
  // The Steam root's own prefixes, then those of the library libraryfolders.vdf lists.
  Prefix("home/.local/share/Steam/steamapps/compatdata/22380/pfx", "");
  MakeFolder(Path("home/.local/share/Steam/steamapps/compatdata/0"));  // no pfx
  Prefix("games/SteamLibrary/steamapps/compatdata/3314070/pfx", "Proton");
  WriteFile(Path("home/.local/share/Steam/steamapps/libraryfolders.vdf"),
            "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" +
                Path("home/.local/share/Steam").toUtf8() +
                "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"1\"\n\t\t}\n\t}\n"
                "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" +
                Path("games/SteamLibrary").toUtf8() + "\"\n\t}\n}\n");
  const auto game = FindWineGameSystem(Inputs());
  EXPECT_EQ(GameName(*game), QStringLiteral("Proton") + QChar(0));
  EXPECT_TRUE(game->Account().join('\n').contains(Path("home/.wine"))) << "every prefix is told";
}

TEST_F(PrefixTest, LutrisPrefixNamedInAGameConfiguration) {
  Prefix("Games/the-sims-2", "Lutris");
  WriteFile(Path("home/.local/share/lutris/games/the-sims-2-1700000000.yml"),
            "game:\n  exe: drive_c/Program Files/EA GAMES/The Sims 2/TSBin/Sims2EP9.exe\n"
            "  prefix: '" +
                Path("Games/the-sims-2").toUtf8() + "'\nsystem: {}\nwine:\n  version: lutris\n");
  EXPECT_EQ(GameName(*FindWineGameSystem(Inputs())), QStringLiteral("Lutris") + QChar(0));
}

// Without the game anywhere no folder is the game's: not in Wine's default prefix, where
// `wine` would run it, nor in the user's own documents folder, though "EA Games\\Downloads"
// is there (no game reads a Downloads folder outside a folder of its own).
TEST_F(PrefixTest, WithoutTheGameAnywhere) {
  Prefix("home/.wine", "");
  MakeFolder(Path("home/.wine/drive_c/users/me/Documents/EA Games/Downloads"));
  const DownloadFolderFound inWine = FindDownloadFolder(*FindWineGameSystem(Inputs()));
  EXPECT_EQ(inWine.composedPath, QString());
  EXPECT_EQ(inWine.downloadFolder, QString());
  EXPECT_TRUE(inWine.account.join('\n').contains("No copy of the game was found"));

  ASSERT_TRUE(QDir(Path("home/.wine")).removeRecursively());
  MakeFolder(Path("home/Documents/EA Games/Downloads"));
  const DownloadFolderFound found = FindDownloadFolder(*FindWineGameSystem(Inputs()));
  EXPECT_EQ(found.downloadFolder, QString());
  EXPECT_FALSE(found.exists);
}

TEST(SteamLibraryPaths, ReadsBothForms) {
  EXPECT_EQ(SteamLibraryPaths("\"libraryfolders\" { \"contentstatsid\" \"-1\" \"0\" { \"path\" "
                              "\"/a\" \"apps\" { \"7\" \"1\" } } \"1\" { \"PATH\" \"/b c\" } }"),
            QStringList({"/a", "/b c"}));
  EXPECT_EQ(SteamLibraryPaths("\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\"1\"\n"
                              "\t\"1\"\t\"/mnt/games/SteamLibrary\"\n}\n"),
            QStringList({"/mnt/games/SteamLibrary"}));
}

TEST(LutrisGamePrefix, TakesThePrefixOfTheGameSection) {
  EXPECT_EQ(LutrisGamePrefix("game:\n  prefix: ~/Games/ts2\n", "/h").value(), "/h/Games/ts2");
  EXPECT_EQ(LutrisGamePrefix("game:\r\n  exe: x.exe\r\n  prefix: \"/p q\"\r\n", "/h").value(),
            "/p q");
  EXPECT_EQ(LutrisGamePrefix("wine:\n  prefix: /not-this\ngame:\n  exe: x\n", "/h").value(),
            QString());
}

// A path of the game's Windows into a folder of this machine.
TEST_F(PrefixTest, MapsWindowsPathsThroughTheDrives) {
  const QString prefix = Path("prefix");
  MakePrefix(prefix, {}, {});
  MakeFolder(prefix + "/drive_c/Users/Me");
  MakeFolder(Path("elsewhere"));

  auto map = [&](const QString& windowsPath) {
    return platform::MapWindowsPath(prefix, windowsPath).path;
  };
  EXPECT_EQ(map("c:\\USERS\\me\\New"), prefix + "/drive_c/Users/Me/New");
  EXPECT_EQ(map("\\users\\.\\x\\..\\ME"), prefix + "/drive_c/Users/Me") << "no drive: c:";
  EXPECT_EQ(map("Z:" + Path("elsewhere").replace('/', '\\')), Path("elsewhere"));
  EXPECT_EQ(map("D:\\Docs"), QString()) << "a drive the prefix does not link";
  EXPECT_EQ(map("\\\\server\\share\\Docs"), QString());
}

// And back: the game names a folder of this machine by the drive that leads closest above it,
// and that name leads to the folder again.
TEST_F(PrefixTest, NamesAFolderAsTheGameDoes) {
  const QString prefix = Path("prefix");
  MakePrefix(prefix, {}, {});
  const QString downloads = prefix + "/drive_c/users/me/Documents/EA Games/The Sims 2/Downloads";
  MakeFolder(downloads);
  MakeFolder(Path("elsewhere"));

  const QString gamePath = WinePrefixGameSystem(prefix, {})->GamePath(downloads);
  EXPECT_EQ(gamePath, "C:\\users\\me\\Documents\\EA Games\\The Sims 2\\Downloads");
  EXPECT_EQ(platform::MapWindowsPath(prefix, gamePath).path, downloads);
  const QString elsewhere = QDir(Path("elsewhere")).canonicalPath();
  EXPECT_EQ(platform::WindowsPathInPrefix(prefix, Path("elsewhere")),
            "Z:" + QString(elsewhere).replace('/', '\\'));
  EXPECT_EQ(platform::WindowsPathInPrefix(prefix, Path("elsewhere/not made yet")),
            "Z:" + QString(elsewhere).replace('/', '\\') + "\\not made yet");

  ASSERT_TRUE(QFile::remove(prefix + "/dosdevices/z:"));
  EXPECT_EQ(platform::WindowsPathInPrefix(prefix, Path("elsewhere")), QString())
      << "no drive leads there";
}

TEST_F(PrefixTest, ChoosesAmongFoldersThatDifferOnlyInCase) {
  MakeFolder(Path("docs/EA GAMES/Game"));
  MakeFolder(Path("docs/EA Games/Game/Downloads"));
  MakeFolder(Path("docs/ea games/Game/Downloads"));
  const QStringList path = {"EA GAMES", "Game", "Downloads"};

  platform::MatchedPath matched = platform::MatchFolders(Path("docs"), path, {"EA Games"});
  EXPECT_EQ(matched.path, Path("docs/EA Games/Game/Downloads"));
  EXPECT_TRUE(matched.exists);
  EXPECT_EQ(matched.notes.size(), 1);

  // Without a preferred spelling, the folder holding more of the path; then the exact one.
  ASSERT_TRUE(QDir(Path("docs/EA Games")).removeRecursively());
  EXPECT_EQ(platform::MatchFolders(Path("docs"), path).path, Path("docs/ea games/Game/Downloads"));
  MakeFolder(Path("docs/EA GAMES/Game/Downloads"));
  EXPECT_EQ(platform::MatchFolders(Path("docs"), path).path, Path("docs/EA GAMES/Game/Downloads"));
}

}  // namespace
}  // namespace velvane
