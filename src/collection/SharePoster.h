#pragma once

#include <QString>

#include "base/Result.h"

namespace velvane {

// Writes a shared copy (SharedCopy.h) of the poster file `posterPath` to `targetPath`, through
// a temporary name renamed into place. Refused, with nothing written, for a target that is
// not a ".package" file, lies in the posters folder of `downloadFolder` (a poster there
// belongs to a slot) or is the poster itself, and for a poster that cannot be shared. Gives
// what the player is told of what was written (its GUID).
Result<QString> WriteSharedPoster(const QString& downloadFolder, const QString& posterPath,
                                  const QString& targetPath, quint64 random);

// A random value for a shared copy, from the system's generator.
quint64 ShareRandom();

namespace sharetext {
// The title of the save dialog and its file filter ("description|patterns").
QString SaveTitle();
QString SaveFilter();
}  // namespace sharetext

}  // namespace velvane
