#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include "platform/WindowHandoff.h"

namespace velvane::platform {

// In the user's own runtime folder where the desktop gives one (only the user can enter it,
// and it is emptied at log-out); otherwise in the temporary folder under the user's number.
QString WindowHandoffName() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir()) {
    return QDir(runtime).filePath(QStringLiteral("velvane-posters.socket"));
  }
  return QStringLiteral("velvane-posters-%1").arg(getuid());
}

}  // namespace velvane::platform
