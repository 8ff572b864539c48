#include "app/ShellOpener.h"

#include <QDesktopServices>

#include "common/WebAddress.h"

namespace velvane {

void DesktopShell::Open(const QUrl& url) { QDesktopServices::openUrl(url); }

void OpenDocument(ShellOpener& shell, const QString& path) {
  shell.Open(QUrl::fromLocalFile(path));
}

void OpenWebPage(ShellOpener& shell, const QString& address) {
  shell.Open(QUrl(WebPageAddress(address)));
}

}  // namespace velvane
