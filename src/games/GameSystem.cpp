/*
 * Three GameSystem implementations, each deciding where registry values come from and how a game
 * path becomes a folder here. Native forwards registry reads to the RegistryReader it owns and
 * takes paths as they are. Prefix reads a Wine prefix's registry and maps paths onto the prefix
 * through the platform helpers. DocumentsOnly answers only the documents-folder value and matches
 * paths from this machine's root. Each one returns the account lines it was built with. The
 * factory functions hand them out as GameSystem; Native and DocumentsOnly use the base GamePath.
 */
#include "games/GameSystem.h"

#include <QDir>
#include <QFileInfo>

#include "games/DownloadFolder.h"
#include "platform/WinePrefix.h"

namespace velvane {
namespace {

class Native final : public GameSystem {
 public:
  Native(std::unique_ptr<platform::RegistryReader> registry, QStringList account)
      : registry_(std::move(registry)), account_(std::move(account)) {}

  QString ReadRegistryString(platform::RegistryRoot root, const QString& keyPath,
                             const QString& valueName) const override {
    // A plain forward; the reader is owned by this object and lives as long as it does.
    return registry_->ReadRegistryString(root, keyPath, valueName);
  }

  // Windows ignores letter case itself; doubled separators are only tidied.
  platform::MatchedPath RealFolder(const QString& gamePath, const QStringList&) const override {
    platform::MatchedPath result;
    // Only tidied and given native separators, e.g. "C:/EA Games//x" gives "C:\EA Games\x";
    // preferredNames has no use here.
    result.path = QDir::toNativeSeparators(QDir::cleanPath(gamePath));
    result.exists = QFileInfo(result.path).isDir();
    return result;
  }

  QStringList Account() const override { return account_; }

 private:
  std::unique_ptr<platform::RegistryReader> registry_;
  QStringList account_;
};

class Prefix final : public GameSystem {
 public:
  Prefix(const QString& prefix, QStringList account)
      : prefix_(prefix), registry_(prefix), account_(std::move(account)) {}

  QString ReadRegistryString(platform::RegistryRoot root, const QString& keyPath,
                             const QString& valueName) const override {
    return registry_.ReadRegistryString(root, keyPath, valueName);
  }

  platform::MatchedPath RealFolder(const QString& gamePath,
                                   const QStringList& preferredNames) const override {
    // The prefix path is passed with every call, so one object serves only the prefix it was built
    // for.
    return platform::MapWindowsPath(prefix_, gamePath, preferredNames);
  }

  QString GamePath(const QString& folder) const override {
    // Overrides the base GamePath, which returns this machine's own absolute path.
    return platform::WindowsPathInPrefix(prefix_, folder);
  }

  QStringList Account() const override { return account_; }

 private:
  QString prefix_;
  // Built from the same prefix path, so registry values and folders come from one prefix.
  platform::WinePrefixRegistry registry_;
  QStringList account_;
};

class DocumentsOnly final : public GameSystem {
 public:
  DocumentsOnly(const QString& documentsFolder, QStringList account)
      : documentsFolder_(documentsFolder), account_(std::move(account)) {}

  QString ReadRegistryString(platform::RegistryRoot root, const QString& keyPath,
                             const QString& valueName) const override {
    // Only the Shell Folders "Personal" value under CurrentUser is answered, with names compared
    // without case.
    if (root == platform::RegistryRoot::CurrentUser &&
        keyPath.compare(gamekey::kShellFolders, Qt::CaseInsensitive) == 0 &&
        valueName.compare(gamekey::kPersonal, Qt::CaseInsensitive) == 0) {
      // A NUL is appended to match what a registry reader gives; FindGamesIn strips it again.
      return documentsFolder_ + QChar(0);
    }
    // Every other value is missing, so FindGamesIn finds only FolderOnly copies through this
    // system.
    return {};
  }

  // The path is one of this machine's, with the game's backslashes among its slashes.
  platform::MatchedPath RealFolder(const QString& gamePath,
                                   const QStringList& preferredNames) const override {
    // The drive letter is split off and then not used; the remaining components are matched from
    // this machine's root.
    QChar drive;
    const QStringList components = platform::WindowsPathComponents(gamePath, &drive);
    return platform::MatchFolders(QDir::rootPath(), components, preferredNames);
  }

  QStringList Account() const override { return account_; }

 private:
  QString documentsFolder_;
  QStringList account_;
};

}  // namespace

QString GameSystem::GamePath(const QString& folder) const {
  // Made absolute, cleaned and given native separators, e.g. "a/../b" relative to "/home/p" gives
  // "/home/p/b".
  return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
}

std::unique_ptr<GameSystem> NativeGameSystem(std::unique_ptr<platform::RegistryReader> registry,
                                             QStringList account) {
  return std::make_unique<Native>(std::move(registry), std::move(account));
}

std::unique_ptr<GameSystem> WinePrefixGameSystem(const QString& prefix, QStringList account) {
  return std::make_unique<Prefix>(prefix, std::move(account));
}

std::unique_ptr<GameSystem> DocumentsOnlyGameSystem(const QString& documentsFolder,
                                                    QStringList account) {
  return std::make_unique<DocumentsOnly>(documentsFolder, std::move(account));
}

}  // namespace velvane
