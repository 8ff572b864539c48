#include "app/FitDialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/MessageBoxPrompter.h"
#include "picture/PictureFitting.h"
#include "picture/PictureInput.h"

namespace velvane {
namespace {

constexpr int kPreviewScale = 2;  // the previews are half the poster's size

QPixmap Preview(const QImage& poster) {
  if (poster.isNull()) return {};
  return QPixmap::fromImage(poster.scaled(poster.size() / kPreviewScale, Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation));
}

QPixmap Swatch(const QColor& colour) {
  QPixmap swatch(16, 16);
  swatch.fill(colour);
  return swatch;
}

}  // namespace

FitDialog::FitDialog(const FitQuestion& question, QWidget* parent)
    : QDialog(parent), picture_(picture::LoadChosenPicture(question.picturePath).image) {
  setObjectName(QStringLiteral("FitDialog"));
  setWindowTitle(MessageBoxPrompter::kTitle);
  setModal(true);

  auto* text =
      new QLabel(QString(question.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  text->setTextFormat(Qt::PlainText);
  fill_ = new QRadioButton(fittext::kFill);
  fill_->setObjectName(QStringLiteral("Fill"));
  whole_ = new QRadioButton(fittext::kWhole);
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
  barButton_ = new QPushButton(fittext::kBarColour);
  barButton_->setObjectName(QStringLiteral("BarColour"));
  barButton_->setIcon(Swatch(barColour_));
  connect(barButton_, &QPushButton::clicked, this, &FitDialog::ChooseBarColour);

  auto* choices = new QGridLayout;
  choices->addWidget(fill_, 0, 0);
  choices->addWidget(whole_, 0, 1);
  choices->addWidget(fillPreview_, 1, 0, Qt::AlignHCenter);
  choices->addWidget(wholePreview_, 1, 1, Qt::AlignHCenter);
  choices->addWidget(barButton_, 2, 1, Qt::AlignHCenter);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("Fit"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addLayout(choices);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  fillPreview_->setPixmap(Preview(picture::FitToPoster(picture_, PictureFit::Fill, 0)));
  ShowPreviews();
}

FitAnswer FitDialog::answer() const {
  return {fill_->isChecked() ? PictureFit::Fill : PictureFit::Whole, barColour_.rgb() & 0xFFFFFFu};
}

void FitDialog::SetBarColour(const QColor& colour) {
  if (!colour.isValid()) return;
  barColour_ = colour;
  barButton_->setIcon(Swatch(colour));
  whole_->setChecked(true);  // the bars belong to the whole picture
  ShowPreviews();
}

void FitDialog::ShowPreviews() {
  wholePreview_->setPixmap(
      Preview(picture::FitToPoster(picture_, PictureFit::Whole, barColour_.rgb())));
}

void FitDialog::ChooseBarColour() {
  SetBarColour(QColorDialog::getColor(barColour_, this, fittext::kBarColour));
}

}  // namespace velvane
