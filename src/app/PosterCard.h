#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "poster/PosterPackage.h"

namespace velvane {

// The manager's view of one poster: its picture as the game will show it (decoded from the
// package's own texture, scaled down to fit) beside its title, price and ratings, all read
// from the package. A package that cannot be read shows "cannot be shown" in place of the
// picture and whatever could be read; it never raises an error. Hidden when it shows nothing,
// so the window's artwork shows through.
class PosterCard : public QWidget {
  Q_OBJECT
 public:
  explicit PosterCard(QWidget* parent = nullptr);

  // Shows the poster file at `path` (read again only when the path changes), with
  // `posterName` (from its file name) when the package has no readable title. An empty path
  // shows nothing.
  void ShowPoster(const QString& path, const QString& posterName);

  QString shownPath() const { return path_; }
  const QImage& picture() const { return picture_; }  // full size; null when not shown
  QString factsText() const;                          // the lines beside the picture

  static QString CannotBeShown();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString path_;
  QString posterName_;
  PosterFacts facts_;
  QImage picture_;
};

}  // namespace velvane
