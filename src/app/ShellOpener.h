#pragma once

#include <QString>
#include <QUrl>

namespace velvane {

// Hands documents and web addresses to the programs the desktop associates with them. The
// window asks through this interface, so tests see what would have been opened.
class ShellOpener {
 public:
  virtual ~ShellOpener() = default;
  // Opens `url` without waiting. Whether a program starts is the desktop's matter: a missing
  // page or a desktop without a web browser is reported, if at all, by the desktop.
  virtual void Open(const QUrl& url) = 0;
};

class DesktopShell : public ShellOpener {
 public:
  void Open(const QUrl& url) override;
};

// A local file, such as the help page; it is not checked that the file exists.
void OpenDocument(ShellOpener& shell, const QString& path);

// A web address, with "http://" put in front unless it starts with it (WebPageAddress).
void OpenWebPage(ShellOpener& shell, const QString& address);

}  // namespace velvane
