#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace velvane {

class SettingsStore;

// What one run of the posters-enabled switch did.
struct SwitchResult {
  bool ran = false;      // a switch-off or switch-on pass ran (state 0 or 1)
  int renamed = 0;       // files given their other name
  QStringList failures;  // one message per file left as it was, and one when the flag was not
                         // stored: a pass with failures must not look like a success
};

// The posters-enabled switch, as the check box Check1 and the command line run it.
// State 0 switches posters off: every enabled poster file ("*.package", any letter case) in
// the posters folder is renamed to its disabled name ("*.disabled"), so the game no longer
// loads it; state 1 switches them on again the other way round. Every file of the kind is
// renamed, whoever put it there. A file whose new name is taken already, or that cannot be
// renamed, keeps its name and the pass goes on. After the pass the flag "0" or "1" is
// stored, whatever the renames gave. Any other state (2, grayed) does nothing. An empty
// download folder renames nothing (and says so in the failures) but still stores the flag.
SwitchResult SwitchPosters(int checkState, const QString& downloadFolder, SettingsStore& settings);

// The check box state a stored flag gives at start-up: the text read as a 16-bit whole
// number (blanks around it allowed, fractions rounded) and accepted only as 0, 1 or 2.
// Nothing for any other text: the check box then keeps its state.
std::optional<int> CheckStateFromFlag(const QString& flag);

}  // namespace velvane
