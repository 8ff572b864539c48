#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "base/Result.h"
#include "collection/PostersJournal.h"

namespace velvane {

class SettingsStore;

// A new poster in place under its name.
struct PlacedPoster {
  QStringList notDeleted;  // why each old poster that should have gone is still there
};

// Puts a new poster into the posters folder as `fileName` and then deletes `toReplace` (bare
// names of the slot's old posters, which the player agreed to replace), as one change that
// a kill cannot leave half done: the journal first, the poster written under a temporary
// name of its own and renamed into place, the old posters deleted, the journal removed. An
// old poster that may be the new file itself (same name, or no way to tell) is never
// deleted. Fails, with the slot as it was, when the poster could not be put in place. Call it
// with the posters folder's ImportLock held.
Result<PlacedPoster> PlacePoster(const QString& postersFolder, const QString& slot,
                                 const QString& fileName, const QByteArray& bytes,
                                 const QStringList& toReplace, const StepHook& onStep = {});

// At each start of the window or posterctl, and before each change to the posters folder,
// with the folder's ImportLock held: finishes the change that a killed program left half
// done (a poster written whole is put in place and the posters it replaces go; a switch
// pass renames the rest and stores its state), or undoes it when it cannot be finished, and
// removes the journal. Gives one line saying what was done, or an empty text when there was
// nothing to mend.
QString FinishCutShortWork(const QString& downloadFolder, SettingsStore& settings);

// The same at a program's start, unless another program's change is under way (it holds the
// lock): then nothing is touched.
QString FinishCutShortWorkIfIdle(const QString& downloadFolder, SettingsStore& settings);

}  // namespace velvane
