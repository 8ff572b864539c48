#pragma once

#include <QFile>
#include <QString>

#include "base/Result.h"

namespace velvane::platform {

// Flushes what was written to an open file down to the disk (fsync, FlushFileBuffers), so a
// rename that follows never puts a file in place whose data a power cut could still lose.
bool SyncToDisk(QFile& file);

// Renames `from` to `to` in one step, replacing `to` when it is there: a reader sees the old
// file or the new one, never neither. Both must be in one folder (one file system). A failure
// gives the system's reason alone, for the caller's message to name the files.
Result<void> RenameReplacing(const QString& from, const QString& to);

}  // namespace velvane::platform
