/*
 * Writes the fixtures the Wine tests build on disk: files with their parent folders, prefixes with
 * user.reg, system.reg and drive links, and the registry key text that goes into them.
 * ShellFoldersKey and GameKey return text meant for MakePrefix's userKeys and systemKeys, and
 * MakePrefix writes through WriteFile and MakeFolder. Each helper checks its steps with gtest
 * assertions, so a failed step marks the test failed and returns from the helper rather than
 * ending the test.
 */
#include "PrefixFixture.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velvane::test {

// The parent folder is made first, so callers can name files deep in folders that do not exist
// yet.
void WriteFile(const QString& path, const QByteArray& text) {
  MakeFolder(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  // A short write fails the test here, rather than leaving a truncated file to fail some later
  // parse.
  ASSERT_EQ(file.write(text), text.size());
}

// mkpath also succeeds when the folder is already there, so cases may make the same folder twice.
void MakeFolder(const QString& path) { ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString(); }

void MakePrefix(const QString& prefix, const QByteArray& userKeys, const QByteArray& systemKeys,
                bool win64) {
  // The same two header lines open both registry files; only the comment line that follows differs
  // between them.
  const QByteArray head =
      QByteArray("WINE REGISTRY Version 2\n") + (win64 ? "#arch=win64\n" : "#arch=win32\n");
  WriteFile(prefix + "/user.reg",
            head + ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n" + userKeys);
  WriteFile(prefix + "/system.reg", head + ";; All keys relative to \\\\Machine\n\n" + systemKeys);
  MakeFolder(prefix + "/drive_c");
  MakeFolder(prefix + "/dosdevices");
  // The link target is relative, so it is resolved from dosdevices and leads to the prefix's own
  // drive_c wherever the prefix sits.
  ASSERT_TRUE(QFile::link("../drive_c", prefix + "/dosdevices/c:"));
  ASSERT_TRUE(QFile::link("/", prefix + "/dosdevices/z:"));
}

// The AppData value is fixed to user "me" whatever escapedPersonal says; only Personal carries the
// caller's folder.
QByteArray ShellFoldersKey(const QByteArray& escapedPersonal) {
  return "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders] "
         "1700000000\n"
         "#time=1da2b3c4d5e6f70\n"
         "\"AppData\"=\"C:\\\\users\\\\me\\\\AppData\\\\Roaming\"\n"
         "\"Personal\"=\"" +
         escapedPersonal + "\"\n\n";
}

// win64 places the key under Wow6432Node, and false places it directly under Software; the Folder
// value is the same in both.
QByteArray GameKey(const QByteArray& escapedName, bool win64) {
  const QByteArray key = win64 ? "Software\\\\Wow6432Node\\\\EA GAMES\\\\The Sims 2"
                               : "Software\\\\EA GAMES\\\\The Sims 2";
  return "[" + key + "] 1700000000\n#time=1da2b3c4d5e6f70\n\"DisplayName\"=\"" + escapedName +
         "\"\n\"Folder\"=\"C:\\\\Program Files (x86)\\\\Origin Games\\\\The Sims 2\"\n\n";
}

}  // namespace velvane::test
