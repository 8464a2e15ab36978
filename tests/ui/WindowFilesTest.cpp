// The window with its two files in a real working directory: the first
// start, the settings round trip, a damaged settings file, and failures of
// the log and of the working directory.
//
// JO65FR to JO55TT, the pair most tests calculate, is 53 km on WGS 84:
// `GeodSolve -i -p 3` on the centres 55.7291666666667 12.4583333333333
// 55.8125 11.625 gives 53117.464 m, azimuths -79.596 (280) and
// -80.285 + 180 (99.715, 100).
#include <gtest/gtest.h>

#include <filesystem>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "WindowTestFixture.h"

namespace qadrix {
namespace {

using TWindowFilesTest = TWindowTest;

TEST_F(TWindowFilesTest, FirstStartWritesTheLogHeaderAndSettingsOnlyAtTheEnd) {
  CreateWindow();
  EXPECT_EQ(FileSize("Qadrix.txt"), LogHeaderBytes);
  EXPECT_FALSE(std::filesystem::exists("Qadrix.ini"));
  EXPECT_EQ(Form->Edit_LocatorA->text(), QStringLiteral("JO65FR"));
  EXPECT_EQ(Form->Edit_LocatorB->text(), QStringLiteral("JO55TT"));
  EXPECT_TRUE(Form->CheckBox_SaveToFile->isChecked());
  EXPECT_FALSE(Form->testAttribute(Qt::WA_Moved)) << "the window system places the window";
  EXPECT_EQ(Form->Label_Spheric_kmContest->text(), QStringLiteral("km (Contest)"));
  const int Top = Form->pos().y();
  const int Left = Form->pos().x();
  DestroyWindow();
  // Five lines with CR LF: locator A, locator B, top, left, the switch.
  const std::string Settings = FileText("Qadrix.ini");
  EXPECT_EQ(Settings, "JO65FR\r\nJO55TT\r\n" + std::to_string(Top) + "\r\n" + std::to_string(Left) + "\r\n1\r\n");
  EXPECT_TRUE(Reports.empty());
}

TEST_F(TWindowFilesTest, SettingsSurviveTheEndOfTheProgram) {
  CreateWindow();
  Form->Edit_LocatorA->setText(QStringLiteral("KP20"));
  Form->Edit_LocatorB->clear();
  Form->move(-1200, 240);  // left, top of the frame
  Form->CheckBox_SaveToFile->setChecked(false);
  DestroyWindow();
  EXPECT_EQ(FileText("Qadrix.ini"), "KP20\r\n\r\n240\r\n-1200\r\n0\r\n");

  CreateWindow();
  EXPECT_EQ(Form->Edit_LocatorA->text(), QStringLiteral("KP20"));
  EXPECT_EQ(Form->Edit_LocatorB->text(), QString());
  EXPECT_EQ(Form->pos(), QPoint(-1200, 240));
  EXPECT_FALSE(Form->CheckBox_SaveToFile->isChecked());
  EXPECT_TRUE(Reports.empty());
}

TEST_F(TWindowFilesTest, DamagedTopLineIsReportedOnceAndTheWindowStillWorks) {
  WriteFile("Qadrix.ini", "AB12\r\nCD34\r\n1.5\r\n10\r\n0\r\n");
  CreateWindow();
  ASSERT_EQ(Reports.size(), 1u);
  EXPECT_TRUE(Reports[0].contains(QStringLiteral("1.5"))) << Reports[0].toStdString();
  EXPECT_EQ(Form->Edit_LocatorA->text(), QStringLiteral("AB12")) << "the lines before the damage stay applied";
  EXPECT_EQ(Form->Edit_LocatorB->text(), QStringLiteral("CD34"));
  EXPECT_TRUE(Form->CheckBox_SaveToFile->isChecked()) << "the lines after the damage are not read";
  EXPECT_FALSE(std::filesystem::exists("Qadrix.txt")) << "the log is not created after a settings error";

  Form->CheckBox_SaveToFile->setChecked(false);
  Calculate(QStringLiteral("JO65FR"), QStringLiteral("JO55TT"));
  EXPECT_EQ(Form->Label_WGS84_km->text(), QStringLiteral("53 km"));
  EXPECT_EQ(Reports.size(), 1u);

  DestroyWindow();
  CreateWindow();
  EXPECT_EQ(Reports.size(), 1u) << "the file written at the end is sound again";
  EXPECT_EQ(Form->Edit_LocatorA->text(), QStringLiteral("JO65FR"));
}

TEST_F(TWindowFilesTest, LogDeletedWhileRunningIsReportedPerSavedCalculation) {
  CreateWindow();
  std::filesystem::remove("Qadrix.txt");
  Calculate(QStringLiteral("JO65FR"), QStringLiteral("JO55TT"));
  Calculate(QStringLiteral("JO65"), QStringLiteral("JO65FR"));
  EXPECT_EQ(Reports.size(), 2u);
  // The sphere's 42.504 km, commenced: the JO65 row of the run table in
  // WindowBehaviourTest.cpp.
  EXPECT_EQ(Form->Label_Spheric_kmContest->text(), QStringLiteral("43 km (Contest)")) << "the results stay shown";
  EXPECT_FALSE(std::filesystem::exists("Qadrix.txt")) << "the log is not created again";
}

TEST_F(TWindowFilesTest, VanishedWorkingDirectoryIsReportedAtStartAndAtTheEnd) {
  const std::filesystem::path Gone = std::filesystem::current_path() / "gone";
  std::filesystem::create_directory(Gone);
  std::filesystem::current_path(Gone);
  std::filesystem::remove(Gone);

  CreateWindow();
  ASSERT_EQ(Reports.size(), 1u) << "the log cannot be created";
  EXPECT_TRUE(Reports[0].contains(QStringLiteral("Qadrix.txt"))) << Reports[0].toStdString();
  Calculate(QStringLiteral("JO65FR"), QStringLiteral("JO55TT"));
  EXPECT_EQ(Form->Label_WGS84_km->text(), QStringLiteral("53 km"));
  DestroyWindow();
  ASSERT_EQ(Reports.size(), 3u) << "the saved calculation and the settings fail as well";
  EXPECT_TRUE(Reports[2].contains(QStringLiteral("Qadrix.ini"))) << Reports[2].toStdString();
}

}  // namespace
}  // namespace qadrix
