#pragma once

#include <QString>

#include "games/ChosenDownloadFolder.h"

namespace velvane {

// The question start-up asks when the game's Downloads folder is not there: a message box in
// plain words, then the desktop's folder dialog when the player wants to choose.
class DownloadFolderDialog : public DownloadFolderQuestion {
 public:
  QString AskForDownloadFolder(const QString& expected) override;
};

}  // namespace velvane
