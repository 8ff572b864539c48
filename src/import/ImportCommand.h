#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "collection/CatalogueRefresh.h"
#include "collection/ImportLock.h"
#include "collection/PostersJournal.h"
#include "common/Prompter.h"
#include "import/BitmapSelection.h"
#include "package/TemplatePatch.h"

namespace velvane {

class SettingsStore;

// How an import that did not fail ended.
enum class ImportOutcome {
  Imported,  // the poster file is in place
  Declined,  // the player answered No to a replace question
  // The player goes back to change the name or the author, which the game's catalogue would
  // show otherwise than typed. Nothing was changed.
  CatalogueDeclined,
};

struct ImportEnd {
  ImportOutcome outcome = ImportOutcome::Imported;
  QString posterPath;  // the poster file written, when imported
  // The picture to remember from now on, when the remembered one had another size and was
  // fitted at this import (the working bitmap then stands as the source); empty otherwise.
  QString fittedSourcePath;
};

// The picture an import converts: the bytes the window shows (or posterctl chose), and the
// file they came from. A 256 x 512 file taken as it is gets read again when the import
// starts, so edits made to it since go into the poster; a fitted picture (its source is the
// working bitmap) is only its bytes. Each import converts the bytes it was given, in a
// folder of its own: what another program writes as its working bitmap never reaches it.
struct ChosenBitmap {
  QString sourcePath;
  QByteArray bitmap;
};

// The import: turns the chosen picture and the typed values into a poster file in the
// posters folder. One object lives as long as the main window, and refuses a second import
// while one waits for the converter.
//
// The posters that the player agrees to replace are deleted only after the new poster is
// in place, and nothing is deleted or written when any step fails. What the import is
// about to change is written in the posters folder's journal first, so a start after a
// kill finishes or undoes it (FinishCutShortWork).
class ImportCommand {
 public:
  struct Places {
    QString appFolder;       // holds patcher4 and the template
    QString downloadFolder;  // the game's Downloads folder
    // Holds the working files; the converter runs here. Empty: the application folder.
    QString workFolder;
    // The Downloads folder as the game names it (GameSystem::GamePath), which its paths are
    // measured by. Empty: downloadFolder as it is.
    QString gameDownloadFolder;
  };

  explicit ImportCommand(Prompter& prompter);

  // Runs one import with the values and the picture as they are when it starts. Fails, with
  // nothing written and nothing deleted, saying why as the player was told ("Load a Poster
  // First" when there is no picture yet); and without telling anyone while another import of
  // this object waits for the converter.
  Result<ImportEnd> Import(const Places& places, const PosterValues& values,
                           const ChosenBitmap& picture);

  // Why these values cannot make a poster file (an unsafe name, say), or an empty text.
  // The import checks this before anything changes; a front end may check it earlier.
  static QString RefusedValuesReason(const PosterValues& values);

  // Why the poster's file would have a full path the game cannot open (too long), or an
  // empty text. The import checks this too.
  static QString RefusedPathReason(const Places& places, const PosterValues& values);

  bool isBusy() const { return busy_; }

  // Whether the import asks before it goes on when the catalogue will show the name or the
  // author otherwise than typed (importtext::CatalogueNote). A front end that has told the
  // player itself turns this off.
  bool askAboutCatalogue = true;

  // What to do when another program imports into the same working or posters folder: the
  // window refuses at once, the command line waits (and says so through the prompter).
  ImportLock::Mode lockMode = ImportLock::Mode::RefuseIfBusy;
  // Where the waiting is said; the prompter when not set.
  std::function<void(const QString& message)> onWait;

  // How the remembered picture is looked at again before anything is asked: edited to another
  // size since it was chosen, it gets the fit question. Without `measure` it is taken as it is.
  PictureMeasurer measure;
  PictureFitter fit;

  // Called with the picture read again from its file before it is converted, so a window
  // shows (and remembers) what is imported.
  std::function<void(const QByteArray& bitmap)> onPictureRefreshed;

  // Where the posters switch is stored: a poster imported while the posters are switched off
  // is written switched off too, and a change a killed program left half done is mended
  // before this one starts. Without it, neither is looked at.
  SettingsStore* settings = nullptr;

  // Each step of the change to the posters folder (StepHook).
  StepHook onStep;

  // How a running game is found before a replaced poster's old catalogue picture is taken
  // out of the game's cache.
  GameWatch gameWatch = GameWatch::System();

 private:
  Result<ImportEnd> Run(const Places& places, const PosterValues& values,
                        const ChosenBitmap& picture);
  // Tells the player `message` at the end, and fails with it.
  Failure Fail(const QString& message);
  // Kept until the import has let go of its lock: a message box waits for the player, and
  // another import must not wait with it.
  void TellAtTheEnd(const QString& message, Prompter::Icon icon);

  Prompter& prompter_;
  bool busy_ = false;
  std::vector<std::pair<QString, Prompter::Icon>> toTell_;
};

// The texts the import shows.
namespace importtext {
QString LoadPosterFirst();  // no picture chosen yet
QString Imported();
// An empty poster name: its file would start with a dot (hidden on Linux) and its title
// would be the template's.
QString NoName();
// What the game's catalogue will show as the title and the author (CatalogueTitle,
// CatalogueAuthor) where that is not what was typed, and why: the field's width cuts it, or
// it holds Windows-1252 characters only. An empty text when both show as typed.
QString CatalogueNote(const PosterValues& values);
// The question after CatalogueNote: import with those texts, or go back and change them.
QString CatalogueQuestion(const PosterValues& values);
// True when the catalogue would show no title at all for the name.
bool CatalogueTitleEmpty(const PosterValues& values);
// The remembered picture is no longer where it was chosen.
QString PictureGone(const QString& path);
// A slot box text that is not a slot from 1 to 10.
QString WrongSlot(const QString& typed);
// The replace question: three lines, the second one naming the poster in the slot and
// saying when it is switched off.
QString ReplaceQuestion(const QString& posterName, bool switchedOff = false);
// Added to the success message when the posters are switched off.
QString ImportedSwitchedOff();
}  // namespace importtext

}  // namespace velvane
