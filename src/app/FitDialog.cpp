#include "app/FitDialog.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "app/MessageBoxPrompter.h"
#include "app/OffWindowThread.h"
#include "picture/PictureFitting.h"
#include "picture/PictureInput.h"

namespace velvane {
namespace {

constexpr int kPreviewScale = 2;  // the previews are half the poster's size
constexpr int kPhotoBox = 256;    // the photo with the frame fits in this square

// Made off the window's thread, as the fitting is.
QImage Preview(const QImage& poster) {
  if (poster.isNull()) return {};
  return poster.scaled(poster.size() / kPreviewScale, Qt::IgnoreAspectRatio,
                       Qt::SmoothTransformation);
}

QPixmap Swatch(const QColor& colour) {
  QPixmap swatch(16, 16);
  swatch.fill(colour);
  // Outlined, so white shows on a white button.
  QPainter painter(&swatch);
  painter.setPen(Qt::darkGray);
  painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
  return swatch;
}

}  // namespace

// The photo, small, with the part that filling keeps framed and the rest dimmed. A press or
// a drag puts the frame's centre under the mouse; the arrow keys move it a fiftieth of the
// photo (a tenth with Shift). The frame never leaves the photo.
class CropFrame : public QWidget {
 public:
  CropFrame(const QImage& picture, std::function<void()> moved, QWidget* parent)
      : QWidget(parent), moved_(std::move(moved)), size_(picture.size()) {
    setObjectName(QStringLiteral("CropFrame"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::SizeAllCursor);
    setAccessibleName(
        QCoreApplication::translate("FitDialog", "Part of the picture the poster keeps"));
    if (picture.isNull()) {
      setFixedSize(kPhotoBox, kPhotoBox);
      return;
    }
    setFixedSize(picture.size().scaled(kPhotoBox, kPhotoBox, Qt::KeepAspectRatio));
    // Shrinking a camera's photo takes a while: done off the window's thread.
    auto* maker = new BackgroundPicture(
        [this](const QImage& thumbnail) {
          thumbnail_ = QPixmap::fromImage(thumbnail);
          update();
        },
        this);
    maker->Request([picture, box = size()] {
      return picture.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    });
  }

  QPointF centre() const { return centre_; }

  void SetCentre(QPointF wanted) {
    if (size_.isEmpty()) return;
    // Held where the whole frame lies on the photo.
    const QPointF held = picture::FillFrame(QSizeF(size_), wanted).center();
    if (held == centre_) return;
    centre_ = held;
    update();
    moved_();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawPixmap(0, 0, thumbnail_);
    if (size_.isEmpty()) return;
    const QRectF part = picture::FillFrame(QSizeF(size_), centre_);
    const QRectF frame(part.x() * width(), part.y() * height(), part.width() * width(),
                       part.height() * height());
    QPainterPath outside;
    outside.addRect(rect());
    outside.addRect(frame);
    painter.fillPath(outside, QColor(0, 0, 0, 140));
    painter.setPen(QPen(hasFocus() ? palette().highlight().color() : Qt::white, 2));
    painter.drawRect(frame.adjusted(1, 1, -1, -1));
  }
  void mousePressEvent(QMouseEvent* event) override { Follow(event->position()); }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (event->buttons() & Qt::LeftButton) Follow(event->position());
  }
  void keyPressEvent(QKeyEvent* event) override {
    const double step = event->modifiers() & Qt::ShiftModifier ? 0.1 : 0.02;
    const QPointF here = centre_;
    switch (event->key()) {
      case Qt::Key_Left:
        SetCentre(here - QPointF(step, 0));
        break;
      case Qt::Key_Right:
        SetCentre(here + QPointF(step, 0));
        break;
      case Qt::Key_Up:
        SetCentre(here - QPointF(0, step));
        break;
      case Qt::Key_Down:
        SetCentre(here + QPointF(0, step));
        break;
      default:
        QWidget::keyPressEvent(event);
    }
  }
  void focusInEvent(QFocusEvent* event) override {
    QWidget::focusInEvent(event);
    update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QWidget::focusOutEvent(event);
    update();
  }

 private:
  void Follow(QPointF at) {
    SetCentre(
        QPointF(std::clamp(at.x() / width(), 0.0, 1.0), std::clamp(at.y() / height(), 0.0, 1.0)));
  }

  std::function<void()> moved_;
  QSize size_;
  QPixmap thumbnail_;
  QPointF centre_{0.5, 0.5};
};

FitDialog::FitDialog(const FitQuestion& question, QWidget* parent)
    // The picture as the size check read it (kept while the choice is made): upright, and a
    // photo reduced as the fitting will fit it.
    : QDialog(parent),
      picture_(picture::LoadChosenPicture(question.picturePath).image),
      transparent_(question.transparent) {
  setObjectName(QStringLiteral("FitDialog"));
  setWindowTitle(MessageBoxPrompter::kTitle);
  setModal(true);

  auto* text =
      new QLabel(QString(question.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  text->setTextFormat(Qt::PlainText);
  // A long sentence (a transparent picture's) wraps rather than widens the dialog.
  text->setWordWrap(true);
  fill_ = new QRadioButton(fittext::Fill());
  fill_->setObjectName(QStringLiteral("Fill"));
  whole_ = new QRadioButton(fittext::Whole());
  whole_->setObjectName(QStringLiteral("Whole"));
  fill_->setChecked(true);
  fillPreview_ = new QLabel;
  fillPreview_->setObjectName(QStringLiteral("FillPreview"));
  wholePreview_ = new QLabel;
  wholePreview_->setObjectName(QStringLiteral("WholePreview"));
  for (QLabel* preview : {fillPreview_, wholePreview_}) {
    preview->setFixedSize(256 / kPreviewScale + 2, 512 / kPreviewScale + 2);
    preview->setFrameShape(QFrame::Box);
    preview->setAlignment(Qt::AlignCenter);
  }
  barButton_ = new QPushButton(transparent_ ? fittext::BackgroundColour() : fittext::BarColour());
  barButton_->setObjectName(QStringLiteral("BarColour"));
  barButton_->setIcon(Swatch(barColour_));
  connect(barButton_, &QPushButton::clicked, this, &FitDialog::ChooseBarColour);

  frame_ = new CropFrame(
      picture_,
      [this] {
        fill_->setChecked(true);  // the frame belongs to filling
        ShowFillPreview();
      },
      this);
  auto* frameText =
      new QLabel(QCoreApplication::translate("FitDialog",
                                             "Drag the frame, or move it with the arrow keys,\nto "
                                             "choose the part of the picture the poster keeps."));
  frameText->setTextFormat(Qt::PlainText);

  // The two choices one above the other over their previews, which stand side by side in the
  // same order: side by side, their captions made the dialog as wide as both together (over
  // 1000 pixels in some languages).
  auto* choices = new QGridLayout;
  choices->addWidget(frameText, 0, 0, 2, 1, Qt::AlignBottom);
  choices->addWidget(fill_, 0, 1, 1, 2);
  choices->addWidget(whole_, 1, 1, 1, 2);
  choices->addWidget(frame_, 2, 0, Qt::AlignTop | Qt::AlignHCenter);
  choices->addWidget(fillPreview_, 2, 1, Qt::AlignHCenter);
  choices->addWidget(wholePreview_, 2, 2, Qt::AlignHCenter);
  // Below the preview that shows its colour: of a poster-sized picture, the only one.
  choices->addWidget(barButton_, 3, question.posterSized() ? 1 : 2,
                     Qt::AlignHCenter | Qt::AlignTop);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  //: The button that fits the picture to the poster as chosen.
  buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("FitDialog", "Fit"));
  if (question.posterSized()) {
    // Nothing to fit: the picture as it will be, and the colour under it.
    for (QWidget* unused : {static_cast<QWidget*>(fill_), static_cast<QWidget*>(whole_),
                            static_cast<QWidget*>(frame_), static_cast<QWidget*>(frameText),
                            static_cast<QWidget*>(wholePreview_)}) {
      unused->hide();
    }
    //: The button that takes a transparent picture laid on the chosen colour.
    buttons->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("FitDialog", "Use this picture"));
  }
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addLayout(choices);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  fillMaker_ = new BackgroundPicture(
      [this](const QImage& preview) { fillPreview_->setPixmap(QPixmap::fromImage(preview)); },
      this);
  wholeMaker_ = new BackgroundPicture(
      [this](const QImage& preview) { wholePreview_->setPixmap(QPixmap::fromImage(preview)); },
      this);
  ShowFillPreview();
  ShowWholePreview();
  // The arrow keys move the frame from the start; Enter still fits. Without a frame, Enter
  // takes the picture (rather than opening the colour chooser).
  if (question.posterSized()) {
    buttons->button(QDialogButtonBox::Ok)->setFocus(Qt::OtherFocusReason);
  } else {
    frame_->setFocus(Qt::OtherFocusReason);
  }
}

FitDialog::~FitDialog() = default;

FitAnswer FitDialog::answer() const {
  return {fill_->isChecked() ? PictureFit::Fill : PictureFit::Whole, barColour_.rgb() & 0xFFFFFFu,
          frame_->centre()};
}

void FitDialog::SetBarColour(const QColor& colour) {
  if (!colour.isValid()) return;
  barColour_ = colour;
  barButton_->setIcon(Swatch(colour));
  if (transparent_) {
    ShowFillPreview();  // the colour shows through the picture in either choice
  } else {
    whole_->setChecked(true);  // the bars belong to the whole picture
  }
  ShowWholePreview();
}

void FitDialog::SetCropAt(QPointF cropAt) { frame_->SetCentre(cropAt); }

bool FitDialog::previewsShown() const { return !fillMaker_->busy() && !wholeMaker_->busy(); }

void FitDialog::ShowFillPreview() {
  fillMaker_->Request([picture = picture_, at = frame_->centre(), colour = barColour_.rgb()] {
    return Preview(picture::FitToPoster(picture, PictureFit::Fill, colour, at));
  });
}

void FitDialog::ShowWholePreview() {
  wholeMaker_->Request([picture = picture_, colour = barColour_.rgb()] {
    return Preview(picture::FitToPoster(picture, PictureFit::Whole, colour));
  });
}

void FitDialog::ChooseBarColour() {
  SetBarColour(QColorDialog::getColor(barColour_, this, barButton_->text()));
}

}  // namespace velvane
