#pragma once

#include <QImage>
#include <QObject>
#include <functional>
#include <optional>

class QThread;

namespace velvane {

// Runs `work` on a thread of its own and returns when it has ended; meanwhile the window's
// events go on (painting, moving, other buttons), as they do while the converter runs.
// Reading a camera's photo takes the better part of a second.
void RunOffWindowThread(const std::function<void()>& work);

// Makes pictures on a thread of its own, one at a time, and hands each to `show` on the
// window's thread. A request made while one is being made waits, and only the latest
// waiting one is made: dragging a frame asks far faster than pictures are made. The last
// picture shown is always that of the last request.
class BackgroundPicture : public QObject {
 public:
  BackgroundPicture(std::function<void(const QImage&)> show, QObject* parent);
  ~BackgroundPicture() override;  // waits for the picture being made

  void Request(std::function<QImage()> make);
  // True while a picture is being made or waits to be.
  bool busy() const { return thread_ != nullptr; }

 private:
  void StartNext();

  std::function<void(const QImage&)> show_;
  std::optional<std::function<QImage()>> waiting_;
  QThread* thread_ = nullptr;
  QImage made_;
};

}  // namespace velvane
