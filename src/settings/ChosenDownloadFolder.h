#pragma once

#include <QString>

namespace velvane {

class SettingsStore;
struct DownloadFolderFound;

// The Downloads folder the player chose because start-up found none. It is kept in a section
// of our own beside "OPTION", so the two stored values there are never touched. An empty
// value means nothing is chosen.
namespace setting {
inline const QString kOwnSection = QStringLiteral("VELVANE");
inline const QString kChosenDownloadFolder = QStringLiteral("DOWNLOADS");
}  // namespace setting

QString ChosenDownloadFolder(const SettingsStore& settings);
// Remembers `folder` (made absolute) in place of the folder found; it must exist.
bool SetChosenDownloadFolder(SettingsStore& settings, const QString& folder, QString* error);
bool ClearChosenDownloadFolder(SettingsStore& settings, QString* error);

// The Downloads folder the window and posterctl use, and why.
struct DownloadFolderInUse {
  QString folder;  // empty when there is none on this machine
  QString reason;
  bool chosen = false;  // the player's choice, not the folder found
};

// The chosen folder while it exists; otherwise the folder found from the game's registry
// values (which may not exist yet).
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
QString NotFound(const QString& expected);
}

struct DownloadFolderOffer {
  QString folder;  // the chosen folder, now remembered; empty when the player went on without
  QString error;   // set when the choice could not be remembered or its posters folder made
};

// Asks once; a chosen folder is remembered and its posters folder made.
DownloadFolderOffer OfferDownloadFolderChoice(const QString& expected,
                                              DownloadFolderQuestion& question,
                                              SettingsStore& settings);

}  // namespace velvane
