#pragma once

#include <QString>

namespace velvane {

// The posters folder's own name.
inline const QString kPostersFolderName = QStringLiteral("Velvane Posters");

// The posters folder, where every imported poster lies: inside the game's Downloads folder.
// download folder + separator + "Velvane Posters" + separator (the platform's separator).
QString PostersFolder(const QString& downloadFolder);

}  // namespace velvane
