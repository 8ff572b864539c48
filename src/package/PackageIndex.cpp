#include "package/PackageIndex.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <numeric>

#include "package/ByteReader.h"
#include "package/PackageFormat.h"

namespace velvane {
namespace {

/*
  TRANSLATOR PackageIndex

  What is wrong with a package file's table of contents (its index), said of the template and of
  posters. "DBPF" is the name of the package format.
*/

quint32 U32At(const QByteArray& bytes, int offset) {
  return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

struct DirRecord {
  quint32 type, group, instance, resourceId;
  bool operator==(const DirRecord& o) const {
    return type == o.type && group == o.group && instance == o.instance &&
           resourceId == o.resourceId;
  }
};

size_t qHash(const DirRecord& r, size_t seed = 0) {
  return qHashMulti(seed, r.type, r.group, r.instance, r.resourceId);
}

// The directory of compressed files lists, for every compressed resource, its type, group,
// instance (and resource id with 24-byte index entries) and its uncompressed size.
void ReadCompressedDirectory(const QByteArray& bytes, const PackageEntry& dir, bool longEntries,
                             QSet<DirRecord>& records) {
  ByteReader reader(bytes, dir.offset, dir.end());
  const int recordSize = longEntries ? 20 : 16;
  for (qint64 n = dir.size / recordSize; n > 0; --n) {
    DirRecord record{};
    record.type = reader.U32();
    record.group = reader.U32();
    record.instance = reader.U32();
    if (longEntries) record.resourceId = reader.U32();
    reader.U32();  // the uncompressed size
    if (!reader.ok()) break;
    records.insert(record);
  }
}

bool StartsLikeCompressed(const QByteArray& bytes, const PackageEntry& entry) {
  const qint64 at = entry.offset + dbpf::kCompressionSignatureAt;
  return entry.size >= dbpf::kCompressionSignatureAt + 2 && at + 1 < bytes.size() &&
         static_cast<quint8>(bytes[at]) == dbpf::kCompressionSignature[0] &&
         static_cast<quint8>(bytes[at + 1]) == dbpf::kCompressionSignature[1];
}

}  // namespace

QString Hex8(quint32 value) {
  return QStringLiteral("0x") +
         QString::number(value, 16).rightJustified(8, QLatin1Char('0')).toUpper();
}

QString ResourceTypeName(quint32 type) {
  switch (type) {
    case dbpf::kTypeObjd:
      return QStringLiteral("OBJD");
    case dbpf::kTypeObjf:
      return QStringLiteral("OBJf");
    case dbpf::kTypeCtss:
      return QStringLiteral("CTSS");
    case dbpf::kTypeStr:
      return QStringLiteral("STR#");
    case dbpf::kTypeTtas:
      return QStringLiteral("TTAs");
    case dbpf::kTypeDir:
      return QStringLiteral("DIR");
    case dbpf::kTypeCres:
      return QStringLiteral("CRES");
    case dbpf::kTypeShpe:
      return QStringLiteral("SHPE");
    case dbpf::kTypeGmnd:
      return QStringLiteral("GMND");
    case dbpf::kTypeGmdc:
      return QStringLiteral("GMDC");
    case dbpf::kTypeTxmt:
      return QStringLiteral("TXMT");
    case dbpf::kTypeTxtr:
      return QStringLiteral("TXTR");
    case dbpf::kTypeLifo:
      return QStringLiteral("LIFO");
    case dbpf::kTypeBhav:
      return QStringLiteral("BHAV");
    case dbpf::kTypeMmat:
      return QStringLiteral("MMAT");
    default:
      return QStringLiteral("0x") +
             QString::number(type, 16).rightJustified(8, QLatin1Char('0')).toUpper();
  }
}

QString ResourceLabel(const PackageIndex& index, int entry) {
  return QCoreApplication::translate("PackageIndex", "%1 resource #%2")
      .arg(ResourceTypeName(index.entries.at(entry).type))
      .arg(entry + 1);
}

QString ByteRange(qint64 offset, qint64 end) {
  if (end - offset == 1) return QCoreApplication::translate("PackageIndex", "byte %1").arg(offset);
  return QCoreApplication::translate("PackageIndex", "bytes %1 to %2").arg(offset).arg(end - 1);
}

namespace {

// Reads the header into `index`: versions, entry size, where the index lies. Fails when the
// index cannot be read; a size that disagrees with the entries is said among the index's
// problems but read all the same.
Result<void> ReadHeader(const QByteArray& bytes, PackageIndex& index, qint64& count) {
  if (bytes.size() < dbpf::kHeaderSize || !bytes.startsWith(dbpf::kMagic)) {
    return Failure{QCoreApplication::translate(
        "PackageIndex", "The file is not a game package: it does not begin with a DBPF header.")};
  }
  index.majorVersion = U32At(bytes, dbpf::kMajorVersionAt);
  index.minorVersion = U32At(bytes, dbpf::kMinorVersionAt);
  index.indexMajorVersion = U32At(bytes, dbpf::kIndexMajorVersionAt);
  if (index.majorVersion != dbpf::kMajorVersion) {
    return Failure{
        QCoreApplication::translate(
            "PackageIndex", "The package is of version %1.%2; the game reads version 1 packages.")
            .arg(index.majorVersion)
            .arg(index.minorVersion)};
  }
  if (index.indexMajorVersion != dbpf::kIndexMajorVersion) {
    return Failure{
        QCoreApplication::translate(
            "PackageIndex", "The package's index is of version %1; the game reads version 7.")
            .arg(index.indexMajorVersion)};
  }
  // Packages of version 1.0 have no index minor version and always the 20-byte entries.
  if (index.minorVersion >= 1) index.indexMinorVersion = U32At(bytes, dbpf::kIndexMinorVersionAt);
  index.entrySize = index.indexMinorVersion == dbpf::kIndexMinorVersionLong ? dbpf::kLongEntrySize
                                                                            : dbpf::kShortEntrySize;

  count = U32At(bytes, dbpf::kIndexEntryCountAt);
  index.indexOffset = U32At(bytes, dbpf::kIndexOffsetAt);
  index.indexSize = U32At(bytes, dbpf::kIndexSizeAt);
  const qint64 listed = count * index.entrySize;
  if (index.indexOffset < dbpf::kHeaderSize && listed > 0) {
    return Failure{
        QCoreApplication::translate(
            "PackageIndex", "The package's index of %1 entries (%2) overlaps the package header.")
            .arg(count)
            .arg(ByteRange(index.indexOffset, index.indexOffset + listed))};
  }
  if (index.indexOffset + listed > bytes.size()) {
    return Failure{QCoreApplication::translate(
                       "PackageIndex",
                       "The package's index of %1 entries (%2) lies outside the file, which "
                       "has %3 bytes.")
                       .arg(count)
                       .arg(ByteRange(index.indexOffset, index.indexOffset + listed))
                       .arg(bytes.size())};
  }
  if (index.indexSize != listed) {
    index.problems << QCoreApplication::translate(
                          "PackageIndex",
                          "The package's index says it has %1 bytes, but its %2 entries of %3 "
                          "bytes take %4.")
                          .arg(index.indexSize)
                          .arg(count)
                          .arg(index.entrySize)
                          .arg(listed);
  }
  return {};
}

void ReadEntries(const QByteArray& bytes, qint64 count, PackageIndex& index) {
  ByteReader reader(bytes, index.indexOffset, index.indexOffset + count * index.entrySize);
  for (qint64 n = 0; n < count; ++n) {
    PackageEntry entry;
    entry.type = reader.U32();
    entry.group = reader.U32();
    entry.instance = reader.U32();
    if (index.entrySize == dbpf::kLongEntrySize) entry.resourceId = reader.U32();
    entry.offset = reader.U32();
    entry.size = reader.U32();
    entry.insideFile = entry.end() <= bytes.size();
    index.entries << entry;
  }
}

// Each resource outside the file, or over the header or the index.
void CheckPlaces(const QByteArray& bytes, qint64 indexEnd, PackageIndex& index) {
  for (int i = 0; i < index.entries.size(); ++i) {
    const PackageEntry& entry = index.entries[i];
    if (!entry.insideFile) {
      index.problems << QCoreApplication::translate(
                            "PackageIndex",
                            "The package's %1 (%2) lies outside the file, which has %3 bytes.")
                            .arg(ResourceLabel(index, i), ByteRange(entry.offset, entry.end()))
                            .arg(bytes.size());
    } else if (entry.offset < dbpf::kHeaderSize && entry.size > 0) {
      index.problems << QCoreApplication::translate(
                            "PackageIndex", "The package's %1 (%2) overlaps the package header.")
                            .arg(ResourceLabel(index, i), ByteRange(entry.offset, entry.end()));
    } else if (entry.offset < indexEnd && index.indexOffset < entry.end()) {
      index.problems << QCoreApplication::translate(
                            "PackageIndex", "The package's %1 (%2) overlaps the index (%3).")
                            .arg(ResourceLabel(index, i), ByteRange(entry.offset, entry.end()),
                                 ByteRange(index.indexOffset, indexEnd));
    }
  }
}

// Resources that share bytes. Sorted by offset, a resource overlaps another exactly when it
// starts before the furthest end seen so far.
void CheckOverlaps(PackageIndex& index) {
  QVector<int> order(index.entries.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return index.entries[a].offset < index.entries[b].offset; });
  int furthest = -1;
  for (int i : order) {
    const PackageEntry& entry = index.entries[i];
    if (entry.size == 0) continue;
    if (furthest >= 0 && entry.offset < index.entries[furthest].end()) {
      const PackageEntry& other = index.entries[furthest];
      index.problems << QCoreApplication::translate("PackageIndex",
                                                    "The package's %1 (%2) and %3 (%4) overlap.")
                            .arg(ResourceLabel(index, furthest),
                                 ByteRange(other.offset, other.end()), ResourceLabel(index, i),
                                 ByteRange(entry.offset, entry.end()));
    }
    if (furthest < 0 || entry.end() > index.entries[furthest].end()) furthest = i;
  }
}

// Marks the resources listed in the directory of compressed files, or starting like
// compressed data.
void MarkCompressed(const QByteArray& bytes, PackageIndex& index) {
  // A package has one directory of compressed files. An index may name more, or the same
  // bytes again and again; read whole, a few bytes of index per DIR entry would then cost as
  // much as the entries times the directory. So the directories read add up to no more
  // bytes than the file has: every directory of a sound package, bounded work for any other.
  QSet<DirRecord> compressed;
  qint64 directoryBytes = 0;
  for (const PackageEntry& entry : index.entries) {
    if (entry.type != dbpf::kTypeDir || !entry.insideFile) continue;
    directoryBytes += entry.size;
    if (directoryBytes > bytes.size()) break;
    ReadCompressedDirectory(bytes, entry, index.entrySize == dbpf::kLongEntrySize, compressed);
  }
  for (PackageEntry& entry : index.entries) {
    if (!entry.insideFile || entry.type == dbpf::kTypeDir) continue;
    entry.compressed =
        StartsLikeCompressed(bytes, entry) ||
        compressed.contains({entry.type, entry.group, entry.instance, entry.resourceId});
  }
}

}  // namespace

Result<PackageIndex> ReadPackageIndex(const QByteArray& bytes) {
  PackageIndex index;
  qint64 count = 0;
  if (const Result<void> header = ReadHeader(bytes, index, count); !header) {
    return Failure{header.error()};
  }
  ReadEntries(bytes, count, index);
  CheckPlaces(bytes, index.indexOffset + count * index.entrySize, index);
  CheckOverlaps(index);
  MarkCompressed(bytes, index);
  return index;
}

}  // namespace velvane
