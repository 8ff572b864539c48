#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include "package/PackageIndex.h"

namespace velvane {

// Where an index entry or a file link holds the key of a scenegraph resource: its instance
// and resource id are the hashes of that resource's own name, which lies at `nameAt`.
struct KeySpot {
  qint64 instanceAt = -1;
  qint64 resourceIdAt = -1;  // -1 in an index of 20-byte entries, which have none
  qint64 nameAt = 0;
  int nameSize = 0;
};

// What the package's object looks like to the game, read the way the game finds it:
// OBJD -> CTSS (catalogue strings id), OBJD -> OBJf (same instance), OBJD -> STR# 0x85
// (model names) -> CRES -> SHPE -> GMND -> GMDC, and each SHPE part -> TXMT -> TXTR, the
// part's subset present in the GMDC. Every scenegraph resource of the package is read to its
// last byte.
struct ScenegraphReport {
  // Missing or malformed, one sentence each: the package cannot be a working poster.
  QStringList problems;
  // What still takes the patch but will not work as a player expects (no model, or names
  // that every slot shares).
  QStringList warnings;
  // Each step of the chain that resolved, "CRES velvaneposter01_cres -> SHPE ... (#8, by
  // file link)", in the order followed.
  QStringList chain;
  bool hasModel = false;  // there is a model-name list (STR# 0x85)
  // The index entries of the textures the object's materials name, in the order followed:
  // the pictures the game draws on the model.
  QVector<int> textures;
  QByteArray modelName;  // its entry, as written
  // Where the two slot digits of every scenegraph name lie (the first of the two), and the
  // keys hashed from those names; empty when the names carry no slot digits.
  QVector<qint64> slotDigitsAt;
  QVector<KeySpot> keys;
  // The length of the model name without its group prefix (the "stem" every scenegraph name
  // begins with, its last two characters the slot digits); 0 when the names carry no slot
  // digits. Each stem starts at a slot-digits position minus (modelStemSize - 2).
  int modelStemSize = 0;
};

ScenegraphReport ReadScenegraph(const QByteArray& bytes, const PackageIndex& index);

// Gives every scenegraph name of a package its slot's two digits and every key hashed from
// those names (index entries and file links) its new value. Names keep their length, so no
// offset moves. A package whose names carry no slot digits, or a slot that is not two
// digits, is left as it is.
void WriteSlotNames(QByteArray& packageBytes, const QString& slot);

// Gives every scenegraph name of a slot poster the stem `stem` in place of its model name
// (which ends in the slot digits), and every key hashed from those names its new value.
// `stem` must have the model name's length; false (nothing changed) when it has not, or the
// names carry no slot digits.
bool WriteModelStem(QByteArray& packageBytes, const QByteArray& stem);

}  // namespace velvane
