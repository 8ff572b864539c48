/*
 * Lets the player pick which found copy gets the posters, and remembers the pick in the settings.
 * ChooseGame tests a copy in order: it must have a Downloads path and a game folder (HasRun), and
 * its Downloads folder must exist or, when `create` is set, be made. Only then is the folder
 * stored with SetChosenDownloadFolder. OfferGameChoice decides whether to ask at all.
 * AskGameChoice loops on GameQuestion until a pick succeeds or the player puts it off. StartUpNote
 * builds the text shown after start-up and uses the kCustomContentTold setting so the
 * custom-content note is given once.
 */
#include "games/GameChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "common/Prompter.h"
#include "games/ChosenDownloadFolder.h"
#include "platform/FolderMatch.h"
#include "settings/SettingsStore.h"

namespace velvane {
namespace {

// Set once the player has been told that the Legacy Collection starts with custom content off.
const QString kCustomContentTold = QStringLiteral("LEGACYNOTE");

}  // namespace

QString gametext::WhichGame() {
  return QCoreApplication::translate(
      "GameChoice",
      "More than one copy of the game is on this computer. Which one are the posters "
      "for? You can change this later with 'posterctl use'.");
}

QString gametext::WillBeMade() {
  return QCoreApplication::translate("GameChoice", "its Downloads folder is made when you pick it");
}

Result<QString> ChooseGame(const FoundGame& game, bool create, SettingsStore& settings) {
  const QString folder = game.folder.downloadFolder;
  // An empty path means the game's path names no folder on this machine; the composed path is
  // shown so the player sees what was looked for.
  if (folder.isEmpty()) {
    return Failure{
        QCoreApplication::translate(
            "GameChoice", "The Downloads folder of \"%1\" has no place on this computer (%2).")
            .arg(game.edition, ShownGamePath(game.folder.composedPath))};
  }
  // The game's own folder is the game's to make: a folder made for it in its place would
  // hold posters of a game that may never read them (another name, another prefix).
  if (!HasRun(game)) {
    // Tested before any folder is made, so nothing is ever created inside a game folder that the
    // game has not made itself.
    return Failure{
        QCoreApplication::translate(
            "GameChoice",
            "\"%1\" (%2) has never been started, so its folder under \"EA Games\" is not "
            "there and nothing can be put where it will look: start the game once, and "
            "then pick it.")
            .arg(game.edition, game.runsIn)};
  }
  // The game folder exists here, but its Downloads folder may not.
  if (!QFileInfo(folder).isDir()) {
    if (!create) {
      return Failure{QCoreApplication::translate(
                         "GameChoice", "The Downloads folder of \"%1\" is not there yet: %2.")
                         .arg(game.edition, QDir::toNativeSeparators(folder))};
    }
    // Reached only after HasRun found the parent folder.
    if (!platform::CreateFolderLevel(folder)) {
      return Failure{QCoreApplication::translate(
                         "GameChoice",
                         "Cannot create %1: the game's own folder must be there (start the game "
                         "once).")
                         .arg(QDir::toNativeSeparators(folder))};
    }
  }
  // If the choice cannot be stored, that failure is returned instead of the folder.
  if (const Result<void> chosen = SetChosenDownloadFolder(settings, folder); !chosen) {
    return Failure{chosen.error()};
  }
  // The result is read back from the settings, so the caller gets the folder as it was stored.
  return ChosenDownloadFolder(settings);
}

QString OfferGameChoice(const std::vector<FoundGame>& games, GameQuestion& question,
                        SettingsStore& settings, Prompter& prompter) {
  // Nothing is asked with fewer than two copies, or when a folder was chosen before.
  if (games.size() < 2 || !ChosenDownloadFolder(settings).isEmpty()) return {};
  // If no copy has run, every pick would be refused by ChooseGame, so the question is skipped.
  if (std::none_of(games.begin(), games.end(), HasRun)) return {};
  return AskGameChoice(games, question, settings, prompter);
}

QString AskGameChoice(const std::vector<FoundGame>& games, GameQuestion& question,
                      SettingsStore& settings, Prompter& prompter) {
  // Loops until a pick succeeds or the player declines; each refusal is shown with the Stop icon
  // and the same list is offered again.
  for (;;) {
    const int picked = question.AskWhichGame(games);
    // Any index outside the list, -1 included, is treated as putting the choice off, and nothing
    // is stored.
    if (picked < 0 || picked >= int(games.size())) return {};
    // create is true, so a game that has run gets its Downloads folder made when it is picked.
    const Result<QString> chosen = ChooseGame(games[size_t(picked)], true, settings);
    if (chosen) return *chosen;
    prompter.Inform(chosen.error(), Prompter::Icon::Stop);
  }
}

QString StartUpNote(const std::vector<FoundGame>& games, const QString& folderInUse,
                    bool folderMade, SettingsStore& settings) {
  QStringList lines;
  if (folderMade) {
    lines << QCoreApplication::translate(
                 "GameChoice",
                 "The game had not made its Downloads folder yet, so it was made now: %1")
                 .arg(QDir::toNativeSeparators(folderInUse));
  }
  // The Legacy Collection counts as in use only when its cleaned Downloads path equals the folder
  // in use; an empty folder in use never matches.
  const bool legacy = std::any_of(games.begin(), games.end(), [&](const FoundGame& game) {
    return game.kind == GameKind::Legacy && !folderInUse.isEmpty() &&
           QDir::cleanPath(game.folder.downloadFolder) == QDir::cleanPath(folderInUse);
  });
  // An empty flag means the player has not been told yet.
  if (legacy &&
      settings
          .GetSetting(setting::kApplication, setting::kOwnSection, kCustomContentTold, QString())
          .isEmpty()) {
    lines << CustomContentNote();
    // Told again at the next start when this cannot be remembered.
    static_cast<void>(settings.SaveSetting(setting::kApplication, setting::kOwnSection,
                                           kCustomContentTold, QStringLiteral("1")));
  }
  // Notes are separated by a blank line; the result is empty when neither applies.
  return lines.join(QStringLiteral("\n\n"));
}

}  // namespace velvane
