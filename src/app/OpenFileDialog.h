#pragma once

#include <QString>

class QWidget;

namespace velvane {

// The open-file dialog of the bitmap button. The window asks through this interface, so
// tests answer it without a dialog on the screen.
class OpenFileDialog {
 public:
  virtual ~OpenFileDialog() = default;
  // Shows a modal dialog over `owner` with the filter entries of `filter`, written as
  // "description|patterns|description|patterns..." (patterns separated by ';'), the first
  // one chosen, and returns the chosen file's full path, or empty text when the player chose
  // nothing.
  virtual QString ShowOpen(QWidget* owner, const QString& filter) = 0;
};

// The desktop's own open-file dialog. Like a dialog control that stays on the window, it
// opens where the last chosen file was.
class CommonDialog : public OpenFileDialog {
 public:
  QString ShowOpen(QWidget* owner, const QString& filter) override;

 private:
  QString fileName_;
};

}  // namespace velvane
