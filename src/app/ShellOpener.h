#pragma once

#include <QString>
#include <QUrl>

namespace velvane {

// Hands documents and web addresses to the programs the desktop associates with them. The
// window asks through this interface, so tests see what would have been opened.
class ShellOpener {
 public:
  virtual ~ShellOpener() = default;
  // Opens `url` without waiting; false when no program could be started for it. A program
  // that starts and then fails (a missing page) reports that itself.
  virtual bool Open(const QUrl& url) = 0;
};

class DesktopShell : public ShellOpener {
 public:
  bool Open(const QUrl& url) override;
};

// A local file, such as the help page; it is not checked that the file exists.
bool OpenDocument(ShellOpener& shell, const QString& path);

// A web address, with "http://" put in front unless it starts with it (WebPageAddress).
bool OpenWebPage(ShellOpener& shell, const QString& address);

}  // namespace velvane
