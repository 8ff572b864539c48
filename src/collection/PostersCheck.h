#pragma once

#include <QString>
#include <QStringList>

namespace velvane {

// What is wrong with the posters folder as the game will load it, one line each:
// - two enabled posters in one slot (the game sees one GUID twice), or two enabled posters
//   carrying one GUID whatever their names;
// - a poster whose GUID is not the one of the slot its name gives;
// - posters sharing a scenegraph key (the game keeps one resource per key, so one poster
//   shows the other's picture);
// - a package that fails the template check (a broken chain, a malformed resource) or has
//   no model;
// - a file or folder that does not follow the naming scheme.
// Switched-off posters are looked at for their names only: the game does not load them.
struct PostersCheck {
  int enabled = 0;   // enabled poster packages looked at
  int disabled = 0;  // switched-off poster files
  QStringList lines;
};

PostersCheck CheckPostersFolder(const QString& downloadFolder);

}  // namespace velvane
