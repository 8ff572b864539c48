/*
 * Finds the Wine prefixes that the launchers know of, and the copies of the game inside them.
 * SearchWineGames seeds one Search with WINEPREFIX and ~/.wine. The Add functions then append
 * candidates in a fixed order: Steam, Lutris, Bottles, Heroic, PlayOnLinux. Each FolderList drops
 * a folder already reached by another path, so the first origin given is the one kept. Every
 * candidate that is a prefix is searched with FindGamesIn, and its outcome is added to the
 * account. Last, the system to use is chosen: the first prefix holding a copy that has run, else
 * the first holding any copy, else WINEPREFIX, then ~/.wine, then the documents folder alone.
 */
#include "games/PrefixSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>

#include "games/LauncherFiles.h"
#include "platform/FileOps.h"
#include "platform/WinePrefix.h"

namespace velvane {
namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// The Legacy Collection's Steam application id: its prefix is looked at first.
const QString kLegacySteamId = QStringLiteral("3314070");

// A launcher's file larger than this is no configuration.
constexpr qint64 kLargestLauncherFile = 4 << 20;

// Folders named once each, however they are reached (~/.steam/steam is often a link to
// ~/.local/share/Steam).
class FolderList {
 public:
  // The key is the canonical path, so ~/.steam/steam and ~/.local/share/Steam count once when one
  // links to the other. The entry keeps the path as it was first given.
  void Add(const QString& folder, const QString& origin) {
    // Empty folders are ignored, so an unset WINEPREFIX or an empty custom path adds nothing.
    if (folder.isEmpty()) return;
    const QString clean = QDir::cleanPath(folder);
    // A loop of links has no canonical path; it is named by its own.
    const QString canonical = QFileInfo(clean).canonicalFilePath();
    const QString key = canonical.isEmpty() ? clean : canonical;
    if (seen_.contains(key)) return;
    seen_.insert(key);
    folders_.push_back({clean, origin});
  }
  struct Entry {
    QString folder;
    QString origin;
  };
  const std::vector<Entry>& Entries() const { return folders_; }

 private:
  QSet<QString> seen_;
  std::vector<Entry> folders_;
};

// What the search has gathered: the prefixes to look at, and the account of what was passed
// over on the way.
struct Search {
  // Held by reference; a Search lives only inside SearchWineGames, while the caller's inputs are
  // alive.
  const DiscoveryInputs& inputs;
  FolderList prefixes;
  QStringList account;

  QString Home(const char* relative) const { return QDir(inputs.home).filePath(relative); }

  // The sub-folders of `folder` by name; a folder that is there but cannot be read is told.
  QStringList SubFolders(const QString& folder) {
    // A missing folder is passed over silently. Listing needs both read and execute permission, so
    // lacking either is noted.
    const QFileInfo info(folder);
    if (!info.isDir()) return {};
    if (!info.isReadable() || !info.isExecutable()) {
      account << QCoreApplication::translate("PrefixSearch", "  %1: cannot be read; passed over.")
                     .arg(Shown(folder));
      return {};
    }
    QStringList names;
    const QDir dir(folder);
    // Sorted by name, and full paths are returned.
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
      names << dir.filePath(name);
    }
    return names;
  }

  // A launcher's file, when it is an ordinary file of a sensible size that can be read.
  bool ReadFile(const QString& path, QByteArray* bytes) {
    // A missing file is silent. A directory, or a file over kLargestLauncherFile (4 << 20, i.e. 4
    // MiB), is noted and skipped.
    const QFileInfo info(path);
    if (!info.exists()) return false;
    if (!info.isFile() || info.size() > kLargestLauncherFile) {
      account << QCoreApplication::translate("PrefixSearch",
                                             "  %1: not a launcher's file; passed over.")
                     .arg(Shown(path));
      return false;
    }
    Result<QByteArray> read = platform::ReadWholeFile(path);
    if (!read) {
      // The reader's own message is indented to sit under the heading line.
      account << QStringLiteral("  ") + read.error();
      return false;
    }
    *bytes = std::move(read).value();
    return true;
  }

  void Damaged(const QString& path, const QString& why) {
    account << QCoreApplication::translate("PrefixSearch", "  %1: damaged (%2); passed over.")
                   .arg(Shown(path), why);
  }

  // A Proton prefix keeps Wine's own in pfx/.
  void AddPrefixOrProton(const QString& folder, const QString& origin) {
    // Uses folder/pfx when that is a prefix, as in a Proton layout, and otherwise the folder
    // itself.
    const QString pfx = QDir(folder).filePath(QStringLiteral("pfx"));
    prefixes.Add(platform::IsWinePrefix(pfx) ? pfx : folder, origin);
  }
};

// The prefixes of one Steam library, in the order of their application ids, the Legacy
// Collection's first.
QStringList ProtonPrefixes(Search& search, const QString& library) {
  // Each sub-folder of steamapps/compatdata is named by an application id.
  const QString compatdata = QDir(library).filePath(QStringLiteral("steamapps/compatdata"));
  QStringList ids;
  for (const QString& folder : search.SubFolders(compatdata)) ids << QFileInfo(folder).fileName();
  std::sort(ids.begin(), ids.end(), [](const QString& a, const QString& b) {
    // The Legacy Collection's id sorts first, then the others in numeric order by length and then
    // by text: "100", kLegacySteamId, "99" become kLegacySteamId, "99", "100".
    if ((a == kLegacySteamId) != (b == kLegacySteamId)) return a == kLegacySteamId;
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  QStringList prefixes;
  for (const QString& id : ids) {
    // "pfx" is appended without a check; a folder without one is reported later as "no Wine
    // prefix".
    prefixes << QDir(compatdata).filePath(id + QStringLiteral("/pfx"));
  }
  return prefixes;
}

void AddSteam(Search& search) {
  // The usual Steam roots, native and Flatpak; links between them collapse to one entry.
  FolderList roots;
  roots.Add(QDir(search.inputs.dataHome).filePath(QStringLiteral("Steam")), {});
  roots.Add(search.Home(".local/share/Steam"), {});
  roots.Add(search.Home(".steam/steam"), {});
  roots.Add(search.Home(".steam/root"), {});
  roots.Add(search.Home(".var/app/com.valvesoftware.Steam/.local/share/Steam"), {});
  FolderList libraries;
  for (const auto& root : roots.Entries()) {
    // A root that is not there is skipped; a root that is there counts as a library itself.
    if (!QFileInfo(root.folder).isDir()) continue;
    libraries.Add(root.folder, {});
    // Both places for libraryfolders.vdf are tried.
    for (const QString& vdf : {QStringLiteral("steamapps/libraryfolders.vdf"),
                               QStringLiteral("config/libraryfolders.vdf")}) {
      const QString path = QDir(root.folder).filePath(vdf);
      QByteArray text;
      if (!search.ReadFile(path, &text)) continue;
      const QStringList paths = SteamLibraryPaths(text);
      // A file that reads but names no library is noted as damaged, and nothing from it is added.
      if (paths.isEmpty())
        search.Damaged(path, QCoreApplication::translate("PrefixSearch", "it lists no library"));
      for (const QString& library : paths) libraries.Add(library, {});
    }
  }
  for (const auto& library : libraries.Entries()) {
    // Libraries are in the order found, and each library's prefixes are in ProtonPrefixes order.
    for (const QString& prefix : ProtonPrefixes(search, library.folder)) {
      search.prefixes.Add(prefix, QCoreApplication::translate("PrefixSearch", "Steam (Proton)"));
    }
  }
}

void AddLutris(Search& search) {
  FolderList configs;
  // XDG and home config and data folders, plus Flatpak's; the same folder reached twice is read
  // once.
  configs.Add(QDir(search.inputs.configHome).filePath(QStringLiteral("lutris")),
              QCoreApplication::translate("PrefixSearch", "Lutris"));
  configs.Add(search.Home(".config/lutris"), QCoreApplication::translate("PrefixSearch", "Lutris"));
  configs.Add(QDir(search.inputs.dataHome).filePath(QStringLiteral("lutris")),
              QCoreApplication::translate("PrefixSearch", "Lutris"));
  configs.Add(search.Home(".local/share/lutris"),
              QCoreApplication::translate("PrefixSearch", "Lutris"));
  configs.Add(search.Home(".var/app/net.lutris.Lutris/config/lutris"),
              QCoreApplication::translate("PrefixSearch", "Lutris (Flatpak)"));
  configs.Add(search.Home(".var/app/net.lutris.Lutris/data/lutris"),
              QCoreApplication::translate("PrefixSearch", "Lutris (Flatpak)"));
  for (const auto& config : configs.Entries()) {
    const QDir games(QDir(config.folder).filePath(QStringLiteral("games")));
    for (const QString& file :
         games.entryList({QStringLiteral("*.yml")}, QDir::Files, QDir::Name)) {
      QByteArray text;
      if (!search.ReadFile(games.filePath(file), &text)) continue;
      // A file naming no prefix gives empty text, which Add ignores.
      const Result<QString> prefix = LutrisGamePrefix(text, search.inputs.home);
      if (!prefix) {
        search.Damaged(games.filePath(file), prefix.error());
        continue;
      }
      // The origin names the file, so the account shows which game configuration gave the prefix.
      search.prefixes.Add(*prefix, QStringLiteral("%1, %2").arg(config.origin, file));
    }
  }
  // Lutris makes a game's prefix in ~/Games/<game> unless told otherwise.
  for (const QString& folder : search.SubFolders(search.Home("Games"))) {
    // Only folders that are prefixes are added from ~/Games.
    if (platform::IsWinePrefix(folder))
      search.prefixes.Add(folder, QCoreApplication::translate("PrefixSearch", "Lutris"));
  }
}

void AddBottles(Search& search) {
  FolderList roots;
  FolderList settings;
  // Each base, XDG data and ~/.local/share, gives a bottles/ folder of prefixes and a data.yml.
  const QString dataBottles = QDir(search.inputs.dataHome).filePath(QStringLiteral("bottles"));
  for (const QString& base : {dataBottles, search.Home(".local/share/bottles")}) {
    roots.Add(QDir(base).filePath(QStringLiteral("bottles")),
              QCoreApplication::translate("PrefixSearch", "Bottles"));
    settings.Add(QDir(base).filePath(QStringLiteral("data.yml")),
                 QCoreApplication::translate("PrefixSearch", "Bottles"));
  }
  const QString flatpak = search.Home(".var/app/com.usebottles.bottles/data/bottles");
  roots.Add(QDir(flatpak).filePath(QStringLiteral("bottles")),
            QCoreApplication::translate("PrefixSearch", "Bottles (Flatpak)"));
  settings.Add(QDir(flatpak).filePath(QStringLiteral("data.yml")),
               QCoreApplication::translate("PrefixSearch", "Bottles (Flatpak)"));
  for (const auto& file : settings.Entries()) {
    QByteArray text;
    // The settings files are read before the roots are walked, so a custom bottles folder joins
    // the roots first.
    if (!search.ReadFile(file.folder, &text)) continue;
    const Result<QString> custom = BottlesCustomPath(text, search.inputs.home);
    if (!custom) {
      search.Damaged(file.folder, custom.error());
      continue;
    }
    // The custom folder carries the origin of the data.yml that named it.
    roots.Add(*custom, file.origin);
  }
  for (const auto& root : roots.Entries()) {
    // Every sub-folder of a root is a candidate; the ones that are not prefixes are reported
    // later.
    for (const QString& bottle : search.SubFolders(root.folder)) {
      search.prefixes.Add(bottle, root.origin);
    }
  }
}

void AddHeroic(Search& search) {
  FolderList configs;
  configs.Add(QDir(search.inputs.configHome).filePath(QStringLiteral("heroic")),
              QCoreApplication::translate("PrefixSearch", "Heroic"));
  configs.Add(search.Home(".config/heroic"), QCoreApplication::translate("PrefixSearch", "Heroic"));
  configs.Add(search.Home(".var/app/com.heroicgameslauncher.hgl/config/heroic"),
              QCoreApplication::translate("PrefixSearch", "Heroic (Flatpak)"));
  for (const auto& config : configs.Entries()) {
    const QDir games(QDir(config.folder).filePath(QStringLiteral("GamesConfig")));
    for (const QString& file :
         games.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
      QByteArray text;
      if (!search.ReadFile(games.filePath(file), &text)) continue;
      const Result<QStringList> prefixes = HeroicGamePrefixes(text, search.inputs.home);
      if (!prefixes) {
        search.Damaged(games.filePath(file), prefixes.error());
        continue;
      }
      for (const QString& prefix : *prefixes) {
        // Heroic may point at a Proton prefix, so pfx/ is checked.
        search.AddPrefixOrProton(prefix, QStringLiteral("%1, %2").arg(config.origin, file));
      }
    }
  }
  const QString root = search.Home("Games/Heroic/Prefixes");
  // Both Prefixes/ and Prefixes/default/ are listed; FolderList drops anything named twice.
  for (const QString& folder : search.SubFolders(root) + search.SubFolders(QDir(root).filePath(
                                                             QStringLiteral("default")))) {
    search.AddPrefixOrProton(folder, QCoreApplication::translate("PrefixSearch", "Heroic"));
  }
}

void AddPlayOnLinux(Search& search) {
  // Each sub-folder is a PlayOnLinux prefix candidate.
  for (const QString& folder : search.SubFolders(search.Home(".PlayOnLinux/wineprefix"))) {
    search.prefixes.Add(folder, QCoreApplication::translate("PrefixSearch", "PlayOnLinux"));
  }
}

// What a prefix holds, in a few words.
QString PrefixState(const std::vector<FoundGame>& games) {
  // With only one registered copy, the edition is not named; e.g. Legacy and FolderOnly copies
  // give "found "<ed1>", "<ed2>"".
  if (games.empty())
    return QCoreApplication::translate("PrefixSearch", "the game is not registered here");
  if (games.size() == 1 && games.front().kind == GameKind::Registered) {
    return QCoreApplication::translate("PrefixSearch", "the game is registered here");
  }
  QStringList editions;
  for (const FoundGame& game : games)
    editions << QLatin1Char('"') + game.edition + QLatin1Char('"');
  return QCoreApplication::translate("PrefixSearch", "found %1")
      .arg(editions.join(QStringLiteral(", ")));
}

}  // namespace

DiscoveryInputs DiscoveryInputs::FromProcess() {
  DiscoveryInputs inputs;
  // Empty when the variable is unset.
  inputs.winePrefix = qEnvironmentVariable("WINEPREFIX");
  inputs.home = QDir::homePath();
  // Qt paths, which may be empty on a system without such folders.
  inputs.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  inputs.dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  inputs.configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return inputs;
}

GameSearch SearchWineGames(const DiscoveryInputs& inputs) {
  Search search{inputs, {}, {}};
  // Made absolute and cleaned, so it matches the same folder reached through a launcher.
  const QString winePrefix = inputs.winePrefix.isEmpty()
                                 ? QString()
                                 : QDir::cleanPath(QDir(inputs.winePrefix).absolutePath());
  const QString defaultPrefix = search.Home(".wine");
  // Added first, so WINEPREFIX keeps its own label and is searched before every launcher's
  // prefixes.
  search.prefixes.Add(winePrefix, QCoreApplication::translate("PrefixSearch", "WINEPREFIX"));
  search.prefixes.Add(defaultPrefix,
                      QCoreApplication::translate("PrefixSearch", "Wine's default prefix"));
  // This order sets the order of candidates, and so of games before they are partitioned.
  AddSteam(search);
  AddLutris(search);
  AddBottles(search);
  AddHeroic(search);
  AddPlayOnLinux(search);

  GameSearch result;
  result.account << (winePrefix.isEmpty()
                         ? QCoreApplication::translate("PrefixSearch",
                                                       "WINEPREFIX is not set; prefixes looked at:")
                         : QCoreApplication::translate("PrefixSearch",
                                                       "Prefixes looked at, WINEPREFIX's first:"));
  // Files passed over come before the per-prefix lines.
  result.account << search.account;
  QString firstPrefix;
  QString firstRunPrefix;
  for (const auto& candidate : search.prefixes.Entries()) {
    QString state;
    // A candidate that is not a prefix is reported, not searched.
    if (!platform::IsWinePrefix(candidate.folder)) {
      state = QCoreApplication::translate("PrefixSearch", "no Wine prefix");
    } else {
      // An empty account, since only the system chosen at the end carries one.
      const auto system = WinePrefixGameSystem(candidate.folder, {});
      const std::vector<FoundGame> games =
          FindGamesIn(*system, QCoreApplication::translate("PrefixSearch", "%1, prefix %2")
                                   .arg(candidate.origin, Shown(candidate.folder)));
      state = PrefixState(games);
      // The first prefix holding any copy, used when no copy anywhere has run.
      if (!games.empty() && firstPrefix.isEmpty()) firstPrefix = candidate.folder;
      // A copy registered but never started cannot take posters; one that has run can.
      if (firstRunPrefix.isEmpty() && std::any_of(games.begin(), games.end(), HasRun))
        firstRunPrefix = candidate.folder;
      // Games are appended in candidate order.
      result.games.insert(result.games.end(), games.begin(), games.end());
    }
    result.account << QCoreApplication::translate("PrefixSearch", "  %1 (%2): %3.")
                          .arg(Shown(candidate.folder), candidate.origin, state);
  }

  // Across all prefixes, copies that have run come first, with each group's order kept.
  PutCopiesThatHaveRunFirst(result.games);
  if (!firstRunPrefix.isEmpty()) firstPrefix = firstRunPrefix;
  // A copy, so the "Using ..." line goes into the chosen system's account and not into
  // result.account.
  QStringList account = result.account;
  if (!firstPrefix.isEmpty()) {
    account << QCoreApplication::translate("PrefixSearch", "Using the prefix %1.")
                   .arg(Shown(firstPrefix));
    result.first = WinePrefixGameSystem(firstPrefix, account);
  } else if (!winePrefix.isEmpty() && platform::IsWinePrefix(winePrefix)) {
    account << QCoreApplication::translate(
                   "PrefixSearch",
                   "No prefix holds the game; using the prefix WINEPREFIX names, %1.")
                   .arg(Shown(winePrefix));
    result.first = WinePrefixGameSystem(winePrefix, account);
  } else if (platform::IsWinePrefix(defaultPrefix)) {
    account << QCoreApplication::translate(
                   "PrefixSearch", "No prefix holds the game; using Wine's default prefix %1.")
                   .arg(Shown(defaultPrefix));
    result.first = WinePrefixGameSystem(defaultPrefix, account);
  } else {
    account << QCoreApplication::translate(
                   "PrefixSearch",
                   "No Wine prefix found; the game was looked for in the documents folder %1.")
                   .arg(Shown(inputs.documentsFolder));
    // With no usable prefix, only the documents folder is looked at.
    result.first = DocumentsOnlyGameSystem(inputs.documentsFolder, account);
  }
  return result;
}

std::unique_ptr<GameSystem> FindWineGameSystem(const DiscoveryInputs& inputs) {
  return SearchWineGames(inputs).first;
}

}  // namespace velvane
