/*
 * Builds the window's fixed-place controls and their helpers: an image label that reports left
 * clicks, a picture face for a check box, a check box that clicks only between two states, and
 * makers for fonts, labels and picture buttons. CheckBoxFace keeps no state of its own: it reads
 * the box's state each time it paints and repaints on the box's stateChanged, and it hands its
 * clicks to the box through click(), so the box's own handlers run. The two value converters keep
 * the settings' numbering apart from Qt's.
 */
#include "app/Controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace velvane {

ImageBox::ImageBox(const QString& name, const QRect& geometry, bool border, QWidget* parent)
    : QLabel(parent) {
  setObjectName(name);
  setGeometry(geometry);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFocusPolicy(Qt::NoFocus);
  if (border) {
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    // The box frame is drawn in the WindowText colour, so setting it here makes the border black.
    setPalette([&] {
      QPalette p = palette();
      p.setColor(QPalette::WindowText, Qt::black);
      return p;
    }());
  }
}

void ImageBox::SetPicture(const QImage& picture) {
  if (picture.isNull()) {
    clear();
  } else {
    setPixmap(QPixmap::fromImage(picture));
  }
}

// Accepting the press keeps the mouse grab on this control, so the release arrives here rather
// than at the parent.
void ImageBox::mousePressEvent(QMouseEvent* event) { event->accept(); }

void ImageBox::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // Only a release inside the control counts, so pressing and then dragging off cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

CheckBoxFace::CheckBoxFace(const QString& name, const QRect& geometry, QCheckBox* box,
                           const QString& uncheckedPicture, const QString& checkedPicture,
                           const QString& grayedPicture, QWidget* parent)
    : QWidget(parent),
      box_(box),
      pictures_{QImage(uncheckedPicture), QImage(grayedPicture), QImage(checkedPicture)} {
  setObjectName(name);
  setGeometry(geometry);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  // qOverload<> selects the argument-less update(), which schedules a repaint that reads the new
  // state.
  connect(box, &QCheckBox::stateChanged, this, qOverload<>(&QWidget::update));
}

// The state indexes the array directly, which works because the enum runs from 0 to 2.
QImage CheckBoxFace::Picture() const { return pictures_[box_->checkState()]; }

void CheckBoxFace::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, Picture()); }

void CheckBoxFace::mousePressEvent(QMouseEvent* event) { event->accept(); }

void CheckBoxFace::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    box_->click();
  }
}

void SwitchBox::nextCheckState() {
  // From the grayed state a click goes to Checked, because only Checked leads to Unchecked.
  setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// The settings give grayed the value 2, whereas Qt's PartiallyChecked is 1. Any value other than 0
// or 2 reads as checked, so 1 or 5 gives Qt::Checked.
Qt::CheckState CheckStateFromValue(int value) {
  switch (value) {
    case 0:
      return Qt::Unchecked;
    case 2:
      return Qt::PartiallyChecked;
    default:
      return Qt::Checked;
  }
}

int ValueFromCheckState(Qt::CheckState state) {
  switch (state) {
    case Qt::Unchecked:
      return 0;
    case Qt::PartiallyChecked:
      return 2;
    default:
      // Qt::Checked lands here and is stored as 1.
      return 1;
  }
}

QFont LayoutFont(const QString& family, qreal points, bool bold) {
  QFont font(family);
  // Where the Windows font is missing, a metric twin of Arial keeps the texts within the
  // widths the layout gives them.
  font.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QLabel* MakeLabel(const QString& name, const QString& text, const QRect& geometry,
                  const QFont& font, const QColor& colour, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setFont(font);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setAutoFillBackground(false);
  if (colour.isValid()) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
  }
  return label;
}

QPushButton* MakeGraphicalButton(const QString& name, const QRect& geometry,
                                 const QString& facePicture, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  // autoDefault lets Enter press the button when it has the focus; setDefault(false) keeps it from
  // being pressed by Enter elsewhere in the window.
  button->setAutoDefault(true);
  button->setDefault(false);
  // The face colour is white whatever the desktop's style; a dotted edge shows the focus,
  // which matters on a window whose switch is reached with Tab alone.
  button->setStyleSheet(QStringLiteral(
      "QPushButton { background-color: white; color: black; border: 1px solid #8c6f96;"
      " padding: 0px; }"
      "QPushButton:hover { border-color: #562868; }"
      "QPushButton:focus { border: 1px dotted #2e163a; }"
      "QPushButton:pressed { background-color: #efe4f1; }"
      "QPushButton:disabled { background-color: #f4f0f3; border-color: #c9bccd; }"));
  // An empty path gives a button with no picture. The icon size is set to the picture's own size,
  // so the face is drawn unscaled.
  if (!facePicture.isEmpty()) {
    const QPixmap face(facePicture);
    button->setIcon(QIcon(face));
    button->setIconSize(face.size());
  }
  return button;
}

}  // namespace velvane
