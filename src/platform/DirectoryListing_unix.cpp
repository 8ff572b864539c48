#include <QDir>

#include "platform/DirectoryListing.h"

namespace velvane::platform {

QStringList ListOrdinaryFiles(const QString& folder, const QStringList& patterns) {
  // QDir::Hidden is needed only because Unix calls dot-files hidden; name filters are
  // matched without regard to case because QDir::CaseSensitive is not set.
  return QDir(folder).entryList(patterns, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                                QDir::NoSort);
}

}  // namespace velvane::platform
