#pragma once

#include "import/BitmapSelection.h"
#include "import/ImportCommand.h"

namespace velvane {

class SettingsStore;

// An import of a picture chosen for it alone, as posterctl makes one. The picture is
// remembered as the window's picture (the working bitmap and the stored path) only when the
// poster is written, for the window's next start: a window that is open keeps its own.
Result<ImportEnd> ImportPicture(ImportCommand& command, const ImportCommand::Places& places,
                                const PosterValues& values, const BitmapChoice& choice,
                                SettingsStore& settings, Prompter& prompter);

}  // namespace velvane
