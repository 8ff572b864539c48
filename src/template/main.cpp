// Writes the template package that the import patches: maketemplate OUTPUT

#include <QString>
#include <cstdio>
#include <string_view>

#include "package/TemplateCheck.h"
#include "platform/FileOps.h"
#include "template/TemplatePackage.h"

// Exit codes: 0 after writing or printing the version, 2 for a wrong argument count, 1 when
// building, checking or writing fails.
int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::printf("maketemplate %s\n", VELVANE_VERSION);
    return 0;
  }
  // Two arguments are a version request only when the second is exactly "--version"; any other
  // count, including no OUTPUT, is a usage error.
  if (argc != 2) {
    std::fprintf(stderr, "Usage: maketemplate OUTPUT\n");
    return 2;
  }
  const QString output = QString::fromLocal8Bit(argv[1]);
  // With no arguments, the default description and options build the shipped slot-01 template.
  const auto built = velvane::templategen::BuildTemplatePackage();
  if (!built) {
    std::fprintf(stderr, "maketemplate: %s\n", qPrintable(built.error()));
    return 1;
  }
  // Never ship a template that the import would refuse.
  if (const QStringList problems = velvane::CheckTemplate(*built); !problems.isEmpty()) {
    // Each problem goes on its own stderr line before the single exit.
    for (const QString& problem : problems)
      std::fprintf(stderr, "maketemplate: %s\n", qPrintable(problem));
    return 1;
  }
  // Reached only when the check found no problems, so a refused template never reaches OUTPUT.
  const auto written = velvane::platform::WriteFileAtomically(output, *built);
  if (!written) {
    std::fprintf(stderr, "maketemplate: %s\n", qPrintable(written.error()));
    return 1;
  }
  return 0;
}
