#include <QDir>
#include <QFile>

#include "platform/GameProcess.h"

namespace velvane::platform {

// Wine runs each Windows program as a process whose command line starts with the program's
// Windows path ("C:\...\Sims2EP9.exe") and whose name is the program's file name. Both are
// read from /proc; a system without /proc finds nothing.
QString RunningGameProgram() {
  const QStringList pids =
      QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& pid : pids) {
    bool number = false;
    pid.toLongLong(&number);
    if (!number) continue;
    // A program that has ended but whose parent has not yet reaped it keeps its name.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
      const QByteArray line = stat.read(512);
      const qsizetype end = line.lastIndexOf(')');
      if (end > 0 && line.mid(end + 2, 1) == "Z") continue;
    }
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (cmdline.open(QIODevice::ReadOnly)) {
      const QByteArray all = cmdline.read(4096);
      const QString first = QString::fromLocal8Bit(all.left(all.indexOf('\0')));
      if (IsGameProgramName(first)) {
        return first.mid(
            qMax(first.lastIndexOf(QLatin1Char('/')), first.lastIndexOf(QLatin1Char('\\'))) + 1);
      }
    }
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (comm.open(QIODevice::ReadOnly)) {
      const QString name = QString::fromLocal8Bit(comm.readAll()).trimmed();
      if (IsGameProgramName(name)) return name;
    }
  }
  return {};
}

bool HeldOpenElsewhere(const QString& path) {
  Q_UNUSED(path);
  return false;
}

}  // namespace velvane::platform
