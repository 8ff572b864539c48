/*
 * Turns the launchers' configuration files into folder paths. Steam's libraryfolders.vdf is split
 * into tokens by VdfTokens, and SteamLibraryPaths then walks those tokens pair by pair while
 * tracking brace depth. Lutris and Bottles YAML goes through YamlText, and Heroic JSON goes
 * through QJsonDocument. A path that starts with "~" is expanded against the given home, and a
 * parse error comes back as a Failure carrying the parser's message.
 */
#include "games/LauncherFiles.h"

#include <yaml-cpp/yaml.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <string>

namespace velvane {
namespace {

// Tokens of Valve's KeyValues text: quoted strings (with \\ \" \n \t), bare words, braces.
QStringList VdfTokens(const QString& text) {
  // Every token except a brace gets a leading '"' as a mark, so callers can tell text from
  // structure.
  QStringList tokens;
  qsizetype i = 0;
  while (i < text.size()) {
    // One token per pass: whitespace is skipped, "//" skips to the end of the line, a brace stands
    // alone, and anything else is quoted text or a bare word.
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
      // Steps past the closing quote; an unclosed quote at the end of the text still ends the
      // token.
      ++i;
      // A quoted token is never a brace, even when it holds one.
      tokens << QLatin1Char('"') + token;
    } else {
      // A bare word runs until whitespace, a brace or a quote, and is marked like quoted text.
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

// Empty text is not a number.
bool IsNumber(const QString& text) {
  return !text.isEmpty() &&
         std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// Only "~" alone or "~/..." is expanded; "~user/..." and every other path are returned unchanged.
QString ExpandHome(const QString& path, const QString& home) {
  if (path == QLatin1String("~")) return home;
  if (path.startsWith(QLatin1String("~/"))) return QDir(home).filePath(path.mid(2));
  return path;
}

// The text at `keys` in a YAML file whose top level is a mapping; empty when it is not there
// or is no text, or the file is not of that shape. A file that is no YAML fails.
Result<QString> YamlText(const QByteArray& ymlText, std::initializer_list<const char*> keys) {
  // YAML::Load throws on text that is not YAML; the exception's message becomes the Failure.
  try {
    YAML::Node node = YAML::Load(std::string(ymlText.constData(), size_t(ymlText.size())));
    for (const char* key : keys) {
      // Every step needs a mapping: for "game: 3", looking up "prefix" under a scalar gives empty
      // text.
      if (!node.IsMap()) return QString();
      node = node[key];
    }
    // A sequence or mapping at the end gives empty text, not a failure.
    if (!node.IsScalar()) return QString();
    return QString::fromStdString(node.Scalar());
  } catch (const YAML::Exception& e) {
    return Failure{QString::fromStdString(e.what())};
  }
}

Result<QString> ExpandHome(const Result<QString>& path, const QString& home) {
  // A failure passes through unchanged.
  if (!path) return path;
  return ExpandHome(*path, home);
}

}  // namespace

QStringList SteamLibraryPaths(const QByteArray& vdfText) {
  const QStringList tokens = VdfTokens(QString::fromUtf8(vdfText));
  QStringList paths;
  int depth = 0;
  // For "libraryfolders" { "0" { "path" "/a" } }: the two keys followed by braces match nothing,
  // the depth rises to 2, and the pair "path" "/a" adds /a.
  for (qsizetype i = 0; i < tokens.size(); ++i) {
    const QString& token = tokens[i];
    if (token == QLatin1String("{")) {
      ++depth;
    } else if (token == QLatin1String("}")) {
      --depth;
    } else if (i + 1 < tokens.size() && tokens[i + 1].startsWith(QLatin1Char('"'))) {
      // A key and its text value.
      const QString key = token.mid(1);
      // Both tokens carry the text mark, so the pair is a key and its value; a key followed by a
      // brace opens a section instead.
      const QString value = tokens[i + 1].mid(1);
      const bool current = key.compare(QLatin1String("path"), Qt::CaseInsensitive) == 0;
      // The older layout lists libraries as numbered keys right under the top section, e.g. "1"
      // "/mnt/games" at depth 1.
      const bool older = depth == 1 && IsNumber(key);
      if ((current || older) && !value.isEmpty()) paths << value;
      // The value is consumed with its key, so it is never read as the next key.
      ++i;
    }
  }
  return paths;
}

Result<QString> LutrisGamePrefix(const QByteArray& ymlText, const QString& home) {
  return ExpandHome(YamlText(ymlText, {"game", "prefix"}), home);
}

Result<QString> BottlesCustomPath(const QByteArray& ymlText, const QString& home) {
  return ExpandHome(YamlText(ymlText, {"custom_bottles_path"}), home);
}

Result<QStringList> HeroicGamePrefixes(const QByteArray& jsonText, const QString& home) {
  QJsonParseError parse;
  const QJsonDocument document = QJsonDocument::fromJson(jsonText, &parse);
  // Text that is not JSON fails with Qt's message.
  if (parse.error != QJsonParseError::NoError) return Failure{parse.errorString()};
  QStringList prefixes;
  // A document whose top level is not an object gives an empty object, and so no prefixes.
  const QJsonObject games = document.object();
  for (auto it = games.begin(); it != games.end(); ++it) {
    // An entry that is not an object, or has no text winePrefix, gives empty text and is skipped.
    const QString prefix = it.value().toObject().value(QLatin1String("winePrefix")).toString();
    if (!prefix.isEmpty()) prefixes << ExpandHome(prefix, home);
  }
  return prefixes;
}

}  // namespace velvane
