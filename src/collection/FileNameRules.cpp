#include "collection/FileNameRules.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "collection/PosterFileNames.h"
#include "common/PostersFolder.h"

namespace velvane {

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
