#include <sys/stat.h>

#include <QFile>

#include "platform/FileIdentity.h"

namespace velvane::platform {

bool SameFile(const QString& a, const QString& b) {
  struct stat sa {};
  struct stat sb {};
  if (stat(QFile::encodeName(a).constData(), &sa) != 0) return false;
  if (stat(QFile::encodeName(b).constData(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace velvane::platform
