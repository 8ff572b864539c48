#pragma once

#include <QString>
#include <QStringList>

namespace velvane::test {

// Puts the stand-in converter into `appFolder` under the converter's name and gives it
// `steps` (see StandInConverter.cpp for what a step can be). Returns false, with nothing
// half done that matters, when the program cannot be copied.
bool InstallStandInConverter(const QString& appFolder, const QStringList& steps);

// Replaces only the steps of a stand-in already installed.
bool SetStandInSteps(const QString& appFolder, const QStringList& steps);

// The converter's file in `appFolder` as the platform names a program ("patcher4.exe" on Windows).
QString ConverterFile(const QString& appFolder);

}  // namespace velvane::test
