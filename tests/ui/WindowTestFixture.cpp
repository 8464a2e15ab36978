#include "WindowTestFixture.h"

#include <fstream>
#include <iterator>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace qadrix {

void TWindowTest::SetUp() {
  ASSERT_TRUE(WorkingDirectory_.isValid());
  PreviousDirectory_ = std::filesystem::current_path();
  std::filesystem::current_path(WorkingDirectory_.path().toStdString());
}

void TWindowTest::TearDown() {
  DestroyWindow();
  std::filesystem::current_path(PreviousDirectory_);
}

void TWindowTest::CreateWindow() {
  DestroyWindow();
  Form = std::make_unique<TForm_Main>([this](const QString& Message) { Reports.push_back(Message); });
}

void TWindowTest::DestroyWindow() { Form.reset(); }

void TWindowTest::ShowActiveWindow() {
  Form->show();
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
}

void TWindowTest::Calculate(const QString& TextA, const QString& TextB) {
  Form->Edit_LocatorA->setText(TextA);
  Form->Edit_LocatorB->setText(TextB);
  Form->Button_Calculate->click();
}

std::string TWindowTest::FileText(const char* Name) {
  std::ifstream File(Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
}

void TWindowTest::WriteFile(const char* Name, const std::string& Text) {
  std::ofstream(Name, std::ios::binary) << Text;
}

std::uintmax_t TWindowTest::FileSize(const char* Name) {
  std::error_code Error;
  const std::uintmax_t Size = std::filesystem::file_size(Name, Error);
  return Error ? 0 : Size;
}

}  // namespace qadrix
