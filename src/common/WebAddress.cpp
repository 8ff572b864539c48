/*
 * Forms the address the desktop opens for a web link, and the translated messages shown when no
 * program starts for the help page or web site.
 */
#include "common/WebAddress.h"

#include <QCoreApplication>
#include <QDir>

namespace velvane {

QString WebPageAddress(const QString& address) {
  static const QString kScheme = QStringLiteral("http://");
  if (address.startsWith(kScheme, Qt::CaseSensitive)) return address;
  return kScheme + address;
}

// The path is shown with native separators, so on Windows it reads with backslashes, as the player
// would type it.
QString shelltext::HelpNotOpened(const QString& path) {
  return QCoreApplication::translate("WebAddress",
                                     "No program could be started to show the help page. Open "
                                     "it in your web browser: %1")
      .arg(QDir::toNativeSeparators(path));
}

QString shelltext::WebSiteNotOpened(const QString& address) {
  return QCoreApplication::translate("WebAddress",
                                     "No web browser could be started. The web site is at %1")
      .arg(address);
}

}  // namespace velvane
