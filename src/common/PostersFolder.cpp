/*
 * Builds the posters folder path, with a trailing native separator.
 */
#include "common/PostersFolder.h"

#include <QDir>

namespace velvane {
QString PostersFolder(const QString& downloadFolder) {
  const QChar sep = QDir::separator();
  return downloadFolder + sep + kPostersFolderName + sep;
}

}  // namespace velvane
