#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "common/Prompter.h"

namespace velvane {

// Every message and question of the program as a modal message box. None sets a title of
// its own: they all carry the application's title.
class MessageBoxPrompter : public Prompter {
 public:
  static inline const QString kTitle = QStringLiteral("Velvane Posters");

  // Boxes are centred over the active window, or over `owner` when none is active.
  explicit MessageBoxPrompter(QWidget* owner = nullptr) : owner_(owner) {}

  void Inform(const QString& text, Icon icon) override;
  bool Confirm(const QString& text, DefaultAnswer defaultAnswer) override;
  // A dialog with both choices, previews and the bar colour (FitDialog).
  std::optional<FitAnswer> AskFit(const FitQuestion& question) override;

 private:
  QWidget* Parent() const;
  QPointer<QWidget> owner_;
};

}  // namespace velvane
