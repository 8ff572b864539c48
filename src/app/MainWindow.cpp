#include "app/MainWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "app/Artwork.h"
#include "app/Controls.h"
#include "app/OffWindowThread.h"
#include "app/OpenFileDialog.h"
#include "app/PosterManagerWindow.h"
#include "app/ShellOpener.h"
#include "app/SlotBoxList.h"
#include "collection/EnableSwitch.h"
#include "collection/PosterCollection.h"
#include "collection/PosterFileNames.h"
#include "common/AppFiles.h"
#include "common/Prompter.h"
#include "common/WebAddress.h"
#include "games/ChosenDownloadFolder.h"
#include "games/GameChoice.h"
#include "games/GameSystem.h"
#include "i18n/Language.h"
#include "import/WorkingRoom.h"
#include "package/TemplatePatch.h"
#include "picture/PictureInput.h"
#include "platform/FileOps.h"
#include "settings/SettingsStore.h"
#include "startup/StartUp.h"

namespace velvane {
namespace {

const QString kArial = QStringLiteral("Arial");
const QString kTahoma = QStringLiteral("Tahoma");
constexpr qreal kLayoutPoints = 8.25;  // the designer's 8.25 pt, as in the layout

// The captions' font: the field names, the switch's label and the small buttons' captions.
QFont LabelFont() { return LayoutFont(kArial, kLayoutPoints, true); }

// The preview frames the whole poster (256 x 512 inside a 1-pixel border, from 48 down), so
// the window reaches down to its frame's bottom line; the banner lies along the bottom edge.
const QRect kPreview(168, 48, 258, 514);
constexpr int kWindowWidth = 426;
constexpr int kWindowHeight = 48 + 514;
constexpr int kBannerHeight = 59;

QString SwitchTip() {
  //: The tooltip of the "Posters Enabled" switch.
  return QCoreApplication::translate(
      "MainWindow",
      "If you have conflict with other object uncheck this option to disable posters");
}

QLineEdit* MakeTextBox(const QString& name, const QRect& geometry, const QString& text,
                       int maxLength, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(geometry);
  box->setMaxLength(maxLength);
  box->setText(text);
  return box;
}

QComboBox* MakeComboBox(const QString& name, const QRect& geometry, bool typing, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  combo->setGeometry(geometry);
  combo->setEditable(typing);
  // Typed text is the value itself; it never becomes a new item of the list, and it is
  // never completed to an item behind the cursor: "1" would turn into "10".
  if (typing) {
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
  }
  return combo;
}

// The open dialog's filters, as "description|patterns" pairs: bitmaps first, as ever, then
// every picture form the converter reads.
// Photos first: most pictures players choose are a phone's or a camera's JPEGs.
QString PictureFilter() {
  //: A file type in the open dialog's list of file types (without the character "|").
  return QCoreApplication::translate("MainWindow", "Pictures (BMP, PNG, JPEG, GIF)") +
         QStringLiteral("|*.bmp;*.png;*.jpg;*.jpeg;*.gif|") +
         //: A file type in the open dialog's list of file types (without the character "|").
         QCoreApplication::translate("MainWindow", "bmp files (.bmp)") + QStringLiteral("|*.bmp");
}

// The one local file of a drop, as a picture to take; empty for anything else (several
// files, a folder, a web address, text).
QString DroppedPicture(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().constFirst();
  if (!url.isLocalFile()) return {};
  const QFileInfo file(url.toLocalFile());
  return file.isFile() ? file.absoluteFilePath() : QString();
}

}  // namespace

MainWindow::MainWindow(const MainWindowContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      context_(context),
      import_(*context.prompter),
      background_(artwork::kBackground) {
  setObjectName(QStringLiteral("MainWindow"));
  setWindowTitle(QStringLiteral("Velvane Posters"));
  setWindowIcon(QIcon(artwork::kIcon));
  setFixedSize(kWindowWidth, kWindowHeight);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);
  setAcceptDrops(true);

  BuildLayout();
  import_.onPictureRefreshed = [this](const QByteArray& bitmap) {
    ShowPicture(bitmap);
    // Remembered for the next start; the import goes on with its own copy either way.
    static_cast<void>(WriteWorkingFile(WorkFolder(), appfile::kWorkingBitmap, bitmap));
  };
  import_.settings = context_.settings;
  import_.measure = context_.measure;
  import_.fit = context_.fit;
  ApplyStartUp();

  importButton_->setFocus(Qt::OtherFocusReason);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

MainWindow::~MainWindow() { delete manager_; }

PosterManagerWindow* MainWindow::manager() const { return manager_; }

void MainWindow::BuildLayout() {
  // Made in this order, which is also their stacking order: the preview lies over the banner.
  BuildTitleBand();
  BuildPosterFields();
  BuildActionButtons();
  BuildPreview();
  BuildSwitch();

  const QList<QWidget*> tabOrder = {importButton_,  browseButton_,  nameBox_,    authorBox_,
                                    priceBox_,      funBox_,        roomBox_,    switchBox_,
                                    slotBox_,       managerButton_, helpButton_, gameButton_,
                                    languageButton_};
  for (int i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

  // The window's own mouse events come only from its bare surface: a press on a control
  // stays with that control, so it never starts a drag.
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    child->setAttribute(Qt::WA_NoMousePropagation);
  }
}

void MainWindow::BuildTitleBand() {
  helpButton_ = MakeGraphicalButton(QStringLiteral("Command3"), {352, 3, 33, 17}, {}, this);
  //: The caption of the small help button in the window's title band.
  helpButton_->setText(QCoreApplication::translate("MainWindow", "help"));
  helpButton_->setFont(LabelFont());
  connect(helpButton_, &QPushButton::clicked, this, &MainWindow::OpenHelp);
  minimiseImage_ = new ImageBox(QStringLiteral("Image4"), {392, 4, 11, 11}, false, this);
  minimiseImage_->SetPicture(QImage(artwork::kMinimizeGlyph));
  minimiseImage_->setAccessibleName(QCoreApplication::translate("MainWindow", "Minimize"));
  connect(minimiseImage_, &ImageBox::clicked, this, &MainWindow::Minimise);
  closeImage_ = new ImageBox(QStringLiteral("Image5"), {408, 4, 11, 11}, false, this);
  closeImage_->SetPicture(QImage(artwork::kCloseGlyph));
  closeImage_->setAccessibleName(QCoreApplication::translate("MainWindow", "Close"));
  connect(closeImage_, &ImageBox::clicked, this, &MainWindow::Quit);
  browseButton_ = MakeGraphicalButton(QStringLiteral("Command4"), {363, 27, 57, 17},
                                      artwork::kBrowseFace, this);
  // The picture buttons have no caption of their own to read out.
  browseButton_->setAccessibleName(
      QCoreApplication::translate("MainWindow", "Choose the poster's bitmap"));
  connect(browseButton_, &QPushButton::clicked, this, &MainWindow::Browse);
  // Beside Browse, as small as help: which copy of the game, and the language.
  gameButton_ = MakeGraphicalButton(QStringLiteral("Command5"), {268, 27, 51, 17}, {}, this);
  //: The caption of the small button under the title band's switch that asks which copy of
  //: the game the posters are for (room for about 8 narrow letters).
  gameButton_->setText(QCoreApplication::translate("MainWindow", "game"));
  gameButton_->setFont(LabelFont());
  gameButton_->setToolTip(
      QCoreApplication::translate("MainWindow", "Which copy of the game the posters are for"));
  // Only where there is a choice to make.
  gameButton_->setVisible(context_.games && context_.games->size() > 1 && context_.gameQuestion);
  connect(gameButton_, &QPushButton::clicked, this, &MainWindow::ChooseGame);
  languageButton_ = MakeGraphicalButton(QStringLiteral("Command6"), {325, 27, 33, 17}, {}, this);
  // The spoken language's code, which reads the same in every language ("DE", "PT").
  languageButton_->setText((context_.language.isEmpty() ? language::kEnglish : context_.language)
                               .section('_', 0, 0)
                               .toUpper());
  languageButton_->setFont(LabelFont());
  //: The tooltip of the title band's language button, and the name a screen reader says.
  const QString languageTip = QCoreApplication::translate("MainWindow", "Language");
  languageButton_->setToolTip(languageTip);
  languageButton_->setAccessibleName(languageTip);
  connect(languageButton_, &QPushButton::clicked, this, &MainWindow::OpenLanguageMenu);
  BuildLanguageMenu();
}

void MainWindow::BuildLanguageMenu() {
  languageMenu_ = new QMenu(this);
  languageMenu_->setObjectName(QStringLiteral("LanguageMenu"));
  auto* languages = new QActionGroup(languageMenu_);
  const auto addLanguage = [this, languages](const QString& text, const QString& code) {
    QAction* action = languageMenu_->addAction(text);
    action->setObjectName(QStringLiteral("Language-") +
                          (code.isEmpty() ? QStringLiteral("system") : code));
    action->setData(code);
    action->setCheckable(true);
    languages->addAction(action);
    connect(action, &QAction::triggered, this, [this, code] { ChooseLanguage(code); });
  };
  //: The first item of the window's language menu: no language of its own, the system's.
  addLanguage(QCoreApplication::translate("MainWindow", "System language"), {});
  languageMenu_->addSeparator();
  for (const QString& code : context_.languages) addLanguage(NativeLanguageName(code), code);
  // Ticks the language the next start speaks.
  connect(languageMenu_, &QMenu::aboutToShow, this, [this] {
    const QString stored = LanguageSetting(*context_.settings, context_.languages);
    for (QAction* action : languageMenu_->actions()) {
      if (action->isCheckable()) action->setChecked(action->data().toString() == stored);
    }
  });
}

void MainWindow::BuildPosterFields() {
  const QFont labelFont = LabelFont();
  MakeLabel(QStringLiteral("Label3"), QCoreApplication::translate("MainWindow", "Poster Name"),
            {16, 208, 129, 17}, labelFont, Qt::black, this);
  // The boxes start empty: a hint in the player's language is no name to write into the game.
  nameBox_ = MakeTextBox(QStringLiteral("Text1"), {16, 224, 137, 19}, {}, 50, this);
  nameBox_->setPlaceholderText(QCoreApplication::translate("MainWindow", "Poster Name"));
  MakeLabel(QStringLiteral("Label4"), QCoreApplication::translate("MainWindow", "Author Name"),
            {16, 248, 129, 17}, labelFont, Qt::black, this);
  authorBox_ = MakeTextBox(QStringLiteral("Text2"), {16, 264, 137, 19}, {}, 16, this);
  authorBox_->setPlaceholderText(QCoreApplication::translate("MainWindow", "Author Name"));
  MakeLabel(QStringLiteral("Label7"), QCoreApplication::translate("MainWindow", "Price"),
            {16, 288, 73, 17}, labelFont, QColor(), this);
  priceBox_ =
      MakeTextBox(QStringLiteral("Text3"), {56, 288, 73, 19}, QStringLiteral("1000"), 5, this);
  //: The poster's fun rating in the game, 1 to 10.
  MakeLabel(QStringLiteral("Label8"), QCoreApplication::translate("MainWindow", "Rating Fun"),
            {16, 312, 129, 17}, labelFont, Qt::black, this);
  //: The poster's room (decoration) rating in the game, 1 to 10.
  MakeLabel(QStringLiteral("Label9"), QCoreApplication::translate("MainWindow", "Rating Room"),
            {88, 312, 73, 17}, labelFont, Qt::black, this);
  funBox_ = MakeComboBox(QStringLiteral("Combo1"), {16, 328, 57, 21}, true, this);
  roomBox_ = MakeComboBox(QStringLiteral("Combo2"), {88, 328, 57, 21}, false, this);
  //: "Slot": one of the ten poster slots (01 to 10); a poster imported into a slot replaces the
  //: one there.
  MakeLabel(QStringLiteral("Label2"), QCoreApplication::translate("MainWindow", "Select Slot"),
            {32, 379, 65, 17}, LayoutFont(kTahoma, kLayoutPoints, true), Qt::white, this);
  slotBox_ = MakeComboBox(QStringLiteral("Combo3"), {96, 376, 41, 21}, true, this);
  ShowSlotContentsInList(slotBox_, [this] { return downloadFolder_; });
}

void MainWindow::BuildActionButtons() {
  importButton_ = MakeGraphicalButton(QStringLiteral("Command2"), {24, 400, 121, 41},
                                      artwork::kImportFace, this);
  importButton_->setAccessibleName(QCoreApplication::translate("MainWindow", "Import the poster"));
  connect(importButton_, &QPushButton::clicked, this, &MainWindow::ImportPoster);
  managerButton_ = MakeGraphicalButton(QStringLiteral("Command1"), {16, 450, 137, 25},
                                       artwork::kManagerFace, this);
  managerButton_->setAccessibleName(QCoreApplication::translate("MainWindow", "Poster manager"));
  connect(managerButton_, &QPushButton::clicked, this, &MainWindow::OpenManager);
}

void MainWindow::BuildPreview() {
  banner_ = new ImageBox(QStringLiteral("Image6"), {0, kWindowHeight - kBannerHeight, 428, 59},
                         true, this);
  banner_->SetPicture(QImage(artwork::kBanner));
  banner_->setCursor(Qt::PointingHandCursor);
  banner_->setAccessibleName(QCoreApplication::translate("MainWindow", "Web site"));
  connect(banner_, &ImageBox::clicked, this, &MainWindow::OpenWebSite);
  // The preview hangs over the banner's right-hand part: the poster matters more there.
  preview_ = new ImageBox(QStringLiteral("Image1"), kPreview, true, this);
  preview_->setAccessibleName(QCoreApplication::translate("MainWindow", "Poster preview"));
}

void MainWindow::BuildSwitch() {
  // Beyond the right edge: unseen, but the switch keeps its place in the tab order.
  switchBox_ = new SwitchBox(QStringLiteral("Check1"), this);
  switchBox_->setObjectName(QStringLiteral("Check1"));
  switchBox_->setGeometry(432, 8, 12, 13);
  switchBox_->setCheckState(Qt::Checked);
  switchBox_->setToolTip(SwitchTip());
  //: The switch that makes the game load the posters or not.
  QLabel* switchLabel = MakeLabel(QStringLiteral("Label1"),
                                  QCoreApplication::translate("MainWindow", "Posters Enabled"),
                                  {448, 8, 121, 17}, LabelFont(), Qt::white, this);
  switchLabel->setToolTip(SwitchTip());
  // The same switch where players see it, in the header band: a click on it is a click on
  // the box, which stays beyond the edge for the keyboard.
  auto* switchFace =
      new CheckBoxFace(QStringLiteral("Image7"), {232, 6, 112, 18}, switchBox_, artwork::kSwitchOff,
                       artwork::kSwitchOn, artwork::kSwitchGrayed, this);
  switchFace->setToolTip(SwitchTip());
  switchFace->setAccessibleName(QCoreApplication::translate("MainWindow", "Posters Enabled"));
  // After the face's own connection, so the face is repainted with the new state before the
  // switch asks or tells anything; after the layout's checked state, so building switches
  // nothing.
  connect(switchBox_, &QCheckBox::stateChanged, this, &MainWindow::ApplySwitch);
}

void MainWindow::ApplyStartUp() {
  // Before start-up, which makes the Downloads folder of the game in use.
  if (context_.games && context_.gameQuestion) {
    OfferGameChoice(*context_.games, *context_.gameQuestion, *context_.settings,
                    *context_.prompter);
  }
  const StartUpResult state = velvane::StartUp({WorkFolder(), *context_.settings, *context_.game});
  chosenPicture_ = state.sourceBitmapPath;
  if (!state.previewPath.isEmpty()) {
    if (const Result<QByteArray> shown = platform::ReadWholeFile(state.previewPath)) {
      ShowPicture(*shown);
    }
  }
  funBox_->addItems(state.funItems);
  roomBox_->addItems(state.roomItems);
  slotBox_->addItems(state.slotItems);
  funBox_->setCurrentIndex(0);
  roomBox_->setCurrentIndex(0);
  slotBox_->setCurrentIndex(0);
  ApplyFolderState(state);
}

void MainWindow::ApplyFolderState(const StartUpResult& state) {
  downloadFolder_ = state.downloadFolder;
  // Start-up has run the switch pass for this state already.
  SetSwitchQuietly(CheckStateFromValue(state.checkState));
  if (state.switchResult) ShowSwitchFailures(state.switchResult->failures);
  expectedDownloadFolder_ = state.expectedDownloadFolder;
  if (context_.games) {
    const QString note = StartUpNote(*context_.games, state.downloadFolder,
                                     state.downloadFolderMade, *context_.settings);
    // Told once the window is on the screen, as the Downloads folder question is.
    if (!note.isEmpty()) {
      QTimer::singleShot(0, this,
                         [this, note] { context_.prompter->Inform(note, Prompter::Icon::None); });
    }
  }
  if (!state.mended.isEmpty()) {
    QTimer::singleShot(0, this, [this, text = state.mended] {
      context_.prompter->Inform(text, Prompter::Icon::None);
    });
  }
  if (!state.chosenFolderGone.isEmpty()) {
    QTimer::singleShot(0, this, [this, text = state.chosenFolderGone] {
      context_.prompter->Inform(text, Prompter::Icon::Stop);
    });
  }
  // Asked once the window is on the screen, so the question has the window behind it.
  if (state.downloadFolderMissing && context_.downloadQuestion) {
    QTimer::singleShot(0, this, &MainWindow::AskForDownloadFolder);
  }
}

QString MainWindow::WorkFolder() const {
  return context_.workFolder.isEmpty() ? context_.appFolder : context_.workFolder;
}

void MainWindow::AskForDownloadFolder() {
  const Result<QString> offer = OfferDownloadFolderChoice(
      expectedDownloadFolder_, *context_.downloadQuestion, *context_.settings, *context_.prompter);
  if (!offer) {
    context_.prompter->Inform(offer.error(), Prompter::Icon::Stop);
  } else if (!offer->isEmpty()) {
    downloadFolder_ = *offer;
  }
}

void MainWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter painter(this);
  painter.drawPixmap(0, 0, background_);
  // The background picture ends above the banner: its last row carries the left panel and its
  // edge on down.
  const int gap = banner_->y() - background_.height();
  if (gap > 0 && !background_.isNull()) {
    painter.drawPixmap(QRect(0, background_.height(), background_.width(), gap), background_,
                       QRect(0, background_.height() - 1, background_.width(), 1));
  }
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
  dragOffset_ = event->globalPosition().toPoint() - pos();
  moveAsked_ = false;
  moveHandedOver_ = false;
  event->accept();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
  MoveWindow(event->buttons(), event->globalPosition().toPoint());
  event->accept();
}

void MainWindow::MoveWindow(Qt::MouseButtons buttons, const QPoint& globalPosition) {
  if (buttons != Qt::LeftButton) return;
  if (!moveAsked_) {
    moveAsked_ = true;
    moveHandedOver_ = StartSystemMove();
  }
  // Without a window manager that takes the move, the window follows the mouse itself.
  if (!moveHandedOver_) move(globalPosition - dragOffset_);
}

bool MainWindow::StartSystemMove() {
  QWindow* window = windowHandle();
  return window && window->startSystemMove();
}

void MainWindow::Minimise() { showMinimized(); }

void MainWindow::Quit() {
  // Ends at once: no question, nothing saved (every setting was saved when it changed).
  hide();
  QCoreApplication::exit(0);
}

void MainWindow::OpenWebSite() {
  // Without a web site of its own, the banner leads to the help page that comes with the tool.
  if (context_.webSite.isEmpty()) {
    OpenHelp();
    return;
  }
  if (!OpenWebPage(*context_.shell, context_.webSite)) {
    context_.prompter->Inform(shelltext::WebSiteNotOpened(WebPageAddress(context_.webSite)),
                              Prompter::Icon::Stop);
  }
}

void MainWindow::OpenHelp() {
  const QString page = HelpPagePath(context_.appFolder, context_.language);
  if (!OpenDocument(*context_.shell, page)) {
    context_.prompter->Inform(shelltext::HelpNotOpened(page), Prompter::Icon::Stop);
  }
}

void MainWindow::Browse() { TakePicture(context_.fileDialog->ShowOpen(this, PictureFilter())); }

void MainWindow::ChooseGame() {
  if (!context_.games || !context_.gameQuestion) return;
  if (import_.isBusy()) {
    // The import writes into the folder of the game it started with.
    context_.prompter->Inform(
        QCoreApplication::translate("MainWindow",
                                    "An import is under way. Choose the game when it has "
                                    "finished."),
        Prompter::Icon::None);
    return;
  }
  const QString picked = AskGameChoice(*context_.games, *context_.gameQuestion, *context_.settings,
                                       *context_.prompter);
  if (picked.isEmpty()) return;
  // The game's folder made ready as the next start would: its posters folder, and the
  // posters switched as the switch stands.
  ApplyFolderState(velvane::StartUp({WorkFolder(), *context_.settings, *context_.game}));
}

void MainWindow::OpenLanguageMenu() {
  languageMenu_->popup(languageButton_->mapToGlobal(QPoint(0, languageButton_->height())));
}

void MainWindow::ChooseLanguage(const QString& language) {
  if (const Result<void> saved = SaveLanguageSetting(*context_.settings, language); !saved) {
    context_.prompter->Inform(saved.error(), Prompter::Icon::Stop);
    return;
  }
  // Every text of the window is made once, in the language of the start.
  context_.prompter->Inform(language.isEmpty() ? languagetext::SystemsFromNextStart()
                                               : languagetext::SpokenFromNextStart(language),
                            Prompter::Icon::None);
}

void MainWindow::OpenPicture(const QString& path) {
  // Forward, even from behind the manager or from the task bar: the picture is for this window.
  if (isMinimized()) {
    showNormal();
  } else {
    show();
  }
  raise();
  activateWindow();
  TakePictureWhenFree(path);
}

void MainWindow::TakePictureWhenFree(const QString& path) {
  if (takingPicture_) {
    waitingPicture_ = path;
    return;
  }
  // A message of the window is open (start-up's, say): the picture's questions come after it,
  // not over it.
  if (QApplication::activeModalWidget()) {
    QTimer::singleShot(200, this, [this, path] { TakePictureWhenFree(path); });
    return;
  }
  TakePicture(path);
}

void MainWindow::TakePicture(const QString& chosen) {
  if (chosen.isEmpty() || takingPicture_) return;
  if (import_.isBusy()) {
    // The import converts the picture it started with; a new one would not be the poster.
    context_.prompter->Inform(
        QCoreApplication::translate("MainWindow",
                                    "An import is under way. Choose the next picture when it "
                                    "has finished."),
        Prompter::Icon::None);
    return;
  }
  takingPicture_ = true;
  browseButton_->setEnabled(false);
  setCursor(Qt::BusyCursor);
  // The picture is decoded once for its size check, the fit's previews and the fitting, and
  // off the window's thread: a camera's photo takes the better part of a second, and the
  // window keeps answering meanwhile.
  const picture::ChosenPictureCache keep;
  PictureMeasure measured;
  RunOffWindowThread([&] { measured = context_.measure(chosen); });
  unsetCursor();
  PictureFitter fit;
  if (context_.fit) {
    fit = [this](const QString& path, const FitAnswer& answer) {
      setCursor(Qt::BusyCursor);
      std::optional<Result<QByteArray>> fitted;
      RunOffWindowThread([&] { fitted = context_.fit(path, answer); });
      unsetCursor();
      return *fitted;
    };
  }
  QByteArray taken;
  const BitmapOutcome outcome = AcceptBitmap(
      chosen, WorkFolder(), [&measured](const QString&) { return measured; }, fit,
      *context_.settings, *context_.prompter, chosenPicture_, &taken);
  // The preview shows exactly the pixels that are imported.
  if (outcome == BitmapOutcome::Accepted || outcome == BitmapOutcome::Fitted) ShowPicture(taken);
  browseButton_->setEnabled(true);
  takingPicture_ = false;
  if (!waitingPicture_.isEmpty()) {
    QTimer::singleShot(0, this,
                       [this, next = std::exchange(waitingPicture_, {})] { TakePicture(next); });
  }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedPicture(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QString dropped = DroppedPicture(event->mimeData());
  if (dropped.isEmpty()) return;
  event->acceptProposedAction();
  // Taken once the drop has ended, so the dragging program is not held by the questions.
  QTimer::singleShot(0, this, [this, dropped] { TakePicture(dropped); });
}

void MainWindow::ImportPoster() {
  if (import_.isBusy()) return;
  if (context_.downloadQuestion && !QFileInfo(downloadFolder_).isDir()) AskForDownloadFolder();
  // The converter runs while the window keeps answering; one import at a time.
  const bool hadFocus = focusWidget() == importButton_;
  importButton_->setEnabled(false);
  // Disabling the button moved the focus on (to Browse); it comes back when the import ends,
  // unless the player has put it elsewhere meanwhile.
  QPointer<QWidget> movedTo = focusWidget();
  setCursor(Qt::BusyCursor);

  PosterValues values;
  values.name = nameBox_->text();
  values.author = authorBox_->text();
  values.price = priceBox_->text();
  values.funRating = funBox_->currentText();
  values.roomRating = roomBox_->currentText();
  values.slot = slotBox_->currentText();
  // Paths are measured as the game names them: under Wine, by the prefix's drive.
  const QString gameFolder = context_.game ? context_.game->GamePath(downloadFolder_) : QString();
  const Result<ImportEnd> result =
      import_.Import({context_.appFolder, downloadFolder_, WorkFolder(), gameFolder}, values,
                     {chosenPicture_, picture_});
  if (result && !result->fittedSourcePath.isEmpty()) {
    RememberChosenPicture(result->fittedSourcePath);
  }
  // The manager may have been opened while the converter ran.
  if (manager_) manager_->Refresh();

  unsetCursor();
  importButton_->setEnabled(true);
  // The window's own focus widget, not the application's: a message box may still hold
  // that, and the window takes its focus widget back when it is active again.
  if (result && result->outcome == ImportOutcome::CatalogueDeclined) {
    // Back to the box the catalogue would show otherwise, to change it.
    QLineEdit* box = CatalogueTitle(values.name) != values.name ? nameBox_ : authorBox_;
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
  } else if (hadFocus && (focusWidget() == movedTo || !focusWidget())) {
    importButton_->setFocus(Qt::OtherFocusReason);
  }
}

void MainWindow::OpenManager() {
  if (!manager_) {
    manager_ = new PosterManagerWindow(*context_.prompter, [this] { return downloadFolder_; });
    connect(manager_, &PosterManagerWindow::unloaded, this, [this] {
      show();
      activateWindow();
    });
  }
  manager_->show();
  manager_->activateWindow();
  hide();
  if (!QFileInfo(downloadFolder_).isDir()) {
    context_.prompter->Inform(managertext::NoDownloadFolder(downloadFolder_), Prompter::Icon::None);
  }
}

void MainWindow::ApplySwitch() {
  // Not while an import (here or in another program) writes into the posters folder: its
  // new poster would keep its name while the others change theirs.
  const int state = ValueFromCheckState(switchBox_->checkState());
  ImportLock lock;
  if ((state == 0 || state == 1) && !downloadFolder_.isEmpty()) {
    const QString posters = PostersFolder(downloadFolder_);
    const Result<void> taken =
        lock.Take({posters}, ImportLock::Mode::RefuseIfBusyAnywhere, {}, posters);
    if (!taken && lock.busy()) {
      SetSwitchQuietly(state == 0 ? Qt::Checked : Qt::Unchecked);
      context_.prompter->Inform(taken.error(), Prompter::Icon::Stop);
      return;
    }
  }
  const SwitchResult result = SwitchPosters(state, downloadFolder_, *context_.settings);
  if (!result.mended.isEmpty()) context_.prompter->Inform(result.mended, Prompter::Icon::None);
  if (result.ran && !result.stored) {
    // The switch did not do what it says, so it goes back to the state that is stored and
    // that the next start applies; the player is told which posters kept their names.
    SetSwitchQuietly(CheckStateFromValue(state == 0 ? 1 : 0));
  }
  ShowSwitchFailures(result.failures);
}

void MainWindow::SetSwitchQuietly(Qt::CheckState state) {
  {
    const QSignalBlocker blocker(switchBox_);
    switchBox_->setCheckState(state);
  }
  // The face paints the box's state, but a blocked box tells nobody it changed.
  if (auto* face = findChild<QWidget*>(QStringLiteral("Image7"))) face->update();
}

void MainWindow::RememberChosenPicture(const QString& path) {
  chosenPicture_ = path;
  if (const Result<void> saved = context_.settings->SaveSetting(
          setting::kApplication, setting::kSection, setting::kSourceBitmapPath, path);
      !saved) {
    context_.prompter->Inform(saved.error(), Prompter::Icon::Stop);
  }
}

void MainWindow::ShowPicture(const QByteArray& bitmap) {
  picture_ = bitmap;
  // Read as the converter reads it, so the preview shows the pixels that go into the poster.
  preview_->SetPicture(picture::ReadPicture(bitmap).image);
}

void MainWindow::ShowSwitchFailures(const QStringList& failures) {
  if (failures.isEmpty()) return;
  context_.prompter->Inform(failures.join(QLatin1Char('\n')), Prompter::Icon::Stop);
}

}  // namespace velvane
