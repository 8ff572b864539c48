#include "app/PosterCard.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>
#include <utility>

#include "app/Controls.h"

namespace velvane {
namespace {

// Where the picture goes inside the card: the poster's 1:2, a quarter of its size.
const QRect kPictureFrame(4, 4, 66, 130);
const QRect kFactsArea(76, 4, 72, 130);
const QColor kCard(255, 251, 244);  // the artwork's card colour
const QColor kInk(58, 40, 66);

QString Value(const std::optional<int>& value) {
  return value ? QString::number(*value) : QStringLiteral("-");
}

}  // namespace

QString PosterCard::CannotBeShown() {
  //: Drawn in place of a poster's picture that cannot be read from its file.
  return QCoreApplication::translate("PosterCard", "cannot be shown");
}

PosterCard::PosterCard(QWidget* parent, std::function<PosterFacts(const QString&)> read)
    : QWidget(parent), read_(std::move(read)) {
  setObjectName(QStringLiteral("PosterCard"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

PosterCard::~PosterCard() {
  if (!reading_) return;
  reading_->wait();
  delete reading_;
}

void PosterCard::ShowPoster(const QString& path, const QString& posterName) {
  if (path == wantedPath_) return;
  wantedPath_ = path;
  wantedName_ = posterName;
  if (path.isEmpty()) {
    Show({});
  } else if (!reading_) {
    StartReading();
  }
}

void PosterCard::ReadAgain() {
  ++wantedRound_;
  if (!wantedPath_.isEmpty() && !reading_) StartReading();
}

void PosterCard::LetGo() {
  ShowPoster({}, {});
  // The read's own end (queued) finds nothing wanted and starts no other.
  if (reading_) reading_->wait();
}

void PosterCard::StartReading() {
  readPath_ = wantedPath_;
  readRound_ = wantedRound_;
  reading_ = QThread::create([this] { readFacts_ = read_(readPath_); });
  connect(reading_, &QThread::finished, this, [this] {
    reading_->wait();
    delete reading_;
    reading_ = nullptr;
    const PosterFacts facts = std::exchange(readFacts_, {});
    if (readPath_ == wantedPath_ && readRound_ == wantedRound_) {
      Show(facts);
    } else if (!wantedPath_.isEmpty()) {
      StartReading();  // the mouse moved on while this one was read
    }
  });
  reading_->start();
}

void PosterCard::Show(const PosterFacts& facts) {
  path_ = wantedPath_;
  posterName_ = wantedName_;
  facts_ = facts;
  picture_ = facts_.picture.isNull()
                 ? QImage()
                 : QImage(reinterpret_cast<const uchar*>(facts_.picture.rgba.constData()),
                          facts_.picture.width, facts_.picture.height, facts_.picture.width * 4,
                          QImage::Format_RGBA8888)
                       .copy();
  setToolTip(facts_.problem);
  setVisible(!path_.isEmpty());
  update();
}

QString PosterCard::factsText() const {
  if (path_.isEmpty()) return {};
  //: Four lines beside a poster's picture in the manager: its title (%1), then its price and its
  //: fun and room ratings in the game. Keep the line breaks.
  return QCoreApplication::translate("PosterCard", "%1\nPrice %2\nFun %3\nRoom %4")
      .arg(facts_.title && !facts_.title->isEmpty() ? *facts_.title : posterName_,
           Value(facts_.price), Value(facts_.funRating), Value(facts_.roomRating));
}

void PosterCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kCard);
  painter.setPen(kInk);
  painter.drawRect(kPictureFrame.adjusted(0, 0, -1, -1));
  const QRect inside = kPictureFrame.adjusted(1, 1, -1, -1);
  if (picture_.isNull()) {
    painter.setFont(LayoutFont(QStringLiteral("Tahoma"), 8.25, false));
    painter.drawText(inside, Qt::AlignCenter | Qt::TextWordWrap, CannotBeShown());
  } else {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize size = picture_.size().scaled(inside.size(), Qt::KeepAspectRatio);
    const QRect target(inside.topLeft() + QPoint((inside.width() - size.width()) / 2,
                                                 (inside.height() - size.height()) / 2),
                       size);
    painter.drawImage(target, picture_);
  }
  const QStringList lines = factsText().split(QLatin1Char('\n'));
  QRect area = kFactsArea;
  painter.setFont(LayoutFont(QStringLiteral("Arial"), 8.25, true));
  const QRect titleRect = painter.boundingRect(area, Qt::TextWordWrap, lines.value(0));
  painter.drawText(area, Qt::TextWordWrap, lines.value(0));
  area.setTop(area.top() + qMin(titleRect.height(), 60) + 6);
  painter.setFont(LayoutFont(QStringLiteral("Arial"), 8.25, false));
  painter.drawText(area, 0, lines.mid(1).join(QLatin1Char('\n')));
}

}  // namespace velvane
