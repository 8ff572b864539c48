#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QFileSystemWatcher;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTimer;

namespace velvane {

struct PosterEntry;
class ImageBox;
class PosterCard;
class Prompter;
class SaveFileDialog;

// The poster manager: lists the posters of the posters folder by slot, switched-off ones
// marked, and deletes the one whose entry the player clicks (or picks with Delete or Enter)
// and confirms; Share writes a copy of the poster on the card that other players can put
// beside their own posters (WriteSharedPoster). It keeps no record of its own: the list is
// built from the folder when the window loads, after every delete, and whenever the folder
// changes while it is open (posterctl, another copy of the tool or the game's own tools may
// import or delete meanwhile).
class PosterManagerWindow : public QWidget {
  Q_OBJECT
 public:
  // `downloadFolder` gives the main window's download folder at each use.
  PosterManagerWindow(Prompter& prompter, std::function<QString()> downloadFolder,
                      QWidget* parent = nullptr);
  ~PosterManagerWindow() override;

  // Builds the list again from the folder (an import that was under way when the window
  // opened has ended).
  void Refresh() { Listing(Place::Keep); }

  // Where Share asks for the file to write; the desktop's dialog unless a test gives its own.
  void SetSaveDialog(SaveFileDialog* dialog) { saveDialog_ = dialog; }

 signals:
  // The window has been unloaded (closed and about to be deleted).
  void unloaded();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Keep: the entry of the same file stays current, else one of the same slot (its poster was
  // replaced), so the player keeps the place and the card the poster now in that slot.
  enum class Place { Keep, None };
  void Listing(Place place);
  // Watches the posters folder, or the download folder while there is no posters folder.
  void FollowFolder();
  // Asks about the entry once the list's own handling of the click or key has ended.
  void RequestDelete(const QListWidgetItem* item);
  void AskToDelete(const PosterEntry& entry);
  // Writes a shared copy of the poster the card shows (the current entry), where the player
  // chooses.
  void Share();
  // The card shows the entry under the mouse, else the current entry.
  void ShowPosterOf(const QListWidgetItem* item);
  QListWidgetItem* ItemUnderMouse() const;

  Prompter& prompter_;
  std::function<QString()> downloadFolder_;
  QPixmap background_;
  QListWidget* posterList_ = nullptr;  // object name List1
  ImageBox* closeImage_ = nullptr;     // Image5
  PosterCard* card_ = nullptr;
  QPushButton* shareButton_ = nullptr;  // CommandShare
  std::unique_ptr<SaveFileDialog> desktopSaveDialog_;
  SaveFileDialog* saveDialog_ = nullptr;
  QFileSystemWatcher* watcher_ = nullptr;
  QTimer* relist_ = nullptr;
  bool asking_ = false;
};

}  // namespace velvane
