/*
 * Lists the bare names of the ordinary files in the posters folder that match one kind's extension
 * pattern, such as "*.package".
 */
#include "collection/PostersFolderScan.h"

#include "collection/PosterFileNames.h"
#include "platform/DirectoryListing.h"

namespace velvane {
QStringList ScanPosters(const QString& downloadFolder, PosterKind kind) {
  const QString pattern =
      QLatin1Char('*') + (kind == PosterKind::Enabled ? kEnabledExtension : kDisabledExtension);
  return platform::ListOrdinaryFiles(PostersFolder(downloadFolder), {pattern});
}

}  // namespace velvane
