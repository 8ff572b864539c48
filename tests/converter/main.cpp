#include <gtest/gtest.h>

#include <QCoreApplication>

// The image plugins (JPEG, GIF, icon) are found through the application object; no
// display is needed.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
