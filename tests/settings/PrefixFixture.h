#pragma once

#include <QByteArray>
#include <QString>

namespace velvane::test {

// Writes `text` to `path`, making the folders above it.
void WriteFile(const QString& path, const QByteArray& text);

// Makes the folder `path` and those above it.
void MakeFolder(const QString& path);

// A Wine prefix as Wine leaves it: user.reg and system.reg with the given keys (the text
// after the header line), and the drives dosdevices/c: -> ../drive_c and z: -> /.
// `win64` writes "#arch=win64" (else win32) as the second line of both files.
void MakePrefix(const QString& prefix, const QByteArray& userKeys, const QByteArray& systemKeys,
                bool win64 = true);

// user.reg keys giving the documents folder `personal`, written as Wine escapes it.
QByteArray ShellFoldersKey(const QByteArray& escapedPersonal);

// system.reg keys registering the game with the display name `escapedName`: in the 32-bit
// view of a 64-bit prefix (Software\Wow6432Node) or in a 32-bit prefix.
QByteArray GameKey(const QByteArray& escapedName, bool win64 = true);

}  // namespace velvane::test
