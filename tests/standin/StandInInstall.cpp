#include "StandInConverter.h"

#include <QDir>
#include <QFile>

namespace velvane::test {

QString ConverterFile(const QString& appFolder) {
#ifdef _WIN32
  return QDir(appFolder).filePath(QStringLiteral("patcher4.exe"));
#else
  return QDir(appFolder).filePath(QStringLiteral("patcher4"));
#endif
}

bool SetStandInSteps(const QString& appFolder, const QStringList& steps) {
  QFile file(QDir(appFolder).filePath(QStringLiteral("stand-in.txt")));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // Every step, the last one included, ends with a line end.
  const QByteArray text = (steps.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
  // A short write counts as failure.
  return file.write(text) == text.size();
}

bool InstallStandInConverter(const QString& appFolder, const QStringList& steps) {
  const QString target = ConverterFile(appFolder);
  // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
  QFile::remove(target);
  if (!QFile::copy(QStringLiteral(STAND_IN_CONVERTER_PATH), target)) return false;
  // The execute bit lets the copy be started on Unix; the result of this call is not checked.
  QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return SetStandInSteps(appFolder, steps);
}

}  // namespace velvane::test
