#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velvane {

// What a second start of the window hands to the window already open: the picture it was
// asked to open, as one line, the file's URL percent-encoded (so no path, whatever it holds,
// breaks the line), ending in a line feed. The open window answers with handoff::kTaken.
namespace handoff {
inline constexpr char kTaken[] = "taken\n";
// Longer than any path a file system takes; a longer line is nobody's picture.
inline constexpr qsizetype kMaxMessage = 64 * 1024;
}  // namespace handoff

QByteArray PictureMessage(const QString& absolutePath);

struct HandoffRead {
  enum class State { Incomplete, Picture, Refused };
  State state = State::Incomplete;
  QString path;  // the picture's absolute local path, when state is Picture
};

// Reads what has arrived so far: Incomplete until the line ends; Refused for anything that is
// not one local file's URL, or a line that runs past kMaxMessage.
HandoffRead ReadPictureMessage(const QByteArray& received);

// The picture a start of the window names: the first argument that is not an option
// (--language takes the next one as its value; after "--" every argument is a file), as an
// absolute path against `currentFolder`. A file: URL stands for its local file. Empty when
// there is none.
QString PictureArgument(const QStringList& arguments, const QString& currentFolder);

}  // namespace velvane
