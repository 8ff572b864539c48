// posterctl check-template: whether a template package takes the patch, and why not.
// posterctl check: what is wrong with the posters folder as the game will load it.

#include <QDir>
#include <QFileInfo>

#include "Posterctl.h"
#include "collection/PostersCheck.h"
#include "common/AppFiles.h"
#include "common/PosterNames.h"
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
  if (!report.chain.isEmpty()) {
    out << "The object's look, as the game finds it:\n";
    for (const QString& step : report.chain) out << "  " << step << '\n';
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
  for (const QString& warning : report.warnings) context.out << "Warning: " << warning << '\n';
  if (report.problems.isEmpty()) {
    context.out << (report.warnings.isEmpty()
                        ? "Every field lands where it should, and the object's look resolves.\n"
                        : "Every field lands where it should; the template takes the patch, "
                          "with the warnings above.\n");
    return kDone;
  }
  for (const QString& problem : report.problems) context.err << problem << '\n';
  return kFailed;
}

int CheckFolderCommand(const Context& context, const QCommandLineParser&) {
  const QString downloadFolder = context.DownloadFolder();
  if (downloadFolder.isEmpty()) return kFailed;
  const PostersCheck check = CheckPostersFolder(downloadFolder);
  for (const QString& line : check.lines) context.out << line << '\n';
  context.out << QStringLiteral("%1: %2 enabled poster(s), %3 switched off; %4.\n")
                     .arg(QDir::toNativeSeparators(PostersFolder(downloadFolder)))
                     .arg(check.enabled)
                     .arg(check.disabled)
                     .arg(check.lines.isEmpty()
                              ? QStringLiteral("nothing wrong")
                              : QStringLiteral("%1 thing(s) wrong").arg(check.lines.size()));
  return check.lines.isEmpty() ? kDone : kFailed;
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
      {"check", "Looks over the posters folder as the game will load it.",
       [](QCommandLineParser&) {}, CheckFolderCommand},
  };
}

}  // namespace velvane::cli
