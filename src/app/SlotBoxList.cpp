#include "app/SlotBoxList.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QStyledItemDelegate>

#include "collection/PosterCollection.h"

namespace velvane {
namespace {

// Paints an item with its slot's contents in place of its own text.
class SlotContentsDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant contents = index.data(kSlotContentsRole);
    if (contents.isValid()) option->text = contents.toString();
  }
};

// Fills in the contents as the list's window is shown, and widens it to hold them.
class SlotListFiller : public QObject {
 public:
  SlotListFiller(QComboBox* box, std::function<QString()> downloadFolder)
      : QObject(box), box_(box), downloadFolder_(std::move(downloadFolder)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) Fill(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
  }

 private:
  void Fill(QWidget* popup) {
    const QString folder = downloadFolder_();
    const QList<PosterFile> files = folder.isEmpty() ? QList<PosterFile>() : ScanPosterFiles(folder);
    QAbstractItemView* view = box_->view();
    int widest = 0;
    for (int i = 0; i < box_->count(); ++i) {
      const QString text = SlotContentsText(box_->itemText(i), files);
      box_->setItemData(i, text, kSlotContentsRole);
      widest = qMax(widest, view->fontMetrics().horizontalAdvance(text));
    }
    // Room for the text, the item's margins and a scroll bar; never wider than a long name
    // needs to be read (the delegate elides the rest).
    const int wanted = qMin(widest + 40, 320);
    if (popup->width() < wanted) popup->resize(wanted, popup->height());
  }

  QComboBox* box_;
  std::function<QString()> downloadFolder_;
};

}  // namespace

void ShowSlotContentsInList(QComboBox* slotBox, std::function<QString()> downloadFolder) {
  slotBox->view()->setItemDelegate(new SlotContentsDelegate(slotBox->view()));
  slotBox->view()->setTextElideMode(Qt::ElideRight);
  // The view's window is the list that drops down.
  slotBox->view()->window()->installEventFilter(
      new SlotListFiller(slotBox, std::move(downloadFolder)));
}

}  // namespace velvane
