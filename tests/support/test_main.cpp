// Main of every test executable: widgets run headless, and one QApplication serves all tests.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "support/test_env.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  ::testing::AddGlobalTestEnvironment(new tq::test::GlobalEnvironment());
  return RUN_ALL_TESTS();
}
