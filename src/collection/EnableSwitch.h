#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "collection/PostersJournal.h"

namespace velvane {

class SettingsStore;

// What one run of the posters-enabled switch did.
struct SwitchResult {
  bool ran = false;      // a switch-off or switch-on pass ran (state 0 or 1)
  int renamed = 0;       // files left with their other name
  QStringList failures;  // one message per file left as it was, and one when the flag was not
                         // stored: a pass with failures must not look like a success
  bool stored = false;   // the state was stored with its folder
  // What was done first about a change that a killed program left half done; empty when
  // there was none (FinishCutShortWork).
  QString mended;
};

// The posters-enabled switch, as the check box Check1 and the command line run it.
// State 0 switches posters off: every enabled poster file ("*.package", any letter case) in
// the posters folder is renamed to its disabled name ("*.disabled"), so the game no longer
// loads it; state 1 switches them on again the other way round. Every file of the kind is
// renamed, whoever put it there. A file whose new name is taken already, or that cannot be
// renamed, keeps its name and the pass goes on. Only a pass that did what it says (every
// file of its kind renamed, or none there) stores its flag "0" or "1", together with the
// folder it was made for: start-up applies the stored state, and must not apply one that
// the folder does not have, nor to another folder. A pass that failed for any file, or
// whose state could not be stored, gives every file it renamed its name back, so the
// switch stays as it was. Any other state (2, grayed) does nothing. An empty download
// folder renames nothing, stores nothing and says so. The files to rename are written in
// the posters folder's journal first, so a pass cut short by a kill is finished at the next
// start (CompleteSwitch). Call it with the posters folder's ImportLock held.
SwitchResult SwitchPosters(int checkState, const QString& downloadFolder, SettingsStore& settings,
                           const StepHook& onStep = {});

// The pass of SwitchPosters over the files `names`, as the journal lists them: a file that
// already has its new name counts as renamed. Stores the state when every file has it, and
// gives every file its old name back otherwise.
SwitchResult CompleteSwitch(const QStringList& names, bool switchingOff,
                            const QString& downloadFolder, SettingsStore& settings,
                            const StepHook& onStep = {});

// The stored switch state and the Downloads folder it was made for.
struct StoredSwitch {
  QString flag;             // "CHECK" as stored; "1" when nothing is
  bool flagStored = false;  // "CHECK" holds a value
  QString folder;           // empty when the flag was stored without its folder
};
StoredSwitch ReadStoredSwitch(const SettingsStore& settings);

// The folder a stored state was made for. One stored without its folder (by an earlier
// version, or the first program, which knew no other) belongs to the folder the game's
// settings name, `gameDownloadFolder`.
QString StoredSwitchFolder(const StoredSwitch& stored, const QString& gameDownloadFolder);

// True when the stored state has the posters of `downloadFolder` switched off. A state stored
// without its folder is taken for this one.
bool PostersSwitchedOff(const StoredSwitch& stored, const QString& downloadFolder);

// The check box state a stored flag gives at start-up: the text read as a 16-bit whole
// number (blanks around it allowed, fractions rounded) and accepted only as 0, 1 or 2.
// Nothing for any other text: the check box then keeps its state.
std::optional<int> CheckStateFromFlag(const QString& flag);

}  // namespace velvane
