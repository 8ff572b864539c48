#pragma once

#include <QByteArray>
#include <QString>

#include "base/Result.h"

namespace velvane::platform {

// Every file operation fails with a message that names the file and says why, in words the
// player can act on.

// Reads a whole file. Fails (and never creates the file) when it is missing or unreadable.
Result<QByteArray> ReadWholeFile(const QString& path);

// Writes `bytes` under a temporary name in the target's folder and renames it into place,
// so readers see either the old file or the whole new one, never a part.
Result<void> WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Writes `bytes` to the new file `path`, which must not be there yet, and flushes them to the
// disk. A failure removes what was written.
Result<void> WriteNewFile(const QString& path, const QByteArray& bytes);

// Renames `from` to `to` in one step, replacing `to` when it is there; both in one folder.
Result<void> MoveIntoPlace(const QString& from, const QString& to);

// Copies `source` over `target` byte for byte through WriteFileAtomically.
Result<void> CopyFileReplacing(const QString& source, const QString& target);

// Deletes a file. A file that is already gone counts as deleted.
Result<void> RemoveFile(const QString& path);

// The platform's own spelling of a path (backslashes on Windows).
QString NativePath(const QString& path);

}  // namespace velvane::platform
