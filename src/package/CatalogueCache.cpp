#include "package/CatalogueCache.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>
#include <algorithm>
#include <numeric>
#include <optional>

#include "package/PackageFormat.h"
#include "package/PackageIndex.h"
#include "package/Scenegraph.h"
#include "package/ScenegraphKeys.h"
#include "package/TemplatePatch.h"

namespace velvane {
namespace {

/*
  TRANSLATOR CatalogueCache

  The game's file of catalogue pictures (the small pictures Buy mode shows for each object), and
  why one cannot be read or changed.
*/

void PutU32(QByteArray& bytes, qint64 at, quint32 value) {
  qToLittleEndian(value, bytes.data() + at);
}

void AppendU32(QByteArray& bytes, quint32 value) {
  char raw[4];
  qToLittleEndian(value, raw);
  bytes.append(raw, 4);
}

QString Unsound(const QStringList& problems) {
  return QCoreApplication::translate("CatalogueCache", "it is not a sound package: %1")
      .arg(problems.join(QLatin1Char(' ')));
}

// The index of a package that reads and has no problem, or why it is not sound.
Result<PackageIndex> SoundIndex(const QByteArray& bytes) {
  Result<PackageIndex> index = ReadPackageIndex(bytes);
  if (!index) return Failure{Unsound({index.error()})};
  if (!index->problems.isEmpty()) return Failure{Unsound(index->problems)};
  return index;
}

bool IsThumbnailOf(const PackageEntry& e, const QSet<quint32>& instances) {
  return e.type == thumbnails::kTypeBuyThumbnail && instances.contains(e.instance);
}

// The directory of compressed files without the records of removed pictures.
QByteArray DirectoryWithout(const QByteArray& bytes, const PackageEntry& dir, bool longEntries,
                            const QSet<quint32>& instances) {
  const int recordSize = longEntries ? 20 : 16;
  QByteArray kept;
  qint64 at = dir.offset;
  for (; at + recordSize <= dir.end(); at += recordSize) {
    const quint32 type = qFromLittleEndian<quint32>(bytes.constData() + at);
    const quint32 instance = qFromLittleEndian<quint32>(bytes.constData() + at + 8);
    if (type == thumbnails::kTypeBuyThumbnail && instances.contains(instance)) continue;
    kept.append(bytes.constData() + at, recordSize);
  }
  // A ragged tail is not a record: kept as it was.
  kept.append(bytes.constData() + at, dir.end() - at);
  return kept;
}

}  // namespace

namespace {

// The name without its last extension, as the game's loader names the package, lower-cased.
QString GroupName(const QString& fileName) {
  const QString name = QFileInfo(fileName).fileName();
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return (dot > 0 ? name.left(dot) : name).trimmed().toLower();
}

// The name in the Windows code page the game's file functions use, when it has every letter.
std::optional<QByteArray> Windows1252(const QString& text) {
  QByteArray bytes;
  for (const QChar c : text) {
    const auto byte = Windows1252Byte(c);
    if (!byte) return std::nullopt;
    bytes += *byte;
  }
  return bytes;
}

}  // namespace

quint32 LocalGroupOfFile(const QString& fileName) {
  return Crc24(GroupName(fileName).toUtf8()) | thumbnails::kLocalGroupTop;
}

quint32 CatalogueThumbnailInstance(quint32 group, const QByteArray& modelName) {
  return Crc32((QByteArray::number(group) + modelName).trimmed().toLower());
}

Result<QSet<quint32>> CatalogueThumbnailKeys(const QByteArray& packageBytes,
                                             const QStringList& fileNames) {
  const Result<PackageIndex> index = ReadPackageIndex(packageBytes);
  if (!index) return Failure{Unsound({index.error()})};
  const ScenegraphReport report = ReadScenegraph(packageBytes, *index);
  if (!report.hasModel || report.modelName.trimmed().isEmpty()) {
    return Failure{QCoreApplication::translate(
        "CatalogueCache", "the poster names no model, which the key is made of")};
  }
  QList<QByteArray> names{report.modelName.trimmed(), WithoutGroupPrefix(report.modelName)};
  for (int i = 0, n = int(names.size()); i < n; ++i) {
    if (names[i].toLower().endsWith("_cres")) names << names[i].chopped(5);
  }
  // A name beyond ASCII may be hashed in either encoding: both are taken.
  QSet<quint32> groups;
  for (const QString& file : fileNames) {
    groups << LocalGroupOfFile(file);
    if (const auto ansi = Windows1252(GroupName(file))) {
      groups << (Crc24(*ansi) | thumbnails::kLocalGroupTop);
    }
  }
  QSet<quint32> instances;
  for (const quint32 group : groups) {
    for (const QByteArray& name : names) instances << CatalogueThumbnailInstance(group, name);
  }
  return instances;
}

Result<QVector<quint32>> ReadCatalogueCache(const QByteArray& cacheBytes) {
  const Result<PackageIndex> index = SoundIndex(cacheBytes);
  if (!index) return Failure{index.error()};
  QVector<quint32> instances;
  for (const PackageEntry& e : index->entries) {
    if (e.type == thumbnails::kTypeBuyThumbnail) instances << e.instance;
  }
  return instances;
}

Result<CacheEdit> RemoveCatalogueThumbnails(const QByteArray& cacheBytes,
                                            const QSet<quint32>& instances) {
  const Result<PackageIndex> sound = SoundIndex(cacheBytes);
  if (!sound) return Failure{sound.error()};
  const PackageIndex& index = *sound;
  CacheEdit edit;
  QVector<int> kept;
  for (int i = 0; i < index.entries.size(); ++i) {
    if (IsThumbnailOf(index.entries[i], instances)) {
      ++edit.removed;
    } else {
      kept << i;
    }
  }
  if (edit.removed == 0) return edit;

  const bool longEntries = index.entrySize == dbpf::kLongEntrySize;
  // The bodies in the order they had in the file, then the index in its own order.
  QVector<int> byOffset = kept;
  std::stable_sort(byOffset.begin(), byOffset.end(),
                   [&](int a, int b) { return index.entries[a].offset < index.entries[b].offset; });
  QByteArray out = cacheBytes.left(dbpf::kHeaderSize);
  QHash<int, std::pair<qint64, qint64>> placed;  // entry -> new offset and size
  for (const int i : byOffset) {
    const PackageEntry& e = index.entries[i];
    const QByteArray body = e.type == dbpf::kTypeDir
                                ? DirectoryWithout(cacheBytes, e, longEntries, instances)
                                : cacheBytes.mid(e.offset, e.size);
    placed.insert(i, {out.size(), body.size()});
    out += body;
  }
  const qint64 indexOffset = out.size();
  for (const int i : kept) {
    const PackageEntry& e = index.entries[i];
    AppendU32(out, e.type);
    AppendU32(out, e.group);
    AppendU32(out, e.instance);
    if (longEntries) AppendU32(out, e.resourceId);
    AppendU32(out, quint32(placed[i].first));
    AppendU32(out, quint32(placed[i].second));
  }
  PutU32(out, dbpf::kIndexEntryCountAt, quint32(kept.size()));
  PutU32(out, dbpf::kIndexOffsetAt, quint32(indexOffset));
  PutU32(out, dbpf::kIndexSizeAt, quint32(out.size() - indexOffset));
  PutU32(out, dbpf::kHoleCountAt, 0);
  PutU32(out, dbpf::kHoleTableOffsetAt, 0);
  PutU32(out, dbpf::kHoleTableSizeAt, 0);
  edit.bytes = out;
  return edit;
}

}  // namespace velvane
