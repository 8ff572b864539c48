#pragma once

#include <QTextStream>

#include "poster/Prompter.h"

namespace velvane::cli {

// Messages go to stdout (stop-icon ones to stderr). A question is asked on the terminal
// and answered with y or n; without a terminal it is answered No, unless --yes was given,
// which answers every question Yes.
class TerminalPrompter : public Prompter {
 public:
  TerminalPrompter(QTextStream& out, QTextStream& err, bool assumeYes);
  void Inform(const QString& text, Icon icon) override;
  bool Confirm(const QString& text, DefaultAnswer defaultAnswer) override;

 private:
  QTextStream& out_;
  QTextStream& err_;
  bool assumeYes_;
};

}  // namespace velvane::cli
