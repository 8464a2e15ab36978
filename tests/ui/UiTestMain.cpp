// The tests of the window run in one QApplication on Qt's offscreen
// platform, configured as the program configures its own, in the C locale
// whatever the user's regional settings are.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "ui/ApplicationSetup.h"

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QLocale::system() reads the locale from the environment: with C, the
  // window's default decimal separator is '.' in every test. A test that
  // needs another one sets it on the window (SetDecimalSeparatorSource).
  qputenv("LC_ALL", "C");
  QApplication Application(argc, argv);
  QLocale::setDefault(QLocale::c());
  qadrix::ConfigureApplication(Application);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
