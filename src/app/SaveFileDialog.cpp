/*
 * Shows the desktop's save dialog, turning the pipe-separated filter into the filter entries Qt's
 * dialog expects.
 */
#include "app/SaveFileDialog.h"

#include <QFileDialog>
#include <QStringList>

namespace velvane {

QString DesktopSaveDialog::ShowSave(QWidget* owner, const QString& title, const QString& filter,
                                    const QString& suggested) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList entries;
  // Parts are read in pairs, so "Posters|*.package;*.zip" gives "Posters (*.package *.zip)"; a
  // last part without a partner is dropped.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    entries << parts[i] + QStringLiteral(" (") + parts[i + 1].split(QLatin1Char(';')).join(' ') +
                   QLatin1Char(')');
  }
  return QFileDialog::getSaveFileName(owner, title, suggested, entries.join(QStringLiteral(";;")));
}

}  // namespace velvane
