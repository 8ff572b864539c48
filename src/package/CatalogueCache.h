#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include "base/Result.h"

namespace velvane {

// The game keeps the Buy-mode catalogue picture of every object it has drawn in a package of
// its own (Thumbnails/ObjectThumbnails.package in the game's folder beside Downloads). Each
// picture is a resource of type kTypeBuyThumbnail whose instance is the CRC-32 (the
// scenegraph one, ScenegraphKeys.h) of the lower-cased text "<group in decimal><model name>".
// The group is the OBJD's; an OBJD in the package-local group gets a group of its own from
// the file name it is loaded from: CRC-24 of the lower-cased name without its extension,
// with the top byte 0x7F. The high half of the key (the resource id) is 0 for some entries
// and the group for others, so entries are matched on type and instance alone.
// docs/catalogue-pictures.md says how much of this is known and from where.
namespace thumbnails {
inline constexpr quint32 kTypeBuyThumbnail = 0xAC2950C1;
inline constexpr quint32 kLocalGroupTop = 0x7F000000;
}  // namespace thumbnails

// The group the game gives a package-local object loaded from the file `fileName` (a name
// alone, "Sunset.slot03.package"; a switched-off poster's ".disabled" stands for its
// ".package").
quint32 LocalGroupOfFile(const QString& fileName);

// The instance of the catalogue picture of an object of `group` whose model is `modelName`.
quint32 CatalogueThumbnailInstance(quint32 group, const QByteArray& modelName);

// The instances under which the catalogue picture of the object in `packageBytes`, loaded
// from a file of each of `fileNames`, may be cached. The community's readers differ on the
// model name's form, so every form is taken: as written, without its "##0x...!" group
// prefix, and each without a trailing "_cres". Fails, saying why, when the package has no
// readable object with a model.
Result<QSet<quint32>> CatalogueThumbnailKeys(const QByteArray& packageBytes,
                                             const QStringList& fileNames);

// A cache package without the catalogue pictures of `instances`: every other resource is
// kept byte for byte, in its order, and the directory of compressed files loses only the
// records of what was removed. Holes are left out. `removed` counts the pictures taken out;
// when it is 0, `bytes` is empty and nothing needs writing. A package that is not sound (its
// index does not read, resources outside the file or sharing bytes) is refused, saying why.
struct CacheEdit {
  QByteArray bytes;
  int removed = 0;
};
Result<CacheEdit> RemoveCatalogueThumbnails(const QByteArray& cacheBytes,
                                            const QSet<quint32>& instances);

// The catalogue pictures a cache package holds, by instance (type kTypeBuyThumbnail); a
// package that does not read fails, saying why.
Result<QVector<quint32>> ReadCatalogueCache(const QByteArray& cacheBytes);

}  // namespace velvane
