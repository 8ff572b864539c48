#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace velvane {

// A picture as RGBA bytes: rows top to bottom, 4 bytes a pixel (R G B A), no padding.
struct PosterPicture {
  int width = 0;
  int height = 0;
  QByteArray rgba;
  bool isNull() const { return rgba.isEmpty(); }
};

// What a poster package shows in the game, read back from the package itself (not from the
// file name or the picture it was made from). Values are found the way the game finds them:
// the object definition (OBJD) gives price and ratings and names its catalogue text (CTSS),
// whose title is string 0; the object's model names its materials, and the texture the first
// material names is the picture. Whatever cannot be found or read stays empty, with the
// reason in `problem`: a damaged package is described, never a failure.
struct PosterFacts {
  std::optional<QString> title;  // trailing blanks of the template's padding removed
  std::optional<int> price;
  std::optional<int> funRating;
  std::optional<int> roomRating;
  PosterPicture picture;  // null when it cannot be shown
  QString problem;        // why something above is missing; empty when all was read

  bool complete() const { return title && price && funRating && roomRating && !picture.isNull(); }
};

PosterFacts ReadPosterPackage(const QByteArray& bytes);

// Reads the file first; a file that cannot be read gives facts with nothing but the reason.
PosterFacts ReadPosterFile(const QString& path);

}  // namespace velvane
