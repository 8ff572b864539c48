/*
 * Reads a Wine prefix from outside Wine: its registry files, read whole at each lookup and
 * searched with the WineRegistryFile parser, and its dosdevices drive links, which turn Windows
 * paths into real folders and back. A registry read picks user.reg or system.reg by root, then
 * tries each key path that Views gives, in order, and stops at the first that holds the value.
 * MapWindowsPath splits a Windows path with WindowsPathComponents, follows its drive link and
 * hands the components to MatchFolders. WindowsPathInPrefix goes the other way and picks the drive
 * link whose real root lies closest above the folder. Nothing is kept between calls.
 */
#include "platform/WinePrefix.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/WineRegistryFile.h"

namespace velvane::platform {
namespace {

QString RegistryFile(const QString& prefix, RegistryRoot root) {
  return QDir(prefix).filePath(root == RegistryRoot::CurrentUser ? QStringLiteral("user.reg")
                                                                 : QStringLiteral("system.reg"));
}

// The paths to look at for a key, in order: a 32-bit program's view first.
QStringList Views(RegistryRoot root, const QString& keyPath) {
  // Any leading backslashes, "software", then one or more backslashes; group 1 is the rest, so
  // "Software\EA GAMES\The Sims 2" captures "EA GAMES\The Sims 2".
  static const QRegularExpression kSoftware(QStringLiteral("^\\\\*software\\\\+(.*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch software = kSoftware.match(keyPath);
  // Only HKEY_LOCAL_MACHINE\Software keys are redirected, and a path already under Wow6432Node
  // stays as given, so it is never doubled.
  if (root != RegistryRoot::LocalMachine || !software.hasMatch() ||
      software.captured(1).startsWith(QLatin1String("wow6432node"), Qt::CaseInsensitive)) {
    return {keyPath};
  }
  // E.g. "Software\EA GAMES" gives "Software\Wow6432Node\EA GAMES" first, then "Software\EA
  // GAMES".
  return {QStringLiteral("Software\\Wow6432Node\\") + software.captured(1), keyPath};
}

// A registry file whole. Read without Qt's buffer: a prefix's system.reg runs to megabytes,
// and the search reads those of many prefixes.
bool ReadRegistryFile(const QString& path, QByteArray* text) {
  if (!QFileInfo(path).isFile()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
  *text = file.readAll();
  // A read error after a good open counts as failure, so partial text is never searched.
  return file.error() == QFileDevice::NoError;
}

}  // namespace

bool IsWinePrefix(const QString& folder) {
  const QDir dir(folder);
  return QFileInfo(dir.filePath(QStringLiteral("system.reg"))).isFile() &&
         QFileInfo(dir.filePath(QStringLiteral("user.reg"))).isFile() &&
         QFileInfo(dir.filePath(QStringLiteral("dosdevices"))).isDir();
}

QString WinePrefixRegistry::ReadRegistryString(RegistryRoot root, const QString& keyPath,
                                               const QString& valueName) const {
  QByteArray text;
  // A missing or unreadable file gives the same empty text as a missing value.
  if (!ReadRegistryFile(RegistryFile(prefix_, root), &text)) return {};
  for (const QString& path : Views(root, keyPath)) {
    const RegistryLookup lookup = LookUpRegistryValue(text, path, valueName);
    // The value decides, not the key: a 32-bit view holding the key without the value still lets
    // the plain view be tried.
    if (lookup.valueFound) return lookup.data;
  }
  return {};
}

bool WinePrefixRegistry::HasKey(RegistryRoot root, const QString& keyPath) const {
  QByteArray text;
  if (!ReadRegistryFile(RegistryFile(prefix_, root), &text)) return false;
  for (const QString& path : Views(root, keyPath)) {
    if (RegistryHasKey(text, path)) return true;
  }
  return false;
}

QString WindowsPathInPrefix(const QString& prefix, const QString& folder) {
  const QFileInfo info(folder);
  // An existing folder is resolved through links so it compares with the drives' canonical roots;
  // a missing one is only made absolute and cleaned.
  const QString real =
      info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
  const QDir devices(QDir(prefix).filePath(QStringLiteral("dosdevices")));
  static const QRegularExpression kDriveLink(QStringLiteral("^[A-Za-z]:$"));
  QString best;
  qsizetype bestRootLength = -1;
  // In name order, so of two drives that lead to the same folder the first letter wins.
  for (const QFileInfo& link :
       devices.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
    // Only entries named like "c:" are drives; other dosdevices entries are skipped.
    if (!kDriveLink.match(link.fileName()).hasMatch()) continue;
    const QString root = link.canonicalFilePath();
    // A dangling link has no canonical path and is skipped.
    if (root.isEmpty()) continue;
    // The slash keeps "/home/a" from matching "/home/ab"; a root "/" already ends in one.
    const QString head = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    if (real != root && !real.startsWith(head)) continue;
    const QString rest = real == root ? QString() : real.mid(head.size());
    // Only a strictly longer root wins, so a tie keeps the earlier letter. E.g. for /p/drive_c/x,
    // c: leading to /p/drive_c gives C:\x, and z: leading to / (length 1) is skipped.
    if (root.size() <= bestRootLength) continue;
    bestRootLength = root.size();
    best = link.fileName().toUpper() + QLatin1Char('\\') +
           QString(rest).replace(QLatin1Char('/'), QLatin1Char('\\'));
  }
  return best;
}

QStringList WindowsPathComponents(const QString& windowsPath, QChar* drive) {
  static const QRegularExpression kDrive(QStringLiteral("^([A-Za-z]):"));
  QString rest = windowsPath;
  *drive = QChar();
  const QRegularExpressionMatch match = kDrive.match(rest);
  if (match.hasMatch()) {
    *drive = match.captured(1).at(0).toLower();
    rest = rest.mid(2);
  }
  QStringList components;
  for (const QString& part :
       rest.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts)) {
    if (part == QLatin1String(".")) continue;
    if (part == QLatin1String("..")) {
      // Going above the drive's root is dropped: "C:\..\x" gives ["x"].
      if (!components.isEmpty()) components.removeLast();
      continue;
    }
    components << part;
  }
  return components;
}

MatchedPath MapWindowsPath(const QString& prefix, const QString& windowsPath,
                           const QStringList& preferredNames) {
  // Two leading slashes of either kind name a share, which no drive link can reach.
  if (windowsPath.startsWith(QLatin1String("\\\\")) ||
      windowsPath.startsWith(QLatin1String("//"))) {
    MatchedPath none;
    none.notes << QCoreApplication::translate("WinePrefix",
                                              "%1 is a network path, which has no folder here.")
                      .arg(windowsPath);
    return none;
  }
  QChar drive;
  const QStringList components = WindowsPathComponents(windowsPath, &drive);
  // A path without a drive is on the current drive of the program, which is c: for a game.
  if (drive.isNull()) drive = QLatin1Char('c');

  // E.g. drive 'c' gives <prefix>/dosdevices/c:.
  const QFileInfo link(
      QDir(prefix).filePath(QStringLiteral("dosdevices/") + drive + QLatin1Char(':')));
  QString root;
  if (link.isSymLink()) {
    root = QDir::cleanPath(link.symLinkTarget());
  } else if (link.isDir()) {
    // A real folder in place of a link is the drive itself.
    root = link.absoluteFilePath();
  }
  // A dangling link leaves a root that is no folder, and is reported like a missing drive.
  if (root.isEmpty() || !QFileInfo(root).isDir()) {
    MatchedPath none;
    none.notes << QCoreApplication::translate("WinePrefix",
                                              "The prefix %1 has no drive %2: (no folder "
                                              "dosdevices/%3: leads anywhere).")
                      .arg(QDir::toNativeSeparators(prefix), QString(drive.toUpper()),
                           QString(drive));
    return none;
  }
  // From here each component is matched without regard to case, below the drive's real root.
  return MatchFolders(root, components, preferredNames);
}

}  // namespace velvane::platform
