// posterctl refresh-catalogue: the game's cached catalogue pictures of the posters.
// posterctl share: a copy of a poster to give to other players.

#include <QCoreApplication>
#include <QDir>

#include "Posterctl.h"
#include "collection/CatalogueRefresh.h"
#include "collection/PosterCollection.h"
#include "collection/PosterFileNames.h"
#include "collection/SharePoster.h"
#include "platform/FileOps.h"

namespace velvane::cli {
namespace {

// The option is built anew at each use; the parser matches options by name, so this fresh copy
// asks about the one added in CatalogueCommands.
QCommandLineOption SlotToRefresh() {
  return {QStringLiteral("slot"),
          QCoreApplication::translate("posterctl", "Only the poster in slot NN (01 to 10)."),
          QStringLiteral("NN")};
}
QCommandLineOption AllPictures() {
  return {QStringLiteral("all"),
          QCoreApplication::translate(
              "posterctl",
              "Moves the game's whole file of catalogue pictures aside; the game makes it anew.")};
}

// Checks the options, then either moves the whole catalogue cache aside (--all) or removes the
// pictures of the posters found, narrowed to one slot by --slot. Returns kUsage for bad options,
// kFailed when nothing could be done, and kDone otherwise.
int RefreshCatalogue(const Context& context, const QCommandLineParser& parser) {
  // --all ignores slots, so giving both is refused rather than letting one of them be silently
  // ignored.
  if (parser.isSet(AllPictures()) && parser.isSet(SlotToRefresh())) {
    context.err << "posterctl refresh-catalogue: "
                << QCoreApplication::translate("posterctl", "give --slot NN or --all, not both.")
                << '\n';
    return kUsage;
  }
  std::optional<QString> slot;
  if (parser.isSet(SlotToRefresh())) {
    slot = SlotFromTypedText(parser.value(SlotToRefresh()));
    // An empty optional means the typed text named no slot, and the typed text is echoed in the
    // message.
    if (!slot) {
      context.err << "posterctl refresh-catalogue: "
                  << QCoreApplication::translate("posterctl",
                                                 "the slot is one of 01 to 10, not '%1'.")
                         .arg(parser.value(SlotToRefresh()))
                  << '\n';
      return kUsage;
    }
  }
  const QString downloadFolder = context.DownloadFolder();
  // Returns kFailed without writing a message of its own.
  if (downloadFolder.isEmpty()) return kFailed;

  CatalogueRefresh refresh;
  if (parser.isSet(AllPictures())) {
    refresh = MoveCatalogueCacheAside(downloadFolder, GameWatch::System());
  } else {
    QList<PosterFile> files = ScanPosterFiles(downloadFolder);
    // With --slot only that slot's files are kept; with neither option every poster in the folder
    // is taken.
    if (slot) files = PosterFilesInSlot(files, *slot);
    // The list is empty either because the folder has no posters or because the chosen slot holds
    // none; the message names the posters folder in native form.
    if (files.isEmpty()) {
      context.err << "posterctl refresh-catalogue: "
                  << (slot ? QCoreApplication::translate("posterctl",
                                                         "there is no poster in slot %1 in %2.")
                                 .arg(*slot)
                           : QCoreApplication::translate("posterctl", "No posters in %1"))
                         .arg(platform::NativePath(PostersFolder(downloadFolder)))
                  << '\n';
      return kFailed;
    }
    QVector<PosterForCatalogue> posters;
    // Each file becomes its own PosterForCatalogue with a single file name. The first unreadable
    // file ends the command before anything is removed from the catalogue.
    for (const PosterFile& file : files) {
      const Result<QByteArray> read =
          platform::ReadWholeFile(PostersFolder(downloadFolder) + file.fileName);
      if (!read) {
        context.err << "posterctl refresh-catalogue: " << read.error() << '\n';
        return kFailed;
      }
      PosterForCatalogue poster;
      poster.bytes = *read;
      poster.fileNames << file.fileName;
      posters << poster;
    }
    refresh = RemoveCataloguePictures(downloadFolder, posters, GameWatch::System());
  }
  // Removed, NotCached and NoCache all count as done and print their message to standard output;
  // any other outcome is reported on the error stream as a failure.
  switch (refresh.outcome) {
    case RefreshOutcome::Removed:
    case RefreshOutcome::NotCached:
    case RefreshOutcome::NoCache:
      context.out << refresh.message << '\n';
      return kDone;
    default:
      context.err << "posterctl refresh-catalogue: " << refresh.message << '\n';
      return kFailed;
  }
}

QCommandLineOption SlotToShare() {
  return {QStringLiteral("slot"),
          QCoreApplication::translate("posterctl", "The poster's slot, 01 to 10 (or 1 to 10)."),
          QStringLiteral("NN")};
}

// Needs --slot and exactly one positional FILE. Takes the single switched-on poster in the slot,
// or the single poster if all of them are switched off, and writes its shared copy to FILE.
int Share(const Context& context, const QCommandLineParser& parser) {
  const QStringList args = parser.positionalArguments();
  if (!parser.isSet(SlotToShare()) || args.size() != 1) {
    context.err << "posterctl share: "
                << QCoreApplication::translate(
                       "posterctl",
                       "give the slot and the file to write: share --slot NN "
                       "FILE.package")
                << '\n';
    return kUsage;
  }
  const std::optional<QString> slot = SlotFromTypedText(parser.value(SlotToShare()));
  if (!slot) {
    context.err << "posterctl share: "
                << QCoreApplication::translate("posterctl",
                                               "the slot is one of 01 to 10, not '%1'.")
                       .arg(parser.value(SlotToShare()))
                << '\n';
    return kUsage;
  }
  const QString downloadFolder = context.DownloadFolder();
  if (downloadFolder.isEmpty()) return kFailed;
  // For example, if slot 03 holds one switched-on and one switched-off file, only the switched-on
  // one is a candidate. If both are off, both become candidates and the share fails as ambiguous.
  const QList<PosterFile> inSlot = PosterFilesInSlot(ScanPosterFiles(downloadFolder), *slot);
  QList<PosterFile> candidates;
  for (const PosterFile& file : inSlot) {
    if (file.enabled) candidates << file;
  }
  if (candidates.isEmpty()) candidates = inSlot;  // a switched-off poster is shared as well
  // Zero candidates means an empty slot; more than one lists their file names so the player knows
  // which to delete.
  if (candidates.size() != 1) {
    QStringList names;
    for (const PosterFile& file : candidates) names << file.fileName;
    context.err << "posterctl share: "
                << (candidates.isEmpty()
                        ? QCoreApplication::translate("posterctl",
                                                      "there is no poster in slot %1 in %2.")
                              .arg(*slot, platform::NativePath(PostersFolder(downloadFolder)))
                        //: %1 is a slot, %2 the poster files in it.
                        : QCoreApplication::translate("posterctl",
                                                      "slot %1 holds more than one poster (%2); "
                                                      "delete the one you do not want first.")
                              .arg(*slot, names.join(QStringLiteral(", "))))
                << '\n';
    return kFailed;
  }
  // The source is the chosen file's full path in the posters folder; the target is the FILE
  // argument as typed.
  const ShareResult shared =
      WriteSharedPoster(downloadFolder, PostersFolder(downloadFolder) + candidates.first().fileName,
                        args.first(), ShareRandom());
  // On failure the message goes to the error stream with kFailed; on success it goes to standard
  // output with kDone.
  if (!shared.ok) {
    context.err << "posterctl share: " << shared.message << '\n';
    return kFailed;
  }
  context.out << shared.message << '\n';
  return kDone;
}

}  // namespace

// Each entry gives the command's name, its help text (QT_TRANSLATE_NOOP only marks it for
// translation), a function that adds the command's options to the parser, and the handler that
// runs with the parsed options.
std::vector<Command> CatalogueCommands() {
  return {
      {"refresh-catalogue",
       QT_TRANSLATE_NOOP("posterctl",
                         "Takes the posters' old pictures out of the game's catalogue pictures, "
                         "so the game draws them anew."),
       [](QCommandLineParser& p) {
         p.addOptions({SlotToRefresh(), AllPictures()});
       },
       RefreshCatalogue},
      {"share",
       QT_TRANSLATE_NOOP("posterctl",
                         "Writes a copy of the poster in slot NN with a GUID and names of its "
                         "own, to give to other players."),
       [](QCommandLineParser& p) {
         p.addOption(SlotToShare());
         p.addPositionalArgument(
             QStringLiteral("FILE.package"),
             QCoreApplication::translate("posterctl", "The shared copy to write."));
       },
       Share},
  };
}

}  // namespace velvane::cli
