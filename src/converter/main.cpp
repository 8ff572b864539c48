#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "Patcher4.h"

int main(int argc, char** argv) {
  // No display is needed: the image readers work without a GUI application.
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);
  QStringList arguments = QCoreApplication::arguments();
  arguments.removeFirst();
  return velvane::patcher4::RunPatcher4(arguments, out, err);
}
