#include <QDir>

#include "platform/DirectoryListing.h"

namespace velvane::platform {

QStringList ListOrdinaryFiles(const QString& folder, const QStringList& patterns) {
  // Without QDir::Hidden and QDir::System, files with those attributes stay out, as they
  // do from the shell's own wildcard listing.
  return QDir(folder).entryList(patterns, QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
}

}  // namespace velvane::platform
