/*
 * Shows the program's messages and questions as modal boxes: each turns the core's line breaks
 * into plain ones, shows its text as plain text, and parents itself on whatever window Parent
 * finds at that moment.
 */
#include "app/MessageBoxPrompter.h"

#include <QApplication>
#include <QMessageBox>

#include "app/FitDialog.h"

namespace velvane {
namespace {

// The core's texts break lines the Windows way; a label would show the carriage return.
QString ForDisplay(QString text) {
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

QWidget* MessageBoxPrompter::Parent() const {
  if (QWidget* active = QApplication::activeWindow()) return active;
  // owner_ is a QPointer, so a deleted owner reads as null; a hidden owner is passed over too, and
  // the box then has no parent.
  if (owner_ && owner_->isVisible()) return owner_;
  return nullptr;
}

void MessageBoxPrompter::Inform(const QString& text, Icon icon) {
  QMessageBox box(icon == Icon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon, kTitle,
                  ForDisplay(text), QMessageBox::Ok, Parent());
  // Plain text, so a name or path holding markup characters is shown as written.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool MessageBoxPrompter::Confirm(const QString& text, DefaultAnswer defaultAnswer) {
  QMessageBox box(QMessageBox::NoIcon, kTitle, ForDisplay(text), QMessageBox::Yes | QMessageBox::No,
                  Parent());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(defaultAnswer == DefaultAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

std::optional<FitAnswer> MessageBoxPrompter::AskFit(const FitQuestion& question) {
  FitDialog dialog(question, Parent());
  // Any close other than accepting, such as Escape, gives no answer.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.answer();
}

}  // namespace velvane
