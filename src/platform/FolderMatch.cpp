#include "platform/FolderMatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace velvane::platform {
namespace {

QStringList FoldersMatching(const QString& folder, const QString& name) {
  QStringList matches;
  // Dot-folders count: Windows programs do not hide them.
  const QStringList entries =
      QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) matches << entry;
  }
  return matches;
}

// How many of `rest` exist below `folder`, each matched without regard to case.
int DepthBelow(const QString& folder, const QStringList& rest) {
  if (rest.isEmpty()) return 0;
  int best = 0;
  for (const QString& match : FoldersMatching(folder, rest.first())) {
    best = std::max(best, 1 + DepthBelow(QDir(folder).filePath(match), rest.mid(1)));
    if (best == rest.size()) break;
  }
  return best;
}

QString Choose(const QString& folder, const QString& wanted, const QStringList& matches,
               const QStringList& rest, const QStringList& preferredNames) {
  auto rank = [&](const QString& match) {
    // Higher is better on each count, compared in this order.
    return std::make_tuple(preferredNames.contains(match) ? 1 : 0,
                           DepthBelow(QDir(folder).filePath(match), rest), match == wanted ? 1 : 0);
  };
  QString best = matches.first();  // matches come in code-point order
  for (const QString& match : matches) {
    if (rank(match) > rank(best)) best = match;
  }
  return best;
}

}  // namespace

MatchedPath MatchFolders(const QString& base, const QStringList& components,
                         const QStringList& preferredNames) {
  MatchedPath result;
  QString current = base;
  bool found = QFileInfo(base).isDir();
  for (qsizetype i = 0; i < components.size(); ++i) {
    const QString& wanted = components[i];
    QString step = wanted;
    if (found) {
      const QStringList matches = FoldersMatching(current, wanted);
      if (matches.isEmpty()) {
        found = false;
      } else if (matches.size() == 1) {
        step = matches.first();
      } else {
        step = Choose(current, wanted, matches, components.mid(i + 1), preferredNames);
        result.notes << QCoreApplication::translate("FolderMatch",
                                                    "%1 holds several folders named %2 (%3); "
                                                    "using %4.")
                            .arg(QDir::toNativeSeparators(current), wanted,
                                 matches.join(QStringLiteral(", ")), step);
      }
    }
    current = QDir(current).filePath(step);
  }
  result.path = QDir::cleanPath(current);
  result.exists = found;
  return result;
}

bool CreateFolderLevel(const QString& path) {
  if (QFileInfo(path).isDir()) return true;
  // QDir::mkdir makes one level and fails when the parent is missing, and also when another
  // program made the folder a moment ago, which is no failure.
  return QDir().mkdir(path) || QFileInfo(path).isDir();
}

}  // namespace velvane::platform
