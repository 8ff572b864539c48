/*
 * Identifies a file on Unix by the device and inode numbers stat reports; two paths are one file
 * when both pairs exist and match.
 */
#include <sys/stat.h>

#include <QFile>
#include <optional>
#include <utility>

#include "platform/FileIdentity.h"

namespace velvane::platform {
namespace {

std::optional<std::pair<dev_t, ino_t>> IdOf(const QString& path) {
  struct stat s {};
  // stat follows links, so a symbolic link and its target compare equal.
  if (stat(QFile::encodeName(path).constData(), &s) != 0) return std::nullopt;
  return std::make_pair(s.st_dev, s.st_ino);
}

}  // namespace

bool SameFile(const QString& a, const QString& b) {
  const auto ia = IdOf(a);
  const auto ib = IdOf(b);
  return ia && ib && *ia == *ib;
}

bool MightBeSameFile(const QString& a, const QString& b) {
  const auto ia = IdOf(a);
  const auto ib = IdOf(b);
  return !ia || !ib || *ia == *ib;
}

}  // namespace velvane::platform
