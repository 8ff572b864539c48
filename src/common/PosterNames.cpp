/*
 * Holds the naming scheme of poster files, "<name>.slot<NN>.package", where ".disabled" replaces
 * ".package" when a poster is switched off. It builds and reads these names, turns one kind into
 * the other, and builds the slot list's entries. It also gives the posters folder's path and lists
 * its files. Reasons are given for names that are refused for their characters, for a Windows
 * device name, or for a full path longer than the game opens.
 */
#include "common/PosterNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include "platform/DirectoryListing.h"

namespace velvane {
namespace {

const QString kEnabledExtension = QStringLiteral(".package");
const QString kDisabledExtension = QStringLiteral(".disabled");
const QString kSlotMarker = QStringLiteral(".slot");
const QString kListItemPrefix = QStringLiteral("Slot-");
const QString kListItemGap = QStringLiteral("  ");
const QString kPostersFolderName = QStringLiteral("Velvane Posters");

// Position of the slot inside a list entry: after "Slot-".
constexpr int kListItemSlotStart = 5;
// Slots are always two digits, "01" to "10".
constexpr int kSlotLength = 2;

}  // namespace

QString PostersFolder(const QString& downloadFolder) {
  const QChar sep = QDir::separator();
  // The result ends in a separator. For example, on Windows "D:\Downloads" becomes
  // "D:\Downloads\Velvane Posters\".
  return downloadFolder + sep + kPostersFolderName + sep;
}

std::optional<QString> SlotFromTypedText(const QString& typed) {
  // Examples: "7" gives "07", " 10 " gives "10" and "010" gives "10"; "0", "11" and "007" give
  // nothing.
  static const QRegularExpression kSlot(QStringLiteral("^0?([1-9]|10)$"));
  const QRegularExpressionMatch match = kSlot.match(typed.trimmed());
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).rightJustified(kSlotLength, u'0');
}

QString PosterFileName(const QString& posterName, const QString& slot) {
  // For example, "Sunset" and "03" give "Sunset.slot03.package".
  return posterName + kSlotMarker + slot + kEnabledExtension;
}

QString DisabledFileName(const QString& enabledFileName) {
  // The name is cut by the length of ".package" without a check, so the caller passes an enabled
  // file name. For example, "A.slot03.package" becomes "A.slot03.disabled".
  return enabledFileName.left(enabledFileName.size() - kEnabledExtension.size()) +
         kDisabledExtension;
}

QString EnabledFileName(const QString& disabledFileName) {
  return disabledFileName.left(disabledFileName.size() - kDisabledExtension.size()) +
         kEnabledExtension;
}

std::optional<PosterFileParts> ReadPosterFileName(const QString& fileName) {
  // The greedy (.*) takes the last ".slot" part, so "A.slot03.slot04.package" has name "A.slot03"
  // and slot "04". Letter case is ignored, so ".PACKAGE" counts as enabled. ".slot03.package"
  // gives an empty name.
  static const QRegularExpression kScheme(
      QStringLiteral("^(.*)\\.slot(0[1-9]|10)\\.(package|disabled)\\z"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch match = kScheme.match(fileName);
  if (!match.hasMatch()) return std::nullopt;
  return PosterFileParts{
      match.captured(1), match.captured(2),
      match.captured(3).compare(QLatin1String("package"), Qt::CaseInsensitive) == 0};
}

QString SlotListItem(const QString& slot, const QString& posterName) {
  return kListItemPrefix + slot + kListItemGap + posterName;
}

QString SlotFromListItem(const QString& listItem) {
  // This reads the slot back from SlotListItem's text; for example, "Slot-03  Sunset" gives "03".
  return listItem.mid(kListItemSlotStart, kSlotLength);
}

QString NameFromListItem(const QString& listItem) { return listItem.mid(kListItemHeadLength); }

QStringList ScanPosters(const QString& downloadFolder, PosterKind kind) {
  // The pattern is "*.package" or "*.disabled".
  const QString pattern =
      QLatin1Char('*') + (kind == PosterKind::Enabled ? kEnabledExtension : kDisabledExtension);
  return platform::ListOrdinaryFiles(PostersFolder(downloadFolder), {pattern});
}

}  // namespace velvane

namespace velvane {

// Checks run in order and the first failure's reason is returned; an empty result means the name
// is accepted. For example, in "con .x" the part before the first dot is "con ", which trims and
// uppercases to "CON" and is refused.
QString RefusedFileNameReason(const QString& fileName) {
  static const QString kForbidden = QStringLiteral("\\/:*?\"<>|");
  for (QChar c : fileName) {
    if (kForbidden.contains(c)) {
      return QCoreApplication::translate("PosterNames",
                                         "A poster name cannot contain the character %1.")
          .arg(c);
    }
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
      return QCoreApplication::translate("PosterNames",
                                         "A poster name cannot contain control characters.");
    }
  }
  if (fileName.endsWith(u'.') || fileName.endsWith(u' ')) {
    return QCoreApplication::translate("PosterNames",
                                       "A poster name cannot end with a dot or a space.");
  }
  // Windows takes "CON", "CON.txt" and "con .x" alike for the device.
  const QString stem = fileName.section(u'.', 0, 0).trimmed().toUpper();
  static const QRegularExpression kDevice(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"));
  if (kDevice.match(stem).hasMatch()) {
    return QCoreApplication::translate("PosterNames",
                                       "%1 is a device name on Windows and cannot name a poster.")
        .arg(fileName.section(u'.', 0, 0));
  }
  return {};
}

namespace {

QString WithoutTrailingSeparators(QString folder) {
  while (folder.size() > 1 && (folder.endsWith(u'\\') || folder.endsWith(u'/'))) folder.chop(1);
  return folder;
}

}  // namespace

int LongestPosterName(const QString& gameDownloadFolder) {
  // The slot is always two digits, so the tail is the same for every slot.
  const QString around = WithoutTrailingSeparators(gameDownloadFolder) + u'\\' +
                         kPostersFolderName + u'\\' + PosterFileName({}, QStringLiteral("01"));
  return kMaxGamePathLength - int(around.size());
}

QString PosterPathTooLongReason(const QString& gameDownloadFolder, const QString& posterName) {
  const int longest = LongestPosterName(gameDownloadFolder);
  if (posterName.size() <= longest) return {};
  const QString folder = WithoutTrailingSeparators(gameDownloadFolder);
  // When no name fits at all, the folder is named as the cause rather than the poster's name.
  if (longest <= 0) {
    //: %1 is the game's Downloads folder as the game names it, %2 a number of characters.
    return QCoreApplication::translate(
               "PosterNames",
               "The game's Downloads folder %1 lies too deep: the full path of a poster file in "
               "it would pass %2 characters, and the game cannot open such a file. Choose a "
               "Downloads folder with a shorter path.")
        .arg(folder)
        .arg(kMaxGamePathLength);
  }
  //: %1 is a number of characters (the most the game opens), %2 the game's Downloads folder
  //: as the game names it, %3 and %4 numbers of characters.
  return QCoreApplication::translate(
             "PosterNames",
             "The poster's name is too long for the game, which cannot open a file whose full "
             "path has more than %1 characters. In %2 that leaves %3 characters for the name; "
             "it has %4.")
      .arg(kMaxGamePathLength)
      .arg(folder)
      .arg(longest)
      .arg(posterName.size());
}

}  // namespace velvane
