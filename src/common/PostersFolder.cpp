#include "common/PostersFolder.h"

#include <QDir>

namespace velvane {
namespace {

const QString kPostersFolderName = QStringLiteral("Velvane Posters");

}  // namespace

QString PostersFolder(const QString& downloadFolder) {
  const QChar sep = QDir::separator();
  return downloadFolder + sep + kPostersFolderName + sep;
}

}  // namespace velvane
