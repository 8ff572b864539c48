#pragma once

#include <QTextStream>
#include <optional>

#include "common/Prompter.h"

namespace velvane::cli {

// Messages go to stdout (stop-icon ones to stderr). A question is asked on the terminal
// and answered with y or n; without a terminal it is answered No, unless --yes was given,
// which answers every question Yes. The fit question is answered by the flags alone; a
// transparent picture of the poster's size is laid on the --bars colour without being asked.
class TerminalPrompter : public Prompter {
 public:
  TerminalPrompter(QTextStream& out, QTextStream& err, bool assumeYes);
  void Inform(const QString& text, Icon icon) override;
  bool Confirm(const QString& text, DefaultAnswer defaultAnswer) override;
  // Answered from the command line's --fit and --bars, never on the terminal.
  std::optional<FitAnswer> AskFit(const FitQuestion& question) override;

  std::optional<FitAnswer> fitAnswer;  // nothing: a picture of another size is refused
  // What a transparent picture is laid on (--bars), with a fitAnswer or without.
  quint32 barColour = 0xFFFFFF;

 private:
  QTextStream& out_;
  QTextStream& err_;
  bool assumeYes_;
};

}  // namespace velvane::cli
