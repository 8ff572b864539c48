#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <system_error>

#include "TestSupport.h"
#include "platform/FileIdentity.h"

namespace velvane {
namespace {

// The import keeps a replaced poster whose name turns out to be the new poster itself; that
// must be told by the file's identity, not by how its name is spelt.
TEST(FileIdentityTest, TellsOneFileByItsIdentity) {
  QTemporaryDir dir;
  const QString a = dir.filePath("a.package");
  test::WriteFile(a, "a");
  test::WriteFile(dir.filePath("b.package"), "a");
  std::error_code error;
  std::filesystem::create_hard_link(a.toStdWString(), dir.filePath("hard.package").toStdWString(),
                                    error);
  ASSERT_FALSE(error) << error.message();
#ifndef _WIN32
  // On Windows QFile::link makes a shortcut file, which is another file.
  ASSERT_TRUE(QFile::link(a, dir.filePath("link.package")));
  EXPECT_TRUE(platform::SameFile(a, dir.filePath("link.package")));
#endif

  EXPECT_TRUE(platform::SameFile(a, dir.path() + "/./a.package"));
  EXPECT_TRUE(platform::SameFile(a, QDir::toNativeSeparators(a)));
  EXPECT_TRUE(platform::SameFile(a, dir.filePath("hard.package")));
#ifdef _WIN32
  // Windows names files without regard to letter case: another spelling is the same file.
  EXPECT_TRUE(platform::SameFile(a, dir.filePath("A.PACKAGE")));
#else
  EXPECT_FALSE(platform::SameFile(a, dir.filePath("A.PACKAGE")));
#endif
  EXPECT_FALSE(platform::SameFile(a, dir.filePath("b.package")));  // same bytes, other file
  EXPECT_FALSE(platform::SameFile(a, dir.filePath("missing.package")));
  EXPECT_FALSE(
      platform::SameFile(dir.filePath("missing.package"), dir.filePath("missing.package")));
}

// Past 260 characters too: a call that fails there would be taken for "two files", and the
// import would delete the poster it had just written over a replaced one of the same name.
TEST(FileIdentityTest, LongPathsAreToldApartToo) {
  QTemporaryDir dir;
  QString folder = dir.path();
  while (folder.size() < 300) folder += "/a folder with a long name for the test";
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString poster = folder + "/Sunset.slot03.package";
  test::WriteFile(poster, "poster");
  test::WriteFile(folder + "/Other.slot03.package", "other");
  EXPECT_TRUE(platform::SameFile(poster, QDir::toNativeSeparators(poster)));
  EXPECT_TRUE(platform::MightBeSameFile(poster, poster));
  EXPECT_FALSE(platform::MightBeSameFile(poster, folder + "/Other.slot03.package"));
}

// A guard before a delete: what cannot be told counts as the same file.
TEST(FileIdentityTest, WhatCannotBeToldMightBeTheSameFile) {
  QTemporaryDir dir;
  const QString a = dir.filePath("a.package");
  test::WriteFile(a, "a");
  EXPECT_TRUE(platform::MightBeSameFile(a, dir.filePath("missing.package")));
  EXPECT_TRUE(platform::MightBeSameFile(a, dir.filePath(QString(300, 'x'))));  // too long a name
}

}  // namespace
}  // namespace velvane
