// The coasts of GSHHG where they belong on the map, the pictures rendered
// from the SVG, and the file names that choose the format.
#include "map/MapDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <sstream>

#include "IndependentPlacement.h"
#include "SvgTree.h"
#include "map/MapRender.h"

namespace qadrix::map {
namespace {

using testing::ElementsOf;
using testing::Independent;
using testing::LocatorCentre;
using testing::ParseSvg;
using testing::TLatLon;
using testing::TSvgElement;

using TPiece = std::vector<TPagePoint>;

// The pieces of every path of the class Class: each "M x y l dx dy dx dy ..."
// (a move, then steps from each point to the next) read as page points.
std::vector<TPiece> PathPieces(const TSvgElement& Root, const std::string& Class) {
  std::vector<TPiece> Pieces;
  for (const TSvgElement* Path : ElementsOf(Root, "path", Class)) {
    const std::string Data = Path->Attribute("d");
    const char* Next = Data.c_str();
    bool Steps = false;
    TPagePoint Point;
    while (*Next != '\0') {
      if (*Next == 'M' || *Next == 'l') {
        Steps = *Next++ == 'l';
        if (!Steps) Pieces.emplace_back();
        continue;
      }
      char* End = nullptr;
      const double X = std::strtod(Next, &End);
      const double Y = std::strtod(End, &End);
      EXPECT_NE(End, Next) << "not path data: " << Next;
      if (End == Next) break;
      Point = Steps ? TPagePoint{Point.X + X, Point.Y + Y} : TPagePoint{X, Y};
      if (Pieces.empty()) break;
      Pieces.back().push_back(Point);
      Next = End;
      while (*Next == ' ') ++Next;
    }
  }
  return Pieces;
}

// The distance from Point to the segment From-To (user units).
double DistanceToSegment(TPagePoint Point, TPagePoint From, TPagePoint To) {
  const double Dx = To.X - From.X;
  const double Dy = To.Y - From.Y;
  const double Squared = Dx * Dx + Dy * Dy;
  const double Share =
      Squared > 0 ? std::clamp(((Point.X - From.X) * Dx + (Point.Y - From.Y) * Dy) / Squared, 0.0, 1.0) : 0.0;
  return std::hypot(Point.X - From.X - Share * Dx, Point.Y - From.Y - Share * Dy);
}

// The distance (km on the map) from Place to the nearest line of a drawn
// coast, or of the lines of another Class.
double KmToNearestCoast(const TSvgElement& Root, TLatLon Place, const char* Class = "coast") {
  const auto Expected = Independent({Root.Number("data-centre-lat"), Root.Number("data-centre-lon")}, Place);
  const double Scale = Root.Number("data-r") / Root.Number("data-radius-km");
  const double Azimuth = Expected.AzimuthDeg * std::numbers::pi / 180;
  const double X = Root.Number("data-cx") + Expected.Km * Scale * std::sin(Azimuth);
  const double Y = Root.Number("data-cy") - Expected.Km * Scale * std::cos(Azimuth);
  double Nearest = std::numeric_limits<double>::infinity();
  for (const TPiece& Piece : PathPieces(Root, Class))
    for (std::size_t Index = 1; Index < Piece.size(); ++Index)
      Nearest = std::min(Nearest, DistanceToSegment({X, Y}, Piece[Index - 1], Piece[Index]) / Scale);
  return Nearest;
}

TMapPlot PlotAround(const char* Centre, double RadiusKm) {
  TMapPlot Plot;
  Plot.CentreLocator = Centre;
  Plot.RadiusKm = RadiusKm;
  return Plot;
}

TEST(MapDrawing, KnownCoastalPointsLieOnTheDrawnCoast) {
  const struct {
    const char* Name;
    const char* Centre;
    double RadiusKm;  // chooses the resolution of the coasts
    TLatLon Coast;
    double ToleranceKm;  // about the spacing of the resolution's points
  } Rows[] = {
      {"SkagenIntermediate", "JO65FR", 800, {57.7445, 10.6420}, 3},
      {"LandsEndLow", "JO65FR", 2500, {50.0660, -5.7147}, 8},
      {"CapeOfGoodHopeCrude", "JO65FR", WholeEarthKm, {-34.3568, 18.4740}, 30},
      {"CapeHornLow", "FD54", 3000, {-55.9800, -67.2700}, 8},
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    const TSvgElement Root = ParseSvg(DrawMapSvg(PlotAround(Row.Centre, Row.RadiusKm), GshhgFolder));
    EXPECT_LT(KmToNearestCoast(Root, Row.Coast), Row.ToleranceKm);
  }
}

// GSHHG's level 2: the shores of lakes and inland seas, apart from the coasts.
TEST(MapDrawing, LakesAndInlandSeasAreDrawnApart) {
  const struct {
    const char* Name;
    const char* Centre;
    double RadiusKm;
    TLatLon Shore;
    double ToleranceKm;
  } Rows[] = {
      {"CaspianSeaLow", "JO65FR", 3000, {42.9849, 47.5047}, 15},          // Makhachkala
      {"LakeVanernIntermediate", "JO65FR", 800, {58.7096, 13.8237}, 10},  // Mariestad on Vänern
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    const TSvgElement Root = ParseSvg(DrawMapSvg(PlotAround(Row.Centre, Row.RadiusKm), GshhgFolder));
    EXPECT_LT(KmToNearestCoast(Root, Row.Shore, "lake"), Row.ToleranceKm);
    EXPECT_GT(KmToNearestCoast(Root, Row.Shore, "coast"), 50);
  }
}

TEST(MapDrawing, InlandPlacesAreFarFromEveryCoast) {
  const TSvgElement Root = ParseSvg(DrawMapSvg(PlotAround("JO65FR", 2500), GshhgFolder));
  EXPECT_GT(KmToNearestCoast(Root, {48.1372, 11.5756}), 250);  // Munich
}

TEST(MapDrawing, MissingCoastsAreAnErrorNamingTheFile) {
  try {
    DrawMapSvg(PlotAround("JO65FR", 1000), "/nonexistent/gshhg");
    FAIL() << "no error";
  } catch (const TGshhgError& Error) {
    EXPECT_NE(std::string(Error.what()).find("\"/nonexistent/gshhg/binned_GSHHS_i.nc\""), std::string::npos)
        << Error.what();
  }
}

// Width and height from the PNG's IHDR chunk, big-endian at bytes 16 and 20.
std::pair<unsigned, unsigned> PngSize(const std::string& Png) {
  const auto Word = [&](std::size_t At) {
    unsigned Value = 0;
    for (std::size_t Byte = At; Byte < At + 4; ++Byte) Value = Value << 8 | static_cast<unsigned char>(Png.at(Byte));
    return Value;
  };
  return {Word(16), Word(20)};
}

TEST(MapDrawing, PngHasTheAskedSize) {
  const std::string Svg = DrawMapSvg(PlotAround("JO65FR", 1000), GshhgFolder);
  for (int Size : {SmallestPngSize, 333, DefaultPngSize}) {
    const std::string Png = MapFileContent(Svg, TMapFormat::Png, Size);
    ASSERT_EQ(Png.substr(0, 8), "\x89PNG\r\n\x1A\n");
    EXPECT_EQ(PngSize(Png), std::make_pair(unsigned(Size), unsigned(Size)));
  }
  EXPECT_THROW(RenderedPng(Svg, SmallestPngSize - 1), TRenderError);
  EXPECT_THROW(RenderedPng(Svg, LargestPngSize + 1), TRenderError);
}

TEST(MapDrawing, PdfIsOneA4Page) {
  const std::string Pdf = MapFileContent(DrawMapSvg(PlotAround("JO65FR", 1000), GshhgFolder), TMapFormat::Pdf, 0);
  ASSERT_EQ(Pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(Pdf.find("/MediaBox [ 0 0 595.276 841.89 ]"), std::string::npos);
  EXPECT_NE(Pdf.find("/Count 1"), std::string::npos);
}

TEST(MapDrawing, SvgThatIsNoSvgIsARenderError) {
  EXPECT_THROW(RenderedPng("<svg", 100), TRenderError);
  EXPECT_THROW(RenderedPdf("not xml at all"), TRenderError);
}

TEST(MapDrawing, FormatComesFromTheNameEnding) {
  EXPECT_EQ(MapFormatOfName("map.svg"), TMapFormat::Svg);
  EXPECT_EQ(MapFormatOfName("dir.x/MAP.PNG"), TMapFormat::Png);
  EXPECT_EQ(MapFormatOfName("a.Pdf"), TMapFormat::Pdf);
  EXPECT_EQ(MapFormatOfName("map.jpg"), std::nullopt);
  EXPECT_EQ(MapFormatOfName("svg"), std::nullopt);
  EXPECT_EQ(MapFormatOfName(""), std::nullopt);
}

}  // namespace
}  // namespace qadrix::map
