/*
 * Opens local files and web addresses with the desktop's associated programs by turning each into
 * a URL for ShellOpener::Open.
 */
#include "app/ShellOpener.h"

#include <QDesktopServices>

#include "common/WebAddress.h"

namespace velvane {

bool DesktopShell::Open(const QUrl& url) { return QDesktopServices::openUrl(url); }

bool OpenDocument(ShellOpener& shell, const QString& path) {
  return shell.Open(QUrl::fromLocalFile(path));
}

bool OpenWebPage(ShellOpener& shell, const QString& address) {
  return shell.Open(QUrl(WebPageAddress(address)));
}

}  // namespace velvane
