/*
 * Turns a PostersJournal into indented JSON and back, and puts it in, reads it from or removes it
 * from the posters folder. A change calls WriteJournal before its first file operation and
 * RemoveJournal after its last. A start calls ReadJournal, which hands the bytes to ParseJournal.
 * ParseJournal fills a journal from the keys JournalText writes, then passes it through IsSound. A
 * journal whose action is unknown, or whose names fail IsSound, comes back as damaged with no
 * journal.
 */
#include "collection/PostersJournal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>

#include "collection/PosterFileNames.h"
#include "platform/FileOps.h"

namespace velvane {
namespace {

// QDir::filePath joins the folder and kFileName with a separator, whether or not the folder
// already ends in one.
QString PathIn(const QString& postersFolder) {
  return QDir(postersFolder).filePath(PostersJournal::kFileName);
}

QJsonArray ToJson(const QStringList& list) { return QJsonArray::fromStringList(list); }

// A value that is not an array gives an empty list. An item that is not a string becomes an empty
// name, which IsBareName later rejects.
QStringList FromJson(const QJsonValue& value) {
  QStringList list;
  for (const QJsonValue& item : value.toArray()) list << item.toString();
  return list;
}

// A name inside the posters folder and nothing more: the journal is a file anyone can edit,
// and a start acts on the names it holds.
bool IsBareName(const QString& name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// For example, "Sunset.slot03.package" passes for slot "03" but not for slot "04". The same name
// ending in ".disabled" also passes, since ReadPosterFileName accepts both kinds.
bool IsPosterOfSlot(const QString& name, const QString& slot) {
  const auto poster = ReadPosterFileName(name);
  return IsBareName(name) && poster && poster->slot == slot;
}

// An import must name a poster of its own slot and a lowercase 64-digit digest. Its temporary name
// must be the poster's name plus ".velvane-", six letters or digits, and ".tmp". For example,
// "A.slot03.package.velvane-x1Y2z3.tmp" passes for poster "A.slot03.package". "\z" anchors at the
// very end, so a trailing line feed fails.
bool IsSound(const PostersJournal& j) {
  if (j.action == PostersJournal::Action::Import) {
    static const QRegularExpression kDigest(QStringLiteral("^[0-9a-f]{64}\\z"));
    static const QRegularExpression kTemporarySuffix(
        QStringLiteral("^\\.velvane-[A-Za-z0-9]{6}\\.tmp\\z"));
    if (!IsPosterOfSlot(j.poster, j.slot) || !kDigest.match(j.sha256).hasMatch() ||
        !IsBareName(j.temporary) || !j.temporary.startsWith(j.poster) ||
        !kTemporarySuffix.match(j.temporary.mid(j.poster.size())).hasMatch()) {
      return false;
    }
    return std::all_of(j.replaces.cbegin(), j.replaces.cend(),
                       [&](const QString& name) { return IsPosterOfSlot(name, j.slot); });
  }
  // Switching off renames enabled files, so every listed name must end in ".package" (any letter
  // case); switching on needs ".disabled".
  const QString kind = j.switchingOff ? QStringLiteral(".package") : QStringLiteral(".disabled");
  return std::all_of(j.files.cbegin(), j.files.cend(), [&](const QString& name) {
    return IsBareName(name) && name.endsWith(kind, Qt::CaseInsensitive);
  });
}

}  // namespace

// QByteArray::toHex gives lowercase hex, 64 digits for SHA-256, which is the form kDigest in
// IsSound accepts.
QString PosterDigest(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Each key written here is read back under the same name by ParseJournal; "to" holds "off" or
// "on".
QByteArray JournalText(const PostersJournal& journal) {
  QJsonObject object;
  if (journal.action == PostersJournal::Action::Import) {
    object = {{QStringLiteral("action"), QStringLiteral("import")},
              {QStringLiteral("slot"), journal.slot},
              {QStringLiteral("poster"), journal.poster},
              {QStringLiteral("temporary"), journal.temporary},
              {QStringLiteral("sha256"), journal.sha256},
              {QStringLiteral("replaces"), ToJson(journal.replaces)}};
  } else {
    object = {
        {QStringLiteral("action"), QStringLiteral("switch")},
        {QStringLiteral("to"), journal.switchingOff ? QStringLiteral("off") : QStringLiteral("on")},
        {QStringLiteral("downloadFolder"), journal.downloadFolder},
        {QStringLiteral("files"), ToJson(journal.files)}};
  }
  return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

Result<void> WriteJournal(const QString& postersFolder, const PostersJournal& journal) {
  const QString path = PathIn(postersFolder);
  // A journal left by a run whose start could not mend it is replaced: the lock is held, and
  // the change it describes was finished or undone before this one began.
  static_cast<void>(platform::RemoveFile(path));
  // The result of the removal above is discarded, so a missing old journal does not stop this
  // write; only the write's result reaches the caller.
  return platform::WriteNewFile(path, JournalText(journal));
}

Result<void> RemoveJournal(const QString& postersFolder) {
  return platform::RemoveFile(PathIn(postersFolder));
}

// There are three outcomes: no file gives no journal and no damage; a file that exists but cannot
// be opened is damaged; anything else is parsed.
JournalFound ReadJournal(const QString& postersFolder) {
  QFile file(PathIn(postersFolder));
  if (!file.exists()) return {};
  if (!file.open(QIODevice::ReadOnly)) return {std::nullopt, true};
  return ParseJournal(file.readAll());
}

JournalFound ParseJournal(const QByteArray& text) {
  JournalFound found;
  // Text that is not a JSON object yields an empty object, so its action reads as empty and falls
  // to the damaged branch.
  const QJsonObject object = QJsonDocument::fromJson(text).object();
  const QString action = object.value(QStringLiteral("action")).toString();
  PostersJournal journal;
  if (action == QLatin1String("import")) {
    journal.action = PostersJournal::Action::Import;
    journal.slot = object.value(QStringLiteral("slot")).toString();
    journal.poster = object.value(QStringLiteral("poster")).toString();
    journal.temporary = object.value(QStringLiteral("temporary")).toString();
    journal.sha256 = object.value(QStringLiteral("sha256")).toString();
    journal.replaces = FromJson(object.value(QStringLiteral("replaces")));
  } else if (action == QLatin1String("switch")) {
    journal.action = PostersJournal::Action::Switch;
    // Any value of "to" other than "off" reads as switching on.
    journal.switchingOff = object.value(QStringLiteral("to")).toString() == QLatin1String("off");
    journal.downloadFolder = object.value(QStringLiteral("downloadFolder")).toString();
    journal.files = FromJson(object.value(QStringLiteral("files")));
  } else {
    found.damaged = true;
    return found;
  }
  // Even a well-formed journal is refused when its names could reach outside the folder or another
  // slot.
  if (!IsSound(journal)) {
    found.damaged = true;
    return found;
  }
  found.journal = journal;
  return found;
}

}  // namespace velvane
