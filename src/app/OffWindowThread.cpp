#include "app/OffWindowThread.h"

#include <QEventLoop>
#include <QThread>

namespace velvane {

void RunOffWindowThread(const std::function<void()>& work) {
  QEventLoop loop;
  QThread* thread = QThread::create(work);
  // Queued to this thread: the loop below takes it, also when the work ends before it starts.
  QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
  thread->start();
  loop.exec();
  // The loop also ends when the program is asked to end: the work still finishes first.
  thread->wait();
  delete thread;
}

BackgroundPicture::BackgroundPicture(std::function<void(const QImage&)> show, QObject* parent)
    : QObject(parent), show_(std::move(show)) {}

BackgroundPicture::~BackgroundPicture() {
  if (!thread_) return;
  thread_->wait();
  delete thread_;
}

void BackgroundPicture::Request(std::function<QImage()> make) {
  waiting_ = std::move(make);
  if (!thread_) StartNext();
}

void BackgroundPicture::StartNext() {
  std::function<QImage()> make = std::move(*waiting_);
  waiting_.reset();
  thread_ = QThread::create([this, make] { made_ = make(); });
  connect(thread_, &QThread::finished, this, [this] {
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    // Shown even when a newer request waits: while a frame is dragged the preview follows.
    show_(made_);
    if (waiting_) StartNext();
  });
  thread_->start();
}

}  // namespace velvane
