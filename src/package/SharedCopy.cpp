#include "package/SharedCopy.h"

#include <QCoreApplication>
#include <QtEndian>

#include "package/PackageFormat.h"
#include "package/PackageIndex.h"
#include "package/Scenegraph.h"
#include "package/TemplateCheck.h"

namespace velvane {
namespace {

/*
  TRANSLATOR SharedCopy

  Why a poster cannot be made into a copy to give to other players (a "shared copy", which has an
  identity of its own so it does not collide with anyone's slot posters).
*/

// splitmix64: every draw from one value differs, and nearby values give unrelated draws.
quint64 Next(quint64& state) {
  quint64 z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Too short a stem leaves too few digits to tell shared copies apart.
constexpr int kMinStemSize = 10;

}  // namespace

bool IsSlotGuid(quint32 guid) { return (guid & 0xFFFFFF00u) == kSlotGuidBase; }

Result<SharedCopy> MakeSharedCopy(const QByteArray& posterBytes, quint64 random) {
  const TemplateReport report = DescribeTemplate(posterBytes);
  if (!report.problems.isEmpty()) {
    return Failure{QCoreApplication::translate("SharedCopy", "The poster fails the check: %1")
                       .arg(report.problems.join(QLatin1Char(' ')))};
  }
  // A poster that passes the check has an index that reads.
  const PackageIndex& index = *report.index;
  const ScenegraphReport scenegraph = ReadScenegraph(posterBytes, index);
  const QString noSlotNames = QCoreApplication::translate(
      "SharedCopy",
      "The poster's model names carry no slot digits, so they cannot be given names of their "
      "own.");
  if (scenegraph.modelStemSize < kMinStemSize) return Failure{noSlotNames};
  int objd = -1;
  for (int i = 0; i < index.entries.size(); ++i) {
    const PackageEntry& e = index.entries[i];
    if (e.type == dbpf::kTypeObjd && e.group == dbpf::kGroupLocal) {
      objd = i;
      break;
    }
  }
  // DescribeTemplate has found the GUID of an uncompressed OBJD; a package that passes it
  // without one is not a poster.
  if (objd < 0) {
    return Failure{QCoreApplication::translate(
        "SharedCopy", "The package holds no object definition (OBJD) in its own group.")};
  }

  SharedCopy copy;
  quint64 state = random;
  do {
    copy.guid = quint32(Next(state));
  } while (IsSlotGuid(copy.guid) || copy.guid == 0 || copy.guid == 0xFFFFFFFFu);
  copy.stem = kSharedStemLead;
  const quint64 digits = Next(state);
  QByteArray number = QByteArray::number(digits);
  while (number.size() < scenegraph.modelStemSize) number += QByteArray::number(Next(state));
  copy.stem += number.left(scenegraph.modelStemSize - copy.stem.size());

  QByteArray bytes = posterBytes;
  if (!WriteModelStem(bytes, copy.stem)) return Failure{noSlotNames};
  qToLittleEndian(copy.guid, bytes.data() + index.entries[objd].offset + objd::kGuid);
  if (const QStringList problems = CheckTemplate(bytes); !problems.isEmpty()) {
    return Failure{QCoreApplication::translate("SharedCopy", "The shared copy fails the check: %1")
                       .arg(problems.join(QLatin1Char(' ')))};
  }
  copy.bytes = bytes;
  return copy;
}

}  // namespace velvane
