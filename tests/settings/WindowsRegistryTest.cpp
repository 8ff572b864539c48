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

#include <QSettings>
#include <QUuid>
#include <string>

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

TEST_F(WindowsRegistryTest, DocumentsFolderFromTheUsersKey) {
  WriteString(HKEY_CURRENT_USER, 0, Key("Shell Folders"), "Personal", "C:\\users\\me\\Documents");
  EXPECT_EQ(Read(RegistryRoot::CurrentUser, Key("Shell Folders"), "Personal"),
            QString("C:\\users\\me\\Documents") + kNul);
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
