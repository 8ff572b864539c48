#pragma once

#include <QString>
#include <optional>

#include "common/PostersFolder.h"

namespace velvane {

// The posters folder is the catalogue of imported posters: one file per poster, its name
// carrying the poster's name and its slot. An enabled file is "<name>.slot<NN>.package"
// (the game loads it); a switched-off one is "<name>.slot<NN>.disabled" (the game ignores
// it). A slot is the two characters "01" to "10". Dots and spaces inside the poster name do
// no harm: the slot is the two digits between ".slot" and the extension at the name's end.

// The extensions of an enabled and a switched-off poster file.
inline const QString kEnabledExtension = QStringLiteral(".package");
inline const QString kDisabledExtension = QStringLiteral(".disabled");

// The slot a typed text stands for: a whole number from 1 to 10, with or without its leading
// zero, blanks around it ignored ("4", "04" and " 4 " are all slot "04"). Nothing for any
// other text: a slot of another form would write a file name that is taken apart into some
// other slot.
std::optional<QString> SlotFromTypedText(const QString& typed);

// poster name + ".slot" + slot + ".package"
QString PosterFileName(const QString& posterName, const QString& slot);

// The first Len - 8 characters + ".disabled"; the extension itself is not looked at.
QString DisabledFileName(const QString& enabledFileName);

// The first Len - 9 characters + ".package".
QString EnabledFileName(const QString& disabledFileName);

// A poster file's name read by the scheme: "<name>.slotNN.package" (on) or
// "<name>.slotNN.disabled" (switched off), NN from "01" to "10", ".slot" and the extension in
// any letter case (Windows ignores it). This is the one reading every part uses to find a
// slot's posters: a file named otherwise ("My.Poster03.package", "Sofa.slot11.package",
// "Sunset.slot03.package.backup") is no poster of ours and is never replaced, listed or
// deleted as one.
struct PosterFileParts {
  QString name;  // everything before ".slotNN"
  QString slot;  // "01" to "10"
  bool enabled = true;
};
std::optional<PosterFileParts> ReadPosterFileName(const QString& fileName);

}  // namespace velvane
