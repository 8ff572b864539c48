#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include "base/Result.h"
#include "package/PackageIndex.h"

namespace velvane {

// Readers of the two resources a poster's own values live in, shared by the template check
// and by reading a poster back. Both read inside the resource's bytes only and never fail
// harder than saying why they cannot read it (in a few words, for the caller's sentence).

// One string of a text list (STR#, CTSS): its value or its description.
struct TextString {
  int number = 0;  // within its language
  quint8 language = 0;
  bool isValue = true;  // the value, not the description
  qint64 begin = 0;
  qint64 nul = 0;  // the position of its terminating NUL
};

struct TextList {
  qint64 entriesAt = 0;
  QVector<TextString> strings;  // each entry's value, then its description
};

Result<TextList> ReadTextList(const QByteArray& bytes, const PackageEntry& entry);

// The header of a texture (TXTR) and where its largest level lies. Levels are stored
// smallest first, so the last one is the full-size picture.
struct TextureInfo {
  quint32 width = 0;
  quint32 height = 0;
  quint32 format = 0;
  quint32 mipLevels = 0;
  quint32 textures = 0;
  quint32 levels = 0;  // levels of the first texture
  bool referencedLevel = false;
  qint64 lastLevelSize = 0;
  qint64 lastLevelData = -1;  // where the largest (last) level's bytes begin
};

Result<TextureInfo> ReadTexture(const QByteArray& bytes, const PackageEntry& entry);

}  // namespace velvane
