#pragma once

#include <QColor>
#include <QDialog>
#include <QImage>
#include <optional>

#include "picture/PictureFit.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace velvane {

class BackgroundPicture;
class CropFrame;

// The fit question as the window asks it: the core's text, the two choices side by side,
// each with a half-size preview of the poster it makes, the colour of the bars, and the
// photo with the poster's frame on it, which the player drags (or moves with the arrow keys)
// to choose what filling keeps. The previews are made off the window's thread from the
// picture as the fitting reads it, so the working bitmap is exactly what they show. A
// transparent picture is shown laid on the colour, which then serves both choices; one of the
// poster's size is asked only for the colour, with its one preview.
class FitDialog : public QDialog {
  Q_OBJECT
 public:
  FitDialog(const FitQuestion& question, QWidget* parent = nullptr);
  ~FitDialog() override;

  FitAnswer answer() const;
  // Sets the bars' colour, as the colour button does.
  void SetBarColour(const QColor& colour);
  // Puts the frame's centre at `cropAt` (fractions of the picture), as dragging it does.
  void SetCropAt(QPointF cropAt);
  // False while a preview is still being made.
  bool previewsShown() const;

 private:
  void ShowFillPreview();
  void ShowWholePreview();
  void ChooseBarColour();

  QImage picture_;
  QColor barColour_ = Qt::white;
  bool transparent_ = false;  // the colour lies under the picture in both choices
  QRadioButton* fill_ = nullptr;
  QRadioButton* whole_ = nullptr;
  QLabel* fillPreview_ = nullptr;
  QLabel* wholePreview_ = nullptr;
  QPushButton* barButton_ = nullptr;
  CropFrame* frame_ = nullptr;
  BackgroundPicture* fillMaker_ = nullptr;
  BackgroundPicture* wholeMaker_ = nullptr;
};

}  // namespace velvane
