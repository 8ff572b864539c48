// posterctl check-template: whether a template package takes the patch, and why not.

#include <QDir>
#include <QFileInfo>

#include "Posterctl.h"
#include "common/AppFiles.h"
#include "platform/FileOps.h"
#include "poster/TemplateCheck.h"

namespace velvane::cli {
namespace {

QString Hex8(quint32 value) {
  return QStringLiteral("0x") +
         QString::number(value, 16).rightJustified(8, QLatin1Char('0')).toUpper();
}

void PrintReport(QTextStream& out, const QString& path, qint64 size, const TemplateReport& report) {
  const PackageIndex& index = report.index;
  out << "Template: " << QDir::toNativeSeparators(path) << " (" << size << " bytes)\n";
  if (!index.readable) return;
  out << "DBPF " << index.majorVersion << '.' << index.minorVersion << ", index "
      << index.indexMajorVersion << '.' << index.indexMinorVersion << " (" << index.entrySize
      << "-byte entries) at byte " << index.indexOffset << ", " << index.entries.size()
      << " resources:\n";
  out << "    #  Type  Group       Instance    Resource id  Offset    Size\n";
  for (int i = 0; i < index.entries.size(); ++i) {
    const PackageEntry& e = index.entries[i];
    out << QString::number(i + 1).rightJustified(5) << "  "
        << ResourceTypeName(e.type).leftJustified(4) << "  " << Hex8(e.group) << "  "
        << Hex8(e.instance) << "  " << Hex8(e.resourceId) << "   "
        << QString::number(e.offset).leftJustified(8) << "  " << e.size
        << (e.compressed ? "  compressed" : "") << '\n';
  }
  out << "Fields of the patch layout:\n";
  for (const FieldPlacement& f : report.fields) {
    out << "  " << f.name.leftJustified(16) << ' '
        << (f.field.width == 1
                ? QString::number(f.field.offset)
                : QStringLiteral("%1..%2").arg(f.field.offset).arg(f.field.end() - 1))
               .leftJustified(14)
        << ' ';
    if (f.entry >= 0) out << '#' << f.entry + 1 << ' ';
    out << f.landsIn << '\n';
  }
}

int CheckTemplateCommand(const Context& context, const QCommandLineParser& parser) {
  const QStringList args = parser.positionalArguments();
  if (args.size() > 1) {
    context.err << "posterctl check-template: give at most one template file.\n";
    return kUsage;
  }
  const QString path = args.isEmpty() ? AppFilePath(context.appFolder, appfile::kTemplate)
                                      : QFileInfo(args.first()).absoluteFilePath();
  QByteArray bytes;
  if (const auto read = platform::ReadWholeFile(path, &bytes); !read.ok) {
    context.err << "posterctl check-template: " << read.error << '\n';
    return kFailed;
  }
  const TemplateReport report = DescribeTemplate(bytes);
  PrintReport(context.out, path, bytes.size(), report);
  context.out.flush();
  if (report.problems.isEmpty()) {
    context.out << "Every field lands where it should.\n";
    return kDone;
  }
  for (const QString& problem : report.problems) context.err << problem << '\n';
  return kFailed;
}

}  // namespace

std::vector<Command> TemplateCommands() {
  return {
      {"check-template", "Checks that a template package takes the patch.",
       [](QCommandLineParser& p) {
         p.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("The template (default: the one beside "
                                                "posterctl)."),
                                 QStringLiteral("[FILE]"));
       },
       CheckTemplateCommand},
  };
}

}  // namespace velvane::cli
