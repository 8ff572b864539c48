#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>

class QListWidget;
class QListWidgetItem;

namespace velvane {

class ImageBox;
class PosterCard;
class Prompter;

// The poster manager: lists the enabled posters of the posters folder by slot and name, and
// deletes the one whose entry the player selects and confirms. It keeps no record of its
// own: the list is built from the folder when the window loads and after every delete.
class Form2 : public QWidget {
  Q_OBJECT
 public:
  // `downloadFolder` gives the main window's download folder at each use.
  Form2(Prompter& prompter, std::function<QString()> downloadFolder, QWidget* parent = nullptr);

  // Builds the list again from the folder (an import that was under way when the window
  // opened has ended).
  void Refresh() { Listing(); }

 signals:
  // The window has been unloaded (closed and about to be deleted).
  void unloaded();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Listing();
  void List1_Click();
  void Image5_Click();
  // The card shows the entry under the mouse, else the current entry.
  void ShowPosterOf(const QListWidgetItem* item);

  Prompter& prompter_;
  std::function<QString()> downloadFolder_;
  QPixmap background_;
  QListWidget* List1 = nullptr;
  ImageBox* Image5 = nullptr;
  PosterCard* card_ = nullptr;
  bool asking_ = false;
};

}  // namespace velvane
