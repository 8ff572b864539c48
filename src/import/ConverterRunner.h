#pragma once

#include <QString>
#include <QStringList>

namespace velvane {

// How one run of the converter ended.
struct ConverterRun {
  bool started = false;
  bool crashed = false;
  bool interrupted = false;  // the wait ended before the converter did
  int exitCode = -1;
  QString errorOutput;  // what the converter wrote on stderr, for the player's message
  bool succeeded() const { return started && !interrupted && !crashed && exitCode == 0; }
};

// Starts the converter and waits until its process has ended. `program` and its
// `arguments` are passed as a list (no shell); `workingFolder` becomes the process's
// current folder, so it finds its bare file names there, while the program's own current
// folder is left alone. The event loop keeps turning while it waits, so a window stays
// responsive. There is no time limit: a picture conversion ends by itself.
ConverterRun RunConverter(const QString& program, const QStringList& arguments,
                          const QString& workingFolder);

}  // namespace velvane
