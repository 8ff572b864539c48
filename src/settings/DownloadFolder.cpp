#include "settings/DownloadFolder.h"

#include <QCoreApplication>
#include <QDir>

#include "settings/GameSystem.h"

namespace velvane {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("DownloadFolder", text); }

QString UpToFirstNul(const QString& text) { return text.left(text.indexOf(QChar(0))); }

QString DescribeValue(const QString& raw) {
  if (raw.isEmpty()) return Tr("not found");
  return QLatin1Char('"') + UpToFirstNul(raw) + QLatin1Char('"');
}

}  // namespace

DownloadFolderFound FindDownloadFolder(const GameSystem& game) {
  using platform::RegistryRoot;
  DownloadFolderFound found;
  found.account = game.Account();

  const QString personal = game.ReadRegistryString(RegistryRoot::CurrentUser,
                                                   gamekey::kShellFolders, gamekey::kPersonal);
  const QString displayName =
      game.ReadRegistryString(RegistryRoot::LocalMachine, gamekey::kGame, gamekey::kDisplayName);
  found.documentsFolder = UpToFirstNul(personal);
  found.gameName = UpToFirstNul(displayName);
  found.composedPath = found.documentsFolder + QStringLiteral("\\EA GAMES\\") + found.gameName +
                       QStringLiteral("\\Downloads");

  const platform::MatchedPath real =
      game.RealFolder(found.composedPath, {gamekey::kGamesFolderSpelling});
  found.downloadFolder = real.path;
  found.exists = real.exists;

  found.account << Tr("Documents folder (HKEY_CURRENT_USER\\%1, %2): %3")
                       .arg(gamekey::kShellFolders, gamekey::kPersonal, DescribeValue(personal))
                << Tr("Game's folder name (HKEY_LOCAL_MACHINE\\%1, %2): %3")
                       .arg(gamekey::kGame, gamekey::kDisplayName, DescribeValue(displayName))
                << Tr("Download folder as the game names it: %1").arg(found.composedPath);
  found.account << real.notes;
  if (found.downloadFolder.isEmpty()) {
    found.account << Tr("That folder has no place on this machine.");
  } else {
    found.account << (found.exists ? Tr("On this machine: %1 (exists)")
                                   : Tr("On this machine: %1 (does not exist yet)"))
                         .arg(QDir::toNativeSeparators(found.downloadFolder));
  }
  return found;
}

}  // namespace velvane
