// Helper of bench/fit_bench.sh (built on demand, not by default): how long the main window
// stops answering while a photo is chosen, previewed, framed and fitted. A timer ticks every
// 5 ms on the window's thread; the longest gap between two ticks is the longest pause.
//   window_pauses PHOTO [SHOT.png]
//       prints "<total ms> <longest pause ms> <the window thread's processor ms in it> <the
//       most processor ms between two ticks>"; with SHOT.png, also saves the fit dialog as it
//       stands after the last move of the frame.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "GuiTestSupport.h"
#include "app/FitDialog.h"
#include "app/MainWindow.h"
#include "app/MessageBoxPrompter.h"

using namespace velvane;

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: window_pauses PHOTO [SHOT.png]\n");
    return 2;
  }
  test::Workbench bench;
  MessageBoxPrompter boxes;  // the real fit dialog
  MainWindowContext context = bench.Context();
  context.prompter = &boxes;
  bench.fileDialog.nextFileName = QString::fromLocal8Bit(argv[1]);
  MainWindow form(context);
  form.show();

  QElapsedTimer clock;
  qint64 last = 0, longest = 0;
  // The window thread's own processor time: on a loaded machine a pause can be waiting for
  // a processor rather than work of the window's.
  auto cpu = [] {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
  };
  qint64 lastCpu = 0, longestCpu = 0, longestWork = 0;
  QTimer tick;
  tick.setInterval(5);
  QObject::connect(&tick, &QTimer::timeout, [&] {
    const qint64 now = clock.elapsed(), nowCpu = cpu();
    if (now - last > longest) {
      longest = now - last;
      longestCpu = nowCpu - lastCpu;
    }
    longestWork = std::max(longestWork, nowCpu - lastCpu);
    last = now;
    lastCpu = nowCpu;
  });
  // The player frames the photo in three steps once the previews are there, then fits it.
  int moves = 0;
  QTimer player;
  player.setInterval(50);
  QObject::connect(&player, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<FitDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->previewsShown()) return;
    if (moves < 3) {
      dialog->SetCropAt(QPointF(0.2 + 0.3 * moves++, 0.5));
    } else if (moves == 3 && argc == 3) {
      ++moves;  // one more tick, so the preview shows the last move
    } else if (moves == 4) {
      ++moves;
      dialog->grab().save(QString::fromLocal8Bit(argv[2]));
    } else {
      dialog->accept();
    }
  });
  QTimer::singleShot(300, [&] {
    clock.start();
    lastCpu = cpu();
    tick.start();
    player.start();
    form.findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    const qint64 total = clock.elapsed();
    tick.stop();
    std::printf("%lld %lld %lld %lld\n", static_cast<long long>(total),
                static_cast<long long>(longest), static_cast<long long>(longestCpu),
                static_cast<long long>(longestWork));
    QApplication::exit(form.chosenPicture().isEmpty() ? 1 : 0);
  });
  return app.exec();
}
