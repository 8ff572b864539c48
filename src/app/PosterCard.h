#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>

#include "package/PosterPackage.h"

class QThread;

namespace velvane {

// The manager's view of one poster: its picture as the game will show it (decoded from the
// package's own texture, scaled down to fit) beside its title, price and ratings, all read
// from the package. A package that cannot be read shows "cannot be shown" in place of the
// picture and whatever could be read; it never raises an error. Hidden when it shows nothing,
// so the window's artwork shows through.
class PosterCard : public QWidget {
  Q_OBJECT
 public:
  // `read` reads a poster file (the tests hand in one of their own).
  explicit PosterCard(QWidget* parent = nullptr,
                      std::function<PosterFacts(const QString&)> read = ReadPosterFile);

  ~PosterCard() override;  // waits for the read under way

  // Shows the poster file at `path` (read again only when the path changes), with
  // `posterName` (from its file name) when the package has no readable title. An empty path
  // shows nothing, at once. The file is read on a thread of its own, one at a time: a large
  // package takes a while, and the mouse moving down the list asks for one entry after
  // another. The card shows what it showed until the latest path asked for is read; reads
  // of paths asked for in between are passed over.
  void ShowPoster(const QString& path, const QString& posterName);
  // Reads the poster asked for last once more: its file may have been written anew under the
  // same name (another import into the same slot with the same name).
  void ReadAgain();
  // Shows nothing and waits for the read under way to end, so the card holds no poster file
  // open: on Windows a file open elsewhere cannot be deleted, or lingers until it is closed.
  void LetGo();

  QString shownPath() const { return path_; }
  const QImage& picture() const { return picture_; }  // full size; null when not shown
  QString factsText() const;                          // the lines beside the picture

  static QString CannotBeShown();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void StartReading();
  void Show(const PosterFacts& facts);

  std::function<PosterFacts(const QString&)> read_;
  QThread* reading_ = nullptr;  // the read under way
  QString readPath_;            // what it reads, and what it read once it has ended
  int readRound_ = 0;
  PosterFacts readFacts_;
  QString wantedPath_;   // the latest asked for
  int wantedRound_ = 0;  // counts ReadAgain: a read begun before it is out of date
  QString wantedName_;
  QString path_;  // what is shown
  QString posterName_;
  PosterFacts facts_;
  QImage picture_;
};

}  // namespace velvane
