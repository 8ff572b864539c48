#include "TerminalPrompter.h"

#include <QCoreApplication>
#include <cstdio>

#include "platform/Terminal.h"

namespace velvane::cli {
namespace {

// The window's texts break lines with CR LF; a terminal wants LF.
QString ForTerminal(QString text) {
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// One line from standard input, without its line end. C's stream keeps whatever came after
// the line for the next call, so answers typed ahead of their questions are each kept; a
// reader of its own per question would take them all and lose the rest with itself.
QString ReadAnswerLine() {
  QByteArray line;
  char chunk[256];
  while (std::fgets(chunk, sizeof chunk, stdin)) {
    line += chunk;
    if (line.endsWith('\n')) break;
  }
  return QString::fromLocal8Bit(line).trimmed();
}

}  // namespace

TerminalPrompter::TerminalPrompter(QTextStream& out, QTextStream& err, bool assumeYes)
    : out_(out), err_(err), assumeYes_(assumeYes) {}

void TerminalPrompter::Inform(const QString& text, Icon icon) {
  QTextStream& stream = icon == Icon::Stop ? err_ : out_;
  stream << ForTerminal(text) << '\n';
  stream.flush();
}

bool TerminalPrompter::Confirm(const QString& text, DefaultAnswer /*defaultAnswer*/) {
  out_ << ForTerminal(text);
  if (assumeYes_) {
    // The letters are the ones the answer is read in, whatever the language.
    out_ << " [y/N] y (--yes)\n";
    out_.flush();
    return true;
  }
  if (!platform::StdinIsTerminal()) {
    //: Why a question was answered No without asking ("--yes" is an option's name).
    out_ << " [y/N] n "
         << QCoreApplication::translate("posterctl",
                                        "(no terminal to answer on; --yes answers yes)")
         << '\n';
    out_.flush();
    return false;
  }
  // Deleting a poster cannot be undone: only an explicit yes counts.
  out_ << " [y/N] ";
  out_.flush();
  const QString answer = ReadAnswerLine().toLower();
  return answer == QLatin1String("y") || answer == QLatin1String("yes");
}

}  // namespace velvane::cli

namespace velvane::cli {

std::optional<FitAnswer> TerminalPrompter::AskFit(const FitQuestion& question) {
  if (!fitAnswer) return std::nullopt;
  // The player sees what was asked and how the flags answered it; a picture smaller than
  // the poster is said to be so.
  QString answer = QCoreApplication::translate("posterctl", "Filling the poster (--fit cover).");
  if (fitAnswer->fit == PictureFit::Whole) {
    //: %1 is the bars' colour as six hexadecimal digits (RRGGBB).
    answer = QCoreApplication::translate(
                 "posterctl", "Showing the whole picture on bars of #%1 (--fit contain).")
                 .arg(fitAnswer->barColour, 6, 16, QLatin1Char('0'));
  }
  out_ << ForTerminal(question.text) << ' ' << answer << '\n';
  out_.flush();
  return fitAnswer;
}

}  // namespace velvane::cli
