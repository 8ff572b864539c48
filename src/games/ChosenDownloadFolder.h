#pragma once

#include <QString>

#include "base/Result.h"

namespace velvane {

class Prompter;
class SettingsStore;
struct DownloadFolderFound;

// The Downloads folder the player chose because start-up found none (kept under
// setting::kChosenDownloadFolder); empty when nothing is chosen.
QString ChosenDownloadFolder(const SettingsStore& settings);
// Remembers `folder` (made absolute) in place of the folder found; it must exist.
Result<void> SetChosenDownloadFolder(SettingsStore& settings, const QString& folder);
Result<void> ClearChosenDownloadFolder(SettingsStore& settings);

// What a folder the player gives as the Downloads folder turns out to be. The game looks for
// packages only in its own "Downloads" folder (and the folders inside it), so a folder that
// holds "Downloads" (the game's own folder) stands for that Downloads folder, and the posters
// folder "Velvane Posters" for the Downloads folder above it. Any other folder may still be
// what the player means (a Downloads folder the game reaches by a link, say), so it is only
// doubted: the window asks before using it, posterctl warns.
struct ChosenFolderCheck {
  QString folder;  // the folder to use
  QString note;    // why `folder` is not the folder given; empty when it is
  QString doubt;   // why the folder may be wrong; empty when it is a Downloads folder
};
ChosenFolderCheck CheckChosenDownloadFolder(const QString& chosen);

// The Downloads folder the window and posterctl use, and why.
struct DownloadFolderInUse {
  QString folder;  // empty when there is none on this machine
  QString reason;
  bool chosen = false;  // the player's choice, not the folder found
};

// The chosen folder while it exists; otherwise the folder found from the game's registry
// values (which may not exist yet), or none when no copy of the game was found.
DownloadFolderInUse ResolveDownloadFolder(const DownloadFolderFound& found,
                                          const SettingsStore& settings);

// How a front end asks the player for the Downloads folder when start-up found none.
class DownloadFolderQuestion {
 public:
  virtual ~DownloadFolderQuestion() = default;
  // Tells the player that the game's Downloads folder (`expected`, as the game names it,
  // possibly empty) was not found and lets them choose one. Returns the chosen folder, or an
  // empty text to go on without one.
  virtual QString AskForDownloadFolder(const QString& expected) = 0;
};

namespace downloadtext {
// `expected` is the folder the game in use would have, empty when no copy was found.
QString NotFound(const QString& expected);
// The folder the player chose is not there (a drive taken away, a folder renamed): the folder
// used in its place, `inUse`, may be empty.
QString ChosenFolderGone(const QString& chosen, const QString& inUse);
// The question after a doubtful choice; No (the default) lets the player choose again.
QString UseDoubtfulFolder(const QString& doubt);
}  // namespace downloadtext

// Asks until the player chooses a folder or goes on without one. A chosen folder is checked
// (CheckChosenDownloadFolder): the player is told when another folder is used in its place,
// and asked before a doubtful one is used (No asks for the folder again). The folder used is
// remembered and its posters folder made. Gives the chosen folder, now remembered, or an
// empty text when the player went on without one; fails when the choice could not be
// remembered. A posters folder that cannot be made is told through `prompter`: the choice
// stands all the same.
Result<QString> OfferDownloadFolderChoice(const QString& expected, DownloadFolderQuestion& question,
                                          SettingsStore& settings, Prompter& prompter);

}  // namespace velvane
