#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include "base/Result.h"

namespace velvane::templategen {

// One resource to store in a package, uncompressed.
struct ResourceSpec {
  QString label;  // how messages name it
  quint32 type = 0;
  quint32 group = 0;
  quint32 instance = 0;
  quint32 resourceId = 0;
  qint64 offset = -1;  // where its bytes must start; -1 for right after the one before it
  QByteArray bytes;
};

struct PackageOptions {
  // 24-byte index entries with the resource id (index 7.1), as the game's own packages have;
  // false writes the older 20-byte entries.
  bool longIndexEntries = true;
};

// Lays out a DBPF 1.1 package: the header, the resources in the order given, the index, and
// a hole table naming the unused bytes between resources (zeros), so every byte of the file
// is accounted for. Nothing is compressed, so the package has no directory of compressed
// files. Refuses resources that would overlap, and resources whose bytes 4 and 5 readers
// would take for the signature of compressed data, saying which and why.
Result<QByteArray> WritePackage(const QVector<ResourceSpec>& resources,
                                const PackageOptions& options = {});

}  // namespace velvane::templategen
