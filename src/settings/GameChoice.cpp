/*
 * Lets the player pick one of several found copies of the game and remembers that copy's Downloads
 * folder as the chosen one. OfferGameChoice asks only when there are at least two copies and
 * nothing is chosen yet. ChooseGame checks the folder, makes it when `create` is set, and stores
 * it.
 */
#include "settings/GameChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/FolderMatch.h"
#include "settings/ChosenDownloadFolder.h"

namespace velvane {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("GameChoice", text); }

}  // namespace

QString gametext::WhichGame() {
  return Tr(
      "More than one copy of the game is on this computer. Which one are the posters "
      "for? You can change this later with 'posterctl use'.");
}

QString gametext::WillBeMade() { return Tr("its Downloads folder is made when you pick it"); }

GameChoice ChooseGame(const FoundGame& game, bool create, SettingsStore& settings) {
  const QString folder = game.folder.downloadFolder;
  // An empty Downloads folder means the composed path maps to no place on this machine; the
  // message shows that composed path.
  if (folder.isEmpty()) {
    return {{},
            Tr("The Downloads folder of \"%1\" has no place on this computer (%2).")
                .arg(game.edition, game.folder.composedPath)};
  }
  if (!QFileInfo(folder).isDir()) {
    if (!create) {
      return {{},
              Tr("The Downloads folder of \"%1\" is not there yet: %2.")
                  .arg(game.edition, QDir::toNativeSeparators(folder))};
    }
    // Only the Downloads level itself is made, so the game's own folder above it must already
    // exist, as the message says.
    if (!platform::CreateFolderLevel(folder)) {
      return {{},
              Tr("Cannot create %1: the game's own folder must be there (start the game "
                 "once).")
                  .arg(QDir::toNativeSeparators(folder))};
    }
  }
  QString error;
  if (!SetChosenDownloadFolder(settings, folder, &error)) return {{}, error};
  // The stored, absolute form is returned rather than the found path.
  return {ChosenDownloadFolder(settings), {}};
}

GameChoice OfferGameChoice(const std::vector<FoundGame>& games, GameQuestion& question,
                           SettingsStore& settings) {
  // With a single copy, or with a folder already chosen, nothing is asked and the result is empty.
  if (games.size() < 2 || !ChosenDownloadFolder(settings).isEmpty()) return {};
  const int picked = question.AskWhichGame(games);
  // Any index outside the list, e.g. -1, gives an empty result and stores nothing.
  if (picked < 0 || picked >= int(games.size())) return {};
  return ChooseGame(games[size_t(picked)], true, settings);
}

}  // namespace velvane
