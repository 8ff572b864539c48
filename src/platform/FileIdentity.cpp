/*
 * Decides whether two folder texts match: by file identity when both exist, otherwise by cleaned
 * path text.
 */
#include "platform/FileIdentity.h"

#include <QDir>

namespace velvane::platform {

bool SameFolder(const QString& a, const QString& b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  if (SameFile(a, b)) return true;
  return QDir::cleanPath(QDir::fromNativeSeparators(a)) ==
         QDir::cleanPath(QDir::fromNativeSeparators(b));
}

}  // namespace velvane::platform
