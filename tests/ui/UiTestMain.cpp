// The tests of the window run in one QApplication on Qt's offscreen
// platform, configured as the program configures its own.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/ApplicationSetup.h"

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication Application(argc, argv);
  qadrix::ConfigureApplication(Application);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
