// A window made in a fresh temporary working directory, where it keeps its
// settings file and calculation log, with the errors it reports captured
// instead of shown in message boxes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QPoint>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include "ui/Main.h"

// Readable Qt values in the messages of failed expectations.
inline void PrintTo(const QString& Text, std::ostream* Stream) { *Stream << '"' << Text.toStdString() << '"'; }
inline void PrintTo(const QSize& Size, std::ostream* Stream) { *Stream << Size.width() << 'x' << Size.height(); }
inline void PrintTo(const QPoint& Point, std::ostream* Stream) { *Stream << '(' << Point.x() << ", " << Point.y() << ')'; }

namespace qadrix {

class TWindowTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes the window (running FormCreate); an earlier one is destroyed first
  // (running FormDestroy).
  void CreateWindow();
  void DestroyWindow();
  // Shows the window and waits until it is active, so that shortcuts work.
  void ShowActiveWindow();

  void Calculate(const QString& TextA, const QString& TextB);

  static std::string FileText(const char* Name);
  static void WriteFile(const char* Name, const std::string& Text);
  static std::uintmax_t FileSize(const char* Name);

  std::unique_ptr<TForm_Main> Form;
  std::vector<QString> Reports;

 private:
  QTemporaryDir WorkingDirectory_;
  std::filesystem::path PreviousDirectory_;
};

// Bytes of the log: its three header lines of 149 characters and CR LF, and
// each saved calculation of 150 characters and CR LF.
inline constexpr std::uintmax_t LogHeaderBytes = 3 * 151;
inline constexpr std::uintmax_t LogLineBytes = 152;

}  // namespace qadrix
