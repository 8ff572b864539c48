#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include "base/Result.h"

namespace velvane {

// One resource as the package's index lists it.
struct PackageEntry {
  quint32 type = 0;
  quint32 group = 0;
  quint32 instance = 0;
  quint32 resourceId = 0;  // 0 in packages with 20-byte index entries
  qint64 offset = 0;
  qint64 size = 0;
  bool insideFile = true;
  // Listed in the directory of compressed files, or starting like compressed data: its
  // bytes are then not the resource's fields.
  bool compressed = false;

  qint64 end() const { return offset + size; }  // one past the last byte
  bool Contains(qint64 position) const { return position >= offset && position < end(); }
};

// The header and index of a package, and what keeps its resources from being used.
struct PackageIndex {
  quint32 majorVersion = 0;
  quint32 minorVersion = 0;
  quint32 indexMajorVersion = 0;
  quint32 indexMinorVersion = 0;
  int entrySize = 0;
  qint64 indexOffset = 0;
  qint64 indexSize = 0;
  QVector<PackageEntry> entries;
  // One sentence each: an index size that disagrees with its entries, a resource outside the
  // file or over the header or index, two resources sharing bytes.
  QStringList problems;
};

// Reads the header and index of a package held whole in `bytes`. Reads both 24-byte and
// 20-byte index entries, as the header says. Fails, in one sentence, when the bytes are not
// a package the game reads: no package header, a version it does not read, or an index
// over the header or outside the file.
Result<PackageIndex> ReadPackageIndex(const QByteArray& bytes);

// The four-letter name of a resource type ("OBJD"), or its number in hexadecimal.
QString ResourceTypeName(quint32 type);

// A 32-bit key as messages write it: "0x" and eight upper-case hexadecimal digits.
QString Hex8(quint32 value);

// How messages name a resource: its type and its number in the index, counted from 1
// ("OBJD resource #4").
QString ResourceLabel(const PackageIndex& index, int entry);

// "bytes 919 to 969": a range as messages give it, both ends included.
QString ByteRange(qint64 offset, qint64 end);

}  // namespace velvane
