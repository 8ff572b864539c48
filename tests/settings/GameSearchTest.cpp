// Every copy of the game on a player's machine, found through the launchers' files and
// folders: one fixture home per launcher and edition.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "PrefixFixture.h"
#include "games/LauncherFiles.h"
#include "games/PrefixSearch.h"

namespace velvane {
namespace {

using test::MakeFolder;
using test::WriteFile;

// The keys in the cases spell this edition name in Wine's escaped form, while the expected
// editions and made folders use this literal form.
const QString kUltimate = QStringLiteral("The Sims\u2122 2 Ultimate Collection");

// Builds a player's home inside the test's folder.
struct Home {
  // Absolute path of the test's temporary folder; every path a case names is relative to it.
  QString root;

  // QDir::filePath returns an absolute argument unchanged, so only relative paths are placed under
  // root.
  QString Path(const QString& relative) const { return QDir(root).filePath(relative); }

  // A prefix with the documents folder of `user` and the given keys; `gameFolders` are made
  // under its "Documents/EA Games", as the game makes its own at its first start.
  void Prefix(const QString& relative, const QByteArray& userKeys, const QByteArray& systemKeys,
              const QString& user = "steamuser", const QStringList& gameFolders = {}) const {
    const QString prefix = Path(relative);
    // The case's own user keys follow the Shell Folders key in user.reg.
    test::MakePrefix(
        prefix,
        test::ShellFoldersKey("C:\\\\users\\\\" + user.toUtf8() + "\\\\Documents") + userKeys,
        systemKeys);
    // MakeFolder makes every level, so listing "Edition/Downloads" makes the edition folder too;
    // only cases that list a Downloads folder expect `exists` to be true.
    for (const QString& folder : gameFolders) {
      MakeFolder(prefix + "/drive_c/users/" + user + "/Documents/EA Games/" + folder);
    }
  }
};

// user.reg: the Legacy Collection's key, written at its first start.
QByteArray LegacyKey(const QByteArray& escapedName) {
  // Only DisplayName varies between cases, and escapedName is pasted in as is, so callers pass
  // Wine's escapes such as "\\x00e9" rather than the literal character.
  return "[Software\\\\Electronic Arts\\\\The Sims 2 Ultimate Collection 25] 1738300000\n"
         "\"DisplayName\"=\"" +
         escapedName + "\"\n\"EPsInstalled\"=\"Sims2EP1.exe,Sims2EP9.exe\"\n\n";
}

// One game the search should report, in the order given.
struct Expected {
  QString edition;
  // The test passes this through Home::Path before comparing, so it is written relative.
  QString downloads;  // relative to the home's root
  // Whether the Downloads folder is on disk, not merely composed.
  bool exists;
};

// One player's home: how to build it and what the search should make of it.
struct HomeCase {
  const char* label;
  std::function<void(const Home&)> make;
  std::vector<Expected> games;  // in the order found
  // After "$" is replaced, this must appear somewhere in the joined account lines; an empty string
  // asks nothing of the account.
  QString accountHas;           // with "$" for the home's root
};

// gtest prints the parameter in failure messages through this; printing only the label keeps the
// std::function and vectors out.
void PrintTo(const HomeCase& c, std::ostream* os) { *os << c.label; }

// Documents/EA Games of user "steamuser", the default user of Home::Prefix; the result stays
// relative, like every expected path.
QString SteamDocs(const QString& prefix) {
  return prefix + "/drive_c/users/steamuser/Documents/EA Games/";
}

// Prefix locations relative to the root, one for each launcher layout the cases cover.
const char* const kDeckPrefix = "home/.steam/steam/steamapps/compatdata/3314070/pfx";
// A Steam library outside the home; only libraryfolders.vdf leads to it.
const char* const kCardLibrary = "run/media/deck/SD";
const char* const kBottle = "home/.var/app/com.usebottles.bottles/data/bottles/bottles/Sims";
const char* const kHeroicPrefix = "home/Games/Heroic/Prefixes/default/The Sims 2";
const char* const kLutrisPrefix = "home/Games/ea-app";
const char* const kPolPrefix = "home/.PlayOnLinux/wineprefix/Sims2";

std::vector<HomeCase> Cases() {
  return {
      {"LegacyInSpanishUnderProtonThroughDotSteam",
       [](const Home& h) {
         // The Legacy key is written to user.reg only, and the folder carries the key's
         // DisplayName, so the edition comes from that name.
         h.Prefix(kDeckPrefix, LegacyKey("Los Sims 2 Legado"), {}, "steamuser",
                  {"Los Sims 2 Legado/Downloads"});
       },
       {{"Los Sims 2 Legado", SteamDocs(kDeckPrefix) + "Los Sims 2 Legado/Downloads", true}},
       "$/home/.steam/steam/steamapps/compatdata/3314070/pfx (Steam (Proton)): found \"Los Sims "
       "2 Legado\"."},
      {"LegacyOnASdCardLibrary",
       [](const Home& h) {
         // The vdf lists two libraries, the Steam root and the card, and only the card lists an
         // app.
         WriteFile(h.Path("home/.local/share/Steam/steamapps/libraryfolders.vdf"),
                   "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" +
                       h.Path("home/.local/share/Steam").toUtf8() + "\"\n\t}\n\t\"1\"\n\t{\n" +
                       "\t\t\"path\"\t\t\"" + h.Path(kCardLibrary).toUtf8() +
                       "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"3314070\"\t\t\"9000000000\"\n\t\t}\n"
                       "\t}\n}\n");
         // Only the edition folder is made, without Downloads, so the expected folder does not
         // exist.
         h.Prefix(QString(kCardLibrary) + "/steamapps/compatdata/3314070/pfx",
                  LegacyKey("The Sims 2 Legacy"), {}, "steamuser", {"The Sims 2 Legacy"});
       },
       {{"The Sims 2 Legacy",
         SteamDocs(QString(kCardLibrary) + "/steamapps/compatdata/3314070/pfx") +
             "The Sims 2 Legacy/Downloads",
         false}},
       ""},
      {"UltimateInAFlatpakBottle",
       [](const Home& h) {
         // Registered through system.reg alone, under user "player", so the expected path uses
         // player's documents rather than SteamDocs.
         h.Prefix(kBottle, {}, test::GameKey("The Sims\\x2122 2 Ultimate Collection"), "player",
                  {kUltimate + "/Downloads"});
       },
       {{kUltimate,
         QString(kBottle) + "/drive_c/users/player/Documents/EA Games/" + kUltimate + "/Downloads",
         true}},
       "(Bottles (Flatpak)): the game is registered here."},
      {"HeroicProtonPrefix",
       [](const Home& h) {
         // The config names the prefix with "~" and a proton wine type; the case writes the
         // registry into its pfx subfolder and expects the game there.
         WriteFile(h.Path("home/.config/heroic/GamesConfig/Sims2.json"),
                   "{\"Sims2\": {\"winePrefix\": \"~/Games/Heroic/Prefixes/default/The Sims 2\","
                   " \"wineVersion\": {\"type\": \"proton\"}}, \"version\": \"v0\"}");
         // The key holds the escaped spelling while the folder and expected edition hold the
         // literal character, so a match shows the escape was read.
         h.Prefix(QString(kHeroicPrefix) + "/pfx", LegacyKey("Die Sims 2 Verm\\x00e4chtnis"), {},
                  "steamuser", {"Die Sims 2 Verm\u00e4chtnis/Downloads"});
       },
       {{"Die Sims 2 Verm\u00e4chtnis",
         SteamDocs(QString(kHeroicPrefix) + "/pfx") + "Die Sims 2 Verm\u00e4chtnis/Downloads",
         true}},
       "(Heroic, Sims2.json)"},
      {"LutrisFlatpakGame",
       [](const Home& h) {
         // The Flatpak Lutris config gives the prefix as an absolute path.
         WriteFile(h.Path("home/.var/app/net.lutris.Lutris/data/lutris/games/ea-app-1.yml"),
                   "game:\n  exe: drive_c/Program Files/EA/EA Desktop/EADesktop.exe\n"
                   "  prefix: " +
                       h.Path(kLutrisPrefix).toUtf8() + "\nwine:\n  version: lutris-GE\n");
         h.Prefix(kLutrisPrefix, LegacyKey("Les Sims 2 H\\x00e9ritage"), {}, "player",
                  {"Les Sims 2 H\u00e9ritage/Downloads"});
       },
       {{"Les Sims 2 H\u00e9ritage",
         QString(kLutrisPrefix) + "/drive_c/users/player/Documents/EA Games/Les Sims 2 "
                                  "H\u00e9ritage/Downloads",
         true}},
       "(Lutris (Flatpak), ea-app-1.yml)"},
      {"PlayOnLinuxDisc",
       [](const Home& h) {
         // A 32-bit prefix with the edition folder but no Downloads inside it.
         h.Prefix(kPolPrefix, {}, test::GameKey("The Sims 2", false), "player", {"The Sims 2"});
       },
       {{"The Sims 2",
         QString(kPolPrefix) + "/drive_c/users/player/Documents/EA Games/The Sims 2/Downloads",
         false}},
       "(PlayOnLinux): the game is registered here."},
      {"LegacyNeverStarted",
       [](const Home& h) { h.Prefix(kDeckPrefix, {}, {}); },
       {},
       "$/home/.steam/steam/steamapps/compatdata/3314070/pfx (Steam (Proton)): the game is not "
       "registered here."},
      {"TwoEditionsAtOnce",
       [](const Home& h) {
         // Two prefixes under different launchers; the expected order puts the Steam copy before
         // the bottle.
         h.Prefix(kDeckPrefix, LegacyKey("The Sims 2 Legacy"), {}, "steamuser",
                  {"The Sims 2 Legacy/Downloads"});
         h.Prefix(kBottle, {}, test::GameKey("The Sims\\x2122 2 Ultimate Collection"), "player",
                  {kUltimate + "/Downloads"});
       },
       {{"The Sims 2 Legacy", SteamDocs(kDeckPrefix) + "The Sims 2 Legacy/Downloads", true},
        {kUltimate,
         QString(kBottle) + "/drive_c/users/player/Documents/EA Games/" + kUltimate + "/Downloads",
         true}},
       ""},
      // Registered in a Lutris prefix, found first, but never started there: the copy that
      // has run comes first and is the one used.
      {"NeverStartedCopyComesLast",
       [](const Home& h) {
         // No Documents game folder is made here, and the second expected path keeps the key's "EA
         // GAMES" spelling with `exists` false.
         h.Prefix("home/Games/the-sims-2", {}, test::GameKey("The Sims 2"));
         // This copy's Downloads folder exists, which is what puts it first in the expected order.
         h.Prefix(kPolPrefix, {}, test::GameKey("The Sims 2", false), "player",
                  {"The Sims 2/Downloads"});
       },
       {{"The Sims 2",
         QString(kPolPrefix) + "/drive_c/users/player/Documents/EA Games/The Sims 2/Downloads",
         true},
        // No "EA Games" folder to follow: the key's own spelling.
        {"The Sims 2",
         "home/Games/the-sims-2/drive_c/users/steamuser/Documents/EA GAMES/The Sims 2/Downloads",
         false}},
       "(Lutris): the game is registered here."},
      // Both keys naming one folder are one game.
      {"OneGameUnderBothKeys",
       [](const Home& h) {
         // The same display name comes from user.reg and system.reg in one prefix, and only one
         // game is expected.
         h.Prefix(kDeckPrefix, LegacyKey("The Sims 2 Legacy"), test::GameKey("The Sims 2 Legacy"),
                  "steamuser", {"The Sims 2 Legacy/Downloads"});
       },
       {{"The Sims 2 Legacy", SteamDocs(kDeckPrefix) + "The Sims 2 Legacy/Downloads", true}},
       ""},
      // A folder the game made, though no key names it (a prefix copied from elsewhere).
      {"GameFolderWithoutAKey",
       [](const Home& h) {
         // No key at all: the edition comes from the folder's name, and with no Downloads made the
         // expected folder does not exist.
         h.Prefix(kPolPrefix, {}, {}, "player", {"The Sims 2 Ultimate Collection/Neighborhoods"});
       },
       {{"The Sims 2 Ultimate Collection",
         QString(kPolPrefix) +
             "/drive_c/users/player/Documents/EA Games/The Sims 2 Ultimate Collection/Downloads",
         false}},
       "its folder holds \"Neighborhoods\""},
      {"BrokenLauncherFilesAndALinkLoop",
       [](const Home& h) {
         // A truncated JSON object; the expected account line names this file as damaged.
         WriteFile(h.Path("home/.config/heroic/GamesConfig/Broken.json"), "{\"Sims2\": {");
         WriteFile(h.Path("home/.config/lutris/games/broken.yml"), "game: [prefix: {\n");
         // A list where a path is expected.
         WriteFile(h.Path("home/.local/share/bottles/data.yml"), "custom_bottles_path: [1, 2]\n");
         MakeFolder(h.Path("home/.PlayOnLinux/wineprefix"));
         // A link to itself.
         ASSERT_TRUE(QFile::link(h.Path("home/.PlayOnLinux/wineprefix/Loop"),
                                 h.Path("home/.PlayOnLinux/wineprefix/Loop")));
         // home/Games/Games leads back to home/Games, making a cycle; the test body made
         // home/Games before this runs, so the link has a folder to sit in.
         ASSERT_TRUE(QFile::link(h.Path("home/Games"), h.Path("home/Games/Games")));
         // The one valid copy, which must still be found beside every broken file above.
         h.Prefix(kBottle, {}, test::GameKey("The Sims 2"), "player", {"The Sims 2/Downloads"});
       },
       {{"The Sims 2",
         QString(kBottle) + "/drive_c/users/player/Documents/EA Games/The Sims 2/Downloads", true}},
       "Broken.json: damaged ("},
  };
}

// dir_ is declared before home_, so it is built first and home_ takes its path.
class GameSearchTest : public ::testing::TestWithParam<HomeCase> {
 protected:
  // Every launcher root lies in the temporary folder; winePrefix stays unset so no case is chosen
  // by the variable.
  DiscoveryInputs Inputs() const {
    DiscoveryInputs inputs;
    inputs.home = home_.Path("home");
    inputs.documentsFolder = home_.Path("home/Documents");
    inputs.dataHome = home_.Path("home/.local/share");
    inputs.configHome = home_.Path("home/.config");
    return inputs;
  }

  QTemporaryDir dir_;
  Home home_{dir_.path()};
};

TEST_P(GameSearchTest, FindsEveryCopyOfTheGame) {
  const HomeCase& c = GetParam();
  // Made for every case; the link-loop case needs the folder to exist before it links into it.
  MakeFolder(home_.Path("home/Games"));
  c.make(home_);
  const GameSearch search = SearchWineGames(Inputs());

  // On a count mismatch, the search's account lines are printed to show what was looked at.
  ASSERT_EQ(search.games.size(), c.games.size()) << search.account.join('\n').toStdString();
  for (size_t i = 0; i < c.games.size(); ++i) {
    const FoundGame& game = search.games[i];
    EXPECT_EQ(game.edition, c.games[i].edition);
    EXPECT_EQ(game.folder.downloadFolder, home_.Path(c.games[i].downloads));
    EXPECT_EQ(game.folder.exists, c.games[i].exists);
    // Path("") names the test's folder, so this checks that runsIn names the prefix by its full
    // path.
    EXPECT_TRUE(game.runsIn.contains(home_.Path(""))) << "the prefix is named";
  }
  // The expected account line may come from the search itself or from a game's folder account, so
  // both are searched together.
  QStringList lines = search.account;
  for (const FoundGame& game : search.games) lines << game.folder.account;
  const QString account = lines.join('\n');
  // The replacement works on a copy, so the shared parameter is not changed.
  EXPECT_TRUE(account.contains(QString(c.accountHas).replace("$", dir_.path())))
      << account.toStdString();
  // The system start-up reads holds the first game found.
  if (!c.games.empty()) {
    // search.first is dereferenced only when a game is expected.
    EXPECT_EQ(FindDownloadFolder(*search.first).downloadFolder, home_.Path(c.games[0].downloads));
  }
}

// Labels become the test names, so each must be unique and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(Homes, GameSearchTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<HomeCase>& info) {
                           return std::string(info.param.label);
                         });

// The folder start-up uses for the Legacy Collection, and the lines that say how.
TEST(LegacyAccount, NamesTheKeyTheNameAndTheFolder) {
  QTemporaryDir dir;
  const Home home{dir.path()};
  home.Prefix("pfx", LegacyKey("Los Sims 2 Legado"), {});
  // The account passed in opens the returned account, so its first line is "(prefix)".
  const DownloadFolderFound found =
      FindDownloadFolder(*WinePrefixGameSystem(home.Path("pfx"), {"(prefix)"}));
  // The registry's doubled backslashes come out single in the composed path.
  EXPECT_EQ(found.composedPath,
            "C:\\users\\steamuser\\Documents\\EA Games\\Los Sims 2 Legado\\Downloads");
  EXPECT_EQ(found.account.mid(0, 3),
            QStringList({"(prefix)",
                         "Documents folder (HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\"
                         "CurrentVersion\\Explorer\\Shell Folders, Personal): "
                         "\"C:\\users\\steamuser\\Documents\"",
                         "Legacy Collection's folder name (HKEY_CURRENT_USER\\Software\\"
                         "Electronic Arts\\The Sims 2 Ultimate Collection 25, DisplayName): "
                         "\"Los Sims 2 Legado\""}));
}

TEST(LauncherFiles, ReadThePrefixesTheyName) {
  // "~" expands to the second argument.
  const Result<QString> bottles =
      BottlesCustomPath("custom_bottles_path: ~/Bottles\nlast_run: x\n", "/h");
  ASSERT_TRUE(bottles) << bottles.error().toStdString();
  EXPECT_EQ(*bottles, "/h/Bottles");
  // Text that is not a mapping yields an empty path without an error.
  EXPECT_EQ(BottlesCustomPath("- a\n- b\n", "/h").value(), QString()) << "not a mapping";
  // The "version" entry has no winePrefix and is skipped; the prefixes keep the file's order, and
  // "~" expands here too.
  EXPECT_EQ(HeroicGamePrefixes("{\"a\": {\"winePrefix\": \"/p/a\"}, \"version\": \"v0\", "
                               "\"b\": {\"winePrefix\": \"~/p b\"}}",
                               "/h")
                .value(),
            QStringList({"/p/a", "/h/p b"}));
  // A top-level array gives an empty list, not an error.
  EXPECT_EQ(HeroicGamePrefixes("[1]", "/h").value(), QStringList());
  const Result<QString> damaged = LutrisGamePrefix("game: [unclosed\n", "/h");
  EXPECT_FALSE(damaged);
  EXPECT_FALSE(damaged.error().isEmpty()) << "a damaged file says why";
  // Nesting deep enough to exhaust the stack of a recursive reader.
  const Result<QString> deep = LutrisGamePrefix("game: " + QByteArray(100000, '['), "/h");
  EXPECT_FALSE(deep);
  EXPECT_FALSE(deep.error().isEmpty());
}

}  // namespace
}  // namespace velvane
