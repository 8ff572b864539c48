/*
 * Unix commit steps: fsync on a QFile's descriptor, and std::rename with paths in the file
 * system's encoding.
 */
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/FileCommit.h"

namespace velvane::platform {

bool SyncToDisk(QFile& file) {
  // QFile keeps its own buffer; fsync only sees what has reached the descriptor.
  if (!file.flush()) return false;
  return ::fsync(file.handle()) == 0;
}

Result<void> RenameReplacing(const QString& from, const QString& to) {
  if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) {
    return {};
  }
  return Failure{QString::fromLocal8Bit(std::strerror(errno))};
}

}  // namespace velvane::platform
