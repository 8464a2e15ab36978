// The handlers of the window: keyboard, calculation results on the labels,
// the red label, faults of a model, the switch, the link labels and the
// message box of an error.
//
// JO65FR to JO55TT, the pair most tests calculate, is 53 km on WGS 84:
// `GeodSolve -i -p 3` on the centres 55.7291666666667 12.4583333333333
// 55.8125 11.625 gives 53117.464 m, azimuths -79.596 (280) and
// -80.285 + 180 (99.715, 100).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "ui/ErrorReport.h"
#include "WindowTestFixture.h"

namespace qadrix {

// Receives the addresses that QDesktopServices would open.
class TUrlCatcher : public QObject {
  Q_OBJECT
 public:
  std::vector<QUrl> Urls;
 public slots:
  void Open(const QUrl& Url) { Urls.push_back(Url); }
};

namespace {

class TWindowBehaviourTest : public TWindowTest {
 protected:
  void SetUp() override {
    TWindowTest::SetUp();
    CreateWindow();
    ShowActiveWindow();
  }

  // The eight result captions in the order of the window, top to bottom.
  std::vector<QString> ResultCaptions() const {
    return {Form->Label_WGS84_km->text(),   Form->Label_WGS84_DegAB->text(),       Form->Label_WGS84_DegBA->text(),
            Form->Label_IE1924_km->text(),  Form->Label_Spheric_km->text(),        Form->Label_Spheric_kmContest->text(),
            Form->Label_Spheric_DegAB->text(), Form->Label_Spheric_DegBA->text()};
  }
  std::vector<QString> DistanceHints() const {
    return {Form->Label_WGS84_km->toolTip(), Form->Label_IE1924_km->toolTip(), Form->Label_Spheric_km->toolTip()};
  }

  std::uintmax_t SavedCalculations() const { return (FileSize("Qadrix.txt") - LogHeaderBytes) / LogLineBytes; }

  // Runs the message loop until it ends, at most five seconds; true when the
  // window itself ended it.
  static bool LoopEndsWithin5Seconds(const std::function<void()>& Action) {
    QTimer::singleShot(0, Action);
    // A guard that dies with this call, so it cannot end a later loop.
    QTimer Guard;
    Guard.setSingleShot(true);
    QObject::connect(&Guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    Guard.start(5000);
    return QApplication::exec() == 0;
  }
};

const QString Degree = QStringLiteral("\u00B0");

TEST_F(TWindowBehaviourTest, EnterInEitherFieldOrOnTheSwitchCalculatesOnce) {
  QSignalSpy Clicks(Form->Button_Calculate, &QPushButton::clicked);
  for (QWidget* Focus : std::initializer_list<QWidget*>{Form->Edit_LocatorA, Form->Edit_LocatorB, Form->CheckBox_SaveToFile}) {
    Focus->setFocus();
    QTest::keyClick(Focus, Qt::Key_Return);
    QTest::keyClick(Focus, Qt::Key_Enter, Qt::KeypadModifier);
  }
  EXPECT_EQ(Clicks.count(), 6);
  EXPECT_EQ(SavedCalculations(), 6u);
  EXPECT_TRUE(Form->CheckBox_SaveToFile->isChecked()) << "Enter does not toggle the switch";
  EXPECT_EQ(Form->Label_WGS84_km->text(), QStringLiteral("53 km"));
}

TEST_F(TWindowBehaviourTest, AltCCalculatesOnceFromAnywhere) {
  QSignalSpy Clicks(Form->Button_Calculate, &QPushButton::clicked);
  Form->Edit_LocatorB->setFocus();
  QTest::keyClick(Form.get(), Qt::Key_C, Qt::AltModifier);
  QTRY_COMPARE(Clicks.count(), 1);
  QTest::qWait(200);  // a second click would come within the animation
  EXPECT_EQ(Clicks.count(), 1);
  EXPECT_EQ(SavedCalculations(), 1u);
}

TEST_F(TWindowBehaviourTest, FocusedButtonTakesEnterItself) {
  QSignalSpy Calculations(Form->Button_Calculate, &QPushButton::clicked);
  Form->Button_Exit->setFocus();
  EXPECT_TRUE(LoopEndsWithin5Seconds([this] { QTest::keyClick(Form->Button_Exit, Qt::Key_Return); }));
  EXPECT_EQ(Calculations.count(), 0);
}

TEST_F(TWindowBehaviourTest, EscapeLeavesTheWindowOpen) {
  QTest::keyClick(Form->Edit_LocatorA, Qt::Key_Escape);
  QTest::keyClick(Form.get(), Qt::Key_Escape);
  EXPECT_TRUE(Form->isVisible());
}

TEST_F(TWindowBehaviourTest, AltXAndTheCloseBoxEndTheLoopWithTheWindowStillShown) {
  EXPECT_TRUE(LoopEndsWithin5Seconds([this] { QTest::keyClick(Form.get(), Qt::Key_X, Qt::AltModifier); }));
  EXPECT_TRUE(Form->isVisible()) << "FormDestroy reads the position of the window on screen";
  EXPECT_TRUE(LoopEndsWithin5Seconds([this] { Form->close(); }));
  EXPECT_TRUE(Form->isVisible());
}

TEST_F(TWindowBehaviourTest, AltSTogglesTheSwitchAndAltAAndAltBFocusTheFields) {
  QTest::keyClick(Form.get(), Qt::Key_S, Qt::AltModifier);
  QTRY_VERIFY(!Form->CheckBox_SaveToFile->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), Form->CheckBox_SaveToFile);
  QTest::keyClick(Form.get(), Qt::Key_S, Qt::AltModifier);
  QTRY_VERIFY(Form->CheckBox_SaveToFile->isChecked());
  QTest::keyClick(Form.get(), Qt::Key_B, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), Form->Edit_LocatorB);
  QTest::keyClick(Form.get(), Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), Form->Edit_LocatorA);
}

TEST_F(TWindowBehaviourTest, TypedLettersBecomeCapitalsUpToEightIso88591Characters) {
  QLineEdit* Edit = Form->Edit_LocatorA;
  Edit->clear();
  QTest::keyClicks(Edit, QStringLiteral("jo65fr42xy"));
  EXPECT_EQ(Edit->text(), QStringLiteral("JO65FR42"));
  Edit->clear();
  Edit->insert(QStringLiteral("\u00E9\u00DF\u00FF"));  // é has a capital in ISO 8859-1; ß and ÿ have none
  EXPECT_EQ(Edit->text(), QStringLiteral("\u00C9\u00DF\u00FF"));
  Edit->insert(QStringLiteral("a\u0416"));  // Cyrillic Zhe is not in ISO 8859-1: the whole insertion is refused
  EXPECT_EQ(Edit->text(), QStringLiteral("\u00C9\u00DF\u00FF"));
  EXPECT_EQ(Form->LocatorAText(), std::string("\xC9\xDF\xFF"));
}

struct TRunCase {
  const char* TextA;
  const char* TextB;
  std::vector<QString> Captions;
};

void PrintTo(const TRunCase& Case, std::ostream* Out) { *Out << Case.TextA << " to " << Case.TextB; }

class TRunTableTest : public TWindowBehaviourTest, public testing::WithParamInterface<TRunCase> {};

TEST_P(TRunTableTest, ResultsStandOnTheLabels) {
  Calculate(QString::fromLatin1(GetParam().TextA), QString::fromLatin1(GetParam().TextB));
  EXPECT_TRUE(Reports.empty());
  EXPECT_TRUE(Form->Label_InvalidLoc->isHidden());
  EXPECT_EQ(ResultCaptions(), GetParam().Captions);
  for (const QLabel* Label : {Form->Label_WGS84_km, Form->Label_WGS84_DegAB, Form->Label_Spheric_kmContest})
    EXPECT_EQ(Label->size(), Label->sizeHint()) << "each label takes the width of its new caption";
}

// WGS 84: the rows of tests/geo/Wgs84GeodesicTest.cpp, which GeodSolve -i
// (GeographicLib) confirms on the centres; JO65 to JO65FR, for instance,
// 55.5 13 55.7291666666667 12.4583333333333 gives 42613.700 m, azimuths
// -52.998 (307) and -53.445 + 180 (126.555, 127). International 1924:
// `GeodSolve -i -e 6378388 1/297` on the same centres, 42615.650 m and
// 73769.504 m; the great ellipse lies within metres of that geodesic.
// Sphere: 111.2 km times the central angle in degrees (acos of the spherical
// law of cosines, by hand in python3): 42.504 and 73.672 km, the contest
// rule giving 43 and 74. Identical centres: zero on WGS 84 and 1924, the
// sphere's marker -1, shown as 0 with a contest distance of -1 + 1 = 0.
INSTANTIATE_TEST_SUITE_P(
    Runs, TRunTableTest,
    testing::Values(TRunCase{"JO65FR", "JO55TT",
                             {"53 km", "280" + Degree, "100" + Degree, "53 km", "53 km", "53 km (Contest)",
                              "280" + Degree, "100" + Degree}},
                    TRunCase{"JO65", "JO65FR",
                             {"43 km", "307" + Degree, "127" + Degree, "43 km", "43 km", "43 km (Contest)",
                              "307" + Degree, "127" + Degree}},
                    TRunCase{"JO65FR55", "JO66FJ44",
                             {"74 km", "360" + Degree, "180" + Degree, "74 km", "74 km", "74 km (Contest)",
                              "360" + Degree, "180" + Degree}},
                    TRunCase{"JO65FR", "JO65FR",
                             {"0 km", "0" + Degree, "0" + Degree, "0 km", "0 km", "0 km (Contest)", "0" + Degree,
                              "0" + Degree}}),
    [](const testing::TestParamInfo<TRunCase>& Info) {
      return std::string(Info.param.TextA) + "_" + Info.param.TextB;
    });

TEST_F(TWindowBehaviourTest, HintsCarryTheFullDistances) {
  Calculate(QStringLiteral("JO65FR"), QStringLiteral("JO55TT"));
  // 53.117 km on WGS 84 (GeodSolve -i: 53117.464 m), 53.120 km on the 1924
  // ellipsoid, 52.942 km on the sphere (tests/geo): all shown as 53 km.
  for (const QString& Hint : DistanceHints()) {
    EXPECT_NEAR(Hint.toDouble(), 53.0, 0.5) << Hint.toStdString();
    EXPECT_GE(Hint.size(), 12) << "up to 15 significant digits: " << Hint.toStdString();
  }
  // Identical centres: zero on both ellipsoids, the sphere's marker -1.
  Calculate(QStringLiteral("JO65FR"), QStringLiteral("JO65FR"));
  EXPECT_EQ(DistanceHints(), (std::vector<QString>{"0", "0", "-1"}));
  EXPECT_EQ(Form->Label_Spheric_DegAB->toolTip(), QStringLiteral("Direction from pos A to B"))
      << "only the distance labels take the full values";
}

TEST_F(TWindowBehaviourTest, InjectedCommaSeparatorShowsInTheHintsAndTheLogLine) {
  Form->SetDecimalSeparatorSource([] { return ','; });
  Calculate(QStringLiteral("JO65FR"), QStringLiteral("JO55TT"));
  // The 4th, 6th and 11th texts of
  // `qadrix-cli --texts --decimal-separator , JO65FR JO55TT`.
  EXPECT_EQ(DistanceHints(), (std::vector<QString>{"53,1174640864849", "53,1204498708175", "52,942348638456"}));
  EXPECT_EQ(Form->Label_WGS84_km->text(), QStringLiteral("53 km")) << "whole numbers have no separator";
  // `qadrix-cli --log --decimal-separator , JO65FR JO55TT`, whose LF the
  // file has as CR LF.
  EXPECT_EQ(FileText("Qadrix.txt").substr(LogHeaderBytes),
            "JO65FR   JO55TT    55,7291666667   12,4583333333  55,8125000000   11,6250000000       53   280   100"
            "          53          53           53   280   100 \r\n");

  // The separator is asked again at each calculation.
  Form->SetDecimalSeparatorSource([] { return '.'; });
  Calculate(QStringLiteral("JO65FR"), QStringLiteral("JO55TT"));
  EXPECT_EQ(Form->Label_WGS84_km->toolTip(), QStringLiteral("53.1174640864849"));
  EXPECT_TRUE(Reports.empty());
}

TEST_F(TWindowBehaviourTest, InvalidLocatorKeepsTheResultsAndShowsTheRedLabel) {
  Calculate(QStringLiteral("JO65FR"), QStringLiteral("JO55TT"));
  const std::vector<QString> Captions = ResultCaptions();
  const std::vector<QString> Hints = DistanceHints();

  Calculate(QStringLiteral("JO65FR "), QStringLiteral("JO6"));
  EXPECT_FALSE(Form->Label_InvalidLoc->isHidden());
  EXPECT_EQ(Form->Edit_LocatorA->text(), QStringLiteral("JO65FR")) << "trimmed even when invalid";
  EXPECT_EQ(ResultCaptions(), Captions);
  EXPECT_EQ(DistanceHints(), Hints);
  EXPECT_EQ(SavedCalculations(), 1u) << "an invalid calculation logs nothing";

  Calculate(QStringLiteral(" JO65"), QStringLiteral("JO65FR"));
  EXPECT_TRUE(Form->Label_InvalidLoc->isHidden());
  EXPECT_EQ(Form->Edit_LocatorA->text(), QStringLiteral("JO65"));
  EXPECT_EQ(Form->Label_WGS84_km->text(), QStringLiteral("43 km"));
  EXPECT_TRUE(Reports.empty());
}

// Exact antipodes, which once ended the calculation with a fault of the
// 1924 model: WGS 84 gives its marker -1 (shown as 0), the 1924 model half
// the meridian (GeodSolve -i -e 6378388 1/297 on "90 0 -90 0": 20004.577 km)
// and the sphere half a great circle (180 x 111.2 km); the line is logged.
TEST_F(TWindowBehaviourTest, ExactAntipodesShowEveryModel) {
  Calculate(QStringLiteral("JO65FR"), QStringLiteral("JO55TT"));
  Calculate(QStringLiteral("JO65"), QStringLiteral("AD64"));
  EXPECT_TRUE(Reports.empty());
  EXPECT_EQ(Form->Label_WGS84_km->text(), QStringLiteral("0 km"));
  EXPECT_EQ(Form->Label_WGS84_km->toolTip(), QStringLiteral("-1"));
  EXPECT_EQ(Form->Label_IE1924_km->text(), QStringLiteral("20005 km"));
  EXPECT_EQ(Form->Label_Spheric_km->text(), QStringLiteral("20016 km"));
  EXPECT_EQ(SavedCalculations(), 2u);
  EXPECT_TRUE(Form->Label_InvalidLoc->isHidden());
}

TEST_F(TWindowBehaviourTest, SwitchOffWritesNothingAndOnWritesOneLineEach) {
  Form->CheckBox_SaveToFile->setChecked(false);
  Calculate(QStringLiteral("JO65FR"), QStringLiteral("JO55TT"));
  EXPECT_EQ(FileSize("Qadrix.txt"), LogHeaderBytes);
  Form->CheckBox_SaveToFile->setChecked(true);
  Calculate(QStringLiteral("JO65FR"), QStringLiteral("JO55TT"));
  Calculate(QStringLiteral("JO65"), QStringLiteral("JO65FR"));
  EXPECT_EQ(FileSize("Qadrix.txt"), LogHeaderBytes + 2 * LogLineBytes);
  EXPECT_EQ(FileText("Qadrix.txt").substr(LogHeaderBytes, 18), "JO65FR   JO55TT   ");
}

TEST_F(TWindowBehaviourTest, BothLinkLabelsOpenTheOneWebPage) {
  TUrlCatcher Catcher;
  const QUrl WebPage(QStringLiteral(QADRIX_WEB_PAGE));
  QDesktopServices::setUrlHandler(WebPage.scheme(), &Catcher, "Open");
  QTest::mouseClick(Form->Label_Zelvar, Qt::LeftButton);
  QTest::mouseClick(Form->Label_OrvaneDX, Qt::LeftButton);
  QTest::mouseClick(Form->Label_WGS84_Dist, Qt::LeftButton);
  QDesktopServices::unsetUrlHandler(WebPage.scheme());
  EXPECT_EQ(Catcher.Urls, (std::vector<QUrl>{WebPage, WebPage}));
  EXPECT_TRUE(Reports.empty());
}

TEST(ErrorBoxTest, IsModalCaptionedWithTheApplicationTitleWithStopIconAndOneOk) {
  QString Caption;
  QString Text;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  qsizetype Buttons = 0;
  bool Modal = false;
  QTimer::singleShot(0, [&] {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(Box, nullptr);
    Caption = Box->windowTitle();
    Text = Box->text();
    Icon = Box->icon();
    Buttons = Box->buttons().size();
    Modal = Box->isModal();
    Box->button(QMessageBox::Ok)->click();
  });
  ShowErrorBox(nullptr, QStringLiteral("'1.5' is not a valid integer value"));
  EXPECT_EQ(Caption, QStringLiteral("Qadrix by Zelvar"));
  EXPECT_EQ(Text, QStringLiteral("'1.5' is not a valid integer value"));
  EXPECT_EQ(Icon, QMessageBox::Critical);
  EXPECT_EQ(Buttons, 1);
  EXPECT_TRUE(Modal);
}

TEST(RunHandlerTest, ErrorsGoToTheReportAsIso88591Text) {
  std::vector<QString> Reports;
  RunHandler([&](const QString& Message) { Reports.push_back(Message); },
             [] { throw std::runtime_error("'\xC4" "1' is not a valid integer value"); });
  RunHandler([&](const QString& Message) { Reports.push_back(Message); }, [] {});
  EXPECT_EQ(Reports, (std::vector<QString>{QStringLiteral("'\u00C41' is not a valid integer value")}));
}

}  // namespace
}  // namespace qadrix

#include "WindowBehaviourTest.moc"
