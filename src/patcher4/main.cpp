#include <QCoreApplication>
#include <QTextStream>

#include "Patcher4.h"

namespace {

// Qt's image plugins report damage on stderr in their own words ("libpng error: ...");
// the converter says what is wrong in one line of its own, so theirs are dropped.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(Quiet);
  // No display is needed: the image readers work without a GUI application.
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);
  QStringList arguments = QCoreApplication::arguments();
  arguments.removeFirst();
  return velvane::patcher4::RunPatcher4(arguments, out, err);
}
