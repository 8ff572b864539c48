#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "poster/BitmapSelection.h"
#include "poster/ImportLock.h"
#include "poster/Prompter.h"
#include "poster/TemplatePatch.h"

namespace velvane {

enum class ImportOutcome {
  Imported,         // the poster file is in place
  NoWorkingBitmap,  // "Load a Poster First"
  Declined,         // the player answered No to a replace question
  Failed,           // told the player why; nothing was written and nothing deleted
  Busy,             // another import is waiting for the converter
};

struct ImportResult {
  ImportOutcome outcome = ImportOutcome::Failed;
  QString message;     // what went wrong, as the player was told
  QString posterPath;  // the poster file written, when imported
  // The picture to remember from now on, when the remembered one had another size and was
  // fitted at this import (the working bitmap then stands as the source); empty otherwise.
  QString fittedSourcePath;
};

// The import: turns the working bitmap and the typed values into a poster file in the
// posters folder. One object lives as long as the main window; it keeps the last texture
// and package buffers, and refuses a second import while one waits for the converter.
//
// The posters that the player agrees to replace are deleted only after the new poster is
// in place, and nothing is deleted or written when any step fails.
class ImportCommand {
 public:
  struct Places {
    QString appFolder;       // holds patcher4 and the template
    QString downloadFolder;  // the game's Downloads folder
    // Holds the working files; the converter runs here. Empty: the application folder.
    QString workFolder;
  };

  explicit ImportCommand(Prompter& prompter);

  // Runs one import with the values read when it starts. `sourceBitmapPath` is the picture
  // the player chose; it is copied over the working bitmap again first, so edits made to it
  // since are imported.
  ImportResult Command2_Click(const Places& places, const PosterValues& values,
                              const QString& sourceBitmapPath);

  // Why these values cannot make a poster file (an unsafe name, say), or an empty text.
  // The import checks this before anything changes; a front end may check it earlier.
  static QString RefusedValuesReason(const PosterValues& values);

  bool isBusy() const { return busy_; }

  // What to do when another program imports into the same working or posters folder: the
  // window refuses at once, the command line waits (and says so through the prompter).
  ImportLock::Mode lockMode = ImportLock::Mode::RefuseIfBusy;

  // How the remembered picture is looked at again before anything is asked: edited to another
  // size since it was chosen, it gets the fit question. Without `measure` it is taken as it is.
  PictureMeasurer measure;
  PictureFitter fit;

  // Called when the working bitmap has been refreshed, so a window can show it.
  std::function<void(const QString& workingBitmapPath)> onWorkingBitmapRefreshed;

  QByteArray TextureBytes;
  QByteArray PackageBytes;

 private:
  ImportResult Run(const Places& places, const PosterValues& values,
                   const QString& sourceBitmapPath);
  ImportResult Fail(const QString& message);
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
// Which characters of the name and the author's name the game's catalogue cannot show (its
// texts hold Windows-1252 characters only); empty text when it shows them all.
QString UnshownCharacters(const QString& name, const QString& author);
// The remembered picture is no longer where it was chosen.
QString PictureGone(const QString& path);
// A slot box text that is not a slot from 1 to 10.
QString WrongSlot(const QString& typed);
// The replace question: three lines, the second one naming the poster in the slot and
// saying when it is switched off.
QString ReplaceQuestion(const QString& posterName, bool switchedOff = false);
}  // namespace importtext

}  // namespace velvane
