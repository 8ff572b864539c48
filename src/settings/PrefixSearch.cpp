/*
 * Finds the Wine prefix that holds the game when there is no native registry. WINEPREFIX, when
 * set, is used as it is. Otherwise candidates are gathered in order, each folder once: Wine's
 * default prefix, the Proton prefixes of every Steam library, and the prefixes named in Lutris
 * game files. The first candidate where the game's key is registered wins; failing that, the
 * default prefix and then the documents folder alone are used. Every step adds a line to the
 * account that the resulting GameSystem carries.
 */
#include "settings/PrefixSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>

#include "platform/FileOps.h"
#include "platform/WinePrefix.h"
#include "settings/DownloadFolder.h"

namespace velvane {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PrefixSearch", text); }

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// Folders named once each, however they are reached (~/.steam/steam is often a link to
// ~/.local/share/Steam).
class FolderList {
 public:
  // Duplicates are judged by canonical path, so a link and its target count as one. When the
  // folder does not exist, canonicalFilePath is empty and the cleaned path is the key. The first
  // entry and its origin are kept.
  void Add(const QString& folder, const QString& origin) {
    if (folder.isEmpty()) return;
    const QString clean = QDir::cleanPath(folder);
    const QString canonical = QFileInfo(clean).canonicalFilePath();
    const QString key = canonical.isEmpty() ? clean : canonical;
    if (seen_.contains(key)) return;
    seen_.insert(key);
    // The cleaned path, not the canonical one, is kept, so the account shows the folder as it was
    // reached.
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

// Tokens of Valve's KeyValues text: quoted strings (with \\ \" \n \t), bare words, braces.
QStringList VdfTokens(const QString& text) {
  // Every string token, quoted or bare, is stored with a leading '"' mark. That keeps a quoted "{"
  // apart from a real brace token and tells keys and values from braces.
  QStringList tokens;
  qsizetype i = 0;
  while (i < text.size()) {
    const QChar c = text[i];
    if (c.isSpace()) {
      ++i;
    } else if (c == QLatin1Char('/') && text.mid(i, 2) == QLatin1String("//")) {
      while (i < text.size() && text[i] != QLatin1Char('\n')) ++i;
    } else if (c == QLatin1Char('{') || c == QLatin1Char('}')) {
      tokens << QString(c);
      ++i;
    } else if (c == QLatin1Char('"')) {
      QString token;
      for (++i; i < text.size() && text[i] != QLatin1Char('"'); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
          const QChar e = text[++i];
          token += e == QLatin1Char('n') ? QChar(u'\n') : e == QLatin1Char('t') ? QChar(u'\t') : e;
        } else {
          token += text[i];
        }
      }
      // Steps past the closing quote; after an unclosed quote this moves past the end, which ends
      // the outer loop.
      ++i;
      // A quoted token is never a brace, even when it holds one.
      tokens << QLatin1Char('"') + token;
    } else {
      // A bare word ends at whitespace, a brace or a quote.
      const qsizetype start = i;
      while (i < text.size() && !text[i].isSpace() && text[i] != QLatin1Char('{') &&
             text[i] != QLatin1Char('}') && text[i] != QLatin1Char('"')) {
        ++i;
      }
      tokens << QLatin1Char('"') + text.mid(start, i - start);
    }
  }
  return tokens;
}

// The empty text is no number, although all_of alone would accept it.
bool IsNumber(const QString& text) {
  return !text.isEmpty() &&
         std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// The prefixes of one Steam library, in the order of their application ids.
QStringList ProtonPrefixes(const QString& library) {
  // Each subfolder of compatdata is named by an application id, and its prefix lies in "pfx" below
  // it. Whether that prefix exists is left to IsWinePrefix later.
  QDir compatdata(QDir(library).filePath(QStringLiteral("steamapps/compatdata")));
  QStringList ids = compatdata.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  // Sorts in numeric order without parsing: shorter names first, then by text, e.g. "99", "100",
  // "230".
  std::sort(ids.begin(), ids.end(), [](const QString& a, const QString& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  QStringList prefixes;
  for (const QString& id : ids) prefixes << compatdata.filePath(id + QStringLiteral("/pfx"));
  return prefixes;
}

}  // namespace

DiscoveryInputs DiscoveryInputs::FromProcess() {
  DiscoveryInputs inputs;
  inputs.winePrefix = qEnvironmentVariable("WINEPREFIX");
  inputs.home = QDir::homePath();
  inputs.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  inputs.dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  inputs.configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return inputs;
}

// Collects the values of "path" keys at any depth (the current layout) and of number keys directly
// under the outer block (the older layout). E.g. "libraryfolders" { "0" { "path" "/a" } } gives
// "/a", and "LibraryFolders" { "1" "/b" } gives "/b".
QStringList SteamLibraryPaths(const QByteArray& vdfText) {
  const QStringList tokens = VdfTokens(QString::fromUtf8(vdfText));
  QStringList paths;
  int depth = 0;
  for (qsizetype i = 0; i < tokens.size(); ++i) {
    const QString& token = tokens[i];
    if (token == QLatin1String("{")) {
      ++depth;
    } else if (token == QLatin1String("}")) {
      --depth;
    } else if (i + 1 < tokens.size() && tokens[i + 1].startsWith(QLatin1Char('"'))) {
      // A key and its text value.
      const QString key = token.mid(1);
      const QString value = tokens[i + 1].mid(1);
      const bool current = key.compare(QLatin1String("path"), Qt::CaseInsensitive) == 0;
      const bool older = depth == 1 && IsNumber(key);
      if ((current || older) && !value.isEmpty()) paths << value;
      // Skips the value, so that it is not read as the next key.
      ++i;
    }
  }
  return paths;
}

// Returns the first "prefix:" value under the top-level "game:" key. Any unindented line starts a
// new top-level key. Matching quotes are stripped and a leading ~ becomes `home`, e.g. "game:\n
// prefix: ~/G" gives home + "/G". Returns empty when there is no such value, and FolderList::Add
// ignores empty folders.
QString LutrisGamePrefix(const QByteArray& ymlText, const QString& home) {
  bool inGame = false;
  for (const QString& raw : QString::fromUtf8(ymlText).split(QLatin1Char('\n'))) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    if (!raw.front().isSpace()) {
      inGame = line == QLatin1String("game:");
      continue;
    }
    if (!inGame || !line.startsWith(QLatin1String("prefix:"))) continue;
    // Seven is the length of "prefix:", so mid(7) is the value after it.
    QString value = line.mid(7).trimmed();
    if (value.size() >= 2 &&
        (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front()) {
      value = value.mid(1, value.size() - 2);
    }
    if (value == QLatin1String("~")) return home;
    if (value.startsWith(QLatin1String("~/"))) return QDir(home).filePath(value.mid(2));
    return value;
  }
  return {};
}

std::unique_ptr<GameSystem> FindWineGameSystem(const DiscoveryInputs& inputs) {
  using platform::RegistryRoot;
  QStringList account;

  // WINEPREFIX is used even when it is no prefix or does not hold the game; its state is only
  // reported in the account.
  if (!inputs.winePrefix.isEmpty()) {
    const QString prefix = QDir::cleanPath(QDir(inputs.winePrefix).absolutePath());
    QString state;
    if (!platform::IsWinePrefix(prefix)) {
      state = Tr("this is no Wine prefix");
    } else if (platform::WinePrefixRegistry(prefix).HasKey(RegistryRoot::LocalMachine,
                                                           gamekey::kGame)) {
      state = Tr("the game is registered here");
    } else {
      state = Tr("the game is not registered here");
    }
    account << Tr("Prefix from WINEPREFIX: %1 (%2).").arg(Shown(prefix), state);
    return WinePrefixGameSystem(prefix, account);
  }

  account << Tr("WINEPREFIX is not set; prefixes looked at:");
  // The default prefix is added first, so it is also the first to be checked.
  const QString defaultPrefix = QDir(inputs.home).filePath(QStringLiteral(".wine"));
  FolderList prefixes;
  prefixes.Add(defaultPrefix, Tr("Wine's default prefix"));

  FolderList steamRoots;
  // The usual Steam install places are listed; FolderList drops those that reach the same folder.
  steamRoots.Add(QDir(inputs.dataHome).filePath(QStringLiteral("Steam")), {});
  steamRoots.Add(QDir(inputs.home).filePath(QStringLiteral(".local/share/Steam")), {});
  steamRoots.Add(QDir(inputs.home).filePath(QStringLiteral(".steam/steam")), {});
  steamRoots.Add(QDir(inputs.home).filePath(QStringLiteral(".steam/root")), {});
  steamRoots.Add(
      QDir(inputs.home)
          .filePath(QStringLiteral(".var/app/com.valvesoftware.Steam/.local/share/Steam")),
      {});
  FolderList libraries;
  // A root that is not a directory is skipped. A root that is one counts as a library itself, and
  // both libraryfolders.vdf files are read for further libraries, missing files being skipped.
  for (const auto& root : steamRoots.Entries()) {
    if (!QFileInfo(root.folder).isDir()) continue;
    libraries.Add(root.folder, {});
    for (const QString& vdf : {QStringLiteral("steamapps/libraryfolders.vdf"),
                               QStringLiteral("config/libraryfolders.vdf")}) {
      QByteArray text;
      if (!platform::ReadWholeFile(QDir(root.folder).filePath(vdf), &text).ok) continue;
      for (const QString& path : SteamLibraryPaths(text)) libraries.Add(path, {});
    }
  }
  for (const auto& library : libraries.Entries()) {
    // Libraries are searched in the order they were found, and each library's prefixes in id
    // order.
    for (const QString& prefix : ProtonPrefixes(library.folder)) {
      prefixes.Add(prefix, Tr("Steam (Proton)"));
    }
  }

  FolderList lutrisFolders;
  // dataHome and configHome often equal the ~/.local/share and ~/.config paths below; the
  // duplicates are dropped.
  lutrisFolders.Add(QDir(inputs.dataHome).filePath(QStringLiteral("lutris/games")), {});
  lutrisFolders.Add(QDir(inputs.configHome).filePath(QStringLiteral("lutris/games")), {});
  lutrisFolders.Add(QDir(inputs.home).filePath(QStringLiteral(".local/share/lutris/games")), {});
  lutrisFolders.Add(QDir(inputs.home).filePath(QStringLiteral(".config/lutris/games")), {});
  for (const auto& folder : lutrisFolders.Entries()) {
    const QDir games(folder.folder);
    for (const QString& file :
         games.entryList({QStringLiteral("*.yml")}, QDir::Files, QDir::Name)) {
      QByteArray text;
      if (!platform::ReadWholeFile(games.filePath(file), &text).ok) continue;
      prefixes.Add(LutrisGamePrefix(text, inputs.home), Tr("Lutris, %1").arg(file));
    }
  }

  // The first registered prefix ends the search, so later candidates are neither checked nor
  // listed in the account.
  for (const auto& candidate : prefixes.Entries()) {
    QString state;
    bool registered = false;
    if (!platform::IsWinePrefix(candidate.folder)) {
      state = Tr("no Wine prefix");
    } else if (platform::WinePrefixRegistry(candidate.folder)
                   .HasKey(RegistryRoot::LocalMachine, gamekey::kGame)) {
      state = Tr("the game is registered here");
      registered = true;
    } else {
      state = Tr("the game is not registered here");
    }
    account << Tr("  %1 (%2): %3.").arg(Shown(candidate.folder), candidate.origin, state);
    if (registered) {
      account << Tr("Using the prefix %1.").arg(Shown(candidate.folder));
      return WinePrefixGameSystem(candidate.folder, account);
    }
  }

  // With no registered prefix, an existing default prefix is still used, even though the game is
  // not in it.
  if (platform::IsWinePrefix(defaultPrefix)) {
    account << Tr("No prefix holds the game; using Wine's default prefix %1.")
                   .arg(Shown(defaultPrefix));
    return WinePrefixGameSystem(defaultPrefix, account);
  }
  // Without any prefix there are no registry values to read, so only the documents folder is known
  // and the game's name stays empty.
  account << Tr("No Wine prefix found; using the documents folder %1 and no game name.")
                 .arg(Shown(inputs.documentsFolder));
  return DocumentsOnlyGameSystem(inputs.documentsFolder, account);
}

std::unique_ptr<GameSystem> FindPlayersGameSystem() {
  // A native registry, when one opens, is used instead of any Wine search.
  if (auto registry = platform::OpenNativeRegistry()) {
    return NativeGameSystem(std::move(registry), {Tr("The Windows registry.")});
  }
  return FindWineGameSystem(DiscoveryInputs::FromProcess());
}

}  // namespace velvane
