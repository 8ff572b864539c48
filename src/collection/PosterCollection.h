#pragma once

#include <QString>
#include <QStringList>

#include "platform/FileOps.h"

namespace velvane {

// The texts the manager shows.
namespace managertext {
inline const QString kConfirmDelete =
    QStringLiteral("Are you sure you want to delete this poster?");
inline const QString kDeleted = QStringLiteral("Poster Deleted");
}  // namespace managertext

// The manager's view of the posters folder: one list entry per enabled poster file, in
// the order of the folder scan. Files whose names are too short to take apart are left out.
QStringList PosterListEntries(const QString& downloadFolder);

// Deletes the poster that a list entry stands for. Only a file that the folder scan lists
// right now, and whose entry is exactly `entry`, is ever deleted: an entry that names no
// such file fails with a message and deletes nothing.
platform::FileResult DeletePosterOfEntry(const QString& downloadFolder, const QString& entry);

}  // namespace velvane
