#include "ui/Main.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include "calc/CalculationLog.h"
#include "calc/DisplayTexts.h"
#include "geo/Locator.h"
#include "ui/LocatorValidator.h"

namespace qadrix {

namespace {

// The designed client area; it never changes.
constexpr int ClientWidth = 201;
constexpr int ClientHeight = 376;

// Pixel heights of the window's font and of the two locator fields' font.
constexpr int WindowFontPixels = 11;
constexpr int EditFontPixels = 16;

const QString LocatorHint = QStringLiteral("WWL 2, 4, 6 or 8 chars");
const QString RoundingHint = QStringLiteral("Math rounding method");
const QString ContestHint = QStringLiteral("Commenced km rounding method");
const QString DirectionABHint = QStringLiteral("Direction from pos A to B");
const QString DirectionBAHint = QStringLiteral("Direction from pos B to A");
const QString DegreeSign = QStringLiteral("\u00B0");

// Liberation Sans has the metrics of Arial, close to those of the designed
// "MS Sans Serif"; any sans-serif font stands in where it is missing.
QFont WindowFont() {
  QFont Font;
  Font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
  Font.setStyleHint(QFont::SansSerif);
  Font.setPixelSize(WindowFontPixels);
  return Font;
}

// A label takes the width and height of its caption.
void SetCaption(QLabel* Label, const QString& Caption) {
  Label->setText(Caption);
  Label->adjustSize();
}

QLabel* NewLabel(QWidget* Parent, const char* Name, int Left, int Top, const QString& Caption, const QString& Hint) {
  auto* Label = new QLabel(Parent);
  Label->setObjectName(QLatin1String(Name));
  Label->setTextFormat(Qt::PlainText);
  Label->move(Left, Top);
  Label->setToolTip(Hint);
  SetCaption(Label, Caption);
  return Label;
}

// A label in its own colour, with a font that differs from the window's only
// in the style set on Style (the rest is inherited).
void SetLabelLook(QLabel* Label, Qt::GlobalColor Colour, const QFont& Style) {
  QPalette Palette = Label->palette();
  Palette.setColor(QPalette::WindowText, Colour);
  Label->setPalette(Palette);
  Label->setFont(Style);
  Label->adjustSize();
}

// A link: blue, underlined, with the hand cursor; its click is caught by the
// window's event filter.
void MakeLink(QLabel* Label, QObject* ClickFilter) {
  QFont Underlined;
  Underlined.setUnderline(true);
  SetLabelLook(Label, Qt::blue, Underlined);
  Label->setCursor(Qt::PointingHandCursor);
  Label->installEventFilter(ClickFilter);
}

QLineEdit* NewLocatorEdit(QWidget* Parent, const char* Name, const QRect& Geometry, const QString& Text) {
  auto* Edit = new QLineEdit(Parent);
  Edit->setObjectName(QLatin1String(Name));
  Edit->setGeometry(Geometry);
  QFont Font;
  Font.setPixelSize(EditFontPixels);  // the family is the window's
  Edit->setFont(Font);
  Edit->setMaxLength(static_cast<int>(LocatorMaxLength));
  Edit->setValidator(new TLocatorValidator(Edit));
  Edit->setText(Text);
  Edit->setToolTip(LocatorHint);
  return Edit;
}

// A focused button takes Enter itself (auto-default); the window clicks
// "&Calculate" on Enter everywhere else.
QPushButton* NewButton(QWidget* Parent, const char* Name, const QRect& Geometry, const QString& Caption) {
  auto* Button = new QPushButton(Caption, Parent);
  Button->setObjectName(QLatin1String(Name));
  Button->setGeometry(Geometry);
  Button->setAutoDefault(true);
  return Button;
}

QGroupBox* NewGroupBox(QWidget* Parent, const char* Name, const QRect& Geometry, const QString& Title,
                       const QString& Hint) {
  auto* Box = new QGroupBox(Title, Parent);
  Box->setObjectName(QLatin1String(Name));
  Box->setGeometry(Geometry);
  Box->setToolTip(Hint);
  return Box;
}

// A text the program itself puts into a field: only a changed text is set,
// so the caret and the selection stay where they were.
void SetFieldText(QLineEdit* Edit, const QString& Text) {
  if (Edit->text() != Text) Edit->setText(Text);
}

char SystemDecimalSeparator() {
  return DecimalSeparatorFor(QLocale::system().decimalPoint().toStdU32String());
}

}  // namespace

TForm_Main::TForm_Main(TErrorReport Report)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      Report_(Report ? std::move(Report) : TErrorReport([this](const QString& Message) { ShowErrorBox(this, Message); })),
      DecimalSeparator_(SystemDecimalSeparator) {
  setObjectName(QStringLiteral("Form_Main"));
  setWindowTitle(QStringLiteral("Qadrix"));
  setFont(WindowFont());
  setFixedSize(ClientWidth, ClientHeight);
  BuildControls();
  ConnectHandlers();
  Edit_LocatorA->setFocus();
  Handle([this] { FormCreate(); });
}

TForm_Main::~TForm_Main() {
  Handle([this] { FormDestroy(); });
}

void TForm_Main::SetDecimalSeparatorSource(TDecimalSeparatorSource Source) { DecimalSeparator_ = std::move(Source); }

void TForm_Main::BuildControls() {
  Label_LocatorA = NewLabel(this, "Label_LocatorA", 5, 5, QStringLiteral("Locator &A"), LocatorHint);
  Label_LocatorB = NewLabel(this, "Label_LocatorB", 105, 5, QStringLiteral("Locator &B"), LocatorHint);
  Label_InvalidLoc = NewLabel(this, "Label_InvalidLoc", 96, 49, QStringLiteral("Invalid Locator(s)"),
                              QStringLiteral("One or both of the locators are invalid"));
  Label_Zelvar = NewLabel(this, "Label_Zelvar", 170, 0, QStringLiteral("Zelvar"), QStringLiteral("Zelvar on the Web"));
  Label_OrvaneDX = NewLabel(this, "Label_OrvaneDX", 5, 323, QStringLiteral("Orvane DX-peditions"),
                            QStringLiteral("Orvane DX-peditions"));
  Edit_LocatorA = NewLocatorEdit(this, "Edit_LocatorA", QRect(5, 20, 91, 28), QStringLiteral("JO65FR"));
  Edit_LocatorB = NewLocatorEdit(this, "Edit_LocatorB", QRect(105, 20, 91, 28), QStringLiteral("JO55TT"));
  Button_Calculate = NewButton(this, "Button_Calculate", QRect(5, 345, 86, 25), QStringLiteral("&Calculate"));
  Button_Exit = NewButton(this, "Button_Exit", QRect(110, 345, 85, 25), QStringLiteral("e&Xit"));
  BuildResultGroups();

  // With its buddy a label hides the "&" of its caption and so narrows.
  Label_LocatorA->setBuddy(Edit_LocatorA);
  Label_LocatorA->adjustSize();
  Label_LocatorB->setBuddy(Edit_LocatorB);
  Label_LocatorB->adjustSize();

  QFont Bold;
  Bold.setBold(true);
  SetLabelLook(Label_InvalidLoc, Qt::red, Bold);
  Label_InvalidLoc->hide();

  MakeLink(Label_Zelvar, this);
  MakeLink(Label_OrvaneDX, this);

  Button_Calculate->setDefault(true);

  // Labels and group boxes take no focus, so Tab cycles through these five.
  setTabOrder(Edit_LocatorA, Edit_LocatorB);
  setTabOrder(Edit_LocatorB, Button_Calculate);
  setTabOrder(Button_Calculate, Button_Exit);
  setTabOrder(Button_Exit, CheckBox_SaveToFile);
}

// The three group boxes stand one below the other: WGS 84, International
// 1924, Spheric; the check box is built between the last two.
void TForm_Main::BuildResultGroups() {
  GroupBox_WGS84 = NewGroupBox(this, "GroupBox_WGS84", QRect(5, 60, 191, 86), QStringLiteral("WGS 84"),
                               QStringLiteral("WGS 84 Earth Model (GPS)"));
  Label_WGS84_Dist = NewLabel(GroupBox_WGS84, "Label_WGS84_Dist", 10, 20, QStringLiteral("Distance:"), RoundingHint);
  Label_WGS84_km = NewLabel(GroupBox_WGS84, "Label_WGS84_km", 90, 20, QStringLiteral("km"), RoundingHint);
  Label_WGS84_DirAB =
      NewLabel(GroupBox_WGS84, "Label_WGS84_DirAB", 10, 40, QStringLiteral("Direction A->B:"), DirectionABHint);
  Label_WGS84_DirBA =
      NewLabel(GroupBox_WGS84, "Label_WGS84_DirBA", 10, 60, QStringLiteral("Direction B->A:"), DirectionBAHint);
  Label_WGS84_DegAB = NewLabel(GroupBox_WGS84, "Label_WGS84_DegAB", 90, 40, DegreeSign, DirectionABHint);
  Label_WGS84_DegBA = NewLabel(GroupBox_WGS84, "Label_WGS84_DegBA", 90, 60, DegreeSign, DirectionBAHint);

  GroupBox_Spheric = NewGroupBox(this, "GroupBox_Spheric", QRect(5, 208, 191, 105), QStringLiteral("Spheric"),
                                 QStringLiteral("Spheric Earth Model 111,2 km/deg."));
  Label_Spheric_Dist =
      NewLabel(GroupBox_Spheric, "Label_Spheric_Dist", 10, 20, QStringLiteral("Distance:"), RoundingHint);
  Label_Spheric_km = NewLabel(GroupBox_Spheric, "Label_Spheric_km", 90, 20, QStringLiteral("km"), RoundingHint);
  Label_Spheric_DirAB =
      NewLabel(GroupBox_Spheric, "Label_Spheric_DirAB", 10, 60, QStringLiteral("Direction A->B:"), DirectionABHint);
  Label_Spheric_DegAB = NewLabel(GroupBox_Spheric, "Label_Spheric_DegAB", 90, 60, DegreeSign, DirectionABHint);
  Label_Spheric_DirBA =
      NewLabel(GroupBox_Spheric, "Label_Spheric_DirBA", 10, 80, QStringLiteral("Direction B->A:"), DirectionBAHint);
  Label_Spheric_DegBA = NewLabel(GroupBox_Spheric, "Label_Spheric_DegBA", 90, 80, DegreeSign, DirectionBAHint);
  Label_Spheric_DistContest =
      NewLabel(GroupBox_Spheric, "Label_Spheric_DistContest", 10, 40, QStringLiteral("Distance:"), ContestHint);
  Label_Spheric_kmContest =
      NewLabel(GroupBox_Spheric, "Label_Spheric_kmContest", 90, 40, QStringLiteral("km (Contest)"), ContestHint);

  CheckBox_SaveToFile = new QCheckBox(QStringLiteral("&Save To File"), this);
  CheckBox_SaveToFile->setObjectName(QStringLiteral("CheckBox_SaveToFile"));
  CheckBox_SaveToFile->setGeometry(115, 323, 81, 17);
  CheckBox_SaveToFile->setChecked(true);
  CheckBox_SaveToFile->setToolTip(QStringLiteral("Save calculations to Qadrix.txt"));

  GroupBox_IE1924 = NewGroupBox(this, "GroupBox_IE1924", QRect(5, 156, 191, 45),
                                QStringLiteral("International Ellipsoid of 1924 "),
                                QStringLiteral("International Ellipsoid of 1924"));
  Label_IE1924_Dist = NewLabel(GroupBox_IE1924, "Label_IE1924_Dist", 10, 20, QStringLiteral("Distance:"), RoundingHint);
  Label_IE1924_km = NewLabel(GroupBox_IE1924, "Label_IE1924_km", 90, 20, QStringLiteral("km"), RoundingHint);
}

void TForm_Main::ConnectHandlers() {
  connect(Button_Calculate, &QPushButton::clicked, this, [this] { Handle([this] { Button_CalculateClick(); }); });
  connect(Button_Exit, &QPushButton::clicked, this, [this] { Handle([this] { Button_ExitClick(); }); });
}

void TForm_Main::FormCreate() {
  LoadSettings(*this);
  EnsureCalculationLog();
}

void TForm_Main::FormDestroy() { SaveSettings(*this); }

void TForm_Main::Button_CalculateClick() {
  RunSeparator_ = DecimalSeparator_();
  const std::optional<TCalculation> Calculation = RunCalculation(LocatorAText(), LocatorBText(), *this);
  // The switch counts as it stands when the run has ended.
  if (Calculation && CheckBox_SaveToFile->isChecked()) AppendCalculation(*Calculation, RunSeparator_);
}

// The loop ends once the current event is done; the window stays on screen
// until it is destroyed, so FormDestroy saves the position it had.
void TForm_Main::Button_ExitClick() { QCoreApplication::quit(); }

// The page opens in the default browser; whether it did is not examined.
void TForm_Main::Label_ZelvarClick() { QDesktopServices::openUrl(QUrl(QStringLiteral(QADRIX_WEB_PAGE))); }

void TForm_Main::keyPressEvent(QKeyEvent* Event) {
  // Enter reaches the window from the fields and the check box, which do not
  // take it; a focused button has taken it already.
  if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
    Event->accept();
    Button_Calculate->click();
    return;
  }
  QWidget::keyPressEvent(Event);
}

// The close box, the system menu and Alt+F4 end the program as "e&Xit" does.
void TForm_Main::closeEvent(QCloseEvent* Event) {
  Event->ignore();
  Handle([this] { Button_ExitClick(); });
}

bool TForm_Main::eventFilter(QObject* Watched, QEvent* Event) {
  const bool IsLink = Watched == Label_Zelvar || Watched == Label_OrvaneDX;
  if (IsLink && Event->type() == QEvent::MouseButtonRelease) {
    const auto* Mouse = static_cast<QMouseEvent*>(Event);
    const auto* Link = static_cast<QWidget*>(Watched);
    if (Mouse->button() == Qt::LeftButton && Link->rect().contains(Mouse->position().toPoint()))
      Handle([this] { Label_ZelvarClick(); });
  }
  return QWidget::eventFilter(Watched, Event);
}

void TForm_Main::TrimmedTexts(const std::string& TextA, const std::string& TextB) {
  SetFieldText(Edit_LocatorA, QString::fromLatin1(TextA));
  SetFieldText(Edit_LocatorB, QString::fromLatin1(TextB));
}

void TForm_Main::Verdict(bool BothValid) { Label_InvalidLoc->setVisible(!BothValid); }

void TForm_Main::Wgs84Results(const TCalculation& Record) {
  const TWgs84Texts Texts = Wgs84TextsOf(Record, RunSeparator_);
  SetCaption(Label_WGS84_km, QString::fromLatin1(Texts.Distance));
  SetCaption(Label_WGS84_DegAB, QString::fromLatin1(Texts.AzimuthAB));
  SetCaption(Label_WGS84_DegBA, QString::fromLatin1(Texts.AzimuthBA));
  Label_WGS84_km->setToolTip(QString::fromLatin1(Texts.DistanceHint));
}

void TForm_Main::Ie1924Results(const TCalculation& Record) {
  const TIe1924Texts Texts = Ie1924TextsOf(Record, RunSeparator_);
  SetCaption(Label_IE1924_km, QString::fromLatin1(Texts.Distance));
  Label_IE1924_km->setToolTip(QString::fromLatin1(Texts.DistanceHint));
}

void TForm_Main::SphericResults(const TCalculation& Record) {
  const TSphericTexts Texts = SphericTextsOf(Record, RunSeparator_);
  SetCaption(Label_Spheric_km, QString::fromLatin1(Texts.Distance));
  SetCaption(Label_Spheric_kmContest, QString::fromLatin1(Texts.ContestDistance));
  SetCaption(Label_Spheric_DegAB, QString::fromLatin1(Texts.AzimuthAB));
  SetCaption(Label_Spheric_DegBA, QString::fromLatin1(Texts.AzimuthBA));
  Label_Spheric_km->setToolTip(QString::fromLatin1(Texts.DistanceHint));
}

// The fields hold ISO 8859-1 characters only (TLocatorValidator).
std::string TForm_Main::LocatorAText() const { return Edit_LocatorA->text().toLatin1().toStdString(); }
std::string TForm_Main::LocatorBText() const { return Edit_LocatorB->text().toLatin1().toStdString(); }

std::int32_t TForm_Main::WindowTop() const { return pos().y(); }
std::int32_t TForm_Main::WindowLeft() const { return pos().x(); }
bool TForm_Main::SaveToFile() const { return CheckBox_SaveToFile->isChecked(); }

void TForm_Main::SetLocatorAText(const std::string& Text) { Edit_LocatorA->setText(QString::fromLatin1(Text)); }
void TForm_Main::SetLocatorBText(const std::string& Text) { Edit_LocatorB->setText(QString::fromLatin1(Text)); }

// move() places the outer frame, so the stored position is the frame's.
void TForm_Main::SetWindowTop(std::int32_t Top) { move(pos().x(), Top); }
void TForm_Main::SetWindowLeft(std::int32_t Left) { move(Left, pos().y()); }
void TForm_Main::SetSaveToFile(bool On) { CheckBox_SaveToFile->setChecked(On); }

}  // namespace qadrix
