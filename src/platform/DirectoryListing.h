#pragma once

#include <QString>
#include <QStringList>

namespace velvane::platform {

// The bare names of the ordinary files in `folder` whose names match one of `patterns`
// (wildcards, letter case ignored), in the order the file system gives them. Sub-folders
// never match. Windows leaves out files marked hidden or system; on Linux a leading dot
// hides nothing, so ".slot07.package" (a poster with an empty name) is listed.
// A folder that does not exist or cannot be read gives an empty list.
QStringList ListOrdinaryFiles(const QString& folder, const QStringList& patterns);

}  // namespace velvane::platform
