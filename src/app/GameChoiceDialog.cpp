/*
 * Asks the player which of several found game copies to use, through a modal dialog parented to
 * the active window. Each game becomes one list row in the order given, so the row number the
 * dialog returns is an index into `games`. Games for which HasRun is false are listed but cannot
 * be selected, and the first selectable row is preselected. Accepting returns the current row; any
 * other close returns -1.
 */
#include "app/GameChoiceDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/MessageBoxPrompter.h"

namespace velvane {

int GameChoiceDialog::AskWhichGame(const std::vector<FoundGame>& games) {
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(MessageBoxPrompter::kTitle);
  auto* layout = new QVBoxLayout(&dialog);
  auto* question = new QLabel(gametext::WhichGame(), &dialog);
  question->setWordWrap(true);
  layout->addWidget(question);

  auto* list = new QListWidget(&dialog);
  list->setObjectName(QStringLiteral("GameList"));
  // Prefix paths run long; the ends (the game's folder, whether it is there) matter most.
  list->setTextElideMode(Qt::ElideMiddle);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setAlternatingRowColors(true);
  list->setSpacing(2);
  // Stays -1 when no game is pickable, so setCurrentRow leaves nothing current, and accepting then
  // also returns -1.
  int firstPickable = -1;
  for (const FoundGame& game : games) {
    QStringList lines = DescribeGameLines(game);
    const bool pickable = HasRun(game);
    // A runnable game whose folder is absent gets the "will be made" note on its last text line.
    if (!game.folder.exists && pickable) {
      lines.last() += QStringLiteral(": ") + gametext::WillBeMade();
    }
    list->addItem(lines.join(QLatin1Char('\n')));
    QListWidgetItem* item = list->item(list->count() - 1);
    item->setToolTip(lines.join(QLatin1Char('\n')));
    // Shown, with what to do, but not offered: picking it could only fail.
    if (!pickable) item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    if (pickable && firstPickable < 0) firstPickable = list->count() - 1;
  }
  list->setCurrentRow(firstPickable);
  // Caps the width at 900 with a 40-pixel margin: a 500-pixel hint gives 540, and a 1000-pixel
  // hint gives 900.
  list->setMinimumWidth(std::min(900, list->sizeHintForColumn(0) + 40));
  layout->addWidget(list);

  // The custom-content note appears only if at least one game is of the Legacy kind.
  if (std::any_of(games.begin(), games.end(),
                  [](const FoundGame& game) { return game.kind == GameKind::Legacy; })) {
    auto* note = new QLabel(CustomContentNote(), &dialog);
    note->setWordWrap(true);
    layout->addWidget(note);
  }

  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton(QCoreApplication::translate("GameChoiceDialog", "Use This Game"),
                     QDialogButtonBox::AcceptRole);
  buttons->addButton(QCoreApplication::translate("GameChoiceDialog", "Not Now"),
                     QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
  layout->addWidget(buttons);

  // Closing the window or choosing Not Now rejects the dialog.
  if (dialog.exec() != QDialog::Accepted) return -1;
  return list->currentRow();
}

}  // namespace velvane
