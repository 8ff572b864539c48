#pragma once

#include <QString>
#include <QStringList>

namespace velvane {

enum class PosterKind { Enabled, Disabled };

// The bare names of the poster files of one kind ("*.package" or "*.disabled", letter case
// ignored; ordinary files only), taken when the scan starts, in the file system's order
// and unsorted. The caller may rename or delete each file as it goes. A missing folder
// gives an empty list. Every file of the kind is included, whatever its name: the switch
// renames them all; the users that look for a slot's posters read each name with
// ReadPosterFileName.
QStringList ScanPosters(const QString& downloadFolder, PosterKind kind);

}  // namespace velvane
