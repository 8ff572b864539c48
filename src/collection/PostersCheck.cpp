#include "collection/PostersCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QtEndian>

#include "collection/ImportLock.h"
#include "collection/PosterFileNames.h"
#include "collection/PostersJournal.h"
#include "package/PackageFormat.h"
#include "package/PackageIndex.h"
#include "package/Scenegraph.h"
#include "package/SharedCopy.h"
#include "package/TemplateCheck.h"
#include "package/TemplateLayout.h"
#include "platform/FileOps.h"

namespace velvane {
namespace {

// The slot as a number, 0 when the name does not follow the scheme.
int SlotOf(const QString& fileName) {
  const auto poster = ReadPosterFileName(fileName);
  return poster ? poster->slot.toInt() : 0;
}

struct Poster {
  QString file;
  int slot = 0;  // from the name, 0 when it does not follow the scheme
  quint32 guid = 0;
  bool hasGuid = false;
  QVector<PackageEntry> sharedKeys;  // entries outside the package's own group
};

QString TwoDigits(int slot) { return QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0')); }

bool SameKey(const PackageEntry& e, const PackageEntry& f) {
  return e.type == f.type && e.group == f.group && e.instance == f.instance &&
         e.resourceId == f.resourceId;
}

QString KeyText(const PackageEntry& e) {
  return QStringLiteral("%1 %2/%3/%4")
      .arg(ResourceTypeName(e.type), Hex8(e.group), Hex8(e.instance), Hex8(e.resourceId));
}

// Every other package of the Downloads folder (the game loads its subfolders too) against
// our posters: a GUID or a scenegraph key of ours in it means the game keeps only one of
// the two. A slot's GUID names a copy of someone's slot poster.
void CheckOtherPackages(const QString& downloadFolder, const QVector<Poster>& posters,
                        QStringList& lines) {
  const QString ours = QDir::cleanPath(PostersFolder(downloadFolder));
  const QDir downloads(downloadFolder);
  QStringList files;
  QDirIterator it(downloadFolder, QDir::Files | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (!path.endsWith(QStringLiteral(".package"), Qt::CaseInsensitive)) continue;
    const QString folder = QDir::cleanPath(QFileInfo(path).absolutePath());
    if (folder.compare(ours, Qt::CaseInsensitive) == 0 ||
        folder.startsWith(ours + QLatin1Char('/'), Qt::CaseInsensitive)) {
      continue;
    }
    files << path;
  }
  files.sort(Qt::CaseInsensitive);
  for (const QString& path : files) {
    const QString name = QDir::toNativeSeparators(downloads.relativeFilePath(path));
    const Result<QByteArray> read = platform::ReadWholeFile(path);
    if (!read) {
      lines << QCoreApplication::translate("PostersCheck", "%1 cannot be read: %2")
                   .arg(name, read.error());
      continue;
    }
    const QByteArray& bytes = *read;
    const Result<PackageIndex> indexRead = ReadPackageIndex(bytes);
    if (!indexRead) continue;  // not a package the game reads either
    const PackageIndex& index = *indexRead;
    QVector<quint32> guids;
    QVector<PackageEntry> keys;
    for (const PackageEntry& e : index.entries) {
      if (!e.insideFile) continue;
      if (e.type == dbpf::kTypeObjd && !e.compressed && e.size >= objd::kGuid + 4) {
        guids << qFromLittleEndian<quint32>(bytes.constData() + e.offset + objd::kGuid);
      }
      if (e.group != dbpf::kGroupLocal && e.type != dbpf::kTypeDir) keys << e;
    }
    bool told = false;
    for (const quint32 guid : guids) {
      if (!IsSlotGuid(guid)) continue;
      const int slot = int(guid & 0xFF);
      QStringList mine;
      for (const Poster& p : posters) {
        if (p.hasGuid && p.guid == guid) mine << p.file;
      }
      //: %1 is a package in the Downloads folder, %2 a slot (01 to 10), %3 what collides with it.
      //: "posterctl share" and "posterctl export FILE picture.png" are commands, typed as they are.
      lines << QCoreApplication::translate(
                   "PostersCheck",
                   "%1 is a copy of someone's slot %2 poster: it carries slot %2's GUID and "
                   "names, so it collides with %3 (the game keeps only one of them). Ask its "
                   "maker for a shared copy (posterctl share), or make it a poster of your own: "
                   "posterctl export \"%1\" picture.png, import picture.png into a slot, and "
                   "remove %1.")
                   .arg(name, TwoDigits(slot),
                        mine.isEmpty() ? QCoreApplication::translate(
                                             "PostersCheck", "any poster you import into slot %1")
                                             .arg(TwoDigits(slot))
                                       : mine.join(QStringLiteral(", ")));
      told = true;
    }
    if (told) continue;
    for (const Poster& p : posters) {
      if (p.hasGuid && guids.contains(p.guid)) {
        lines << QCoreApplication::translate(
                     "PostersCheck",
                     "%1 carries the GUID of your poster %2 (%3): the game keeps only one of the "
                     "two objects.")
                     .arg(name, p.file, Hex8(p.guid));
      }
      QStringList shared;
      for (const PackageEntry& e : keys) {
        for (const PackageEntry& f : p.sharedKeys) {
          if (SameKey(e, f)) shared << KeyText(e);
        }
      }
      if (!shared.isEmpty()) {
        //: %1 is a package in the Downloads folder, %2 one of the player's poster files, %n how
        //: many keys of their 3D model data they share, %3 those keys.
        lines << QCoreApplication::translate("PostersCheck",
                                             "%1 shares %n scenegraph key(s) with your poster %2 "
                                             "(%3): the game keeps one resource per key, so both "
                                             "show one picture.",
                                             nullptr, int(shared.size()))
                     .arg(name, p.file, shared.join(QStringLiteral(", ")));
      }
    }
  }
}

// What is wrong with the name of a file or folder in the posters folder: a folder, a name
// outside the naming scheme, a file that is no poster. An empty text for a poster's name.
QString NameProblem(const QFileInfo& info, int slot) {
  const QString name = info.fileName();
  if (info.isDir()) {
    return QCoreApplication::translate("PostersCheck",
                                       "%1 is a folder: the game loads the packages inside it "
                                       "too, and the manager does not see them.")
        .arg(name);
  }
  if (slot != 0) return {};
  if (name.endsWith(QStringLiteral(".package"), Qt::CaseInsensitive)) {
    return QCoreApplication::translate("PostersCheck",
                                       "%1 does not follow the naming scheme "
                                       "<name>.slotNN.package (NN from 01 to 10): the game loads "
                                       "it, but the import and the manager cannot tell its slot.")
        .arg(name);
  }
  if (name.endsWith(QStringLiteral(".disabled"), Qt::CaseInsensitive)) {
    return QCoreApplication::translate("PostersCheck",
                                       "%1 does not follow the naming scheme "
                                       "<name>.slotNN.disabled (NN from 01 to 10).")
        .arg(name);
  }
  return QCoreApplication::translate("PostersCheck", "%1 is not a poster file.").arg(name);
}

// Reads one enabled poster's package: what keeps the game from loading it as a poster goes
// into `lines`, and its GUID and shared keys into the poster returned. Nothing when the file
// cannot be read.
std::optional<Poster> ReadPoster(const QFileInfo& info, int slot, QStringList& lines) {
  const QString name = info.fileName();
  Poster poster;
  poster.file = name;
  poster.slot = slot;
  const Result<QByteArray> read = platform::ReadWholeFile(info.absoluteFilePath());
  if (!read) {
    lines << QCoreApplication::translate("PostersCheck", "%1 cannot be read: %2")
                 .arg(name, read.error());
    return std::nullopt;
  }
  const QByteArray& bytes = *read;
  const TemplateReport report = DescribeTemplate(bytes);
  for (const QString& problem : report.problems) {
    lines
        << QCoreApplication::translate("PostersCheck", "%1 fails the check: %2").arg(name, problem);
  }
  // A package whose index does not read has said so above, and has no GUID or keys to give.
  if (!report.index) return poster;
  if (!ReadScenegraph(bytes, *report.index).hasModel) {
    lines << QCoreApplication::translate(
                 "PostersCheck",
                 "%1 has no model (no STR# 0x85): the game has nothing to draw for it.")
                 .arg(name);
  }
  for (const PackageEntry& e : report.index->entries) {
    if (e.type == dbpf::kTypeObjd && e.group == dbpf::kGroupLocal && !poster.hasGuid &&
        e.insideFile && !e.compressed && e.size >= objd::kGuid + 4) {
      poster.guid = qFromLittleEndian<quint32>(bytes.constData() + e.offset + objd::kGuid);
      poster.hasGuid = true;
    }
    if (e.group != dbpf::kGroupLocal && e.type != dbpf::kTypeDir) poster.sharedKeys << e;
  }
  if (poster.hasGuid && slot != 0 && (poster.guid & 0xFFFFFF00u) == kSlotGuidBase &&
      poster.guid != kSlotGuidBase + quint32(slot)) {
    lines << QCoreApplication::translate(
                 "PostersCheck", "%1 is named for slot %2 but carries the GUID of slot %3 (%4).")
                 .arg(name, TwoDigits(slot), TwoDigits(int(poster.guid & 0xFF)), Hex8(poster.guid));
  }
  return poster;
}

// Slots that hold more than one poster the game would load together, now or once the
// posters are switched on.
void CheckSlots(const QVector<Poster>& posters, const QMap<int, QStringList>& switchedOffBySlot,
                QStringList& lines) {
  // Two enabled posters in one slot: the game sees both objects, under one GUID.
  QMap<int, QStringList> bySlot;
  for (const Poster& p : posters) {
    if (p.slot != 0) bySlot[p.slot] << p.file;
  }
  for (auto it = bySlot.cbegin(); it != bySlot.cend(); ++it) {
    if (it.value().size() < 2) continue;
    lines << QCoreApplication::translate(
                 "PostersCheck",
                 "Slot %1 holds %2 enabled posters: %3; the game loads them all, so one "
                 "GUID is there twice. Delete the one you do not want in the manager, or "
                 "with posterctl delete and its entry.")
                 .arg(TwoDigits(it.key()))
                 .arg(it.value().size())
                 .arg(it.value().join(QStringLiteral(", ")));
  }
  for (auto it = switchedOffBySlot.cbegin(); it != switchedOffBySlot.cend(); ++it) {
    if (!bySlot.contains(it.key())) continue;
    lines << QCoreApplication::translate(
                 "PostersCheck",
                 "Slot %1 holds a poster switched on and one switched off: %2; switching the "
                 "posters on would give the slot two posters with one GUID. Delete the one "
                 "you do not want: the one switched on in the manager or with posterctl "
                 "delete --slot %1, the one switched off from the folder.")
                 .arg(TwoDigits(it.key()))
                 .arg((bySlot.value(it.key()) + it.value()).join(QStringLiteral(", ")));
  }
}

// The switch half thrown: a pass cut short, or posters put in by hand since.
void CheckSwitch(std::optional<bool> switchedOff, PostersCheck& check) {
  if (switchedOff == true && check.enabled > 0) {
    check.lines << QCoreApplication::translate(
        "PostersCheck",
        "The posters are switched off, but %n poster(s) are on. Run posterctl disable to "
        "switch them all off.",
        nullptr, check.enabled);
  } else if (switchedOff == false && check.disabled > 0) {
    check.lines << QCoreApplication::translate(
        "PostersCheck",
        "The posters are switched on, but %n poster(s) are off. Run posterctl enable to "
        "switch them all on.",
        nullptr, check.disabled);
  }
}

// One GUID twice, or shared scenegraph keys, among posters not already named together by
// their slot.
void CheckPosterPairs(const QVector<Poster>& posters, QStringList& lines) {
  for (int a = 0; a < posters.size(); ++a) {
    for (int b = a + 1; b < posters.size(); ++b) {
      const Poster& p = posters[a];
      const Poster& q = posters[b];
      if (p.hasGuid && q.hasGuid && p.guid == q.guid && !(p.slot != 0 && p.slot == q.slot)) {
        lines << QCoreApplication::translate(
                     "PostersCheck",
                     "%1 and %2 carry one GUID (%3): the game keeps only one of the two "
                     "objects.")
                     .arg(p.file, q.file, Hex8(p.guid));
      }
      QStringList shared;
      for (const PackageEntry& e : p.sharedKeys) {
        for (const PackageEntry& f : q.sharedKeys) {
          if (SameKey(e, f)) shared << KeyText(e);
        }
      }
      if (!shared.isEmpty()) {
        //: %1 and %2 are two poster files, %n how many keys of their 3D model data they share,
        //: %3 those keys.
        lines << QCoreApplication::translate("PostersCheck",
                                             "%1 and %2 share %n scenegraph key(s) (%3): the "
                                             "game keeps one resource per key, so both show "
                                             "one picture.",
                                             nullptr, int(shared.size()))
                     .arg(p.file, q.file, shared.join(QStringLiteral(", ")));
      }
    }
  }
}

}  // namespace

PostersCheck CheckPostersFolder(const QString& downloadFolder, std::optional<bool> switchedOff) {
  PostersCheck check;
  const QString folder = PostersFolder(downloadFolder);
  const QDir dir(folder);
  if (!dir.exists()) {
    check.lines << QCoreApplication::translate("PostersCheck",
                                               "The posters folder %1 does not exist.")
                       .arg(QDir::toNativeSeparators(folder));
    return check;
  }

  QVector<Poster> posters;
  QMap<int, QStringList> switchedOffBySlot;
  const QFileInfoList entries =
      dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& info : entries) {
    const QString name = info.fileName();
    // Our own: an import into this folder is under way (a stale one goes at the next start).
    if (name == ImportLock::kFileName) continue;
    if (name == PostersJournal::kFileName) {
      check.lines << QCoreApplication::translate(
                         "PostersCheck",
                         "A change to the posters was cut short (%1 is there): the next start of "
                         "the window, or "
                         "any posterctl command but check, finishes it or undoes it.")
                         .arg(name);
      continue;
    }
    const int slot = SlotOf(name);
    if (const QString problem = NameProblem(info, slot); !problem.isEmpty()) {
      check.lines << problem;
    }
    if (info.isDir()) continue;
    if (name.endsWith(QStringLiteral(".disabled"), Qt::CaseInsensitive)) {
      ++check.disabled;
      if (slot != 0) switchedOffBySlot[slot] << name;
    }
    if (!name.endsWith(QStringLiteral(".package"), Qt::CaseInsensitive)) continue;
    ++check.enabled;
    if (const std::optional<Poster> poster = ReadPoster(info, slot, check.lines)) {
      posters << *poster;
    }
  }

  CheckOtherPackages(downloadFolder, posters, check.lines);
  CheckSlots(posters, switchedOffBySlot, check.lines);
  CheckSwitch(switchedOff, check);
  CheckPosterPairs(posters, check.lines);
  return check;
}

}  // namespace velvane
