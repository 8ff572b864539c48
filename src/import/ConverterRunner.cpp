/*
 * Runs the converter as a child process and blocks on a local event loop until it has finished or
 * failed to start, then sums up how it ended in a ConverterRun.
 */
#include "import/ConverterRunner.h"

#include <QEventLoop>
#include <QProcess>

#include "platform/ChildProcess.h"

namespace velvane {

ConverterRun RunConverter(const QString& program, const QStringList& arguments,
                          const QString& workingFolder) {
  ConverterRun run;
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setWorkingDirectory(workingFolder);
  process.setProcessChannelMode(QProcess::SeparateChannels);
  // Standard input is the null device, so a converter that reads input meets end-of-file at once
  // instead of waiting.
  process.setStandardInputFile(QProcess::nullDevice());

  QEventLoop loop;
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
    // Only FailedToStart quits here: after any other error the process still emits finished, which
    // ends the loop.
    if (error == QProcess::FailedToStart) loop.quit();
  });
  platform::TieToThisProgram(process);
  process.start();
  platform::TiedProcessStarted(process);
  // A start that failed at once leaves the process NotRunning, and entering the loop then would
  // never return.
  if (process.state() != QProcess::NotRunning) loop.exec();
  if (process.error() == QProcess::FailedToStart) {
    run.errorOutput = process.errorString();
    return run;
  }
  run.started = true;
  if (process.state() != QProcess::NotRunning) {
    // The loop was left before the converter ended: the program is quitting. Its texture
    // would be half-written, so the run counts as failed.
    process.kill();
    // Waits at most three seconds for the killed process to end.
    process.waitForFinished(3000);
    run.interrupted = true;
    return run;
  }
  run.crashed = process.exitStatus() == QProcess::CrashExit;
  run.exitCode = process.exitCode();
  run.errorOutput = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
  return run;
}

}  // namespace velvane
