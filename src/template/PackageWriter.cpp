/*
 * Builds a package in memory in one pass. A zero-filled header is reserved first, and each
 * resource is appended at its requested offset or at the next free byte, with any zero padding
 * recorded as a hole. The index and hole table follow. The header is filled in only at the end,
 * because its offsets and sizes are known only then. The first resource that fails stops the build
 * and returns its message.
 */
#include "template/PackageWriter.h"

#include <QPair>

#include "package/PackageFormat.h"
#include "template/ByteWriter.h"

namespace velvane::templategen {
namespace {

void PutU32(QByteArray& bytes, int at, quint32 value) { qToLittleEndian(value, bytes.data() + at); }

bool StartsLikeCompressed(const QByteArray& bytes) {
  const int at = dbpf::kCompressionSignatureAt;
  return bytes.size() >= at + 2 &&
         static_cast<quint8>(bytes[at]) == dbpf::kCompressionSignature[0] &&
         static_cast<quint8>(bytes[at + 1]) == dbpf::kCompressionSignature[1];
}

}  // namespace

Result<QByteArray> WritePackage(const QVector<ResourceSpec>& resources,
                                const PackageOptions& options) {
  QByteArray file(dbpf::kHeaderSize, '\0');

  QVector<QPair<qint64, qint64>> holes;  // offset, size
  QVector<qint64> offsets;
  for (const ResourceSpec& r : resources) {
    const qint64 cursor = file.size();
    const qint64 at = r.offset >= 0 ? r.offset : cursor;
    // A requested offset below the cursor would overlap earlier bytes; e.g. with 200 bytes
    // written, a resource asking for 150 fails, naming bytes up to 199.
    if (at < cursor) {
      return Failure{QStringLiteral("%1 would start at byte %2, inside what lies before it (up to "
                                    "byte %3).")
                         .arg(r.label)
                         .arg(at)
                         .arg(cursor - 1)};
    }
    if (StartsLikeCompressed(r.bytes)) {
      return Failure{QStringLiteral("%1 has the bytes 10 FB at 4 and 5, which readers take for "
                                    "compressed data.")
                         .arg(r.label)};
    }
    // Padding becomes a hole: a cursor of 300 and an offset of 1565 record a 1265-byte hole at
    // 300.
    if (at > cursor) {
      holes.append({cursor, at - cursor});
      file.append(QByteArray(at - cursor, '\0'));
    }
    offsets << at;
    file.append(r.bytes);
  }

  const qint64 indexOffset = file.size();
  ByteWriter index;
  for (int i = 0; i < resources.size(); ++i) {
    const ResourceSpec& r = resources[i];
    index.U32(r.type);
    index.U32(r.group);
    index.U32(r.instance);
    if (options.longIndexEntries) index.U32(r.resourceId);
    index.U32(static_cast<quint32>(offsets[i]));
    index.U32(static_cast<quint32>(r.bytes.size()));
  }
  file.append(index.bytes());

  const qint64 holeTableOffset = file.size();
  ByteWriter holeTable;
  for (const auto& hole : holes) {
    holeTable.U32(static_cast<quint32>(hole.first));
    holeTable.U32(static_cast<quint32>(hole.second));
  }
  file.append(holeTable.bytes());

  // The header goes over the zeros reserved at the start, once every offset and size is known.
  std::memcpy(file.data(), dbpf::kMagic, 4);
  PutU32(file, dbpf::kMajorVersionAt, dbpf::kMajorVersion);
  PutU32(file, dbpf::kMinorVersionAt, dbpf::kMinorVersion);
  PutU32(file, dbpf::kIndexMajorVersionAt, dbpf::kIndexMajorVersion);
  PutU32(file, dbpf::kIndexEntryCountAt, static_cast<quint32>(resources.size()));
  PutU32(file, dbpf::kIndexOffsetAt, static_cast<quint32>(indexOffset));
  PutU32(file, dbpf::kIndexSizeAt, static_cast<quint32>(index.size()));
  PutU32(file, dbpf::kHoleCountAt, static_cast<quint32>(holes.size()));
  // With no holes the table offset is 0, not the end of the file.
  PutU32(file, dbpf::kHoleTableOffsetAt,
         holes.isEmpty() ? 0 : static_cast<quint32>(holeTableOffset));
  PutU32(file, dbpf::kHoleTableSizeAt, static_cast<quint32>(holeTable.size()));
  // Minor version 1 marks the short entries that have no resource id.
  PutU32(file, dbpf::kIndexMinorVersionAt,
         options.longIndexEntries ? dbpf::kIndexMinorVersionLong : 1);
  return file;
}

}  // namespace velvane::templategen
