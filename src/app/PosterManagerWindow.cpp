#include "app/PosterManagerWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTimer>

#include "app/Artwork.h"
#include "app/Controls.h"
#include "app/PosterCard.h"
#include "app/SaveFileDialog.h"
#include "collection/ImportLock.h"
#include "collection/PosterCollection.h"
#include "collection/PosterFileNames.h"
#include "collection/SharePoster.h"
#include "common/Prompter.h"

namespace velvane {
namespace {

// Each entry keeps the file it was made from: that file is the one read and deleted.
constexpr int kFileNameRole = Qt::UserRole;
constexpr int kSlotRole = Qt::UserRole + 1;
constexpr int kNameRole = Qt::UserRole + 2;
constexpr int kEnabledRole = Qt::UserRole + 3;

// An import makes and renames several files in a row (its lock, the written package): the
// list is built once they have settled.
constexpr int kRelistDelayMs = 150;

PosterEntry EntryOf(const QListWidgetItem& item) {
  return {item.text(), item.data(kFileNameRole).toString(), item.data(kSlotRole).toString(),
          item.data(kNameRole).toString(), item.data(kEnabledRole).toBool()};
}

}  // namespace

PosterManagerWindow::PosterManagerWindow(Prompter& prompter,
                                         std::function<QString()> downloadFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      prompter_(prompter),
      downloadFolder_(std::move(downloadFolder)),
      background_(artwork::kBackground) {
  setObjectName(QStringLiteral("PosterManagerWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  //: The poster manager's caption, followed by the tool's name.
  setWindowTitle(QCoreApplication::translate("PosterManagerWindow", "Poster Manager") +
                 QStringLiteral(" \u2013 Velvane Posters"));
  setWindowIcon(QIcon(artwork::kIcon));
  setFixedSize(335, 209);

  posterList_ = new QListWidget(this);
  posterList_->setObjectName(QStringLiteral("List1"));
  posterList_->setGeometry(168, 32, 153, 158);
  posterList_->setFont(LayoutFont(QStringLiteral("Arial"), 8.25, false));
  posterList_->setSelectionMode(QAbstractItemView::SingleSelection);
  MakeLabel(QStringLiteral("Label1"),
            QCoreApplication::translate("PosterManagerWindow", "Left Click to delete a poster"),
            {168, 16, 137, 17}, LayoutFont(QStringLiteral("Tahoma"), 8.25, false), Qt::white, this);
  auto* line1 = new QFrame(this);
  line1->setObjectName(QStringLiteral("Line1"));
  line1->setGeometry(0, 208, 336, 1);
  line1->setFrameShape(QFrame::HLine);
  line1->setFrameShadow(QFrame::Plain);
  line1->setLineWidth(1);
  closeImage_ = new ImageBox(QStringLiteral("Image5"), {320, 8, 11, 11}, false, this);
  closeImage_->SetPicture(QImage(artwork::kCloseGlyph));
  // In the free part of the window left of the list, over the artwork's emblem.
  card_ = new PosterCard(this);
  card_->setGeometry(6, 52, 152, 142);
  // On the card, whose poster it shares, below its title and figures.
  shareButton_ = MakeGraphicalButton(QStringLiteral("CommandShare"), {88, 170, 64, 19}, {}, this);
  //: The manager's button that writes a copy of the poster shown to give to other players.
  shareButton_->setText(QCoreApplication::translate("PosterManagerWindow", "Share..."));
  shareButton_->setFont(LayoutFont(QStringLiteral("Tahoma"), 8.25, false));
  shareButton_->setToolTip(QCoreApplication::translate(
      "PosterManagerWindow",
      "Saves a copy of the poster shown, with an identity of its own, to give to other "
      "players: it goes beside their own posters without replacing one."));
  connect(shareButton_, &QPushButton::clicked, this, &PosterManagerWindow::Share);
  desktopSaveDialog_ = std::make_unique<DesktopSaveDialog>();
  saveDialog_ = desktopSaveDialog_.get();

  connect(closeImage_, &ImageBox::clicked, this, &QWidget::close);
  // A click on an entry, or Delete or Enter on the current one, asks; moving through the list
  // (arrow keys, Home, End, Page Up and Down) does not.
  connect(posterList_, &QListWidget::itemClicked, this, &PosterManagerWindow::RequestDelete);
  posterList_->installEventFilter(this);
  // "Left Click to delete a poster": the other buttons must not select an entry.
  posterList_->viewport()->installEventFilter(this);
  posterList_->setMouseTracking(true);
  connect(posterList_, &QListWidget::itemEntered, this, &PosterManagerWindow::ShowPosterOf);
  connect(posterList_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* current) {
    if (!posterList_->viewport()->underMouse()) ShowPosterOf(current);
  });

  watcher_ = new QFileSystemWatcher(this);
  relist_ = new QTimer(this);
  relist_->setSingleShot(true);
  relist_->setInterval(kRelistDelayMs);
  connect(watcher_, &QFileSystemWatcher::directoryChanged, relist_, qOverload<>(&QTimer::start));
  connect(relist_, &QTimer::timeout, this, [this] { Listing(Place::Keep); });

  posterList_->setFocus(Qt::OtherFocusReason);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  Listing(Place::None);
}

PosterManagerWindow::~PosterManagerWindow() = default;

void PosterManagerWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter(this).drawPixmap(0, 0, background_);
}

void PosterManagerWindow::closeEvent(QCloseEvent* event) {
  // However the manager goes (its close image or the window manager's close), the main
  // window must come back: it is hidden while the manager is open.
  QWidget::closeEvent(event);
  if (event->isAccepted()) emit unloaded();
}

bool PosterManagerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == posterList_ && event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Delete:
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (QListWidgetItem* current = posterList_->currentItem()) {
          // Selected as a click would, so the entry asked about stands out in the list.
          posterList_->setCurrentItem(current, QItemSelectionModel::ClearAndSelect);
          RequestDelete(current);
        }
        return true;
      default:
        break;
    }
  }
  if (watched == posterList_->viewport()) {
    switch (event->type()) {
      case QEvent::Leave:
        ShowPosterOf(posterList_->currentItem());
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return true;
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void PosterManagerWindow::Listing(Place place) {
  const QListWidgetItem* before = posterList_->currentItem();
  const QString keptFile = before ? before->data(kFileNameRole).toString() : QString();
  const QString keptSlot = before ? before->data(kSlotRole).toString() : QString();
  const bool keptSelected = before && before->isSelected();
  {
    // Quiet while rebuilt: clearing the list would hide the card for a moment and have its
    // poster read anew.
    const QSignalBlocker quiet(posterList_);
    posterList_->clear();
    QListWidgetItem* kept = nullptr;
    for (const PosterEntry& entry : ManagerEntries(downloadFolder_())) {
      auto* item = new QListWidgetItem(entry.text, posterList_);
      item->setData(kFileNameRole, entry.fileName);
      item->setData(kSlotRole, entry.slot);
      item->setData(kNameRole, entry.name);
      item->setData(kEnabledRole, entry.enabled);
      if (place == Place::Keep && !keptFile.isEmpty()) {
        if (entry.fileName == keptFile) {
          kept = item;
        } else if (!kept && entry.slot == keptSlot) {
          kept = item;
        }
      }
    }
    if (kept) {
      posterList_->setCurrentItem(
          kept, keptSelected ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate);
    }
    posterList_->viewport()->update();
  }
  const QListWidgetItem* shown = ItemUnderMouse();
  ShowPosterOf(shown ? shown : posterList_->currentItem());
  // The file may have been written anew under the same name.
  card_->ReadAgain();
  FollowFolder();
}

void PosterManagerWindow::FollowFolder() {
  const QString downloadFolder = downloadFolder_();
  QString folder;
  if (!downloadFolder.isEmpty()) {
    for (const QString& candidate : {PostersFolder(downloadFolder), downloadFolder}) {
      if (QFileInfo(candidate).isDir()) {
        folder = QDir::cleanPath(candidate);
        break;
      }
    }
  }
  const QStringList watched = watcher_->directories();
  if (watched == QStringList(folder) || (watched.isEmpty() && folder.isEmpty())) return;
  if (!watched.isEmpty()) watcher_->removePaths(watched);
  if (!folder.isEmpty()) watcher_->addPath(folder);
}

void PosterManagerWindow::RequestDelete(const QListWidgetItem* item) {
  if (item == nullptr) return;
  // Queued: the delete flow asks and rebuilds the list, which must not happen inside the
  // list's own handling of the click or key. The entry is copied: the list may be rebuilt
  // before the call runs.
  QMetaObject::invokeMethod(
      this, [this, entry = EntryOf(*item)] { AskToDelete(entry); }, Qt::QueuedConnection);
}

void PosterManagerWindow::AskToDelete(const PosterEntry& entry) {
  // A click or key while the question is open (its event loop runs queued calls) starts no
  // second delete: the answer is about the entry the question names.
  if (asking_) return;
  asking_ = true;
  // The question's default is No: Enter, pressed at once as at any other box, keeps the poster.
  const bool yes =
      prompter_.Confirm(managertext::ConfirmDelete(entry.text), Prompter::DefaultAnswer::No);
  asking_ = false;
  if (!yes) return;
  // Not while an import (here or in another program) is about to replace posters.
  const QString posters = PostersFolder(downloadFolder_());
  ImportLock lock;
  const Result<void> taken =
      lock.Take({posters}, ImportLock::Mode::RefuseIfBusyAnywhere, {}, posters);
  if (!taken && lock.busy()) {
    prompter_.Inform(taken.error(), Prompter::Icon::Stop);
    return;
  }

  // Only the file the entry was made from, and only while the folder still lists it so.
  card_->LetGo();
  const Result<void> deleted = DeleteManagerEntry(downloadFolder_(), entry);
  if (deleted) {
    prompter_.Inform(managertext::Deleted(), Prompter::Icon::None);
  } else {
    prompter_.Inform(deleted.error(), Prompter::Icon::Stop);
  }
  Listing(Place::None);
}

void PosterManagerWindow::Share() {
  const QListWidgetItem* item = posterList_->currentItem();
  if (item == nullptr) {
    prompter_.Inform(QCoreApplication::translate(
                         "PosterManagerWindow",
                         "Choose the poster to share first: move to it in the list with the "
                         "arrow keys, so the card shows it."),
                     Prompter::Icon::None);
    return;
  }
  const QString posterPath =
      PostersFolder(downloadFolder_()) + item->data(kFileNameRole).toString();
  //: The file name offered for a shared copy; %1 is the poster's name.
  const QString suggested =
      QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
          .filePath(QCoreApplication::translate("PosterManagerWindow", "%1 (shared).package")
                        .arg(item->data(kNameRole).toString()));
  const QString target =
      saveDialog_->ShowSave(this, sharetext::SaveTitle(), sharetext::SaveFilter(), suggested);
  if (target.isEmpty()) return;
  const Result<QString> shared =
      WriteSharedPoster(downloadFolder_(), posterPath, target, ShareRandom());
  if (shared) {
    prompter_.Inform(*shared, Prompter::Icon::None);
  } else {
    prompter_.Inform(shared.error(), Prompter::Icon::Stop);
  }
}

void PosterManagerWindow::ShowPosterOf(const QListWidgetItem* item) {
  if (item == nullptr) {
    card_->ShowPoster({}, {});
    return;
  }
  card_->ShowPoster(PostersFolder(downloadFolder_()) + item->data(kFileNameRole).toString(),
                    item->data(kNameRole).toString());
}

QListWidgetItem* PosterManagerWindow::ItemUnderMouse() const {
  if (!posterList_->viewport()->underMouse()) return nullptr;
  return posterList_->itemAt(posterList_->viewport()->mapFromGlobal(QCursor::pos()));
}

}  // namespace velvane
