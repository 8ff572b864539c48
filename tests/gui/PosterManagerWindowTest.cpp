#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <thread>

#include "GuiTestSupport.h"
#include "app/MainWindow.h"
#include "app/MessageBoxPrompter.h"
#include "app/PosterCard.h"
#include "app/PosterManagerWindow.h"
#include "app/SaveFileDialog.h"
#include "collection/ImportLock.h"
#include "package/SharedCopy.h"
#include "package/TemplateCheck.h"
#include "package/TemplatePatch.h"
#include "platform/FileOps.h"

using namespace velvane;
using namespace velvane::test;

namespace {

// The list's entries in the order it shows them.
QStringList Entries(QListWidget* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
  return entries;
}

// A posters folder as the player might have it: four posters, one switched off, and a
// file not named by the scheme. Listed as "Slot-03  Sunset", "Slot-04  Off (off)",
// "Slot-07  " and "Slot-10  Moon".
void FillPostersFolder(const Workbench& bench) {
  for (const char* name : {"Sunset.slot03.package", "Moon.slot10.package", ".slot07.package",
                           "Off.slot04.disabled", "x.package"}) {
    bench.WriteFile(bench.PosterFile(name), name);
  }
}

// A removal from outside the tool. The card may be reading that poster on its own thread just
// now, and on Windows an open file cannot be removed: retried (QTRY_VERIFY) until the read ends.
// True once the file is gone, so the macro's second evaluation holds too.
bool RemovedOnceFree(const QString& path) { return QFile::remove(path) || !QFile::exists(path); }

// A poster made of the built template whose texture is one flat colour: every DXT5 block
// has opaque alpha and both colour end points `rgb565`.
QByteArray FlatPoster(const Workbench& bench, quint16 rgb565, const QString& name) {
  QByteArray block(16, '\0');
  block[0] = block[1] = char(0xFF);
  block[8] = block[10] = char(rgb565 & 0xFF);
  block[9] = block[11] = char(rgb565 >> 8);
  QByteArray texture = StandInTexture().left(128);
  for (int i = 0; i < 8192; ++i) texture += block;
  QByteArray bytes = ReadAll(bench.AppFile("templateposter.package"));
  PatchValues values;
  values.name = name;
  values.price = 777;
  values.funRating = 6;
  values.roomRating = 2;
  values.slot = QStringLiteral("03");
  PatchTemplate(bytes, texture, values);
  return bytes;
}

// Answers the save dialog with a path, and records what it was offered.
class ScriptedSaveDialog : public SaveFileDialog {
 public:
  QString ShowSave(QWidget*, const QString&, const QString& filter,
                   const QString& suggested) override {
    offered << suggested;
    filters << filter;
    return answer;
  }
  QString answer;
  QStringList offered, filters;
};

PosterManagerWindow* OpenManager(MainWindow& mainWindow) {
  mainWindow.show();
  QTest::mouseClick(Control(mainWindow, "Command1"), Qt::LeftButton);
  return mainWindow.manager();
}

}  // namespace

class PosterManagerWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void layout();
  void opensInPlaceOfTheMainWindow();
  void listsThePostersBySlot_data();
  void listsThePostersBySlot();
  void deleteFlow_data();
  void deleteFlow();
  void keys_data();
  void keys();
  void onlyALeftClickStartsTheDelete();
  void keysDuringTheQuestionStartNoSecondDelete();
  void noDeleteWhileAnImportIsUnderWay();
  void openedDuringAnImportListsItsPoster();
  void showsThePictureOfThePosterUnderTheMouse();
  void showsThePosterNowInTheSlot();
  void readsThePosterOffTheWindowsThread();
  void arrowKeysThenDeleteAndEnterDeletesNothing();
  void sharesThePosterOnTheCard();
};

void PosterManagerWindowTest::layout() {
  Workbench bench;
  PosterManagerWindow form(bench.prompter, [&] { return bench.downloadFolder(); });
  QCOMPARE(form.windowTitle(), QString::fromUtf8("Poster Manager \u2013 Velvane Posters"));
  QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
  QCOMPARE(form.minimumSize(), QSize(335, 209));
  QCOMPARE(form.maximumSize(), QSize(335, 209));

  auto* list = Control<QListWidget>(form, "List1");
  QCOMPARE(list->geometry(), QRect(168, 32, 153, 158));
  QCOMPARE(list->font().family(), QStringLiteral("Arial"));
  QCOMPARE(list->font().pointSizeF(), 8.25);
  QVERIFY(!list->font().bold());

  auto* label = Control<QLabel>(form, "Label1");
  QCOMPARE(label->geometry(), QRect(168, 16, 137, 17));
  QCOMPARE(label->text(), QStringLiteral("Left Click to delete a poster"));
  QCOMPARE(label->font().family(), QStringLiteral("Tahoma"));
  QVERIFY(!label->font().bold());
  QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));

  QCOMPARE(Control(form, "Line1")->geometry(), QRect(0, 208, 336, 1));
  auto* close = Control<QLabel>(form, "Image5");
  QCOMPARE(close->geometry(), QRect(320, 8, 11, 11));
  QCOMPARE(close->pixmap().size(), QSize(11, 11));

  form.show();
  QApplication::setActiveWindow(&form);
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QCOMPARE(QApplication::focusWidget(), list);
}

void PosterManagerWindowTest::opensInPlaceOfTheMainWindow() {
  Workbench bench;
  MainWindow mainWindow(bench.Context());
  QPointer<PosterManagerWindow> manager = OpenManager(mainWindow);
  QVERIFY(manager && manager->isVisible());
  QVERIFY(!mainWindow.isVisible());

  QTest::mouseClick(Control(*manager, "Image5"), Qt::LeftButton);
  QVERIFY(mainWindow.isVisible());
  QTRY_VERIFY(manager.isNull());  // unloaded: the next opening loads it anew

  // The window manager's close brings the main window back as well.
  manager = OpenManager(mainWindow);
  QVERIFY(!mainWindow.isVisible());
  manager->close();
  QVERIFY(mainWindow.isVisible());
  QTRY_VERIFY(manager.isNull());
}

// `meanwhile` is done to the folder while the manager is open: "+name" writes a file, "-name"
// removes one (as posterctl or another copy of the tool would).
void PosterManagerWindowTest::listsThePostersBySlot_data() {
  QTest::addColumn<QStringList>("files");
  QTest::addColumn<QStringList>("meanwhile");
  QTest::addColumn<QStringList>("entries");  // in the order shown

  QTest::newRow("no posters folder") << QStringList() << QStringList() << QStringList();
  QTest::newRow("switched-off posters marked")
      << QStringList{"Sunset.slot03.package", "Fit.slot09.disabled"} << QStringList()
      << QStringList{"Slot-03  Sunset", "Slot-09  Fit (off)"};
  QTest::newRow("every poster switched off")
      << QStringList{"C.slot10.disabled", "A.slot01.disabled", "B.slot02.disabled"} << QStringList()
      << QStringList{"Slot-01  A (off)", "Slot-02  B (off)", "Slot-10  C (off)"};
  QTest::newRow("by slot, not by name")
      << QStringList{"Alpha.slot05.package", "Zed.slot06.package", "Ein.slot07.package",
                     "Moon.slot10.package", "Beta.slot01.disabled"}
      << QStringList()
      << QStringList{"Slot-01  Beta (off)", "Slot-05  Alpha", "Slot-06  Zed", "Slot-07  Ein",
                     "Slot-10  Moon"};
  QTest::newRow("one slot: enabled first, then by name")
      << QStringList{"b.slot03.disabled", "B.slot03.package", "a.slot03.package"} << QStringList()
      << QStringList{"Slot-03  a", "Slot-03  B", "Slot-03  b (off)"};
  QTest::newRow("files outside the scheme left out")
      << QStringList{".slot07.package", "x.package", "Sofa.slot11.package",
                     "Sunset.slot03.package.backup", "My.Poster03.disabled"}
      << QStringList() << QStringList{"Slot-07  "};
  QTest::newRow("imported while open")
      << QStringList{"Sunset.slot03.package"} << QStringList{"+Moon.slot01.package"}
      << QStringList{"Slot-01  Moon", "Slot-03  Sunset"};
  QTest::newRow("deleted while open")
      << QStringList{"Sunset.slot03.package", "Moon.slot10.package"}
      << QStringList{"-Moon.slot10.package"} << QStringList{"Slot-03  Sunset"};
  QTest::newRow("switched off while open")
      << QStringList{"Sunset.slot03.package"}
      << QStringList{"-Sunset.slot03.package", "+Sunset.slot03.disabled"}
      << QStringList{"Slot-03  Sunset (off)"};
  QTest::newRow("first import makes the posters folder while open")
      << QStringList() << QStringList{"+Sunset.slot03.package"} << QStringList{"Slot-03  Sunset"};
}

void PosterManagerWindowTest::listsThePostersBySlot() {
  QFETCH(QStringList, files);
  QFETCH(QStringList, meanwhile);
  QFETCH(QStringList, entries);

  Workbench bench;
  QVERIFY(QDir().mkpath(bench.downloadFolder()));
  for (const QString& name : files) bench.WriteFile(bench.PosterFile(name), name.toUtf8());
  PosterManagerWindow form(bench.prompter, [&] { return bench.downloadFolder(); });
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  auto* list = Control<QListWidget>(form, "List1");
  for (const QString& change : meanwhile) {
    const QString path = bench.PosterFile(change.mid(1));
    if (change.startsWith('+')) {
      bench.WriteFile(path, "x");
    } else {
      QTRY_VERIFY(RemovedOnceFree(path));
    }
  }
  if (meanwhile.isEmpty()) {
    QCOMPARE(Entries(list), entries);
  } else {
    QTRY_COMPARE(Entries(list), entries);
  }
  QVERIFY(list->selectedItems().isEmpty());
  QVERIFY(bench.prompter.asked.isEmpty());
}

void PosterManagerWindowTest::deleteFlow_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<bool>("answer");
  QTest::addColumn<bool>("goneMeanwhile");  // removed outside the tool after the listing
  QTest::addColumn<QString>("deleted");     // the file that must be gone afterwards
  QTest::addColumn<QString>("message");     // after the question; empty: a stop message
  QTest::addColumn<QString>("extra");       // a file put in the folder besides the usual ones

  QTest::newRow("Yes deletes the entry's file")
      << "Slot-10  Moon" << true << false << "Moon.slot10.package"
      << "Poster Deleted"
      << "";
  QTest::newRow("No deletes nothing") << "Slot-10  Moon" << false << false << ""
                                      << ""
                                      << "";
  QTest::newRow("poster without a name") << "Slot-07  " << true << false << ".slot07.package"
                                         << "Poster Deleted"
                                         << "";
  QTest::newRow("file gone meanwhile")
      << "Slot-03  Sunset" << true << true << "Sunset.slot03.package"
      << ""
      << "";
  QTest::newRow("extension in capitals") << "Slot-01  A" << true << false << "A.slot01.PACKAGE"
                                         << "Poster Deleted"
                                         << "A.slot01.PACKAGE";
  QTest::newRow("switched-off poster")
      << "Slot-04  Off (off)" << true << false << "Off.slot04.disabled"
      << "Poster Deleted"
      << "Off.slot04.package";
}

void PosterManagerWindowTest::deleteFlow() {
  QFETCH(QString, entry);
  QFETCH(bool, answer);
  QFETCH(bool, goneMeanwhile);
  QFETCH(QString, deleted);
  QFETCH(QString, message);
  QFETCH(QString, extra);

  Workbench bench;
  FillPostersFolder(bench);
  if (!extra.isEmpty()) bench.WriteFile(bench.PosterFile(extra), "x");
  const QStringList before = bench.PosterFiles();
  PosterManagerWindow form(bench.prompter, [&] { return bench.downloadFolder(); });
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  auto* list = Control<QListWidget>(form, "List1");
  if (goneMeanwhile) QTRY_VERIFY(RemovedOnceFree(bench.PosterFile(deleted)));

  bench.prompter.answers = {answer};
  QListWidgetItem* item = list->findItems(entry, Qt::MatchExactly).value(0);
  QVERIFY(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
  QTRY_COMPARE(bench.prompter.asked.size(), answer ? 2 : 1);
  // The question names the entry it is about, and Enter answers No.
  QCOMPARE(bench.prompter.asked[0].text,
           QStringLiteral("Are you sure you want to delete this poster?\r\n") + entry);
  QVERIFY(bench.prompter.asked[0].question);
  QCOMPARE(bench.prompter.asked[0].defaultAnswer, Prompter::DefaultAnswer::No);

  QStringList expectedFiles = before;
  expectedFiles.removeOne(deleted);
  QCOMPARE(bench.PosterFiles(), expectedFiles);  // no other file is ever deleted
  if (!answer) {
    QCOMPARE(list->selectedItems().value(0), item);  // the entry stays selected
    return;
  }
  if (message.isEmpty()) {
    QCOMPARE(bench.prompter.asked[1].icon, Prompter::Icon::Stop);
  } else {
    QCOMPARE(bench.prompter.asked[1].text, message);
    QCOMPARE(bench.prompter.asked[1].icon, Prompter::Icon::None);
  }
  // The list after a delete is the list a new opening would show.
  PosterManagerWindow fresh(bench.prompter, [&] { return bench.downloadFolder(); });
  QCOMPARE(Entries(list), Entries(Control<QListWidget>(fresh, "List1")));
  QVERIFY(list->selectedItems().isEmpty());
}

void PosterManagerWindowTest::keys_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("row");  // current afterwards; starts at 1
  QTest::addColumn<bool>("asks");

  QTest::newRow("Down moves") << int(Qt::Key_Down) << 2 << false;
  QTest::newRow("Up moves") << int(Qt::Key_Up) << 0 << false;
  QTest::newRow("End moves") << int(Qt::Key_End) << 3 << false;
  QTest::newRow("Home moves") << int(Qt::Key_Home) << 0 << false;
  QTest::newRow("Page Down moves") << int(Qt::Key_PageDown) << 3 << false;
  QTest::newRow("Delete asks") << int(Qt::Key_Delete) << 1 << true;
  QTest::newRow("Return asks") << int(Qt::Key_Return) << 1 << true;
  QTest::newRow("Enter asks") << int(Qt::Key_Enter) << 1 << true;
}

void PosterManagerWindowTest::keys() {
  QFETCH(int, key);
  QFETCH(int, row);
  QFETCH(bool, asks);

  Workbench bench;
  FillPostersFolder(bench);
  const QStringList before = bench.PosterFiles();
  PosterManagerWindow form(bench.prompter, [&] { return bench.downloadFolder(); });
  form.show();
  QApplication::setActiveWindow(&form);
  QVERIFY(QTest::qWaitForWindowActive(&form));
  auto* list = Control<QListWidget>(form, "List1");
  list->setCurrentRow(1, QItemSelectionModel::NoUpdate);  // as the focus or a move leaves it

  QTest::keyClick(list, Qt::Key(key));
  QTest::qWait(50);  // the question is asked once the key's handling has ended
  QCOMPARE(list->currentRow(), row);
  QCOMPARE(bench.prompter.asked.size(), asks ? 1 : 0);
  if (asks) {
    // About the current entry, with No as the default (answered No here).
    QCOMPARE(bench.prompter.asked[0].text,
             "Are you sure you want to delete this poster?\r\n" + list->item(row)->text());
    QCOMPARE(bench.prompter.asked[0].defaultAnswer, Prompter::DefaultAnswer::No);
    QVERIFY(list->item(row)->isSelected());
  }
  QCOMPARE(bench.PosterFiles(), before);
}

void PosterManagerWindowTest::onlyALeftClickStartsTheDelete() {
  Workbench bench;
  FillPostersFolder(bench);
  PosterManagerWindow form(bench.prompter, [&] { return bench.downloadFolder(); });
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  auto* list = Control<QListWidget>(form, "List1");
  const QPoint onEntry = list->visualItemRect(list->item(0)).center();

  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    QTest::mouseClick(list->viewport(), button, {}, onEntry);
    QTest::mouseDClick(list->viewport(), button, {}, onEntry);
  }
  QCoreApplication::processEvents();
  QVERIFY(bench.prompter.asked.isEmpty());
  QVERIFY(list->selectedItems().isEmpty());

  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onEntry);
  QTRY_COMPARE(bench.prompter.asked.size(), 1);
  QCOMPARE(bench.PosterFiles().size(), 5);  // answered No
}

void PosterManagerWindowTest::keysDuringTheQuestionStartNoSecondDelete() {
  Workbench bench;
  FillPostersFolder(bench);
  PosterManagerWindow form(bench.prompter, [&] { return bench.downloadFolder(); });
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  auto* list = Control<QListWidget>(form, "List1");

  bench.prompter.answers = {true};
  bench.prompter.whileAsking = [&] {
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Delete);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(3)).center());
    QCoreApplication::processEvents();
  };
  list->setCurrentRow(0);
  QTest::keyClick(list, Qt::Key_Delete);
  QTRY_COMPARE(bench.prompter.asked.size(), 2);
  QTest::qWait(50);
  QCOMPARE(bench.prompter.asked.size(), 2);
  QCOMPARE(bench.prompter.asked[1].text, QStringLiteral("Poster Deleted"));
  // One poster gone: the one the question named, not an entry chosen meanwhile.
  QCOMPARE(bench.prompter.asked[0].text.section(QStringLiteral("\r\n"), 1),
           QStringLiteral("Slot-03  Sunset"));
  QVERIFY(!bench.PosterFiles().contains("Sunset.slot03.package"));
  QCOMPARE(bench.PosterFiles().size(), 4);
  QCOMPARE(Entries(list), (QStringList{"Slot-04  Off (off)", "Slot-07  ", "Slot-10  Moon"}));
}

// Another program's import holds the posters folder: the delete waits its turn, and the
// player is told so instead of "Poster Deleted".
void PosterManagerWindowTest::noDeleteWhileAnImportIsUnderWay() {
  Workbench bench;
  FillPostersFolder(bench);
  QLockFile other(bench.PosterFile(ImportLock::kFileName));
  QVERIFY(other.tryLock(0));
  PosterManagerWindow form(bench.prompter, [&] { return bench.downloadFolder(); });
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  auto* list = Control<QListWidget>(form, "List1");
  bench.prompter.answers = {true};
  QListWidgetItem* item = list->findItems("Slot-03  Sunset", Qt::MatchExactly).value(0);
  QVERIFY(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
  QTRY_COMPARE(bench.prompter.asked.size(), 2);
  QVERIFY2(bench.prompter.asked[1].text.contains("Another import is under way"),
           qPrintable(bench.prompter.asked[1].text));
  QVERIFY(QFile::exists(bench.PosterFile("Sunset.slot03.package")));
}

void PosterManagerWindowTest::openedDuringAnImportListsItsPoster() {
  Workbench bench;
  MainWindow mainWindow(bench.Context());
  mainWindow.show();
  bench.fileDialog.nextFileName = bench.WritePicture("sunset.bmp", 256, 512, Qt::red);
  QTest::mouseClick(Control(mainWindow, "Command4"), Qt::LeftButton);
  Control<QLineEdit>(mainWindow, "Text1")->setText("Sunset");
  bench.HoldConverter(true);
  QStringList listedDuring;
  QTimer::singleShot(50, &mainWindow, [&] {
    PosterManagerWindow* manager = OpenManager(mainWindow);
    listedDuring = Entries(Control<QListWidget>(*manager, "List1"));
    bench.HoldConverter(false);
  });
  QTest::mouseClick(Control(mainWindow, "Command2"), Qt::LeftButton);
  QVERIFY(mainWindow.manager());
  QCOMPARE(listedDuring, QStringList());
  QCOMPARE(Entries(Control<QListWidget>(*mainWindow.manager(), "List1")),
           QStringList{"Slot-01  Sunset"});
  mainWindow.manager()->close();
}

void PosterManagerWindowTest::showsThePictureOfThePosterUnderTheMouse() {
  Workbench bench;
  bench.WriteFile(bench.PosterFile("Dune.slot03.package"), FlatPoster(bench, 0xF800, "Dune"));
  QByteArray torn = FlatPoster(bench, 0x001F, "Torn");
  torn.truncate(100000);
  bench.WriteFile(bench.PosterFile("Torn.slot05.package"), torn);
  MainWindow mainWindow(bench.Context());
  PosterManagerWindow* form = OpenManager(mainWindow);
  auto* list = Control<QListWidget>(*form, "List1");
  auto* card = Control<PosterCard>(*form, "PosterCard");
  const QRect before = list->geometry();
  QVERIFY(!card->isVisible());  // nothing under the mouse, no current entry

  auto itemOf = [&](const QString& text) {
    return list->findItems(text, Qt::MatchExactly).value(0);
  };
  // The entry under the mouse: its package's picture and values.
  emit list->itemEntered(itemOf("Slot-03  Dune"));
  QTRY_VERIFY(card->isVisible());
  QCOMPARE(card->picture().size(), QSize(256, 512));
  QCOMPARE(card->picture().pixelColor(128, 256), QColor(255, 0, 0));
  QCOMPARE(card->factsText(), QStringLiteral("Dune\nPrice 777\nFun 6\nRoom 2"));
  QVERIFY(!card->geometry().intersects(list->geometry()));

  // A damaged package: no picture, no message box, the name from the file name.
  emit list->itemEntered(itemOf("Slot-05  Torn"));
  QTRY_VERIFY(card->factsText().startsWith(QStringLiteral("Torn\n")));
  QVERIFY(card->picture().isNull());
  QVERIFY(!card->toolTip().isEmpty());
  QVERIFY(bench.prompter.asked.isEmpty());
  // Painted as the window paints it: "cannot be shown" in place of the picture.
  QImage shot(form->size(), QImage::Format_RGB32);
  form->render(&shot);
  QCOMPARE(list->geometry(), before);
  QCOMPARE(form->size(), QSize(335, 209));

  // Leaving the list shows the current entry (none here), so the card goes. (The list made
  // its first entry current when it took the focus, while the reads above were waited for.)
  list->setCurrentItem(nullptr);
  emit list->itemEntered(itemOf("Slot-05  Torn"));
  QTRY_VERIFY(card->isVisible());
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(list->viewport(), &leave);
  QVERIFY(!card->isVisible());
  QVERIFY(bench.prompter.asked.isEmpty());
}

// Another import puts a new poster in the slot of the entry the player is on: the entry and
// its card follow to the poster now in the slot, also when it is written anew under the same
// name (as the import writes: a new file renamed over the old one).
void PosterManagerWindowTest::showsThePosterNowInTheSlot() {
  Workbench bench;
  bench.WriteFile(bench.PosterFile("Dune.slot03.package"), FlatPoster(bench, 0xF800, "Dune"));
  bench.WriteFile(bench.PosterFile("Moon.slot10.package"), FlatPoster(bench, 0x07E0, "Moon"));
  PosterManagerWindow form(bench.prompter, [&] { return bench.downloadFolder(); });
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  auto* list = Control<QListWidget>(form, "List1");
  auto* card = Control<PosterCard>(form, "PosterCard");
  list->setCurrentRow(0);
  QTRY_VERIFY(card->factsText().startsWith("Dune\n"));

  QTRY_VERIFY(RemovedOnceFree(bench.PosterFile("Dune.slot03.package")));
  QVERIFY(platform::WriteFileAtomically(bench.PosterFile("Sky.slot03.package"),
                                        FlatPoster(bench, 0x001F, "Sky"))
              .ok());
  QTRY_COMPARE(list->currentItem() ? list->currentItem()->text() : QString(),
               QStringLiteral("Slot-03  Sky"));
  QTRY_VERIFY(card->factsText().startsWith("Sky\n"));
  QCOMPARE(card->picture().pixelColor(128, 256), QColor(0, 0, 255));

  QVERIFY(platform::WriteFileAtomically(bench.PosterFile("Sky.slot03.package"),
                                        FlatPoster(bench, 0xF800, "Sky"))
              .ok());
  QTRY_COMPARE(card->picture().pixelColor(128, 256), QColor(255, 0, 0));
  QCOMPARE(Entries(list), (QStringList{"Slot-03  Sky", "Slot-10  Moon"}));
  QVERIFY(bench.prompter.asked.isEmpty());
}

// A large or slow package is read on a thread of its own: the window goes on meanwhile, and
// when the mouse has moved on before a read ends, only the latest entry's poster is shown.
void PosterManagerWindowTest::readsThePosterOffTheWindowsThread() {
  QSemaphore release;
  QMutex mutex;
  QStringList readOnWindowThread, read;
  auto slowRead = [&](const QString& path) {
    if (QThread::currentThread() == qApp->thread()) readOnWindowThread << path;
    release.tryAcquire(1, 5000);  // a read on the window's thread must not hang the test
    const QMutexLocker lock(&mutex);
    read << path;
    PosterFacts facts;
    facts.title = QFileInfo(path).baseName();
    return facts;
  };
  auto readSoFar = [&] {
    const QMutexLocker lock(&mutex);
    return read;
  };
  PosterCard card(nullptr, slowRead);
  card.ShowPoster("/posters/First.slot01.package", "First");
  card.ShowPoster("/posters/Second.slot02.package", "Second");
  card.ShowPoster("/posters/Third.slot03.package", "Third");
  QCOMPARE(readOnWindowThread, QStringList());
  QVERIFY(card.factsText().isEmpty());  // nothing read yet
  release.release(2);
  QTRY_VERIFY(card.factsText().startsWith("Third\n"));
  // The first read was under way; the second was passed over for the third.
  QCOMPARE(readSoFar(),
           QStringList({"/posters/First.slot01.package", "/posters/Third.slot03.package"}));
  QVERIFY(!card.isHidden());

  // Nothing under the mouse hides the card at once, and a read ending later shows nothing.
  card.ShowPoster("/posters/Fourth.slot04.package", "Fourth");
  card.ShowPoster({}, {});
  QVERIFY(card.isHidden());
  release.release();
  QTRY_COMPARE(readSoFar().size(), 3);
  QTest::qWait(50);
  QVERIFY(card.isHidden());
  QVERIFY(card.factsText().isEmpty());

  // Before a delete the card lets go of its file: LetGo returns once the read has ended.
  card.ShowPoster("/posters/Fifth.slot05.package", "Fifth");
  std::thread releaser([&] {
    QThread::msleep(100);
    release.release();
  });
  card.LetGo();
  QCOMPARE(readSoFar().size(), 4);
  releaser.join();
  QVERIFY(card.isHidden());
  QTest::qWait(50);
  QVERIFY(card.factsText().isEmpty());
}

// The player moves through the list with the keyboard, presses Delete and then Enter at the
// question, as at any other dialog: the real message box must not delete.
void PosterManagerWindowTest::arrowKeysThenDeleteAndEnterDeletesNothing() {
  Workbench bench;
  FillPostersFolder(bench);
  const QStringList before = bench.PosterFiles();
  MessageBoxPrompter messageBoxes;
  PosterManagerWindow form(messageBoxes, [&] { return bench.downloadFolder(); });
  form.show();
  QApplication::setActiveWindow(&form);
  QVERIFY(QTest::qWaitForWindowActive(&form));
  auto* list = Control<QListWidget>(form, "List1");

  // Enter at every box that opens, as a player in a hurry would.
  QStringList boxes;
  QTimer enter;
  connect(&enter, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxes << box->text();
      QTest::keyClick(box, Qt::Key_Return);
    }
  });
  enter.start(20);
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Down);
  QTest::qWait(200);
  QCOMPARE(boxes, QStringList());  // moving asks nothing
  QTest::keyClick(list, Qt::Key_Delete);
  QTRY_VERIFY(!boxes.isEmpty());
  QTest::qWait(200);  // a second box ("Poster Deleted") would have come by now
  enter.stop();
  QCOMPARE(bench.PosterFiles(), before);
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(boxes[0],
           "Are you sure you want to delete this poster?\n" + list->currentItem()->text());
}

QTEST_MAIN(PosterManagerWindowTest)
// Share writes a copy of the current entry's poster where the player chooses, with an
// identity of its own; with no file chosen, or a package that is no poster, nothing is.
void PosterManagerWindowTest::sharesThePosterOnTheCard() {
  Workbench bench;
  const QByteArray poster = FlatPoster(bench, 0xF800, QStringLiteral("Sunset"));
  bench.WriteFile(bench.PosterFile("Sunset.slot03.package"), poster);
  bench.WriteFile(bench.PosterFile("Moon.slot10.package"), "not a package");
  PosterManagerWindow form(bench.prompter, [&] { return bench.downloadFolder(); });
  ScriptedSaveDialog dialog;
  form.SetSaveDialog(&dialog);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  auto* list = Control<QListWidget>(form, "List1");
  auto* share = Control<QPushButton>(form, "CommandShare");
  QCOMPARE(share->text(), QStringLiteral("Share..."));

  const QString target = bench.WriteFile(bench.AppFile("out/keep.txt"), "");
  const QString shared = QFileInfo(target).absolutePath() + "/Sunset for Anna.package";
  list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  QTest::mouseClick(share, Qt::LeftButton);  // the dialog is cancelled
  QCOMPARE(dialog.offered.size(), 1);
  QVERIFY(dialog.offered[0].endsWith("Sunset (shared).package"));
  QVERIFY(dialog.filters[0].contains("*.package"));
  QVERIFY(bench.prompter.asked.isEmpty());

  dialog.answer = shared;
  QTest::mouseClick(share, Qt::LeftButton);
  QCOMPARE(bench.prompter.asked.size(), 1);
  QCOMPARE(bench.prompter.asked[0].icon, Prompter::Icon::None);
  QVERIFY(bench.prompter.asked[0].text.contains("Sunset for Anna.package"));
  const QByteArray copy = ReadAll(shared);
  QCOMPARE(copy.size(), poster.size());
  QVERIFY(CheckTemplate(copy).isEmpty());
  QVERIFY(!IsSlotGuid(qFromLittleEndian<quint32>(copy.constData() + 1657)));
  QCOMPARE(bench.PosterFiles(), QStringList({"Moon.slot10.package", "Sunset.slot03.package"}));

  // A poster that is not one is refused, with nothing written.
  dialog.answer = QFileInfo(target).absolutePath() + "/Moon.package";
  list->setCurrentRow(1, QItemSelectionModel::NoUpdate);
  QTest::mouseClick(share, Qt::LeftButton);
  QCOMPARE(bench.prompter.asked.size(), 2);
  QCOMPARE(bench.prompter.asked[1].icon, Prompter::Icon::Stop);
  QVERIFY(!QFile::exists(dialog.answer));
}

#include "PosterManagerWindowTest.moc"
