// The Windows registry for real (run on Windows, or under Wine): values the tests write
// under keys of their own, read back through the tool's reader and settings store. Nothing
// here touches the game's key or the player's settings.
#include <gtest/gtest.h>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>
#include <string>

#include "games/FoundGames.h"
#include "games/GameSystem.h"
#include "platform/Registry.h"
#include "platform/UserSettings.h"

namespace velvane {
namespace {

using platform::RegistryRoot;

const QChar kNul(u'\0');

// A key of the test's own, removed (in both registry views) at the end.
class WindowsRegistryTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
      for (REGSAM view : {KEY_WOW64_32KEY, KEY_WOW64_64KEY}) {
        HKEY parent = nullptr;
        if (RegOpenKeyExW(root, L"Software\\Velvane Posters tests", 0, KEY_ALL_ACCESS | view,
                          &parent) == ERROR_SUCCESS) {
          RegDeleteTreeW(parent, Wide(id_).c_str());
          RegCloseKey(parent);
        }
      }
    }
  }

  static std::wstring Wide(const QString& text) { return text.toStdWString(); }

  // The key path of this test, below HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE.
  QString Key(const QString& below = {}) const {
    return QStringLiteral("Software\\Velvane Posters tests\\") + id_ +
           (below.isEmpty() ? QString() : QLatin1Char('\\') + below);
  }

  // Writes a string value as installers do: UTF-16, with its terminating NUL.
  void WriteString(HKEY root, REGSAM view, const QString& key, const QString& name,
                   const QString& value) {
    HKEY handle = nullptr;
    ASSERT_EQ(RegCreateKeyExW(root, Wide(key).c_str(), 0, nullptr, 0, KEY_WRITE | view, nullptr,
                              &handle, nullptr),
              ERROR_SUCCESS);
    const std::wstring data = Wide(value);
    ASSERT_EQ(RegSetValueExW(handle, Wide(name).c_str(), 0, REG_SZ,
                             reinterpret_cast<const BYTE*>(data.c_str()),
                             static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
    RegCloseKey(handle);
  }

  bool KeyExists(HKEY root, REGSAM view, const QString& key) const {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(root, Wide(key).c_str(), 0, KEY_QUERY_VALUE | view, &handle) !=
        ERROR_SUCCESS) {
      return false;
    }
    RegCloseKey(handle);
    return true;
  }

  QString Read(RegistryRoot root, const QString& key, const QString& name) const {
    return platform::OpenNativeRegistry()->ReadRegistryString(root, key, name);
  }

  const QString id_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
};

// The game is a 32-bit program: its installer writes into the 32-bit view, which a 64-bit
// build must ask for.
TEST_F(WindowsRegistryTest, ReadsTheGamesValueInThe32BitView) {
  WriteString(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, Key("The Sims 2"), "DisplayName", "The Sims 2");
  EXPECT_EQ(Read(RegistryRoot::LocalMachine, Key("The Sims 2"), "Displayname"),
            QString("The Sims 2") + kNul);
#if defined(_WIN64)
  // Only in the 32-bit view: the 64-bit one has no such key.
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY, Key("The Sims 2")));
#endif
}

TEST_F(WindowsRegistryTest, MissingKeyValueAndEmptyValue) {
  WriteString(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, Key("The Sims 2"), "Empty", "");
  EXPECT_EQ(Read(RegistryRoot::LocalMachine, Key("Nothing here"), "Displayname"), "");
  EXPECT_EQ(Read(RegistryRoot::LocalMachine, Key("The Sims 2"), "Displayname"), "");
  EXPECT_EQ(Read(RegistryRoot::LocalMachine, Key("The Sims 2"), "Empty"), QString(kNul));
}

// Reading asks for no more than the right to query values, so it creates nothing: a
// missing key stays missing in both views.
TEST_F(WindowsRegistryTest, ReadingLeavesTheRegistryAlone) {
  EXPECT_EQ(Read(RegistryRoot::LocalMachine, Key("The Sims 2"), "Displayname"), "");
  EXPECT_EQ(Read(RegistryRoot::CurrentUser, Key("Shell Folders"), "Personal"), "");
  for (REGSAM view : {KEY_WOW64_32KEY, KEY_WOW64_64KEY}) {
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, view, Key()));
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, view, Key()));
  }
}

// The Ultimate Collection registers its name with the trademark sign, and the game names its
// folder after it, so the sign must come through.
TEST_F(WindowsRegistryTest, TrademarkSignAsTheUltimateCollectionWritesIt) {
  const QString name = QString::fromUtf8("The Sims™ 2 Ultimate Collection");
  WriteString(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, Key("The Sims 2"), "DisplayName", name);
  EXPECT_EQ(Read(RegistryRoot::LocalMachine, Key("The Sims 2"), "Displayname"), name + kNul);
}

// Names outside the system's 8-bit code page (Cyrillic and CJK on a Western Windows) come
// through whole, in the value, the value's name and the key's path.
TEST_F(WindowsRegistryTest, NamesOutsideTheCodePage) {
  const struct {
    QString key, name, value;
  } cases[] = {
      {"The Sims 2", "DisplayName", QString::fromUtf8("Симс 2 Наследие")},
      {"The Sims 2", "DisplayName", QString::fromUtf8("模拟人生2 传承版")},
      {QString::fromUtf8("Игры\\模拟人生2"), QString::fromUtf8("Имя"),
       QString::fromUtf8("C:\\users\\Пётр\\ドキュメント")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.toStdString());
    WriteString(HKEY_CURRENT_USER, 0, Key(c.key), c.name, c.value);
    EXPECT_EQ(Read(RegistryRoot::CurrentUser, Key(c.key), c.name), c.value + kNul);
  }
}

TEST_F(WindowsRegistryTest, DocumentsFolderFromTheUsersKey) {
  WriteString(HKEY_CURRENT_USER, 0, Key("Shell Folders"), "Personal", "C:\\users\\me\\Documents");
  EXPECT_EQ(Read(RegistryRoot::CurrentUser, Key("Shell Folders"), "Personal"),
            QString("C:\\users\\me\\Documents") + kNul);
}

// The game's keys, moved below the test's own key; everything else as Windows has it.
class MovedKeys final : public GameSystem {
 public:
  explicit MovedKeys(QString base)
      : base_(std::move(base)), native_(NativeGameSystem(platform::OpenNativeRegistry(), {})) {}
  QString ReadRegistryString(RegistryRoot root, const QString& keyPath,
                             const QString& valueName) const override {
    return native_->ReadRegistryString(root, base_ + QLatin1Char('\\') + keyPath, valueName);
  }
  platform::MatchedPath RealFolder(const QString& gamePath,
                                   const QStringList& preferredNames) const override {
    return native_->RealFolder(gamePath, preferredNames);
  }
  QStringList Account() const override { return {}; }

 private:
  QString base_;
  std::unique_ptr<GameSystem> native_;
};

// The Legacy Collection registers per user, in HKEY_CURRENT_USER (which has one view only),
// with its name in the store's language; the game names its folder after it.
TEST_F(WindowsRegistryTest, LegacyCollectionFromTheUsersKey) {
  QTemporaryDir documents;
  const QString name = QString::fromUtf8("Die Sims 2 Vermächtnis");
  ASSERT_TRUE(QDir(documents.path()).mkpath("EA Games/" + name + "/Downloads"));
  WriteString(HKEY_CURRENT_USER, 0, Key(gamekey::kLegacyGame), "DisplayName", name);
  WriteString(HKEY_CURRENT_USER, 0, Key(gamekey::kShellFolders), "Personal",
              QDir::toNativeSeparators(documents.path()));

  const std::vector<FoundGame> games = FindGamesIn(MovedKeys(Key()), "Windows");
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].kind, GameKind::Legacy);
  EXPECT_EQ(games[0].edition, name);
  EXPECT_EQ(games[0].folder.downloadFolder,
            QDir::toNativeSeparators(documents.path() + "/EA Games/" + name + "/Downloads"));
  EXPECT_TRUE(games[0].folder.exists);
}

// A player whose Documents folder has a Cyrillic name plays a game whose name is in CJK: the
// Downloads folder is found from the two keys.
TEST_F(WindowsRegistryTest, GameAndDocumentsOutsideTheCodePage) {
  QTemporaryDir home;
  const QString documents = home.path() + QString::fromUtf8("/Документы");
  const QString name = QString::fromUtf8("模拟人生2 传承版");
  ASSERT_TRUE(QDir(documents).mkpath("EA Games/" + name + "/Downloads"));
  WriteString(HKEY_CURRENT_USER, 0, Key(gamekey::kLegacyGame), "DisplayName", name);
  WriteString(HKEY_CURRENT_USER, 0, Key(gamekey::kShellFolders), "Personal",
              QDir::toNativeSeparators(documents));

  const std::vector<FoundGame> games = FindGamesIn(MovedKeys(Key()), "Windows");
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].edition, name);
  EXPECT_EQ(games[0].folder.downloadFolder,
            QDir::toNativeSeparators(documents + "/EA Games/" + name + "/Downloads"));
  EXPECT_TRUE(games[0].folder.exists);
}

// The settings live where the classic per-user settings functions keep them, as plain
// string values, so values a player already has are read and kept.
TEST_F(WindowsRegistryTest, SettingsRoundTripAsStringValues) {
  {
    auto settings = platform::OpenUserSettings("KELDORWICK", Key());
    settings->setValue("OPTION/CHECK", QStringLiteral("0"));
    settings->setValue("OPTION/WFXMP1PATH", QString::fromUtf8("C:\\Pictures\\Été.bmp"));
    settings->sync();
    ASSERT_EQ(settings->status(), QSettings::NoError);
  }
  EXPECT_EQ(Read(RegistryRoot::CurrentUser, Key("KELDORWICK\\OPTION"), "CHECK"),
            QString("0") + kNul);
  HKEY handle = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, Wide(Key("KELDORWICK\\OPTION")).c_str(), 0,
                          KEY_QUERY_VALUE, &handle),
            ERROR_SUCCESS);
  DWORD type = 0;
  EXPECT_EQ(RegQueryValueExW(handle, L"WFXMP1PATH", nullptr, &type, nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  RegCloseKey(handle);

  // A value written as the classic functions write it is read back.
  WriteString(HKEY_CURRENT_USER, 0, Key("KELDORWICK\\OPTION"), "CHECK", "1");
  EXPECT_EQ(platform::OpenUserSettings("KELDORWICK", Key())->value("OPTION/CHECK").toString(), "1");
  EXPECT_EQ(platform::OpenUserSettings("KELDORWICK", Key())->value("OPTION/WFXMP1PATH"),
            QString::fromUtf8("C:\\Pictures\\Été.bmp"));
}

TEST_F(WindowsRegistryTest, ThePlayersSettingsKey) {
  qunsetenv(platform::kSettingsRootVariable);
  EXPECT_EQ(platform::OpenUserSettings("KELDORWICK")->fileName(),
            "\\HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\KELDORWICK");
}

}  // namespace
}  // namespace velvane
