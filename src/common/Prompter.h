#pragma once

#include <QString>
#include <optional>

#include "picture/PictureFit.h"

namespace velvane {

// Everything the system tells or asks the player goes through this interface: the window
// shows message boxes (all titled with the application's name), the command line uses the
// terminal and flags, and tests answer from a script. The texts are the core's own.
class Prompter {
 public:
  enum class Icon { None, Stop };
  enum class DefaultAnswer { Yes, No };

  virtual ~Prompter() = default;
  // A message with an OK button.
  virtual void Inform(const QString& text, Icon icon) = 0;
  // A question with Yes and No buttons and no icon; true means Yes.
  virtual bool Confirm(const QString& text, DefaultAnswer defaultAnswer) = 0;
  // Whether and how to fit a picture of another size to the poster; nothing when the player
  // declines. A prompter that cannot offer the choice gives no answer.
  virtual std::optional<FitAnswer> AskFit(const FitQuestion& question) {
    Q_UNUSED(question);
    return std::nullopt;
  }
};

}  // namespace velvane
