#include "app/DownloadFolderDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "app/MessageBoxPrompter.h"

namespace velvane {

QString DownloadFolderDialog::AskForDownloadFolder(const QString& expected) {
  QWidget* parent = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Warning, MessageBoxPrompter::kTitle,
                  downloadtext::NotFound(expected), QMessageBox::NoButton, parent);
  box.setTextFormat(Qt::PlainText);
  QPushButton* choose = box.addButton(QObject::tr("Choose Folder..."), QMessageBox::AcceptRole);
  QPushButton* without = box.addButton(QObject::tr("Go On Without"), QMessageBox::RejectRole);
  box.setDefaultButton(choose);
  box.setEscapeButton(without);
  box.exec();
  if (box.clickedButton() != choose) return {};
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QFileDialog::getExistingDirectory(parent, QObject::tr("The game's Downloads folder"),
                                           documents);
}

}  // namespace velvane
