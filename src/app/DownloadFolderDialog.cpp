/*
 * Asks the player, in a plain-text warning box that names the expected folder, whether to choose
 * the game's Downloads folder. Only "Choose Folder..." opens the desktop's folder dialog, which
 * starts in Documents; any other way of closing the box returns an empty string.
 */
#include "app/DownloadFolderDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include "app/MessageBoxPrompter.h"

namespace velvane {

QString DownloadFolderDialog::AskForDownloadFolder(const QString& expected) {
  // This may be null when no window is active, in which case the box and the dialog have no
  // parent.
  QWidget* parent = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Warning, MessageBoxPrompter::kTitle,
                  downloadtext::NotFound(expected), QMessageBox::NoButton, parent);
  box.setTextFormat(Qt::PlainText);
  QPushButton* choose =
      box.addButton(QCoreApplication::translate("DownloadFolderDialog", "Choose Folder..."),
                    QMessageBox::AcceptRole);
  QPushButton* without =
      box.addButton(QCoreApplication::translate("DownloadFolderDialog", "Go On Without"),
                    QMessageBox::RejectRole);
  box.setDefaultButton(choose);
  // Escape presses "Go On Without", so it returns empty like the other button.
  box.setEscapeButton(without);
  box.exec();
  if (box.clickedButton() != choose) return {};
  // Cancelling the folder dialog also returns an empty string, which means going on without a
  // folder.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  //: The title of the dialog that chooses the folder.
  return QFileDialog::getExistingDirectory(
      parent, QCoreApplication::translate("DownloadFolderDialog", "The game's Downloads folder"),
      documents);
}

}  // namespace velvane
