#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "GuiTestSupport.h"
#include "app/Controls.h"
#include "app/FitDialog.h"
#include "app/MainWindow.h"
#include "app/MessageBoxPrompter.h"
#include "app/PosterManagerWindow.h"
#include "app/SlotBoxList.h"
#include "collection/PosterFileNames.h"
#include "games/ChosenDownloadFolder.h"
#include "games/GameChoice.h"
#include "games/GameSystem.h"
#include "picture/PictureFitting.h"
#include "picture/PictureInput.h"
#include "settings/SettingsStore.h"

using namespace velvane;
using namespace velvane::test;

namespace {

QString TextOf(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  return {};
}

QSize PictureOf(QWidget* widget) {
  if (auto* button = qobject_cast<QPushButton*>(widget)) return button->iconSize();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->pixmap().size();
  return {};
}

// The window that counts the moves it hands to the window manager.
class DragProbe : public MainWindow {
 public:
  using MainWindow::MainWindow;
  bool windowManagerTakesMoves = true;
  int moves = 0;

 protected:
  bool StartSystemMove() override {
    ++moves;
    return windowManagerTakesMoves;
  }
};

// Answers the Downloads folder question from a script and records what it was asked.
class ScriptedFolderQuestion : public DownloadFolderQuestion {
 public:
  explicit ScriptedFolderQuestion(QString answer) : answer_(std::move(answer)) {}
  QString AskForDownloadFolder(const QString& expected) override {
    asked << expected;
    return answer_;
  }
  QStringList asked;

 private:
  QString answer_;
};

void Show(QWidget& window) {
  window.show();
  QApplication::setActiveWindow(&window);
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void layout_data();
  void layout();
  void windowChrome();
  void tabOrderReachesTheUnseenSwitch();
  void priceLimit_data();
  void priceLimit();
  void typedSlotAndRatingAreNotCompleted();
  void priceAndFunRatingAreCheckedAtImport_data();
  void priceAndFunRatingAreCheckedAtImport();
  void drag_data();
  void drag();
  void helpPageAndWebLink_data();
  void helpPageAndWebLink();
  void helpPageInThePlayersLanguage();
  void noBrowserIsSaidWithTheAddress();
  void startUpStateIsApplied();
  void switchPassesAndTheirFailures();
  void slotListSaysWhatIsInEachSlot();
  void visibleSwitchDoesWhatCheck1Does();
  void bitmapChoice_data();
  void bitmapChoice();
  void fitToPoster_data();
  void fitToPoster();
  void fitDialogShowsTheBarsAndAnswers();
  void transparentPictureIsShownOnItsColour();
  void fitDialogFramesThePartKept();
  void droppedPictureIsTaken();
  void importEndToEnd();
  void catalogueTextsAreAskedAboutAndHintsAreNoContent();
  void importButtonDisabledDuringConversion();
  void importConvertsThePictureOnTheWall();
  void focusReturnsToImportAfterTheImport_data();
  void focusReturnsToImportAfterTheImport();
  void missingDownloadFolderIsAskedFor();
  void foundDownloadFolderAsksNothing();
  void severalGamesAreAskedAboutOnce();
  void gameCanBeChosenAgainInTheWindow();
  void languageMenuStoresTheNextStartsLanguage();
  void openedPictureIsTakenAsBrowseTakesIt();
  void chosenFolderThatIsGoneIsSaidOnce();
  void managerWithoutDownloadsFolderSaysWhy();
  void messageBoxes_data();
  void messageBoxes();
};

void MainWindowTest::layout_data() {
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<QString>("family");  // empty: the platform's default font
  QTest::addColumn<bool>("bold");
  QTest::addColumn<QColor>("colour");  // invalid: not set by the window
  QTest::addColumn<QString>("text");   // null: not checked
  QTest::addColumn<int>("maxLength");  // 0: not checked
  QTest::addColumn<QSize>("picture");  // invalid: none

  const QString arial = QStringLiteral("Arial");
  const QColor none;
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  auto row = [](const char* name, QRect geometry, QString family, bool bold, QColor colour,
                QString text, int maxLength, QSize picture) {
    QTest::newRow(name) << geometry << family << bold << colour << text << maxLength << picture;
  };
  row("Command3", {352, 3, 33, 17}, arial, true, none, "help", 0, {});
  row("Image4", {392, 4, 11, 11}, {}, false, none, {}, 0, {11, 11});
  row("Image5", {408, 4, 11, 11}, {}, false, none, {}, 0, {11, 11});
  row("Command4", {363, 27, 57, 17}, {}, false, none, "", 0, {56, 16});
  row("Command5", {268, 27, 51, 17}, arial, true, none, "game", 0, {});
  row("Command6", {325, 27, 33, 17}, arial, true, none, "EN", 0, {});
  row("Image1", {168, 48, 258, 514}, {}, false, none, {}, 0, {});
  row("Label3", {16, 208, 129, 17}, arial, true, black, "Poster Name", 0, {});
  row("Text1", {16, 224, 137, 19}, {}, false, none, "", 50, {});
  row("Label4", {16, 248, 129, 17}, arial, true, black, "Author Name", 0, {});
  row("Text2", {16, 264, 137, 19}, {}, false, none, "", 16, {});
  row("Label7", {16, 288, 73, 17}, arial, true, none, "Price", 0, {});
  row("Text3", {56, 288, 73, 19}, {}, false, none, "1000", 5, {});
  row("Label8", {16, 312, 129, 17}, arial, true, black, "Rating Fun", 0, {});
  row("Label9", {88, 312, 73, 17}, arial, true, black, "Rating Room", 0, {});
  row("Combo1", {16, 328, 57, 21}, {}, false, none, {}, 0, {});
  row("Combo2", {88, 328, 57, 21}, {}, false, none, {}, 0, {});
  row("Label2", {32, 379, 65, 17}, "Tahoma", true, white, "Select Slot", 0, {});
  row("Combo3", {96, 376, 41, 21}, {}, false, none, {}, 0, {});
  row("Command2", {24, 400, 121, 41}, {}, false, none, "", 0, {117, 37});
  row("Command1", {16, 450, 137, 25}, {}, false, none, "", 0, {133, 21});
  row("Image6", {0, 503, 428, 59}, {}, false, none, {}, 0, {426, 57});
  row("Check1", {432, 8, 12, 13}, {}, false, none, "Check1", 0, {});
  row("Label1", {448, 8, 121, 17}, arial, true, white, "Posters Enabled", 0, {});
}

void MainWindowTest::layout() {
  QFETCH(QRect, geometry);
  QFETCH(QString, family);
  QFETCH(bool, bold);
  QFETCH(QColor, colour);
  QFETCH(QString, text);
  QFETCH(int, maxLength);
  QFETCH(QSize, picture);

  Workbench bench;
  MainWindow form(bench.Context());
  QWidget* control = Control(form, QString::fromLatin1(QTest::currentDataTag()));

  QCOMPARE(control->geometry(), geometry);
  if (!family.isEmpty()) {
    QCOMPARE(control->font().family(), family);
    QCOMPARE(control->font().pointSizeF(), 8.25);
    QCOMPARE(control->font().bold(), bold);
  } else {
    QCOMPARE(control->font(), form.font());
  }
  if (colour.isValid()) QCOMPARE(control->palette().color(QPalette::WindowText), colour);
  if (!text.isNull()) QCOMPARE(TextOf(control), text);
  if (maxLength) QCOMPARE(qobject_cast<QLineEdit*>(control)->maxLength(), maxLength);
  if (picture.isValid()) QCOMPARE(PictureOf(control), picture);
  if (qobject_cast<QLabel*>(control)) QVERIFY(!control->autoFillBackground());
}

void MainWindowTest::windowChrome() {
  Workbench bench;
  MainWindow form(bench.Context());
  QCOMPARE(form.objectName(), QStringLiteral("MainWindow"));
  QCOMPARE(form.windowTitle(), QStringLiteral("Velvane Posters"));
  QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
  QCOMPARE(form.minimumSize(), QSize(426, 562));
  QCOMPARE(form.maximumSize(), QSize(426, 562));
  // The whole poster shows, frame and all.
  QVERIFY(form.rect().contains(Control(form, "Image1")->geometry()));
  QCOMPARE(form.windowIcon().availableSizes().value(0), QSize(32, 32));
  QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::white));

  QVERIFY(Control<QComboBox>(form, "Combo1")->isEditable());
  QVERIFY(!Control<QComboBox>(form, "Combo2")->isEditable());
  QVERIFY(Control<QComboBox>(form, "Combo3")->isEditable());
  const QString tip =
      "If you have conflict with other object uncheck this option to disable posters";
  QCOMPARE(Control(form, "Check1")->toolTip(), tip);
  QCOMPARE(Control(form, "Label1")->toolTip(), tip);
  for (const char* name :
       {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"}) {
    QVERIFY2(!Control<QPushButton>(form, name)->isDefault(), name);
  }

  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QVERIFY(qAbs(form.geometry().center().x() - screen.center().x()) <= 1);
  QVERIFY(qAbs(form.geometry().center().y() - screen.center().y()) <= 1);

  Show(form);
  QCOMPARE(QApplication::focusWidget(), Control(form, "Command2"));

  QTest::mouseClick(Control(form, "Image4"), Qt::LeftButton);
  QTRY_VERIFY(form.isMinimized());
}

void MainWindowTest::tabOrderReachesTheUnseenSwitch() {
  Workbench bench;
  MainWindow form(bench.Context());
  Show(form);

  // The game button is not there with one game.
  const QStringList expected = {"Command2", "Command4", "Text1",   "Text2",  "Text3",
                                "Combo1",   "Combo2",   "Check1",  "Combo3", "Command1",
                                "Command3", "Command6", "Command2"};
  QStringList visited;
  for (int i = 0; i < expected.size(); ++i) {
    QWidget* focus = QApplication::focusWidget();
    // An editable combo box keeps the focus in its line edit.
    while (focus && focus->objectName().isEmpty()) focus = focus->parentWidget();
    visited << (focus ? focus->objectName() : QStringLiteral("(none)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  QCOMPARE(visited, expected);

  // From Combo2, Tab and the space bar switch the posters off without the box being seen.
  bench.WriteFile(bench.PosterFile("Sunset.slot03.package"), "poster");
  Control(form, "Combo2")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Control(form, "Check1"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  QCOMPARE(Control<QCheckBox>(form, "Check1")->checkState(), Qt::Unchecked);
  QCOMPARE(bench.PosterFiles(), QStringList{"Sunset.slot03.disabled"});
}

// The price box keeps what the player typed, at most five characters: a price the package
// cannot hold is refused at the import with a message, not rewritten behind the player.
void MainWindowTest::priceLimit_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("typed");
  QTest::addColumn<QString>("expected");
  QTest::newRow("at the limit") << "65535" << false << "65535";
  QTest::newRow("five nines stay") << "99999" << false << "99999";
  QTest::newRow("typed over the limit") << "70000" << true << "70000";
  QTest::newRow("sixth character refused") << "123456" << true << "12345";
}

void MainWindowTest::priceLimit() {
  QFETCH(QString, text);
  QFETCH(bool, typed);
  QFETCH(QString, expected);
  Workbench bench;
  MainWindow form(bench.Context());
  auto* price = Control<QLineEdit>(form, "Text3");
  if (typed) {
    price->clear();
    QTest::keyClicks(price, text);
  } else {
    price->setText(text);
  }
  QCOMPARE(price->text(), expected);
}

// Typed as the player types them: "1" in the slot box is slot 01 and "1" in the fun box is
// the rating 1, not the list's "10" completed behind the cursor.
void MainWindowTest::typedSlotAndRatingAreNotCompleted() {
  Workbench bench;
  MainWindow form(bench.Context());
  Show(form);
  bench.fileDialog.nextFileName = bench.WritePicture("sunset.bmp", 256, 512, Qt::red);
  QTest::mouseClick(Control(form, "Command4"), Qt::LeftButton);
  Control<QLineEdit>(form, "Text1")->setText("Sunset");
  bench.WriteFile(bench.PosterFile("Moon.slot10.package"), "moon");

  for (const char* name : {"Combo1", "Combo3"}) {
    auto* combo = Control<QComboBox>(form, name);
    combo->lineEdit()->setFocus();
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), "1");
    QCOMPARE(combo->currentText(), QStringLiteral("1"));
  }
  bench.prompter.asked.clear();
  QTest::mouseClick(Control(form, "Command2"), Qt::LeftButton);
  QCOMPARE(bench.prompter.Texts(), QStringList{"Poster Imported! Enjoy"});
  QCOMPARE(bench.PosterFiles(), (QStringList{"Moon.slot10.package", "Sunset.slot01.package"}));
  QCOMPARE(int(ReadAll(bench.PosterFile("Sunset.slot01.package")).at(1803)), 1);
}

void MainWindowTest::priceAndFunRatingAreCheckedAtImport_data() {
  QTest::addColumn<QString>("price");
  QTest::addColumn<QString>("fun");
  QTest::addColumn<QString>("refusal");  // empty: imported
  QTest::newRow("price not a number") << "abc"
                                      << "1"
                                      << "Price";
  QTest::newRow("price with a dollar") << "$250"
                                       << "1"
                                       << "Price";
  QTest::newRow("negative price") << "-5"
                                  << "1"
                                  << "Price";
  QTest::newRow("price too high") << "99999"
                                  << "1"
                                  << "Price";
  QTest::newRow("fun rating too high") << "1000"
                                       << "15"
                                       << "Rating Fun";
  QTest::newRow("thousands as the player writes them") << "1,500"
                                                       << "10"
                                                       << "";
}

void MainWindowTest::priceAndFunRatingAreCheckedAtImport() {
  QFETCH(QString, price);
  QFETCH(QString, fun);
  QFETCH(QString, refusal);
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  Workbench bench;
  MainWindow form(bench.Context());
  Show(form);
  bench.fileDialog.nextFileName = bench.WritePicture("sunset.bmp", 256, 512, Qt::red);
  QTest::mouseClick(Control(form, "Command4"), Qt::LeftButton);
  Control<QLineEdit>(form, "Text1")->setText("Sunset");
  Control<QLineEdit>(form, "Text3")->setText(price);
  Control<QComboBox>(form, "Combo1")->setCurrentText(fun);
  bench.prompter.asked.clear();
  QTest::mouseClick(Control(form, "Command2"), Qt::LeftButton);
  QLocale::setDefault(before);

  QCOMPARE(bench.prompter.asked.size(), 1);
  if (refusal.isEmpty()) {
    QCOMPARE(bench.prompter.asked[0].text, QStringLiteral("Poster Imported! Enjoy"));
    const QByteArray poster = ReadAll(bench.PosterFile("Sunset.slot01.package"));
    QCOMPARE(quint8(poster.at(1665)) | quint8(poster.at(1666)) << 8, 1500);
    QCOMPARE(int(poster.at(1803)), 10);
    return;
  }
  const QString message = bench.prompter.asked[0].text;
  QCOMPARE(bench.prompter.asked[0].icon, Prompter::Icon::Stop);
  QVERIFY2(message.contains(refusal), qPrintable(message));
  QVERIFY2(message.contains(refusal == "Price" ? "0 to 65535" : "1 to 10"), qPrintable(message));
  QVERIFY(bench.PosterFiles().isEmpty());
  QVERIFY(!QFile::exists(bench.AppFile("wfx1.dds")));
}

void MainWindowTest::drag_data() {
  QTest::addColumn<QString>("pressedOn");  // empty: the bare surface
  QTest::addColumn<QList<Qt::MouseButton>>("buttons");
  QTest::addColumn<bool>("windowManagerTakesMoves");
  QTest::addColumn<int>("moves");          // moves handed to the window manager
  QTest::addColumn<bool>("followsMouse");  // the window moved itself
  using Buttons = QList<Qt::MouseButton>;
  QTest::newRow("left on the surface") << "" << Buttons{Qt::LeftButton} << true << 1 << false;
  QTest::newRow("left, no window manager") << "" << Buttons{Qt::LeftButton} << false << 1 << true;
  QTest::newRow("right on the surface") << "" << Buttons{Qt::RightButton} << true << 0 << false;
  QTest::newRow("left and right") << "" << Buttons{Qt::LeftButton, Qt::RightButton} << true << 0
                                  << false;
  QTest::newRow("left on a label") << "Label3" << Buttons{Qt::LeftButton} << false << 0 << false;
  QTest::newRow("left on an image") << "Image6" << Buttons{Qt::LeftButton} << false << 0 << false;
  QTest::newRow("left on a text box") << "Text1" << Buttons{Qt::LeftButton} << false << 0 << false;
}

void MainWindowTest::drag() {
  QFETCH(QString, pressedOn);
  QFETCH(QList<Qt::MouseButton>, buttons);
  QFETCH(bool, windowManagerTakesMoves);
  QFETCH(int, moves);
  QFETCH(bool, followsMouse);
  Workbench bench;
  DragProbe form(bench.Context());
  form.windowManagerTakesMoves = windowManagerTakesMoves;
  Show(form);
  const QPoint before = form.pos();

  // (100, 100) is bare background: the emblem of the field column.
  QWidget* target = pressedOn.isEmpty() ? &form : Control(form, pressedOn);
  const QPoint start = pressedOn.isEmpty() ? QPoint(100, 100) : QPoint(5, 5);
  if (pressedOn.isEmpty()) QVERIFY(!form.childAt(start));
  for (Qt::MouseButton button : buttons) QTest::mousePress(target, button, {}, start);
  // Positions are local: take off what the window has moved itself, so the mouse travels on.
  QTest::mouseMove(target, start + QPoint(10, 6));
  QTest::mouseMove(target, start + QPoint(20, 12) - (form.pos() - before));
  QCOMPARE(form.moves, moves);
  QCOMPARE(form.pos(), followsMouse ? before + QPoint(20, 12) : before);
  for (Qt::MouseButton button : buttons) QTest::mouseRelease(target, button, {}, start);
}

void MainWindowTest::helpPageAndWebLink_data() {
  QTest::addColumn<QString>("webSite");
  QTest::addColumn<QString>("opened");
  QTest::newRow("http address as it is") << "http://velvane.example/"
                                         << "http://velvane.example/";
  QTest::newRow("no scheme") << "velvane.example"
                             << "http://velvane.example";
  QTest::newRow("capitals are no scheme") << "HTTP://velvane.example/"
                                          << "http://HTTP://velvane.example/";
  // Built without an address of its own: the help page that comes with the tool.
  QTest::newRow("no address: the help page") << ""
                                             << "help page";
}

void MainWindowTest::helpPageAndWebLink() {
  QFETCH(QString, webSite);
  QFETCH(QString, opened);
  Workbench bench;
  MainWindowContext context = bench.Context();
  context.webSite = webSite;
  MainWindow form(context);
  Show(form);

  QTest::mouseClick(Control(form, "Command3"), Qt::LeftButton);
  QTest::mouseClick(Control(form, "Image6"), Qt::LeftButton, {}, QPoint(40, 20));
  QCOMPARE(bench.shell.opened.size(), 2);
  // The help page is handed over whether or not it exists.
  QCOMPARE(bench.shell.opened[0], QUrl::fromLocalFile(bench.AppFile("tutorial/index.htm")));
  QCOMPARE(bench.shell.opened[1], opened == "help page" ? bench.shell.opened[0] : QUrl(opened));
  QVERIFY(bench.prompter.asked.isEmpty());
}

// The help page of the language spoken, when the application folder carries it; the English
// page for a language without one.
void MainWindowTest::helpPageInThePlayersLanguage() {
  Workbench bench;
  bench.WriteFile(bench.AppFile("tutorial/de/index.htm"), "<html lang=\"de\"></html>");
  for (const QString& language : {QStringLiteral("de"), QStringLiteral("fr")}) {
    MainWindowContext context = bench.Context();
    context.language = language;
    MainWindow form(context);
    Show(form);
    QTest::mouseClick(Control(form, "Command3"), Qt::LeftButton);
  }
  QCOMPARE(bench.shell.opened.size(), 2);
  QCOMPARE(bench.shell.opened[0], QUrl::fromLocalFile(bench.AppFile("tutorial/de/index.htm")));
  QCOMPARE(bench.shell.opened[1], QUrl::fromLocalFile(bench.AppFile("tutorial/index.htm")));
}

void MainWindowTest::noBrowserIsSaidWithTheAddress() {
  Workbench bench;
  bench.shell.starts = false;
  MainWindowContext context = bench.Context();
  context.webSite = QStringLiteral("velvane.example");
  MainWindow form(context);
  Show(form);
  QTest::mouseClick(Control(form, "Command3"), Qt::LeftButton);
  QTest::mouseClick(Control(form, "Image6"), Qt::LeftButton, {}, QPoint(40, 20));
  const QStringList told = bench.prompter.Texts();
  QCOMPARE(told.size(), 2);
  QVERIFY2(told[0].contains(QDir::toNativeSeparators(bench.AppFile("tutorial/index.htm"))),
           qPrintable(told[0]));
  QVERIFY2(told[1].contains("http://velvane.example"), qPrintable(told[1]));
}

void MainWindowTest::startUpStateIsApplied() {
  Workbench bench;
  bench.WritePicture("app/wfx1.bmp", 256, 512, Qt::red);
  bench.Store("WFXMP1PATH", "/pictures/sunset.bmp");
  bench.Store("CHECK", "0");
  // Posters left on by an import while they were off; one of them cannot be switched off,
  // as its switched-off name is taken.
  for (const char* name : {"A.slot01.package", "B.slot02.package", "B.slot02.disabled"}) {
    bench.WriteFile(bench.PosterFile(name), name);
  }
  MainWindow form(bench.Context());

  QCOMPARE(form.chosenPicture(), QStringLiteral("/pictures/sunset.bmp"));
  const QString shown = QFileInfo(form.downloadFolder()).canonicalFilePath();
  const QString expected = QFileInfo(bench.downloadFolder()).canonicalFilePath();
#ifdef _WIN32
  // Windows gives a path back as it was spelled ("EA GAMES"); its names ignore letter case.
  QVERIFY2(shown.compare(expected, Qt::CaseInsensitive) == 0, qPrintable(shown));
#else
  QCOMPARE(shown, expected);
#endif
  QCOMPARE(Control<QLabel>(form, "Image1")->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
  QCOMPARE(Control<QCheckBox>(form, "Check1")->checkState(), Qt::Unchecked);
  // B could not be switched off, so A got its name back: the stored state is still "off",
  // and the next start tries again.
  QCOMPARE(bench.PosterFiles(),
           (QStringList{"A.slot01.package", "B.slot02.disabled", "B.slot02.package"}));
  // The pass ran once, inside start-up: setting the box must not run it a second time.
  QCOMPARE(bench.prompter.asked.size(), 1);
  QCOMPARE(bench.prompter.asked[0].icon, Prompter::Icon::Stop);
  QVERIFY(bench.prompter.asked[0].text.contains("B.slot02.package"));
  for (const char* name : {"Combo1", "Combo2", "Combo3"}) {
    QCOMPARE(Control<QComboBox>(form, name)->count(), 10);
  }
  QCOMPARE(Control<QComboBox>(form, "Combo1")->currentText(), QStringLiteral("1"));
  QCOMPARE(Control<QComboBox>(form, "Combo2")->currentText(), QStringLiteral("1"));
  QCOMPARE(Control<QComboBox>(form, "Combo3")->currentText(), QStringLiteral("01"));
}

void MainWindowTest::switchPassesAndTheirFailures() {
  Workbench bench;
  MainWindow form(bench.Context());
  Show(form);
  for (const char* name : {"A.slot01.package", "B.slot02.package", "B.slot02.disabled"}) {
    bench.WriteFile(bench.PosterFile(name), name);
  }
  auto stored = [&] { return bench.settings.GetSetting("KELDORWICK", "OPTION", "CHECK", ""); };

  auto* check1 = Control<QCheckBox>(form, "Check1");
  QTest::mouseClick(check1, Qt::LeftButton, {}, QPoint(4, 4));
  QCOMPARE(bench.PosterFiles(),
           (QStringList{"A.slot01.package", "B.slot02.disabled", "B.slot02.package"}));
  QCOMPARE(bench.prompter.asked.size(), 1);  // B could not be switched off: the player is told
  QCOMPARE(bench.prompter.asked[0].icon, Prompter::Icon::Stop);
  // ... and the switch, which the next start would apply, stays as it was.
  QCOMPARE(stored(), QString());
  QCOMPARE(check1->checkState(), Qt::Checked);

  bench.prompter.asked.clear();
  QFile::remove(bench.PosterFile("B.slot02.disabled"));
  QTest::mouseClick(check1, Qt::LeftButton, {}, QPoint(4, 4));
  QCOMPARE(bench.PosterFiles(), (QStringList{"A.slot01.disabled", "B.slot02.disabled"}));
  QCOMPARE(stored(), QStringLiteral("0"));
  QCOMPARE(check1->checkState(), Qt::Unchecked);
  QTest::mouseClick(check1, Qt::LeftButton, {}, QPoint(4, 4));
  QCOMPARE(bench.PosterFiles(), (QStringList{"A.slot01.package", "B.slot02.package"}));
  QCOMPARE(stored(), QStringLiteral("1"));
  QVERIFY(bench.prompter.asked.isEmpty());
}

void MainWindowTest::slotListSaysWhatIsInEachSlot() {
  Workbench bench;
  MainWindow form(bench.Context());
  Show(form);
  for (const char* name :
       {"Dune.slot03.package", "Moon.slot05.disabled", "A.slot07.package", "B.slot07.disabled"}) {
    bench.WriteFile(bench.PosterFile(name), name);
  }
  auto* box = Control<QComboBox>(form, "Combo3");
  auto shown = [&] {
    QStringList texts;
    // What the list's delegate paints in place of each item's own text.
    for (int i = 0; i < box->count(); ++i) texts << box->itemData(i, kSlotContentsRole).toString();
    return texts;
  };

  box->showPopup();
  QTRY_VERIFY(box->view()->isVisible());
  QCOMPARE(shown(), (QStringList{"01", "02", "03  Dune", "04", "05  Moon (off)", "06",
                                 "07  A, B (off)", "08", "09", "10"}));
  QVERIFY(box->view()->window()->width() >
          box->view()->fontMetrics().horizontalAdvance("07  A, B (off)"));
  box->hidePopup();

  // Read again at every opening; the items and the box's text stay the two digits.
  bench.WriteFile(bench.PosterFile("Sea.slot01.package"), "s");
  box->showPopup();
  QTRY_VERIFY(box->view()->isVisible());
  QCOMPARE(shown().first(), QStringLiteral("01  Sea"));
  QTest::keyClick(box->view(), Qt::Key_Down);
  QTest::keyClick(box->view(), Qt::Key_Down);
  QTest::keyClick(box->view(), Qt::Key_Return);
  QTRY_VERIFY(!box->view()->isVisible());
  QCOMPARE(box->currentText(), QStringLiteral("03"));
  QCOMPARE(box->itemText(2), QStringLiteral("03"));
}

// Clicked off and on, the switch in the header band renames the same files, stores the same
// state and says the same as Check1 clicked the same way, and shows the state it leaves.
void MainWindowTest::visibleSwitchDoesWhatCheck1Does() {
  struct Run {
    QList<QStringList> files;
    QStringList stored;
    QStringList told;
    QList<Qt::CheckState> states;
    bool operator==(const Run& o) const {
      return files == o.files && stored == o.stored && told == o.told && states == o.states;
    }
  };
  auto clickTwice = [](const char* control, QList<QImage>* faces) {
    Workbench bench;
    MainWindow form(bench.Context());
    Show(form);
    for (const char* name : {"A.slot01.package", "B.slot02.package"}) {
      bench.WriteFile(bench.PosterFile(name), name);
    }
    Run run;
    auto* check1 = Control<QCheckBox>(form, "Check1");
    auto* face = Control<CheckBoxFace>(form, "Image7");
    for (int click = 0; click < 2; ++click) {
      QTest::mouseClick(Control(form, control), Qt::LeftButton, {}, QPoint(4, 4));
      run.files << bench.PosterFiles();
      run.stored << bench.settings.GetSetting("KELDORWICK", "OPTION", "CHECK", "");
      run.states << check1->checkState();
      if (faces) *faces << face->Picture();
    }
    run.told = bench.prompter.Texts();
    return run;
  };
  QList<QImage> faces;
  const Run byFace = clickTwice("Image7", &faces);
  const Run byCheck1 = clickTwice("Check1", nullptr);
  QVERIFY(byFace == byCheck1);
  QCOMPARE(byFace.files[0], (QStringList{"A.slot01.disabled", "B.slot02.disabled"}));
  QCOMPARE(byFace.files[1], (QStringList{"A.slot01.package", "B.slot02.package"}));
  QCOMPARE(byFace.states, (QList<Qt::CheckState>{Qt::Unchecked, Qt::Checked}));
  QVERIFY(byFace.stored[0] != byFace.stored[1]);
  QCOMPARE(faces[0], QImage(":/art/switch-off.png"));
  QCOMPARE(faces[1], QImage(":/art/switch-on.png"));
}

void MainWindowTest::bitmapChoice_data() {
  QTest::addColumn<QSize>("size");       // the chosen picture; invalid: a file that is no picture
  QTest::addColumn<bool>("cancelled");   // the dialog gives no file name
  QTest::addColumn<bool>("copyFails");   // the working bitmap cannot be replaced
  QTest::addColumn<QString>("message");  // null: none; empty: some stop message
  QTest::newRow("256 x 512 accepted") << QSize(256, 512) << false << false << QString();
  QTest::newRow("512 x 256 refused")
      << QSize(512, 256) << false << false << "Not a valid Poster size (256x512).";
  QTest::newRow("256 x 513 refused")
      << QSize(256, 513) << false << false << "Not a valid Poster size (256x512).";
  QTest::newRow("255 x 512 refused")
      << QSize(255, 512) << false << false << "Not a valid Poster size (256x512).";
  QTest::newRow("not a picture") << QSize() << false << false << "";
  QTest::newRow("cancelled") << QSize(256, 512) << true << false << QString();
  QTest::newRow("copy fails") << QSize(256, 512) << false << true << "";
}

void MainWindowTest::bitmapChoice() {
  QFETCH(QSize, size);
  QFETCH(bool, cancelled);
  QFETCH(bool, copyFails);
  QFETCH(QString, message);
  Workbench bench;
  MainWindow form(bench.Context());
  Show(form);
  auto* preview = Control<QLabel>(form, "Image1");
  const QString working = bench.AppFile("wfx1.bmp");
  auto storedPath = [&] {
    return bench.settings.GetSetting("KELDORWICK", "OPTION", "WFXMP1PATH", "(none)");
  };

  // An earlier choice, which a failed one must leave in place everywhere.
  const QString earlier = bench.WritePicture("earlier.bmp", 256, 512, Qt::blue);
  bench.fileDialog.nextFileName = earlier;
  QTest::mouseClick(Control(form, "Command4"), Qt::LeftButton);
  QCOMPARE(bench.fileDialog.filters,
           QStringList{"Pictures (BMP, PNG, JPEG, GIF)|*.bmp;*.png;*.jpg;*.jpeg;*.gif|"
                       "bmp files (.bmp)|*.bmp"});
  // Remembered in the system's own form, as the open dialog of Windows reports it.
  QCOMPARE(form.chosenPicture(), QDir::toNativeSeparators(earlier));
  QVERIFY(bench.prompter.asked.isEmpty());

  QString chosen = size.isValid()
                       ? bench.WritePicture("chosen.bmp", size.width(), size.height(), Qt::green)
                       : bench.WriteFile(bench.AppFile("../chosen.bmp"), "not a picture");
  if (copyFails) {
    QFile::remove(working);
    QDir().mkpath(working);  // a folder where the working bitmap goes
  }
  bench.fileDialog.nextFileName = cancelled ? QString() : chosen;
  QTest::mouseClick(Control(form, "Command4"), Qt::LeftButton);

  if (message.isNull()) {
    QVERIFY(bench.prompter.asked.isEmpty());
  } else {
    QCOMPARE(bench.prompter.asked.size(), 1);
    if (!message.isEmpty()) {
      QCOMPARE(bench.prompter.asked[0].text, message);
      QCOMPARE(bench.prompter.asked[0].icon, Prompter::Icon::None);
    } else {
      QCOMPARE(bench.prompter.asked[0].icon, Prompter::Icon::Stop);
    }
  }
  // A picture of another size was offered the fit, which the script declines.
  const bool otherSize = size.isValid() && size != QSize(256, 512) && !cancelled;
  QCOMPARE(bench.prompter.fitQuestions.size(), otherSize ? 1 : 0);
  const bool accepted = !cancelled && message.isNull();
  const QString expected = QDir::toNativeSeparators(accepted ? chosen : earlier);
  QCOMPARE(form.chosenPicture(), expected);
  QCOMPARE(storedPath(), expected);
  if (!copyFails) QCOMPARE(ReadAll(working), ReadAll(expected));
  QCOMPARE(preview->pixmap().toImage().pixelColor(10, 10), QColor(accepted ? Qt::green : Qt::blue));
}

void MainWindowTest::fitToPoster_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("fit");
  QTest::addColumn<bool>("smaller");
  QTest::addColumn<QPoint>("bar");  // a pixel of the bars; (-1, -1): none
  QTest::newRow("photo, filled") << QSize(1024, 768) << int(PictureFit::Fill) << false
                                 << QPoint(-1, -1);
  QTest::newRow("photo, whole") << QSize(1024, 768) << int(PictureFit::Whole) << false
                                << QPoint(128, 100);
  QTest::newRow("icon, filled") << QSize(100, 100) << int(PictureFit::Fill) << true
                                << QPoint(-1, -1);
  QTest::newRow("icon, whole") << QSize(100, 100) << int(PictureFit::Whole) << true
                               << QPoint(128, 500);
}

// A picture of another size, fitted as the player chose, becomes the working bitmap, which
// the preview shows pixel for pixel and the import converts as it is.
void MainWindowTest::fitToPoster() {
  QFETCH(QSize, size);
  QFETCH(int, fit);
  QFETCH(bool, smaller);
  QFETCH(QPoint, bar);
  Workbench bench;
  MainWindow form(bench.Context());
  Show(form);
  const QString chosen = bench.WritePicture("photo.bmp", size.width(), size.height(), Qt::green);
  bench.fileDialog.nextFileName = chosen;
  bench.prompter.fitAnswers = {FitAnswer{PictureFit(fit), 0xFF0000}};
  QTest::mouseClick(Control(form, "Command4"), Qt::LeftButton);

  QCOMPARE(bench.prompter.fitQuestions.size(), 1);
  const FitQuestion question = bench.prompter.fitQuestions[0];
  QCOMPARE(question.pictureSize, size);
  QCOMPARE(question.smallerThanPoster, smaller);
  QCOMPARE(question.text.contains("smaller than the poster on both sides"), smaller);
  QVERIFY(bench.prompter.asked.isEmpty());

  const QString working = bench.AppFile("wfx1.bmp");
  const QImage written = picture::LoadPicture(working).image;
  QCOMPARE(written.size(), QSize(256, 512));
  QCOMPARE(written.pixelColor(128, 256), QColor(Qt::green));
  if (bar.x() >= 0) QCOMPARE(written.pixelColor(bar), QColor(Qt::red));
  const QImage shown = Control<QLabel>(form, "Image1")->pixmap().toImage();
  QCOMPARE(shown.convertToFormat(QImage::Format_RGBA8888), written);
  // The working bitmap stands as the source: the import must not put the photo back.
  QCOMPARE(QFileInfo(form.chosenPicture()), QFileInfo(working));
  QCOMPARE(bench.settings.GetSetting("KELDORWICK", "OPTION", "WFXMP1PATH", ""),
           form.chosenPicture());
  Control<QLineEdit>(form, "Text1")->setText("Sunset");
  QTest::mouseClick(Control(form, "Command2"), Qt::LeftButton);
  QCOMPARE(bench.prompter.Texts(), QStringList{"Poster Imported! Enjoy"});
  QCOMPARE(picture::LoadPicture(working).image, written);
}

// The window's fit question: both choices previewed, the bars in the colour picked, and
// Cancel is no answer.
void MainWindowTest::fitDialogShowsTheBarsAndAnswers() {
  Workbench bench;
  const QString photo = bench.WritePicture("photo.bmp", 1024, 768, Qt::green);
  const FitQuestion question{photo, {1024, 768}, false, fittext::Question({1024, 768})};
  {
    FitDialog dialog(question);
    QCOMPARE(dialog.answer().fit, PictureFit::Fill);
    QTRY_VERIFY(dialog.previewsShown());
    const QImage fill = Control<QLabel>(dialog, "FillPreview")->pixmap().toImage();
    QCOMPARE(fill.size(), QSize(128, 256));
    QCOMPARE(fill.pixelColor(0, 0), QColor(Qt::green));  // filled: no bars

    dialog.SetBarColour(QColor(255, 0, 255));
    QCOMPARE(dialog.answer().fit, PictureFit::Whole);
    QCOMPARE(dialog.answer().barColour, 0xFF00FFu);
    QTRY_VERIFY(dialog.previewsShown());
    const QImage whole = Control<QLabel>(dialog, "WholePreview")->pixmap().toImage();
    QCOMPARE(whole.pixelColor(64, 10), QColor(255, 0, 255));
    QCOMPARE(whole.pixelColor(64, 128), QColor(Qt::green));
  }

  MessageBoxPrompter boxes;
  std::optional<FitAnswer> answer;
  QTimer::singleShot(0, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
  answer = boxes.AskFit(question);
  QVERIFY(!answer);
}

// The game draws a poster opaque: a transparent picture of the poster's size is asked about
// only for the colour under it (white unless the player picks another), and the preview shows
// it laid on that colour, exactly as the working bitmap holds it.
void MainWindowTest::transparentPictureIsShownOnItsColour() {
  Workbench bench;
  QImage clear(256, 512, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  for (int y = 256; y < 512; ++y) {
    for (int x = 0; x < 256; ++x) clear.setPixel(x, y, qRgb(0, 200, 0));
  }
  const QString path = bench.AppFile("clear.png");
  QVERIFY(clear.save(path));
  const QString text = fittext::Question(clear.size(), true);
  QVERIFY(text.contains("transparent parts"));
  {
    FitDialog dialog({path, clear.size(), false, text, true});
    QVERIFY(!Control(dialog, "Fill")->isVisibleTo(&dialog));
    QVERIFY(!Control(dialog, "Whole")->isVisibleTo(&dialog));
    QVERIFY(Control(dialog, "FillPreview")->isVisibleTo(&dialog));
    QCOMPARE(Control<QPushButton>(dialog, "BarColour")->text(), fittext::BackgroundColour());
    QCOMPARE(dialog.answer().barColour, 0xFFFFFFu);
    QTRY_VERIFY(dialog.previewsShown());
    QCOMPARE(Control<QLabel>(dialog, "FillPreview")->pixmap().toImage().pixelColor(10, 10),
             QColor(Qt::white));
    dialog.SetBarColour(QColor(255, 0, 255));
    QTRY_VERIFY(dialog.previewsShown());
    QCOMPARE(Control<QLabel>(dialog, "FillPreview")->pixmap().toImage().pixelColor(10, 10),
             QColor(255, 0, 255));
    QCOMPARE(dialog.answer().barColour, 0xFF00FFu);
  }

  MainWindow form(bench.Context());
  Show(form);
  bench.fileDialog.nextFileName = path;
  bench.prompter.fitAnswers = {FitAnswer{PictureFit::Fill, 0x0000FF}};
  QTest::mouseClick(Control(form, "Command4"), Qt::LeftButton);
  QCOMPARE(bench.prompter.fitQuestions.size(), 1);
  QVERIFY(bench.prompter.fitQuestions[0].posterSized());
  QVERIFY(bench.prompter.asked.isEmpty());
  const QImage written = picture::LoadPicture(bench.AppFile("wfx1.bmp")).image;
  QVERIFY(!picture::HasTransparency(written));
  QCOMPARE(written.pixelColor(10, 10), QColor(Qt::blue));
  QCOMPARE(written.pixelColor(10, 400), QColor(0, 200, 0));
  const QImage shown = Control<QLabel>(form, "Image1")->pixmap().toImage();
  QCOMPARE(shown.convertToFormat(QImage::Format_RGBA8888), written);
}

// Filling keeps the part the player frames: the frame moves with the arrow keys and the
// mouse, and the preview is exactly the working bitmap the fitting writes.
void MainWindowTest::fitDialogFramesThePartKept() {
  Workbench bench;
  // Eight upright bands, 256 wide: the poster's frame is one band wide.
  QImage bands(2048, 512, QImage::Format_RGB32);
  for (int x = 0; x < bands.width(); ++x) {
    for (int y = 0; y < bands.height(); ++y) bands.setPixel(x, y, qRgb(30 * (x / 256), 90, 200));
  }
  const QString photo = bench.AppFile("bands.png");
  QVERIFY(bands.save(photo));
  FitDialog dialog({photo, bands.size(), false, fittext::Question(bands.size())});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  auto* frame = dialog.findChild<QWidget*>("CropFrame");
  QVERIFY(frame);
  QCOMPARE(dialog.answer().cropAt, QPointF(0.5, 0.5));

  QImage poster;  // the fitting's, for the answer as it stands
  auto previewMatchesTheFitting = [&] {
    QTRY_VERIFY(dialog.previewsShown());
    const Result<QByteArray> fitted = FitPictureFile(photo, dialog.answer());
    QVERIFY2(fitted.ok(), qPrintable(fitted.error()));
    poster = QImage::fromData(*fitted);
    QCOMPARE(poster.size(), QSize(256, 512));
    const QImage shown = Control<QLabel>(dialog, "FillPreview")->pixmap().toImage();
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
             poster.scaled(128, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .convertToFormat(QImage::Format_RGB32));
  };

  dialog.SetBarColour(Qt::red);  // the frame takes the answer back to filling
  for (int i = 0; i < 3; ++i) QTest::keyClick(frame, Qt::Key_Right, Qt::ShiftModifier);
  QCOMPARE(dialog.answer().fit, PictureFit::Fill);
  QVERIFY(qAbs(dialog.answer().cropAt.x() - 0.8) < 1e-9);
  previewMatchesTheFitting();
  if (QTest::currentTestFailed()) return;

  // Pressed at the left edge: the frame stops at the picture's edge, on the first band.
  QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(0, frame->height() / 2));
  QCOMPARE(dialog.answer().cropAt, QPointF(0.0625, 0.5));
  previewMatchesTheFitting();
  if (QTest::currentTestFailed()) return;
  QCOMPARE(poster.pixel(250, 256), qRgb(0, 90, 200));
}

// A picture file dropped on the window is taken as Browse takes it, fit question and all;
// what is not one picture file is not taken.
void MainWindowTest::droppedPictureIsTaken() {
  Workbench bench;
  MainWindow form(bench.Context());
  Show(form);
  auto drop = [&](const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(300, 200);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &dropped);
    return dropped.isAccepted();
  };

  const QString photo = bench.WritePicture("photo.bmp", 1024, 768, Qt::green);
  QVERIFY(!drop({QUrl::fromLocalFile(QFileInfo(photo).absolutePath())}));
  QVERIFY(!drop({QUrl::fromLocalFile(photo), QUrl::fromLocalFile(photo)}));
  QVERIFY(!drop({QUrl("https://example.org/photo.jpg")}));

  bench.prompter.fitAnswers = {FitAnswer{PictureFit::Fill, 0}};
  QVERIFY(drop({QUrl::fromLocalFile(photo)}));
  QTRY_COMPARE(bench.prompter.fitQuestions.size(), 1);
  QCOMPARE(bench.prompter.fitQuestions[0].pictureSize, QSize(1024, 768));
  const QString working = bench.AppFile("wfx1.bmp");
  QTRY_COMPARE(QFileInfo(form.chosenPicture()), QFileInfo(working));
  QCOMPARE(picture::LoadPicture(working).image.pixelColor(128, 256), QColor(Qt::green));
}

void MainWindowTest::importEndToEnd() {
  Workbench bench;
  MainWindow form(bench.Context());
  Show(form);

  // No picture chosen yet: only the warning.
  QTest::mouseClick(Control(form, "Command2"), Qt::LeftButton);
  QCOMPARE(bench.prompter.Texts(), QStringList{"Load a Poster First"});
  QVERIFY(bench.PosterFiles().isEmpty());

  bench.fileDialog.nextFileName = bench.WritePicture("sunset.bmp", 256, 512, Qt::red);
  QTest::mouseClick(Control(form, "Command4"), Qt::LeftButton);
  Control<QLineEdit>(form, "Text1")->setText("Sunset");
  Control<QComboBox>(form, "Combo3")->setCurrentText("03");
  bench.prompter.asked.clear();
  QTest::mouseClick(Control(form, "Command2"), Qt::LeftButton);
  QCOMPARE(bench.prompter.Texts(), QStringList{"Poster Imported! Enjoy"});
  QCOMPARE(bench.PosterFiles(), QStringList{"Sunset.slot03.package"});
  // The import's own working folder went with it.
  QCOMPARE(QDir(bench.AppFile("")).entryList({"velvane-import-*"}, QDir::AllEntries),
           QStringList());

  // The same slot under another name: No keeps the old poster, Yes replaces it.
  Control<QLineEdit>(form, "Text1")->setText("Moon");
  bench.prompter.asked.clear();
  bench.prompter.answers = {false};
  QTest::mouseClick(Control(form, "Command2"), Qt::LeftButton);
  QCOMPARE(bench.prompter.Texts(),
           QStringList{"There is a poster already imported in that slot \r\nName : Sunset\r\n"
                       "Do you want to replace it?"});
  QCOMPARE(bench.prompter.asked[0].question, true);
  QCOMPARE(bench.PosterFiles(), QStringList{"Sunset.slot03.package"});

  bench.prompter.asked.clear();
  bench.prompter.answers = {true};
  QTest::mouseClick(Control(form, "Command2"), Qt::LeftButton);
  QCOMPARE(bench.prompter.asked.size(), 2);
  QCOMPARE(bench.prompter.asked[1].text, QStringLiteral("Poster Imported! Enjoy"));
  QCOMPARE(bench.PosterFiles(), QStringList{"Moon.slot03.package"});
  QCOMPARE(ReadAll(bench.PosterFile("Moon.slot03.package")).size(),
           ReadAll(bench.AppFile("templateposter.package")).size());
  QVERIFY(Control<QPushButton>(form, "Command2")->isEnabled());
}

// The name and author boxes start empty with hints; a name the catalogue shows otherwise is
// asked about before anything is written, and No goes back to the name box.
void MainWindowTest::catalogueTextsAreAskedAboutAndHintsAreNoContent() {
  Workbench bench;
  MainWindow form(bench.Context());
  Show(form);
  auto* name = Control<QLineEdit>(form, "Text1");
  auto* author = Control<QLineEdit>(form, "Text2");
  QCOMPARE(name->placeholderText(), QStringLiteral("Poster Name"));
  QCOMPARE(author->placeholderText(), QStringLiteral("Author Name"));
  bench.fileDialog.nextFileName = bench.WritePicture("sunset.bmp", 256, 512, Qt::red);
  QTest::mouseClick(Control(form, "Command4"), Qt::LeftButton);

  name->setText(QString::fromUtf8("\u65E5\u672C\u306E\u590F"));
  bench.prompter.asked.clear();
  bench.prompter.answers = {false};
  QTest::mouseClick(Control(form, "Command2"), Qt::LeftButton);
  QCOMPARE(bench.prompter.asked.size(), 1);
  QVERIFY(bench.prompter.asked[0].question);
  QVERIFY(bench.prompter.asked[0].text.contains("no title there"));
  QVERIFY(bench.PosterFiles().isEmpty());
  QTRY_COMPARE(QApplication::focusWidget(), name);

  // The author box left empty writes no author: the template's blanks stay.
  name->setText("Sunset");
  bench.prompter.asked.clear();
  QTest::mouseClick(Control(form, "Command2"), Qt::LeftButton);
  QCOMPARE(bench.prompter.Texts(), QStringList{"Poster Imported! Enjoy"});
  QCOMPARE(ReadAll(bench.PosterFile("Sunset.slot01.package")).mid(992, 16), QByteArray(16, ' '));
}

void MainWindowTest::missingDownloadFolderIsAskedFor() {
  Workbench bench;
  QDir root(bench.AppFile(".."));
  // No game: a documents folder without "EA GAMES", so there is no Downloads folder to make.
  root.mkpath("Documents-without-game");
  bench.game = DocumentsOnlyGameSystem(root.filePath("Documents-without-game"), {});
  // The player picks the game's own folder: its Downloads folder is taken, and said so.
  root.mkpath("My game/Downloads");
  const QString chosen = QDir::cleanPath(root.filePath("My game/Downloads"));
  ScriptedFolderQuestion question(QDir::cleanPath(root.filePath("My game")));
  // An application folder the player cannot write: the working files go elsewhere.
  root.mkpath("work");
  const QString work = QDir::cleanPath(root.filePath("work"));
  // The stand-in converter reads its steps and its texture from the folder it runs in.
  for (const char* name : {"texture.fixture", "stand-in.txt"}) {
    QFile::copy(bench.AppFile(name), work + '/' + name);
  }
  MainWindowContext context = bench.Context();
  context.downloadQuestion = &question;
  context.workFolder = work;

  MainWindow form(context);
  Show(form);
  QTRY_COMPARE(question.asked.size(), 1);
  // No copy of the game: no folder of the game's is named.
  QCOMPARE(question.asked[0], QString());
  QCOMPARE(form.downloadFolder(), chosen);
  QCOMPARE(ChosenDownloadFolder(bench.settings), chosen);
  QCOMPARE(bench.prompter.Texts().size(), 1);
  QVERIFY(bench.prompter.Texts()[0].contains(QDir::toNativeSeparators(chosen)));
  bench.prompter.asked.clear();

  bench.fileDialog.nextFileName = bench.WritePicture("sunset.bmp", 256, 512, Qt::red);
  QTest::mouseClick(Control(form, "Command4"), Qt::LeftButton);
  Control<QLineEdit>(form, "Text1")->setText("Sunset");
  QTest::mouseClick(Control(form, "Command2"), Qt::LeftButton);
  QCOMPARE(bench.prompter.Texts(), QStringList{"Poster Imported! Enjoy"});
  QVERIFY(QFile::exists(chosen + "/Velvane Posters/Sunset.slot01.package"));
  QVERIFY(QFile::exists(work + "/wfx1.bmp"));

  QVERIFY(!QFile::exists(bench.AppFile("wfx1.bmp")));
  QVERIFY(!QFile::exists(bench.AppFile("wfx1.dds")));
  QCOMPARE(question.asked.size(), 1);
}

void MainWindowTest::chosenFolderThatIsGoneIsSaidOnce() {
  Workbench bench;
  const QString gone = QDir::cleanPath(bench.AppFile("../Gone/Downloads"));
  QVERIFY(bench.settings
              .SaveSetting(setting::kApplication, setting::kOwnSection,
                           setting::kChosenDownloadFolder, gone)
              .ok());
  MainWindow form(bench.Context());
  Show(form);
  QTRY_COMPARE(bench.prompter.Texts().size(), 1);
  QVERIFY(bench.prompter.Texts()[0].contains(QDir::toNativeSeparators(gone) + ", is not there"));
  // The folder the game's settings name, as the system spells it (letter case may differ).
  QVERIFY(bench.prompter.Texts()[0].contains("Until it is back, posters go to the folder"));

  bench.fileDialog.nextFileName = bench.WritePicture("sunset.bmp", 256, 512, Qt::red);
  QTest::mouseClick(Control(form, "Command4"), Qt::LeftButton);
  Control<QLineEdit>(form, "Text1")->setText("Sunset");
  QTest::mouseClick(Control(form, "Command2"), Qt::LeftButton);
  QCOMPARE(bench.prompter.Texts().size(), 2);
  QCOMPARE(bench.prompter.Texts()[1], QString("Poster Imported! Enjoy"));
  QVERIFY(QFile::exists(bench.PosterFile("Sunset.slot01.package")));
}

void MainWindowTest::managerWithoutDownloadsFolderSaysWhy() {
  Workbench bench;
  QDir root(bench.AppFile(".."));
  root.mkpath("Documents-without-game");
  bench.game = DocumentsOnlyGameSystem(root.filePath("Documents-without-game"), {});
  MainWindow form(bench.Context());
  Show(form);
  QTest::mouseClick(Control(form, "Command1"), Qt::LeftButton);
  QVERIFY(form.manager());
  QCOMPARE(bench.prompter.Texts().size(), 1);
  QVERIFY(bench.prompter.Texts()[0].contains("so there are no posters to list"));
  form.manager()->close();
}

void MainWindowTest::foundDownloadFolderAsksNothing() {
  Workbench bench;
  ScriptedFolderQuestion question("/never");
  MainWindowContext context = bench.Context();
  context.downloadQuestion = &question;
  MainWindow form(context);
  Show(form);
  QTest::qWait(50);
  QVERIFY(question.asked.isEmpty());
  QCOMPARE(ChosenDownloadFolder(bench.settings), QString());
}

// Picks a game from a script and records the lists it was shown.
class ScriptedGameQuestion : public GameQuestion {
 public:
  explicit ScriptedGameQuestion(int answer) : answer_(answer) {}
  int AskWhichGame(const std::vector<FoundGame>& games) override {
    asked.push_back(games.size());
    return answer_;
  }
  std::vector<size_t> asked;

 private:
  int answer_;
};

void MainWindowTest::severalGamesAreAskedAboutOnce() {
  Workbench bench;
  QDir root(bench.AppFile(".."));
  // Both games have run (their folders are there); the second has no Downloads folder yet.
  root.mkpath("Documents/EA Games/The Sims 2");
  root.mkpath("Legacy/Los Sims 2 Legado");
  std::vector<FoundGame> games(2);
  games[0].edition = "The Sims 2";
  games[0].folder.downloadFolder = root.filePath("Documents/EA Games/The Sims 2/Downloads");
  games[1].kind = GameKind::Legacy;
  games[1].edition = "Los Sims 2 Legado";
  games[1].folder.downloadFolder =
      QDir::cleanPath(root.filePath("Legacy/Los Sims 2 Legado/Downloads"));

  // Put off: nothing remembered, the first game's folder in use, asked again next time.
  ScriptedGameQuestion later(-1);
  MainWindowContext context = bench.Context();
  context.games = &games;
  context.gameQuestion = &later;
  {
    MainWindow form(context);
    QCOMPARE(later.asked, std::vector<size_t>{2});
    QCOMPARE(ChosenDownloadFolder(bench.settings), QString());
  }

  ScriptedGameQuestion second(1);
  context.gameQuestion = &second;
  {
    MainWindow form(context);
    QCOMPARE(second.asked.size(), size_t(1));
    // Made because the player picked it: the list said so.
    QVERIFY(QFileInfo(games[1].folder.downloadFolder).isDir());
    QCOMPARE(form.downloadFolder(), games[1].folder.downloadFolder);
    QVERIFY(QFileInfo(games[1].folder.downloadFolder + "/Velvane Posters").isDir());
    // The Legacy Collection's custom content switch is told once, when it is first in use.
    QTRY_COMPARE(bench.prompter.Texts(), QStringList{CustomContentNote()});
  }
  // Remembered: not asked again, nor told again.
  MainWindow form(context);
  QCOMPARE(second.asked.size(), size_t(1));
  QCOMPARE(form.downloadFolder(), games[1].folder.downloadFolder);
  QTest::qWait(50);
  QCOMPARE(bench.prompter.Texts(), QStringList{CustomContentNote()});
}

// The game button asks the same question whenever the player wants, and the window goes on
// with the game picked at once: its folder made ready, and told about, as a start would.
void MainWindowTest::gameCanBeChosenAgainInTheWindow() {
  Workbench bench;
  QDir root(bench.AppFile(".."));
  root.mkpath("Documents/EA Games/The Sims 2");
  root.mkpath("Legacy/Los Sims 2 Legado");
  std::vector<FoundGame> games(2);
  games[0].edition = "The Sims 2";
  games[0].folder.downloadFolder = root.filePath("Documents/EA Games/The Sims 2/Downloads");
  games[1].kind = GameKind::Legacy;
  games[1].edition = "Los Sims 2 Legado";
  games[1].folder.downloadFolder =
      QDir::cleanPath(root.filePath("Legacy/Los Sims 2 Legado/Downloads"));
  ScriptedGameQuestion first(0);
  MainWindowContext context = bench.Context();
  context.games = &games;
  context.gameQuestion = &first;
  MainWindow form(context);
  Show(form);
  QCOMPARE(first.asked.size(), size_t(1));
  const QString firstFolder = form.downloadFolder();
  QVERIFY(Control(form, "Command5")->isVisible());

  ScriptedGameQuestion putOff(-1);
  context.gameQuestion = &putOff;
  MainWindow again(context);  // remembered: asks nothing at start
  QCOMPARE(putOff.asked.size(), size_t(0));
  QTest::mouseClick(Control(again, "Command5"), Qt::LeftButton);
  QCOMPARE(putOff.asked.size(), size_t(1));
  QCOMPARE(again.downloadFolder(), firstFolder);
  QCOMPARE(ChosenDownloadFolder(bench.settings), firstFolder);

  ScriptedGameQuestion legacy(1);
  context.gameQuestion = &legacy;
  MainWindow third(context);
  QTest::mouseClick(Control(third, "Command5"), Qt::LeftButton);
  QCOMPARE(third.downloadFolder(), games[1].folder.downloadFolder);
  QCOMPARE(ChosenDownloadFolder(bench.settings), games[1].folder.downloadFolder);
  // Its Downloads folder made when picked, as the list says, and its posters folder in it.
  QVERIFY(QFileInfo(games[1].folder.downloadFolder + "/Velvane Posters").isDir());
  QTRY_COMPARE(bench.prompter.Texts(), QStringList{CustomContentNote()});

  // With one game there is nothing to choose.
  games.pop_back();
  MainWindow single(context);
  QVERIFY(Control(single, "Command5")->isHidden());
}

// The language is picked from a menu that names each language in itself, stored for the next
// start (the window's texts are made once), and "System language" forgets it.
void MainWindowTest::languageMenuStoresTheNextStartsLanguage() {
  Workbench bench;
  MainWindowContext context = bench.Context();
  context.language = "pt_BR";
  context.languages = {"en", "de", "pt_BR"};
  MainWindow form(context);
  Show(form);
  QCOMPARE(Control<QPushButton>(form, "Command6")->text(), QStringLiteral("PT"));
  QTest::mouseClick(Control(form, "Command6"), Qt::LeftButton);
  auto* menu = Control<QMenu>(form, "LanguageMenu");
  QTRY_VERIFY(menu->isVisible());
  QStringList offered;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator()) offered << action->text();
  }
  QCOMPARE(offered, (QStringList{"System language", "English", "Deutsch", "Português (Brasil)"}));
  // Nothing stored: the system's language is ticked.
  QVERIFY(menu->findChild<QAction*>("Language-system")->isChecked());
  menu->hide();

  menu->findChild<QAction*>("Language-de")->trigger();
  QCOMPARE(bench.settings.GetSetting("KELDORWICK", "OPTION", "LANGUAGE", "(none)"), "de");
  QCOMPARE(bench.prompter.Texts(),
           QStringList{"Velvane Posters speaks Deutsch from its next start."});
  menu->popup({});
  QVERIFY(menu->findChild<QAction*>("Language-de")->isChecked());
  menu->hide();

  menu->findChild<QAction*>("Language-system")->trigger();
  QCOMPARE(bench.settings.GetSetting("KELDORWICK", "OPTION", "LANGUAGE", "(none)"), "");
  QCOMPARE(bench.prompter.Texts().last(),
           "Velvane Posters speaks the system's language from its next start.");
}

// A picture opened from outside takes Browse's road: the fit question, the same messages. It
// brings the window forward from behind the manager, and one opened while another is being
// asked about is taken after it.
void MainWindowTest::openedPictureIsTakenAsBrowseTakesIt() {
  Workbench bench;
  MainWindow form(bench.Context());
  Show(form);
  QTest::mouseClick(Control(form, "Command1"), Qt::LeftButton);
  QVERIFY(form.isHidden());

  form.OpenPicture(bench.AppFile("missing.png"));
  QVERIFY(form.isVisible());
  QCOMPARE(bench.prompter.asked.size(), 1);
  QVERIFY2(bench.prompter.asked[0].text.contains("does not exist"),
           qPrintable(bench.prompter.asked[0].text));
  QCOMPARE(form.chosenPicture(), QString());

  const QString photo = bench.WritePicture("photo.bmp", 1024, 768, Qt::green);
  const QString poster = bench.WritePicture("poster.bmp", 256, 512, Qt::blue);
  bench.prompter.fitAnswers = {std::nullopt};  // the photo's fit question is cancelled
  // The second picture arrives while the player is asked how to fit the first.
  bench.prompter.whileAsking = [&] { form.OpenPicture(poster); };
  form.OpenPicture(photo);
  QCOMPARE(form.chosenPicture(), QString());
  QTRY_COMPARE(QFileInfo(form.chosenPicture()), QFileInfo(poster));
  QCOMPARE(bench.prompter.fitQuestions.size(), 1);
  QCOMPARE(bench.prompter.fitQuestions[0].pictureSize, QSize(1024, 768));
  QCOMPARE(QFileInfo(bench.settings.GetSetting("KELDORWICK", "OPTION", "WFXMP1PATH", "")),
           QFileInfo(poster));
}

void MainWindowTest::importButtonDisabledDuringConversion() {
  Workbench bench;
  MainWindow form(bench.Context());
  Show(form);
  bench.fileDialog.nextFileName = bench.WritePicture("sunset.bmp", 256, 512, Qt::red);
  QTest::mouseClick(Control(form, "Command4"), Qt::LeftButton);
  Control<QLineEdit>(form, "Text1")->setText("Sunset");
  auto* import = Control<QPushButton>(form, "Command2");

  bool sawBusy = false;
  bool enabledDuring = true;
  Qt::CursorShape cursorDuring = Qt::ArrowCursor;
  bench.HoldConverter(true);
  // The converter is held; this runs while the window waits for it, showing that the
  // window keeps handling events.
  QTimer::singleShot(50, &form, [&] {
    sawBusy = form.importCommand().isBusy();
    enabledDuring = import->isEnabled();
    cursorDuring = form.cursor().shape();
    QTest::mouseClick(import, Qt::LeftButton);  // a second import must not start
    bench.HoldConverter(false);
  });
  QTest::mouseClick(import, Qt::LeftButton);

  QVERIFY(sawBusy);
  QVERIFY(!enabledDuring);
  QCOMPARE(cursorDuring, Qt::BusyCursor);
  QCOMPARE(bench.prompter.Texts(), QStringList{"Poster Imported! Enjoy"});
  QVERIFY(import->isEnabled());
  QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
}

// The poster is made of the picture the window shows: not of a working bitmap that another
// program (posterctl) wrote since, nor of a picture chosen while the import converts.
void MainWindowTest::importConvertsThePictureOnTheWall() {
  Workbench bench;
  MainWindow form(bench.Context());
  Show(form);
  bench.fileDialog.nextFileName = bench.WritePicture("photo.bmp", 300, 600, Qt::green);
  bench.prompter.fitAnswers = {FitAnswer{PictureFit::Fill, 0}};
  QTest::mouseClick(Control(form, "Command4"), Qt::LeftButton);
  const QImage wall = Control<QLabel>(form, "Image1")->pixmap().toImage();
  QCOMPARE(wall.pixelColor(128, 256), QColor(Qt::green));

  QFile::remove(bench.AppFile("wfx1.bmp"));
  QVERIFY(
      QFile::copy(bench.WritePicture("other.bmp", 256, 512, Qt::blue), bench.AppFile("wfx1.bmp")));
  {
    QFile steps(bench.AppFile("stand-in.txt"));
    QVERIFY(steps.open(QIODevice::WriteOnly | QIODevice::Truncate));
    steps.write("wait-while hold\ncopy $1 seen.bmp\ncopy texture.fixture $3\n");
  }
  Control<QLineEdit>(form, "Text1")->setText("Photo");
  Control<QComboBox>(form, "Combo3")->setCurrentText("07");
  bench.HoldConverter(true);
  QTimer::singleShot(50, &form, [&] {
    bench.fileDialog.nextFileName = bench.WritePicture("later.bmp", 256, 512, Qt::red);
    QTest::mouseClick(Control(form, "Command4"), Qt::LeftButton);
    bench.HoldConverter(false);
  });
  QTest::mouseClick(Control(form, "Command2"), Qt::LeftButton);

  QCOMPARE(bench.prompter.Texts(),
           QStringList({"An import is under way. Choose the next picture when it has finished.",
                        "Poster Imported! Enjoy"}));
  QCOMPARE(picture::LoadPicture(bench.AppFile("seen.bmp")).image.pixelColor(128, 256),
           QColor(Qt::green));
  QCOMPARE(Control<QLabel>(form, "Image1")->pixmap().toImage(), wall);
}

void MainWindowTest::focusReturnsToImportAfterTheImport_data() {
  QTest::addColumn<bool>("byKeyboard");
  QTest::newRow("mouse") << false;
  QTest::newRow("space bar") << true;
}

void MainWindowTest::focusReturnsToImportAfterTheImport() {
  QFETCH(bool, byKeyboard);
  Workbench bench;
  // Real message boxes: closing one gives the focus back to where the window last had it.
  MessageBoxPrompter boxes;
  MainWindowContext context = bench.Context();
  context.prompter = &boxes;
  MainWindow form(context);
  Show(form);
  bench.fileDialog.nextFileName = bench.WritePicture("sunset.bmp", 256, 512, Qt::red);
  QTest::mouseClick(Control(form, "Command4"), Qt::LeftButton);
  Control<QLineEdit>(form, "Text1")->setText("Sunset");

  QStringList shown;
  QTimer answerer;
  connect(&answerer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown << box->text();
      box->button(QMessageBox::Ok)->click();
    }
  });
  answerer.start(20);
  auto* import = Control<QPushButton>(form, "Command2");
  import->setFocus();
  if (byKeyboard) {
    QTest::keyClick(import, Qt::Key_Space);
  } else {
    QTest::mouseClick(import, Qt::LeftButton);
  }
  QCOMPARE(shown, QStringList{"Poster Imported! Enjoy"});
  // The window manager activates the window again once the box is gone.
  QApplication::setActiveWindow(&form);
  QTRY_COMPARE(QApplication::focusWidget(), import);
}

void MainWindowTest::messageBoxes_data() {
  QTest::addColumn<bool>("question");
  QTest::addColumn<int>("icon");  // Prompter::Icon or the default answer of a question
  QTest::addColumn<int>("expectedIcon");
  QTest::addColumn<int>("expectedDefault");
  QTest::newRow("message") << false << int(Prompter::Icon::None) << int(QMessageBox::NoIcon)
                           << int(QMessageBox::NoButton);
  QTest::newRow("stop message") << false << int(Prompter::Icon::Stop) << int(QMessageBox::Critical)
                                << int(QMessageBox::NoButton);
  QTest::newRow("question, Yes default") << true << int(Prompter::DefaultAnswer::Yes)
                                         << int(QMessageBox::NoIcon) << int(QMessageBox::Yes);
  QTest::newRow("question, No default") << true << int(Prompter::DefaultAnswer::No)
                                        << int(QMessageBox::NoIcon) << int(QMessageBox::No);
}

void MainWindowTest::messageBoxes() {
  QFETCH(bool, question);
  QFETCH(int, icon);
  QFETCH(int, expectedIcon);
  QFETCH(int, expectedDefault);

  MessageBoxPrompter prompter;
  QString title, text;
  int shownIcon = -1, buttons = 0, defaultButton = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    title = box->windowTitle();
    text = box->text();
    shownIcon = box->icon();
    buttons = box->standardButtons();
    defaultButton = box->defaultButton() ? box->standardButton(box->defaultButton()) : 0;
    box->button(question ? QMessageBox::Yes : QMessageBox::Ok)->click();
  });
  bool answer = false;
  if (question) {
    answer = prompter.Confirm("Line one\r\nLine two", Prompter::DefaultAnswer(icon));
  } else {
    prompter.Inform("Line one\r\nLine two", Prompter::Icon(icon));
  }
  QCOMPARE(title, QStringLiteral("Velvane Posters"));
  QCOMPARE(text, QStringLiteral("Line one\nLine two"));
  QCOMPARE(shownIcon, expectedIcon);
  QCOMPARE(buttons, question ? int(QMessageBox::Yes | QMessageBox::No) : int(QMessageBox::Ok));
  if (question) {
    QCOMPARE(defaultButton, expectedDefault);
    QVERIFY(answer);
  }
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
