#pragma once

#include <QString>

class QWidget;

namespace velvane {

// A save-file dialog, asked through this interface so tests answer it without a dialog on
// the screen.
class SaveFileDialog {
 public:
  virtual ~SaveFileDialog() = default;
  // Shows a modal dialog over `owner` titled `title`, offering `suggested` (a full path) and
  // the filter entries of `filter` ("description|patterns|..."), and returns the chosen file's
  // full path, or empty text when the player chose nothing.
  virtual QString ShowSave(QWidget* owner, const QString& title, const QString& filter,
                           const QString& suggested) = 0;
};

// The desktop's own save-file dialog; it asks before replacing a file.
class DesktopSaveDialog : public SaveFileDialog {
 public:
  QString ShowSave(QWidget* owner, const QString& title, const QString& filter,
                   const QString& suggested) override;
};

}  // namespace velvane
