#include "app/OpenFileDialog.h"

#include <QFileDialog>
#include <QStringList>

namespace velvane {

QString CommonDialog::ShowOpen(QWidget* owner, const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList entries;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    // Windows matches "*.bmp" whatever the letter case; on a case-sensitive file system the
    // capitals must be asked for too, or PICTURE.BMP would not be offered.
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'))) {
      patterns << pattern;
      if (pattern.toUpper() != pattern) patterns << pattern.toUpper();
    }
    entries << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  const QString chosen =
      QFileDialog::getOpenFileName(owner, QString(), fileName_, entries.join(QStringLiteral(";;")),
                                   nullptr, QFileDialog::HideNameFilterDetails);
  if (!chosen.isEmpty()) fileName_ = chosen;
  return chosen;
}

}  // namespace velvane
