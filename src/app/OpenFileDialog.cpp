#include "app/OpenFileDialog.h"

#include <QFileDialog>

namespace velvane {

QString CommonDialog::ShowOpen(QWidget* owner, const QString& description, const QString& pattern) {
  // Windows matches "*.bmp" whatever the letter case; on a case-sensitive file system the
  // capitals must be asked for too, or PICTURE.BMP would not be offered.
  QString patterns = pattern;
  if (pattern.toUpper() != pattern) patterns += QLatin1Char(' ') + pattern.toUpper();
  const QString filter = description + QStringLiteral(" (") + patterns + QLatin1Char(')');
  const QString chosen = QFileDialog::getOpenFileName(owner, QString(), fileName_, filter, nullptr,
                                                      QFileDialog::HideNameFilterDetails);
  if (!chosen.isEmpty()) fileName_ = chosen;
  return chosen;
}

}  // namespace velvane
