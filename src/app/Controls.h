#pragma once

#include <QCheckBox>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QString>

namespace velvane {

// An image control: shows its picture unscaled from its top-left corner, inside a 1-pixel
// flat border when it has one (so a bordered control is 2 pixels wider and higher than its
// picture), and reports a left click as clicked(). It takes no focus.
class ImageBox : public QLabel {
  Q_OBJECT
 public:
  ImageBox(const QString& name, const QRect& geometry, bool border, QWidget* parent);
  // Shows `picture`; a null picture leaves the control empty and see-through.
  void SetPicture(const QImage& picture);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// A check box whose clicks go only between checked and unchecked: the third, grayed state
// can be set by code alone, and a click on it checks the box.
class SwitchBox : public QCheckBox {
  Q_OBJECT
 public:
  using QCheckBox::QCheckBox;

 protected:
  void nextCheckState() override;
};

// The visible face of a check box: shows the picture of the box's state (unchecked,
// checked, grayed), read when it paints, and hands a left click to the box as a click, so a
// click here runs exactly what a click on the box runs. It takes no focus: the keyboard
// reaches the box itself.
class CheckBoxFace : public QWidget {
  Q_OBJECT
 public:
  CheckBoxFace(const QString& name, const QRect& geometry, QCheckBox* box,
               const QString& uncheckedPicture, const QString& checkedPicture,
               const QString& grayedPicture, QWidget* parent);
  // The picture shown for the box's present state.
  QImage Picture() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QCheckBox* box_;
  QImage pictures_[3];  // by Qt::CheckState
};

// The check box values the settings and the switch use: 0 unchecked, 1 checked, 2 grayed.
Qt::CheckState CheckStateFromValue(int value);
int ValueFromCheckState(Qt::CheckState state);

// A font of the layout: `family` at `points` (8.25 in the layout), bold or regular.
QFont LayoutFont(const QString& family, qreal points, bool bold);

// A transparent label with its text in `colour` (an invalid colour keeps the palette's).
QLabel* MakeLabel(const QString& name, const QString& text, const QRect& geometry,
                  const QFont& font, const QColor& colour, QWidget* parent);

// A graphical push button: `face` (a picture, or none) on a white face. Enter and the space
// bar press it when it has the focus; it is never the window's default button.
QPushButton* MakeGraphicalButton(const QString& name, const QRect& geometry,
                                 const QString& facePicture, QWidget* parent);

}  // namespace velvane
