#include "collection/FileNameRules.h"

#include <QCoreApplication>
#include <QRegularExpression>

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

}  // namespace velvane
