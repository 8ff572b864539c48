#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace velvane {

// What is wrong with the posters folder as the game will load it, one line each:
// - two enabled posters in one slot (the game sees one GUID twice), or two enabled posters
//   carrying one GUID whatever their names;
// - a poster whose GUID is not the one of the slot its name gives;
// - posters sharing a scenegraph key (the game keeps one resource per key, so one poster
//   shows the other's picture);
// - a package that fails the template check (a broken chain, a malformed resource) or has
//   no model;
// - a file or folder that does not follow the naming scheme;
// - a slot that holds a poster switched on and one switched off (switching on gives it two);
// - a switch half thrown: posters on while the stored state has them off, or the other way;
// - a change that a killed program left half done (its journal), which the next start mends;
// - another package anywhere in the Downloads folder that carries the GUID or a scenegraph key
//   of one of our enabled posters, or a slot's GUID (a copy of someone's slot poster).
// Switched-off posters are looked at for their names only: the game does not load them.
struct PostersCheck {
  int enabled = 0;   // enabled poster packages looked at
  int disabled = 0;  // switched-off poster files
  QStringList lines;
};

// `switchedOff`: the posters switch as it is stored for this folder, when it is.
PostersCheck CheckPostersFolder(const QString& downloadFolder,
                                std::optional<bool> switchedOff = std::nullopt);

}  // namespace velvane
