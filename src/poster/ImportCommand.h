#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "poster/ImportLock.h"
#include "poster/TemplatePatch.h"

namespace velvane {

class Prompter;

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

  // Called when the working bitmap has been refreshed, so a window can show it.
  std::function<void(const QString& workingBitmapPath)> onWorkingBitmapRefreshed;

  QByteArray TextureBytes;
  QByteArray PackageBytes;

 private:
  ImportResult Run(const Places& places, const PosterValues& values,
                   const QString& sourceBitmapPath);
  ImportResult Fail(const QString& message);

  Prompter& prompter_;
  bool busy_ = false;
};

// The texts the import shows.
namespace importtext {
inline const QString kLoadPosterFirst = QStringLiteral("Load a Poster First");
inline const QString kImported = QStringLiteral("Poster Imported! Enjoy");
// A slot box text that is not a slot from 1 to 10.
QString WrongSlot(const QString& typed);
// The replace question: three lines, the second one naming the poster in the slot and
// saying when it is switched off.
QString ReplaceQuestion(const QString& posterName, bool switchedOff = false);
}  // namespace importtext

}  // namespace velvane
