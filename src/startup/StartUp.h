#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "collection/EnableSwitch.h"

namespace velvane {

class GameSystem;
class SettingsStore;

struct StartUpEnvironment {
  QString appFolder;  // holds the working bitmap (the working folder, when that is elsewhere)
  SettingsStore& settings;
  const GameSystem& game;  // where the download folder is found (FindPlayersGameSystem)
};

// The main window's state after start-up.
struct StartUpResult {
  QString sourceBitmapPath;  // the remembered source bitmap, empty when none
  QString downloadFolder;    // the game's Downloads folder on this machine
  // No Downloads folder is there, not even after start-up tried to create it: the window
  // offers the player to choose one (OfferDownloadFolderChoice).
  bool downloadFolderMissing = false;
  QString expectedDownloadFolder;  // the folder the game's settings name, for that question
  // The game had run but had not made its Downloads folder; start-up made it (the window
  // tells the player).
  bool downloadFolderMade = false;
  // Said once when the window is up: the folder the player chose is gone and another is used.
  QString chosenFolderGone;
  // The working bitmap when there is one to show as the preview; empty otherwise. The
  // window loads the picture itself and leaves the preview empty when it is no picture.
  QString previewPath;
  // Check1's state: 1 (checked) unless the stored flag gave 0 or 2.
  int checkState = 1;
  // The switch's action that ran because the stored flag changed Check1's state. The
  // window sets checkState on Check1 with its signals blocked, so the action runs once.
  std::optional<SwitchResult> switchResult;
  QStringList funItems;   // Combo1: "1" to "10"; index 0 is selected
  QStringList roomItems;  // Combo2: the same
  QStringList slotItems;  // Combo3: "01" to "10"
  QStringList account;    // how the download folder was found and made ready
  // What was done about a change that a killed program left half done, in one line for the
  // player; empty when there was none.
  QString mended;
};

// Brings the main window into its working state, in this order, each step skipped when it
// fails: restores the remembered bitmap path; finds the download folder (FindDownloadFolder,
// or the one the player chose in its place: ResolveDownloadFolder);
// creates it and then its posters folder, one level each, so nothing is created when the
// game's own folder is missing; deletes the working bitmap when no path is remembered;
// offers the working bitmap as the preview; with the posters folder's lock held, finishes
// or undoes a change that a killed program left half done (FinishCutShortWork) and applies
// the stored posters-enabled flag to Check1, running the switch's action at once when that
// changes the state (while another program holds the lock, Check1 only shows the stored
// state); fills the rating and slot lists. Shows nothing; the window is shown whatever
// happened here.
StartUpResult StartUp(const StartUpEnvironment& env);

}  // namespace velvane
