#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace velvane {

// One window per player: a start that names a picture hands it to the window already open,
// which takes it as Browse would, and ends. The open window listens under `name`
// (platform::WindowHandoffName()); messages are PictureMessage lines. Where the desktop's Qt
// has no local sockets, nothing is handed over and every start opens a window of its own.
class WindowHandoff : public QObject {
  Q_OBJECT
 public:
  explicit WindowHandoff(const QString& name, QObject* parent = nullptr);
  ~WindowHandoff() override;

  // Hands `picture` (an absolute path) to the window listening under the name; true once that
  // window has said it takes it, false when no window listens or it does not answer.
  bool HandOver(const QString& picture);

  // Listens for the pictures of later starts, unless a window already listens (false then).
  // A name left behind by a window that was killed is taken over.
  bool Listen();

 signals:
  // A later start handed over this picture; it exists or not, as the sender saw it.
  void pictureArrived(const QString& path);

 private:
  struct Private;
  std::unique_ptr<Private> d_;
};

}  // namespace velvane
