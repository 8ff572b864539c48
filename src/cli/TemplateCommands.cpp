// posterctl check-template: whether a template package takes the patch, and why not.
// posterctl check: what is wrong with the posters folder as the game will load it.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "Posterctl.h"
#include "collection/EnableSwitch.h"
#include "collection/PosterFileNames.h"
#include "collection/PostersCheck.h"
#include "common/AppFiles.h"
#include "package/TemplateCheck.h"
#include "platform/FileIdentity.h"
#include "platform/FileOps.h"
#include "settings/SettingsStore.h"

namespace velvane::cli {
namespace {

QString Hex8(quint32 value) {
  return QStringLiteral("0x") +
         QString::number(value, 16).rightJustified(8, QLatin1Char('0')).toUpper();
}

void PrintReport(QTextStream& out, const QString& path, qint64 size, const TemplateReport& report) {
  //: %1 is the template package's file, %2 its size in bytes.
  out << QCoreApplication::translate("posterctl", "Template: %1 (%2 bytes)")
             .arg(QDir::toNativeSeparators(path))
             .arg(size)
      << '\n';
  if (!report.index) return;
  const PackageIndex& index = *report.index;
  //: The package's header: %1 and %2 its format's version, %3 and %4 its index's version, %5
  //: the size of an index entry in bytes, %6 where the index starts, %7 how many resources the
  //: package holds. "DBPF" is the name of the format.
  out << QCoreApplication::translate("posterctl",
                                     "DBPF %1.%2, index %3.%4 (%5-byte entries) at byte %6, %7 "
                                     "resources:")
             .arg(index.majorVersion)
             .arg(index.minorVersion)
             .arg(index.indexMajorVersion)
             .arg(index.indexMinorVersion)
             .arg(index.entrySize)
             .arg(index.indexOffset)
             .arg(index.entries.size())
      << '\n';
  // The column headings are the package format's own names for the fields.
  out << "    #  Type  Group       Instance    Resource id  Offset    Size\n";
  //: Said of a resource that is stored compressed in the package.
  const QString compressed = QCoreApplication::translate("posterctl", "compressed");
  for (int i = 0; i < index.entries.size(); ++i) {
    const PackageEntry& e = index.entries[i];
    out << QString::number(i + 1).rightJustified(5) << "  "
        << ResourceTypeName(e.type).leftJustified(4) << "  " << Hex8(e.group) << "  "
        << Hex8(e.instance) << "  " << Hex8(e.resourceId) << "   "
        << QString::number(e.offset).leftJustified(8) << "  " << e.size
        << (e.compressed ? QStringLiteral("  ") + compressed : QString()) << '\n';
  }
  //: The fields the import writes into the template (its name, price, picture...), with where
  //: each lands.
  out << QCoreApplication::translate("posterctl", "Fields of the patch layout:") << '\n';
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
    out << QCoreApplication::translate("posterctl", "The object's look, as the game finds it:")
        << '\n';
    for (const QString& step : report.chain) out << "  " << step << '\n';
  }
}

int CheckTemplateCommand(const Context& context, const QCommandLineParser& parser) {
  const QStringList args = parser.positionalArguments();
  if (args.size() > 1) {
    context.err << "posterctl check-template: "
                << QCoreApplication::translate("posterctl", "give at most one template file.")
                << '\n';
    return kUsage;
  }
  const QString path = args.isEmpty() ? AppFilePath(context.appFolder, appfile::kTemplate)
                                      : QFileInfo(args.first()).absoluteFilePath();
  const Result<QByteArray> read = platform::ReadWholeFile(path);
  if (!read) {
    context.err << "posterctl check-template: " << read.error() << '\n';
    return kFailed;
  }
  const QByteArray& bytes = *read;
  const TemplateReport report = DescribeTemplate(bytes);
  PrintReport(context.out, path, bytes.size(), report);
  context.out.flush();
  for (const QString& warning : report.warnings) {
    context.out << QCoreApplication::translate("posterctl", "Warning: %1").arg(warning) << '\n';
  }
  if (report.problems.isEmpty()) {
    context.out << (report.warnings.isEmpty()
                        ? QCoreApplication::translate("posterctl",
                                                      "Every field lands where it should, and the "
                                                      "object's look resolves.")
                        : QCoreApplication::translate("posterctl",
                                                      "Every field lands where it should; the "
                                                      "template takes the patch, with the "
                                                      "warnings above."))
                << '\n';
    return kDone;
  }
  for (const QString& problem : report.problems) context.err << problem << '\n';
  return kFailed;
}

int CheckFolderCommand(const Context& context, const QCommandLineParser&) {
  const QString downloadFolder = context.DownloadFolder();
  if (downloadFolder.isEmpty()) return kFailed;
  // The switch as it is stored for this folder tells a pass cut short.
  const StoredSwitch stored = ReadStoredSwitch(SettingsStore());
  std::optional<bool> switchedOff;
  if (const auto state = CheckStateFromFlag(stored.flag);
      stored.flagStored && state && *state != 2 &&
      platform::SameFolder(StoredSwitchFolder(stored, downloadFolder), downloadFolder)) {
    switchedOff = *state == 0;
  }
  const PostersCheck check = CheckPostersFolder(downloadFolder, switchedOff);
  for (const QString& line : check.lines) context.out << line << '\n';
  const QString folder = QDir::toNativeSeparators(PostersFolder(downloadFolder));
  const int wrong = int(check.lines.size());
  QString summary;
  if (wrong == 0) {
    //: %1 is the posters folder, %2 and %3 numbers of poster files.
    summary = QCoreApplication::translate(
        "posterctl", "%1: %2 enabled poster(s), %3 switched off; nothing wrong.");
  } else {
    //: %1 is the posters folder, %2 and %3 numbers of poster files, %n the number of things
    //: wrong with them (the lines above).
    summary = QCoreApplication::translate(
        "posterctl", "%1: %2 enabled poster(s), %3 switched off; %n thing(s) wrong.", nullptr,
        wrong);
  }
  context.out << summary.arg(folder).arg(check.enabled).arg(check.disabled) << '\n';
  return check.lines.isEmpty() ? kDone : kFailed;
}

}  // namespace

std::vector<Command> TemplateCommands() {
  return {
      {"check-template",
       QT_TRANSLATE_NOOP("posterctl", "Checks that a template package takes the patch."),
       [](QCommandLineParser& p) {
         p.addPositionalArgument(
             QStringLiteral("file"),
             QCoreApplication::translate("posterctl",
                                         "The template (default: the one beside posterctl)."),
             QStringLiteral("[FILE]"));
       },
       CheckTemplateCommand},
      {"check",
       QT_TRANSLATE_NOOP("posterctl", "Looks over the posters folder as the game will load it."),
       [](QCommandLineParser&) {}, CheckFolderCommand},
  };
}

}  // namespace velvane::cli
