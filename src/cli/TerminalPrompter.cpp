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

// The letters of the question's hint: "[y/N]" in English.
QString Hint() {
  //: The answers a yes-or-no question takes on the terminal, yes first, the default (No) in
  //: capitals: the first letter of the language's own yes, then of its no.
  return QCoreApplication::translate("posterctl", "[y/N]");
}

// Yes as the player types it: English's "y" and "yes", and the language's own words.
bool IsYes(const QString& typed) {
  //: The words that answer yes on the terminal, separated by |: the short one that the
  //: question's hint shows ("[y/N]"), then the whole word (and a spelling without accents,
  //: if any). English's y and yes are taken in every language.
  const QString own = QCoreApplication::translate("posterctl", "y|yes");
  QStringList words = own.toLower().split(QLatin1Char('|'), Qt::SkipEmptyParts);
  words << QStringLiteral("y") << QStringLiteral("yes");
  return words.contains(typed);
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
    // What --yes stands for, in the letters of the option's own language.
    out_ << ' ' << Hint() << " y (--yes)\n";
    out_.flush();
    return true;
  }
  if (!platform::StdinIsTerminal()) {
    //: Why a question was answered No without asking ("--yes" is an option's name).
    out_ << ' ' << Hint() << " n "
         << QCoreApplication::translate("posterctl",
                                        "(no terminal to answer on; --yes answers yes)")
         << '\n';
    out_.flush();
    return false;
  }
  // Deleting a poster cannot be undone: only an explicit yes counts.
  out_ << ' ' << Hint() << ' ';
  out_.flush();
  return IsYes(ReadAnswerLine().toLower());
}

}  // namespace velvane::cli

namespace velvane::cli {

std::optional<FitAnswer> TerminalPrompter::AskFit(const FitQuestion& question) {
  //: %1 is the colour as six hexadecimal digits (RRGGBB); "--bars" is the option's name.
  const QString laid =
      QCoreApplication::translate("posterctl", "The transparent parts are laid on #%1 (--bars).")
          .arg(barColour, 6, 16, QLatin1Char('0'));
  if (question.posterSized()) {
    out_ << ForTerminal(question.text) << ' ' << laid << '\n';
    out_.flush();
    FitAnswer answer;
    answer.barColour = barColour;
    return answer;
  }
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
  if (question.transparent) answer += QLatin1Char(' ') + laid;
  out_ << ForTerminal(question.text) << ' ' << answer << '\n';
  out_.flush();
  return fitAnswer;
}

}  // namespace velvane::cli
