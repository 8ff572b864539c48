/*
 * Passes a picture's path from a second start of the window to the open one, and finds that path
 * among the start's arguments. PictureMessage encodes the path as one line, and ReadPictureMessage
 * decodes it. The reader accepts only a line that re-encodes to the same absolute local path.
 */
#include "common/PictureHandoff.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace velvane {

QByteArray PictureMessage(const QString& absolutePath) {
  return QUrl::fromLocalFile(absolutePath).toEncoded(QUrl::FullyEncoded) + '\n';
}

HandoffRead ReadPictureMessage(const QByteArray& received) {
  // Only the bytes before the first line feed are read; anything after it is ignored.
  const qsizetype end = received.indexOf('\n');
  if (end < 0) {
    // A line not yet ended is refused once more than kMaxMessage bytes have arrived, rather than
    // waited on.
    return {received.size() > handoff::kMaxMessage ? HandoffRead::State::Refused
                                                   : HandoffRead::State::Incomplete,
            {}};
  }
  const QUrl url = QUrl::fromEncoded(received.left(end), QUrl::StrictMode);
  // StrictMode makes malformed percent-encoding an invalid URL, which is refused here.
  if (end > handoff::kMaxMessage || !url.isValid() || !url.isLocalFile()) {
    return {HandoffRead::State::Refused, {}};
  }
  const QString path = url.toLocalFile();
  // A relative path would be read against the open window's folder, not the sender's.
  if (path.isEmpty() || QDir::isRelativePath(path)) return {HandoffRead::State::Refused, {}};
  // A start sends exactly PictureMessage(path): a line that does not read back as itself
  // (a host part, "file://///t/a.png") was not made so.
  const QUrl sent =
      QUrl::fromEncoded(QUrl::fromLocalFile(path).toEncoded(QUrl::FullyEncoded), QUrl::StrictMode);
  if (sent.toLocalFile() != path) return {HandoffRead::State::Refused, {}};
  return {HandoffRead::State::Picture, path};
}

// Index 0, the program itself, is skipped. For example, "--language de a.png" gives a.png, and "-"
// alone is skipped as an option. After "--", "-x.png" is taken as the file.
QString PictureArgument(const QStringList& arguments, const QString& currentFolder) {
  bool optionsEnded = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (!optionsEnded) {
      if (argument == QLatin1String("--")) {
        optionsEnded = true;
        continue;
      }
      if (argument == QLatin1String("--language")) {
        ++i;
        continue;
      }
      if (argument.startsWith(QLatin1Char('-'))) continue;
    }
    if (argument.isEmpty()) continue;
    QString path = argument;
    // The text is replaced by a local path only when QUrl reads it as a local file; otherwise the
    // argument is used as written.
    if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
      const QUrl url(argument);
      if (url.isLocalFile()) path = url.toLocalFile();
    }
    // An absolute path keeps its folder, and a relative one is read against currentFolder.
    // cleanPath then removes "." and ".." parts.
    return QDir::cleanPath(QDir(currentFolder).absoluteFilePath(path));
  }
  return {};
}

}  // namespace velvane
