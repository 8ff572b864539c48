/*
 * Tells the game's programs apart by file name, for both process searches.
 */
#include "platform/GameProcess.h"

#include <QRegularExpression>

namespace velvane::platform {

bool IsGameProgramName(const QString& programName) {
  static const QRegularExpression game(QStringLiteral("^sims2((ep|sp)[0-9]+|rpc)?\\.exe$"),
                                       QRegularExpression::CaseInsensitiveOption);
  QString name = programName.trimmed();
  // Keeps what follows the last slash of either kind; with no slash, -1 + 1 keeps the whole name.
  name =
      name.mid(qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
  return game.match(name).hasMatch();
}

}  // namespace velvane::platform
