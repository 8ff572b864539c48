#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <ostream>
#include <vector>

// Picture files for the converter's tests, made in the test: the BMP forms and GIF byte by
// byte (so each form is exactly the one named), the others written by Qt.
namespace velvane::test {

// One picture form: its file bytes and the pixels a correct reader gets from them.
struct PictureForm {
  QString name;
  QByteArray file;
  QImage expected;  // Format_RGBA8888; for JPEG, Qt's own decoding of the same bytes
};

// Test names show the form by its name.
inline void PrintTo(const PictureForm& form, std::ostream* os) { *os << form.name.toStdString(); }

// Every form in the table, each of a size that is not a multiple of 4 (so the converter's
// edge blocks are exercised).
std::vector<PictureForm> AllPictureForms();

// A 24-bit bottom-up BMP of `image` (Format_RGB32 or similar), rows padded to 4 bytes.
QByteArray Bmp24(const QImage& image);

// A smooth picture with some detail: gradients and a soft diagonal, what DXT is for.
QImage SmoothPicture(int width, int height);

}  // namespace velvane::test
