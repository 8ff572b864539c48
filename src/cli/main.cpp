#include <QCoreApplication>

#include "Posterctl.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  return velvane::cli::Run(QCoreApplication::arguments());
}
