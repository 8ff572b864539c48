// The open window and the later starts that hand it their pictures, over a socket of the
// test's own.
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

#include "app/WindowHandoff.h"

using namespace velvane;

class WindowHandoffTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(folder_.isValid()); }
  void aLaterStartHandsItsPictureOver();
  void oneWindowListens();
  void aKilledWindowsSocketIsTakenOver();
  void garbageIsNoPicture();

 private:
  QString Name() const { return folder_.filePath("handoff.socket"); }
  QTemporaryDir folder_;
};

void WindowHandoffTest::aLaterStartHandsItsPictureOver() {
  WindowHandoff window(Name());
  WindowHandoff later(Name());
  // No window yet: nothing to hand over to.
  QVERIFY(!later.HandOver("/tmp/sunset.png"));
  QVERIFY(window.Listen());
  QSignalSpy arrived(&window, &WindowHandoff::pictureArrived);
  // The later start waits for the window's answer, which the window's event loop gives: the
  // window runs in this thread, so the later start runs off it.
  bool handed = false;
  std::thread start([&] { handed = WindowHandoff(Name()).HandOver("/tmp/日本の夏 1.png"); });
  QTRY_COMPARE(arrived.size(), 1);
  start.join();
  QVERIFY(handed);
  QCOMPARE(arrived.first().first().toString(), QStringLiteral("/tmp/日本の夏 1.png"));
}

void WindowHandoffTest::oneWindowListens() {
  WindowHandoff first(Name());
  QVERIFY(first.Listen());
  WindowHandoff second(Name());
  QVERIFY(!second.Listen());
  QVERIFY(QFile::exists(Name()));  // the first one's socket is left alone
}

void WindowHandoffTest::aKilledWindowsSocketIsTakenOver() {
  // What a killed window leaves: the socket's name taken, nobody listening.
  QFile left(Name());
  QVERIFY(left.open(QIODevice::WriteOnly));
  left.close();
  WindowHandoff later(Name());
  QVERIFY(!later.HandOver("/tmp/sunset.png"));
  QVERIFY(later.Listen());
}

void WindowHandoffTest::garbageIsNoPicture() {
  WindowHandoff window(Name());
  QVERIFY(window.Listen());
  QSignalSpy arrived(&window, &WindowHandoff::pictureArrived);
  QLocalSocket sender;
  sender.connectToServer(Name());
  QVERIFY(sender.waitForConnected(1000));
  sender.write("https://example.org/poster.png\n");
  sender.flush();
  QTRY_COMPARE(sender.state(), QLocalSocket::UnconnectedState);
  QCOMPARE(arrived.size(), 0);
}

QTEST_MAIN(WindowHandoffTest)
#include "WindowHandoffTest.moc"
