#pragma once

#include <QColor>
#include <QDialog>
#include <QImage>
#include <optional>

#include "poster/PictureFit.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace velvane {

// The fit question as the window asks it: the core's text, the two choices side by side,
// each with a half-size preview of the poster it makes, and the colour of the bars, which
// the preview of the whole picture shows as it changes.
class FitDialog : public QDialog {
  Q_OBJECT
 public:
  FitDialog(const FitQuestion& question, QWidget* parent = nullptr);

  FitAnswer answer() const;
  // Sets the bars' colour, as the colour button does.
  void SetBarColour(const QColor& colour);

 private:
  void ShowPreviews();
  void ChooseBarColour();

  QImage picture_;
  QColor barColour_ = Qt::black;
  QRadioButton* fill_ = nullptr;
  QRadioButton* whole_ = nullptr;
  QLabel* fillPreview_ = nullptr;
  QLabel* wholePreview_ = nullptr;
  QPushButton* barButton_ = nullptr;
};

}  // namespace velvane
