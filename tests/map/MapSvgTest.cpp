// The SVG of a map: what other programs read from it (the root's data
// attributes, the markers' classes and places), checked against the
// placement worked out here without the engine, and its structure against
// a golden file.
#include "map/MapSvg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>

#include "IndependentPlacement.h"
#include "map/LabelPlacer.h"
#include "SvgTree.h"

namespace qadrix::map {
namespace {

using testing::ElementsOf;
using testing::Independent;
using testing::LocatorCentre;
using testing::ParseSvg;
using testing::TSvgElement;

// A fraction of a user unit (the page is 1000 units wide).
constexpr double PlaceTolerance = 0.05;

TMapPlot LogPlot() {
  TMapPlot Plot;
  Plot.CentreLocator = "JO65FR";
  Plot.Title = "OZ9SIG - Test Contest";
  Plot.Markers = {
      {"JO55TT", "SM7ABC", 0, TClaim::Agrees},  {"KO04AB", "DL1GHI", 0, TClaim::Agrees},
      {"IO91WM", "G4JKL", 0, TClaim::Differs},  {"KN17WP", "UT1AAA", 0, TClaim::Agrees},
      {"JO65FR", "OZ5MNO", 0, TClaim::Agrees},
  };
  Plot.BestDx = 3;
  Plot.BestDxLabel = "Best DX UT1AAA 1192 km";
  return Plot;
}

std::string SvgOf(const TMapPlot& Plot) { return MapSvg(Plot, FrameOf(Plot), {}); }

// The elements of the map itself, without the legend's keys.
std::vector<const TSvgElement*> OnMap(const TSvgElement& Root, const std::string& Name, const std::string& Class) {
  std::vector<const TSvgElement*> Found = ElementsOf(Root, Name, Class);
  std::erase_if(Found, [](const TSvgElement* Element) {
    return Element->HasClass("key") || Element->HasClass("key-line");
  });
  return Found;
}

// Where the marker of Locator belongs on the page of Root, by the root's
// data attributes and the independent formula.
void ExpectPlacedIndependently(const TSvgElement& Root, const TSvgElement& Marker) {
  const std::string& Locator = Marker.Attribute("data-locator");
  SCOPED_TRACE(Locator);
  const auto Expected =
      Independent({Root.Number("data-centre-lat"), Root.Number("data-centre-lon")}, LocatorCentre(Locator));
  const double Scale = Root.Number("data-r") / Root.Number("data-radius-km");
  const double Azimuth = Expected.AzimuthDeg * std::numbers::pi / 180;
  EXPECT_NEAR(Marker.Number("cx"), Root.Number("data-cx") + Expected.Km * Scale * std::sin(Azimuth), PlaceTolerance);
  EXPECT_NEAR(Marker.Number("cy"), Root.Number("data-cy") - Expected.Km * Scale * std::cos(Azimuth), PlaceTolerance);
}

TEST(MapSvg, RootTellsTheCentreRadiusAndDisc) {
  const TSvgElement Root = ParseSvg(SvgOf(LogPlot()));
  const auto Centre = LocatorCentre("JO65FR");
  EXPECT_EQ(Root.Name, "svg");
  EXPECT_NEAR(Root.Number("data-centre-lat"), Centre.Lat, 1e-6);
  EXPECT_NEAR(Root.Number("data-centre-lon"), Centre.Lon, 1e-6);
  EXPECT_EQ(Root.Number("data-radius-km"), 1250);  // UT1AAA at 1192 km, on a ring of 250 km steps
  const auto Rim = ElementsOf(Root, "circle", "rim");
  ASSERT_EQ(Rim.size(), 1u);
  EXPECT_EQ(Rim[0]->Number("cx"), Root.Number("data-cx"));
  EXPECT_EQ(Rim[0]->Number("cy"), Root.Number("data-cy"));
  EXPECT_EQ(Rim[0]->Number("r"), Root.Number("data-r"));
}

TEST(MapSvg, EachQsoIsACircleInItsPlace) {
  const TSvgElement Root = ParseSvg(SvgOf(LogPlot()));
  const auto Qsos = ElementsOf(Root, "circle", "qso");
  ASSERT_EQ(Qsos.size(), 5u);
  for (const TSvgElement* Qso : Qsos) ExpectPlacedIndependently(Root, *Qso);
  // The own square lies at the centre; the claims are classes.
  const auto Own = std::find_if(Qsos.begin(), Qsos.end(),
                                [](const TSvgElement* Qso) { return Qso->Attribute("data-call") == "OZ5MNO"; });
  ASSERT_NE(Own, Qsos.end());
  EXPECT_NEAR((*Own)->Number("cx"), Root.Number("data-cx"), PlaceTolerance);
  EXPECT_NEAR((*Own)->Number("cy"), Root.Number("data-cy"), PlaceTolerance);
  const auto Differs = OnMap(Root, "circle", "differs");
  ASSERT_EQ(Differs.size(), 1u);
  EXPECT_EQ(Differs[0]->Attribute("data-call"), "G4JKL");
}

TEST(MapSvg, PlacesHoldAllRoundTheWorld) {
  TMapPlot Plot;
  Plot.CentreLocator = "PF95";  // south-east of Japan
  Plot.RadiusKm = WholeEarthKm;
  for (const char* Locator : {"AA00", "RR99", "JJ00", "FN31PR", "JO65FR", "QF56OD", "BL11", "IB59"})
    Plot.Markers.push_back({Locator, {}, 0, TClaim::None});
  const TSvgElement Root = ParseSvg(SvgOf(Plot));
  const auto Qsos = ElementsOf(Root, "circle", "qso");
  ASSERT_EQ(Qsos.size(), Plot.Markers.size());
  for (const TSvgElement* Qso : Qsos) ExpectPlacedIndependently(Root, *Qso);
}

TEST(MapSvg, MarkersBeyondAChosenRadiusAreLeftOut) {
  TMapPlot Plot = LogPlot();
  Plot.RadiusKm = 500;
  const TSvgElement Root = ParseSvg(SvgOf(Plot));
  std::vector<std::string> Calls;
  for (const TSvgElement* Qso : ElementsOf(Root, "circle", "qso")) Calls.push_back(Qso->Attribute("data-call"));
  std::sort(Calls.begin(), Calls.end());
  EXPECT_EQ(Calls, (std::vector<std::string>{"OZ5MNO", "SM7ABC"}));
  EXPECT_TRUE(OnMap(Root, "line", "best-dx").empty());
}

TEST(MapSvg, TextFromALogIsEscaped) {
  TMapPlot Plot = LogPlot();
  Plot.Title = "<script>&amp; \"quoted\" 'single'";
  Plot.Markers[1].Call = "DL<1>&\"X'\x01";
  const std::string Svg = SvgOf(Plot);
  const TSvgElement Root = ParseSvg(Svg);
  EXPECT_EQ(ElementsOf(Root, "script").size(), 0u);
  ASSERT_EQ(ElementsOf(Root, "title").size(), 1u);
  EXPECT_EQ(ElementsOf(Root, "title")[0]->Text, Plot.Title);
  const auto Marked = ElementsOf(Root, "circle", "qso");
  EXPECT_TRUE(std::any_of(Marked.begin(), Marked.end(), [](const TSvgElement* Qso) {
    return Qso->Attribute("data-call") == "DL<1>&\"X'\xEF\xBF\xBD";
  }));
}

// Every character that XML does not allow becomes U+FFFD, so that every
// reader (librsvg too) takes the SVG.
TEST(MapSvg, CharactersThatXmlDoesNotAllowAreReplaced) {
  struct TRow {
    std::string Call;
    std::string Shown;
  };
  const TRow Rows[] = {
      {"DL1\xEF\xBF\xBE", "DL1\xEF\xBF\xBD"},          // U+FFFE
      {"\xEF\xBF\xBF" "DL1", "\xEF\xBF\xBD" "DL1"},      // U+FFFF
      {"DL\x1B" "1\x7F", "DL\xEF\xBF\xBD" "1\xEF\xBF\xBD"},  // controls
      {"DL1\xEF\xBF\xBD\xEF\xBF\xBC", "DL1\xEF\xBF\xBD\xEF\xBF\xBC"},  // U+FFFD and U+FFFC stay
      {"\xF0\x9F\x93\xA1 DL1", "\xF0\x9F\x93\xA1 DL1"},  // beyond the plane
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Shown);
    TMapPlot Plot = LogPlot();
    Plot.Title = Row.Call;
    Plot.Markers[0].Call = Row.Call;
    const TSvgElement Root = ParseSvg(SvgOf(Plot));  // fails on a character that XML does not allow
    EXPECT_EQ(ElementsOf(Root, "title")[0]->Text, Row.Shown);
    const auto Marked = ElementsOf(Root, "circle", "qso");
    EXPECT_TRUE(std::any_of(Marked.begin(), Marked.end(),
                            [&](const TSvgElement* Qso) { return Qso->Attribute("data-call") == Row.Shown; }));
  }
}

TEST(MapSvg, ACallAtOneLocatorIsLabelledOnce) {
  TMapPlot Plot;
  Plot.CentreLocator = "JO65FR";
  Plot.Groups = {"145 MHz", "435 MHz"};
  Plot.Markers = {{"KO04AB", "DL1GHI", 0, TClaim::Agrees}, {"KO04AB", "DL1GHI", 1, TClaim::Differs}};
  const TSvgElement Root = ParseSvg(SvgOf(Plot));
  EXPECT_EQ(ElementsOf(Root, "text", "call").size(), 1u);
  EXPECT_EQ(OnMap(Root, "circle", "band-0").size(), 1u);
  EXPECT_EQ(OnMap(Root, "circle", "band-1").size(), 1u);
}

TEST(MapSvg, CrowdedCallsGetLabelsOnlyWhereTheyHaveRoom) {
  TMapPlot Plot;
  Plot.CentreLocator = "JO65FR";
  Plot.Markers.push_back({"KN12PQ", "LZ1YZA", 0, TClaim::Agrees});  // far away, alone
  for (char Column = 'A'; Column <= 'X'; Column += 3)
    for (char Row = 'A'; Row <= 'X'; Row += 3)
      Plot.Markers.push_back({std::string("JO54") + Column + Row, std::string("DL") + Column + Row + "X", 0, TClaim::Agrees});
  const TSvgElement Root = ParseSvg(SvgOf(Plot));
  const auto Calls = ElementsOf(Root, "text", "call");
  EXPECT_LT(Calls.size(), Plot.Markers.size() / 2);
  EXPECT_TRUE(std::any_of(Calls.begin(), Calls.end(), [](const TSvgElement* Call) { return Call->Text == "LZ1YZA"; }));
  std::vector<TBox> Boxes;
  for (const TSvgElement* Call : Calls) {
    const std::string& Anchor = Call->Attribute("text-anchor");
    Boxes.push_back(TextBox(Call->Number("x"), Call->Number("y"), Call->Text, 11,
                            Anchor == "end" ? 1 : Anchor == "middle" ? 0 : -1));
  }
  for (std::size_t A = 0; A < Boxes.size(); ++A)
    for (std::size_t B = A + 1; B < Boxes.size(); ++B) EXPECT_FALSE(Boxes[A].Overlaps(Boxes[B])) << A << " " << B;
}

TEST(MapSvg, APairShowsBothPointsAndBothPaths) {
  TMapPlot Plot;
  Plot.Kind = TPlotKind::Pair;
  Plot.CentreLocator = "JO65FR";
  Plot.Markers = {{"FN31PR", {}, 0, TClaim::None}};
  const TSvgElement Root = ParseSvg(SvgOf(Plot));
  const auto Points = ElementsOf(Root, "circle", "point");
  ASSERT_EQ(Points.size(), 2u);
  EXPECT_EQ(Points[0]->Attribute("data-locator"), "JO65FR");
  EXPECT_EQ(Points[0]->Number("cx"), Root.Number("data-cx"));
  EXPECT_EQ(Points[1]->Attribute("data-locator"), "FN31PR");
  ExpectPlacedIndependently(Root, *Points[1]);
  EXPECT_TRUE(ElementsOf(Root, "circle", "qso").empty());
  const auto Short = OnMap(Root, "line", "short-path");
  ASSERT_EQ(Short.size(), 1u);
  EXPECT_NEAR(Short[0]->Number("x2"), Points[1]->Number("cx"), 0.1);
  EXPECT_NEAR(Short[0]->Number("y2"), Points[1]->Number("cy"), 0.1);
  EXPECT_EQ(OnMap(Root, "line", "long-path").size(), 2u);  // away from B, and beyond it
}

// The best DX's label lies inside the disc and clear of its own line, on
// either side of the centre; the own locator is drawn over every QSO.
TEST(MapSvg, TheBestDxLabelLiesInsideTheDiscOffItsLine) {
  for (const char* Locator : {"KN17WP", "IN89XX", "JP90AA", "KN55AA"}) {
    SCOPED_TRACE(Locator);
    TMapPlot Plot = LogPlot();
    Plot.Markers[3].Locator = Locator;
    const TSvgElement Root = ParseSvg(SvgOf(Plot));
    const auto Labels = ElementsOf(Root, "text", "best-dx-label");
    ASSERT_EQ(Labels.size(), 1u);
    const std::string& Anchor = Labels[0]->Attribute("text-anchor");
    const TBox Box = TextBox(Labels[0]->Number("x"), Labels[0]->Number("y"), Labels[0]->Text, 12,
                             Anchor == "end" ? 1 : Anchor == "middle" ? 0 : -1);
    const double Cx = Root.Number("data-cx");
    const double Cy = Root.Number("data-cy");
    for (const double X : {Box.Left, Box.Right})
      for (const double Y : {Box.Top, Box.Bottom}) EXPECT_LE(std::hypot(X - Cx, Y - Cy), Root.Number("data-r"));
    const auto Line = OnMap(Root, "line", "best-dx");
    ASSERT_EQ(Line.size(), 1u);
    for (double Share = 0; Share <= 1; Share += 0.001) {
      const double X = Cx + Share * (Line[0]->Number("x2") - Cx);
      const double Y = Cy + Share * (Line[0]->Number("y2") - Cy);
      ASSERT_FALSE(X > Box.Left && X < Box.Right && Y > Box.Top && Y < Box.Bottom) << Share;
    }
    const auto Circles = ElementsOf(Root, "circle");
    EXPECT_TRUE(std::any_of(Circles.begin(), Circles.end(), [](const TSvgElement* C) { return C->HasClass("centre"); }));
    EXPECT_TRUE(Circles.back()->HasClass("centre") || Circles.back()->HasClass("key-centre") ||
                std::find_if(Circles.begin(), Circles.end(), [](const TSvgElement* C) { return C->HasClass("centre"); }) >
                    std::find_if(Circles.begin(), Circles.end(), [](const TSvgElement* C) { return C->HasClass("qso"); }));
  }
}

// Every direction leads to the antipode: no path is drawn, as for the same
// point.
TEST(MapSvg, AnAntipodeHasNoPath) {
  for (const char* Locator : {"AD64FG", "JO65FR"}) {
    SCOPED_TRACE(Locator);
    TMapPlot Plot;
    Plot.Kind = TPlotKind::Pair;
    Plot.CentreLocator = "JO65FR";
    Plot.Markers = {{Locator, {}, 0, TClaim::None}};
    const TSvgElement Root = ParseSvg(SvgOf(Plot));
    EXPECT_EQ(ElementsOf(Root, "circle", "point").size(), 2u);
    EXPECT_TRUE(OnMap(Root, "line", "short-path").empty());
    EXPECT_TRUE(OnMap(Root, "line", "long-path").empty());
  }
}

// Attribute values compared word by word, numbers to a hundredth.
void ExpectSameValue(const std::string& Name, const std::string& Golden, const std::string& Drawn) {
  std::istringstream GoldenWords(Golden);
  std::istringstream DrawnWords(Drawn);
  std::string GoldenWord;
  std::string DrawnWord;
  while (GoldenWords >> GoldenWord) {
    ASSERT_TRUE(DrawnWords >> DrawnWord) << Name << ": " << Drawn << " is shorter than " << Golden;
    char* GoldenEnd = nullptr;
    char* DrawnEnd = nullptr;
    const double GoldenNumber = std::strtod(GoldenWord.c_str(), &GoldenEnd);
    const double DrawnNumber = std::strtod(DrawnWord.c_str(), &DrawnEnd);
    if (*GoldenEnd == '\0' && *DrawnEnd == '\0' && !GoldenWord.empty()) {
      EXPECT_NEAR(DrawnNumber, GoldenNumber, 0.01) << Name;
    } else {
      EXPECT_EQ(DrawnWord, GoldenWord) << Name;
    }
  }
  EXPECT_FALSE(DrawnWords >> DrawnWord) << Name << ": " << Drawn << " is longer than " << Golden;
}

// Path data ("M10 20L11 21") with its letters apart from its numbers.
std::string Words(const std::string& Key, const std::string& Value) {
  if (Key != "d") return Value;
  std::string Spaced;
  for (const char C : Value) Spaced += std::isalpha(static_cast<unsigned char>(C)) ? std::string(" ") + C + " " : std::string(1, C);
  return Spaced;
}

void ExpectSameStructure(const TSvgElement& Golden, const TSvgElement& Drawn, const std::string& Path) {
  const std::string Here = Path + "/" + Golden.Name + "[" + Golden.Attribute("class") + "]";
  ASSERT_EQ(Drawn.Name, Golden.Name) << Here;
  std::vector<std::string> GoldenKeys;
  std::vector<std::string> DrawnKeys;
  for (const auto& [Key, Value] : Golden.Attributes) GoldenKeys.push_back(Key);
  for (const auto& [Key, Value] : Drawn.Attributes) DrawnKeys.push_back(Key);
  ASSERT_EQ(DrawnKeys, GoldenKeys) << Here;
  for (const auto& [Key, Value] : Golden.Attributes)
    ExpectSameValue(Here + "@" + Key, Words(Key, Value), Words(Key, Drawn.Attribute(Key)));
  EXPECT_EQ(Drawn.Text, Golden.Text) << Here;
  ASSERT_EQ(Drawn.Children.size(), Golden.Children.size()) << Here;
  for (std::size_t Index = 0; Index < Golden.Children.size(); ++Index)
    ExpectSameStructure(Golden.Children[Index], Drawn.Children[Index], Here);
}

// The golden file was written by this program from LogPlot() without coasts
// and checked by eye, as a picture and as text; a change of the drawing
// that is meant shows here and gets a new golden file (the test writes it
// when QADRIX_WRITE_GOLDEN is set, to be checked by eye again).
TEST(MapSvg, SmallLogHasTheStructureOfTheGoldenMap) {
  if (std::getenv("QADRIX_WRITE_GOLDEN") != nullptr) {
    std::ofstream(QADRIX_MAP_GOLDEN "/small-log.svg", std::ios::binary) << SvgOf(LogPlot());
    GTEST_SKIP() << "wrote " QADRIX_MAP_GOLDEN "/small-log.svg";
  }
  std::ifstream File(QADRIX_MAP_GOLDEN "/small-log.svg");
  ASSERT_TRUE(File) << "missing " QADRIX_MAP_GOLDEN "/small-log.svg";
  std::stringstream Golden;
  Golden << File.rdbuf();
  ExpectSameStructure(ParseSvg(Golden.str()), ParseSvg(SvgOf(LogPlot())), "");
}

}  // namespace
}  // namespace qadrix::map
