#pragma once

#include <QStringList>
#include <QTextStream>

namespace velvane::patcher4 {

// Exit codes of the converter.
enum Exit : int {
  kConverted = 0,
  kUsage = 2,        // wrong command line
  kBadInput = 3,     // input missing, unreadable, damaged or not a picture
  kCannotWrite = 4,  // the output cannot be written
};

// patcher4 INPUT FORMAT OUTPUT: converts the picture INPUT into a DDS texture OUTPUT in
// FORMAT (dxt1, dxt3 or dxt5, any case), with every smaller level down to 1 x 1. Paths
// are taken from the current folder. The output is written under a temporary name and
// renamed, so it appears whole or not at all. `arguments` leaves out the program name.
// On failure one line goes to `err` and the exit code says which kind.
int RunPatcher4(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace velvane::patcher4
