#pragma once

#include "poster/BitmapSelection.h"
#include "poster/ImportCommand.h"

namespace velvane {

class SettingsStore;

// An import of a picture chosen for it alone, as posterctl makes one: the chosen picture
// becomes the working bitmap for this import, and is remembered as the window's picture
// only when the poster is written. When the import ends any other way (declined, failed),
// the working bitmap is put back as it was (or removed again when there was none) and the
// stored picture is left alone, so the window finds the state it left.
ImportResult ImportPicture(ImportCommand& command, const ImportCommand::Places& places,
                           const PosterValues& values, const BitmapChoice& choice,
                           SettingsStore& settings, Prompter& prompter);

}  // namespace velvane
