#include "app/Form2.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "app/Artwork.h"
#include "app/Controls.h"
#include "app/PosterCard.h"
#include "collection/PosterCollection.h"
#include "common/PosterNames.h"
#include "poster/ImportLock.h"
#include "poster/Prompter.h"

namespace velvane {
namespace {

constexpr int kFileNameRole = Qt::UserRole;

}  // namespace

Form2::Form2(Prompter& prompter, std::function<QString()> downloadFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      prompter_(prompter),
      downloadFolder_(std::move(downloadFolder)),
      background_(artwork::kBackground) {
  setObjectName(QStringLiteral("Form2"));
  setAttribute(Qt::WA_DeleteOnClose);
  //: The poster manager's caption, followed by the tool's name.
  setWindowTitle(QCoreApplication::translate("Form2", "Poster Manager") +
                 QStringLiteral(" \u2013 Velvane Posters"));
  setWindowIcon(QIcon(artwork::kIcon));
  setFixedSize(335, 209);

  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setGeometry(168, 32, 153, 158);
  List1->setFont(LayoutFont(QStringLiteral("Arial"), 8.25, false));
  List1->setSelectionMode(QAbstractItemView::SingleSelection);
  MakeLabel(QStringLiteral("Label1"),
            QCoreApplication::translate("Form2", "Left Click to delete a poster"),
            {168, 16, 137, 17}, LayoutFont(QStringLiteral("Tahoma"), 8.25, false), Qt::white, this);
  auto* line1 = new QFrame(this);
  line1->setObjectName(QStringLiteral("Line1"));
  line1->setGeometry(0, 208, 336, 1);
  line1->setFrameShape(QFrame::HLine);
  line1->setFrameShadow(QFrame::Plain);
  line1->setLineWidth(1);
  Image5 = new ImageBox(QStringLiteral("Image5"), {320, 8, 11, 11}, false, this);
  Image5->SetPicture(QImage(artwork::kCloseGlyph));
  // In the free part of the window left of the list, over the artwork's emblem.
  card_ = new PosterCard(this);
  card_->setGeometry(6, 52, 152, 142);

  // Queued: the delete flow asks and rebuilds the list, which must not happen inside the
  // list's own handling of the click or key that changed the selection.
  connect(List1, &QListWidget::itemSelectionChanged, this, &Form2::List1_Click,
          Qt::QueuedConnection);
  connect(Image5, &ImageBox::clicked, this, &Form2::Image5_Click);
  // "Left Click to delete a poster": the other buttons must not select an entry.
  List1->viewport()->installEventFilter(this);
  List1->setMouseTracking(true);
  connect(List1, &QListWidget::itemEntered, this, &Form2::ShowPosterOf);
  connect(List1, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* current) {
    if (!List1->viewport()->underMouse()) ShowPosterOf(current);
  });

  List1->setFocus(Qt::OtherFocusReason);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  Listing();
}

void Form2::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter(this).drawPixmap(0, 0, background_);
}

void Form2::closeEvent(QCloseEvent* event) {
  // However the manager goes (its close image or the window manager's close), the main
  // window must come back: it is hidden while the manager is open.
  QWidget::closeEvent(event);
  if (event->isAccepted()) emit unloaded();
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
  if (watched == List1->viewport()) {
    switch (event->type()) {
      case QEvent::Leave:
        ShowPosterOf(List1->currentItem());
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

void Form2::Listing() {
  List1->clear();
  card_->ShowPoster({}, {});
  // Each entry keeps the name of the file it was made from: that file is the one deleted.
  for (const PosterEntry& entry : ScanPosterEntries(downloadFolder_())) {
    auto* item = new QListWidgetItem(entry.text, List1);
    item->setData(kFileNameRole, entry.fileName);
  }
}

void Form2::List1_Click() {
  // A selection that changes while the question is open (its event loop runs queued calls)
  // starts no second delete: the one question answers for the entry selected when it closes.
  // The answer is about the entry the question names, even if the selection moves meanwhile.
  if (asking_ || List1->selectedItems().isEmpty()) return;
  const QString entry = List1->selectedItems().first()->text();
  const QString fileName = List1->selectedItems().first()->data(kFileNameRole).toString();
  asking_ = true;
  // An arrow key selects too, so Enter (the default) must keep the poster.
  const bool yes =
      prompter_.Confirm(managertext::ConfirmDelete(entry), Prompter::DefaultAnswer::No);
  asking_ = false;
  if (!yes) return;
  // Not while an import (here or in another program) is about to replace posters.
  const QString posters = PostersFolder(downloadFolder_());
  ImportLock lock;
  if (!lock.Take({posters}, ImportLock::Mode::RefuseIfBusyAnywhere, {}, posters) && lock.busy()) {
    prompter_.Inform(lock.error(), Prompter::Icon::Stop);
    return;
  }

  const platform::FileResult deleted = DeletePosterOfEntry(downloadFolder_(), entry, fileName);
  if (deleted.ok) {
    prompter_.Inform(managertext::Deleted(), Prompter::Icon::None);
  } else {
    prompter_.Inform(deleted.error, Prompter::Icon::Stop);
  }
  Listing();
}

void Form2::Image5_Click() { close(); }

void Form2::ShowPosterOf(const QListWidgetItem* item) {
  if (item == nullptr) {
    card_->ShowPoster({}, {});
    return;
  }
  card_->ShowPoster(PostersFolder(downloadFolder_()) + item->data(kFileNameRole).toString(),
                    NameFromListItem(item->text()));
}

}  // namespace velvane
