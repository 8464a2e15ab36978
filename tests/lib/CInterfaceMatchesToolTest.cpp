// The C interface against qadrix-cli: for seeded random pairs, every field
// of qadrix_calculate and qadrix_long_path is the tool's --json value (80
// bits, 21 digits) rounded once to double, and its contest_km the tool's
// CommencedKm; qadrix_square, qadrix_sun_times and
// qadrix_locator_from_position give what `square --json`, `sun --json` and
// `locator` give. The library gets the locators in lower case, the tool in
// capitals.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "qadrix/qadrix.h"
#include "support/RandomLocators.h"

namespace {

std::string LowerCase(std::string Text) {
  for (char& C : Text) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  return Text;
}

// The tool's 21-digit text rounded to double through the 80-bit value it names.
double FromTool(const nlohmann::json& Object, const char* Name) {
  return static_cast<double>(std::strtold(Object.at(Name).get<std::string>().c_str(), nullptr));
}

// The tool's standard output for the arguments (no quoting: plain words).
std::string ToolOutput(const std::string& Arguments) {
  std::string Output;
  FILE* Tool = popen((std::string(QADRIX_CLI_PATH) + " " + Arguments).c_str(), "r");
  if (Tool == nullptr) return Output;
  char Buffer[4096];
  for (std::size_t Read; (Read = std::fread(Buffer, 1, sizeof Buffer, Tool)) > 0;) Output.append(Buffer, Read);
  pclose(Tool);
  return Output;
}

TEST(CInterfaceMatchesTool, EveryFieldOfSeededPairs) {
  const long PairCount = std::getenv("QADRIX_PAIRS") ? std::atol(std::getenv("QADRIX_PAIRS")) : 100000;
  const std::filesystem::path Folder = std::filesystem::temp_directory_path() / "qadrix-c-interface-test";
  std::filesystem::create_directories(Folder);
  const std::filesystem::path Pairs = Folder / "pairs.txt";
  const std::filesystem::path Records = Folder / "records.json";

  qadrix::test::TRandomLocators Random(20261216);
  std::vector<std::pair<std::string, std::string>> Locators;
  {
    std::ofstream Out(Pairs);
    for (long I = 0; I < PairCount; ++I) {
      const qadrix::test::TCentrePair Pair = Random.NextPair();
      Out << Pair.LocatorA << ' ' << Pair.LocatorB << '\n';
      Locators.emplace_back(Pair.LocatorA, Pair.LocatorB);
    }
  }
  const std::string Command =
      std::string(QADRIX_CLI_PATH) + " --json < " + Pairs.string() + " > " + Records.string();
  std::system(Command.c_str());  // exit status 1 where a model faulted

  std::ifstream In(Records);
  std::string Line;
  long Compared = 0;
  for (const auto& [A, B] : Locators) {
    ASSERT_TRUE(std::getline(In, Line)) << "the tool wrote fewer lines than pairs";
    const nlohmann::json Tool = nlohmann::json::parse(Line);
    qadrix_result R;
    const int Code = qadrix_calculate(LowerCase(A).c_str(), LowerCase(B).c_str(), &R);
    if (Tool.contains("Error")) {
      EXPECT_EQ(Code, QADRIX_ERROR_ARITHMETIC) << A << ' ' << B << ": " << Line;
      continue;
    }
    ASSERT_EQ(Code, QADRIX_OK) << A << ' ' << B;
    const std::pair<double, const char*> Fields[] = {
        {R.lat_a, "LatA"},
        {R.lon_a, "LonA"},
        {R.lat_b, "LatB"},
        {R.lon_b, "LonB"},
        {R.distance_wgs84, "DistanceWGS84"},
        {R.azimuth_ab_wgs84, "AzimuthABWGS84"},
        {R.azimuth_ba_wgs84, "AzimuthBAWGS84"},
        {R.distance_ie1924, "DistanceIE1924"},
        {R.distance_spheric, "DistanceSpheric"},
        {R.azimuth_ab_spheric, "AzimuthABSpheric"},
        {R.azimuth_ba_spheric, "AzimuthBASpheric"},
    };
    for (const auto& [Value, Name] : Fields) ASSERT_EQ(Value, FromTool(Tool, Name)) << Name << " of " << A << ' ' << B;
    ASSERT_EQ(R.contest_km, Tool.at("CommencedKm").get<long>()) << A << ' ' << B;
    ASSERT_EQ(R.wgs84_settled, R.distance_wgs84 != -1) << A << ' ' << B;
    ++Compared;
  }
  EXPECT_GT(Compared, PairCount * 99 / 100);
  std::filesystem::remove_all(Folder);
}

TEST(CInterfaceMatchesTool, LongPathOfSeededPairs) {
  const std::filesystem::path Folder = std::filesystem::temp_directory_path() / "qadrix-c-long-path-test";
  std::filesystem::create_directories(Folder);
  const std::filesystem::path Pairs = Folder / "pairs.txt";
  qadrix::test::TRandomLocators Random(20261218);
  std::vector<std::pair<std::string, std::string>> Locators = {{"JO65", "JO65"}, {"JJ00AA", "AI09BX"}};
  for (int I = 0; I < 2000; ++I) {
    const qadrix::test::TCentrePair Pair = Random.NextPair();
    Locators.emplace_back(Pair.LocatorA, Pair.LocatorB);
  }
  {
    std::ofstream Out(Pairs);
    for (const auto& [A, B] : Locators) Out << A << ' ' << B << '\n';
  }
  std::istringstream In(ToolOutput("--json --long-path < " + Pairs.string()));
  std::string Line;
  for (const auto& [A, B] : Locators) {
    ASSERT_TRUE(std::getline(In, Line)) << "the tool wrote fewer lines than pairs";
    const nlohmann::json Tool = nlohmann::json::parse(Line);
    qadrix_long_path_result L;
    const int Code = qadrix_long_path(LowerCase(A).c_str(), LowerCase(B).c_str(), &L);
    if (Tool.contains("Error")) {
      EXPECT_EQ(Code, QADRIX_ERROR_ARITHMETIC) << A << ' ' << B << ": " << Line;
      continue;
    }
    ASSERT_EQ(Code, QADRIX_OK) << A << ' ' << B;
    EXPECT_EQ(L.distance_ie1924, FromTool(Tool, "DistanceIE1924LongPath")) << A << ' ' << B;
    EXPECT_EQ(L.distance_spheric, FromTool(Tool, "DistanceSphericLongPath")) << A << ' ' << B;
    EXPECT_EQ(L.azimuth_ab_spheric, FromTool(Tool, "AzimuthABSphericLongPath")) << A << ' ' << B;
    EXPECT_EQ(L.azimuth_ba_spheric, FromTool(Tool, "AzimuthBASphericLongPath")) << A << ' ' << B;
  }
  std::filesystem::remove_all(Folder);
}

TEST(CInterfaceMatchesTool, SquaresOfEveryLength) {
  for (const char* Locator : {"AA", "RR99", "JO65FR", "jo65fr55", "QF56OD51BQ", "ar09ax99xx"}) {
    const nlohmann::json Tool = nlohmann::json::parse(ToolOutput(std::string("square --json ") + Locator));
    qadrix_square_result S;
    ASSERT_EQ(qadrix_square(LowerCase(Locator).c_str(), &S, nullptr, 0), QADRIX_OK) << Locator;
    const std::pair<double, const char*> Fields[] = {
        {S.south, "South"},          {S.west, "West"},           {S.north, "North"},        {S.east, "East"},
        {S.centre_lat, "CentreLat"}, {S.centre_lon, "CentreLon"}, {S.height_km, "HeightKm"}, {S.width_km, "WidthKm"},
    };
    for (const auto& [Value, Name] : Fields) EXPECT_EQ(Value, FromTool(Tool, Name)) << Name << " of " << Locator;
  }
}

// "2026-06-21T02:25Z" as the C struct holds it, or null for none.
nlohmann::json TimeText(const qadrix_sun_time& Time) {
  if (!Time.present) return nullptr;
  char Text[32];
  std::snprintf(Text, sizeof Text, "%04d-%02d-%02dT%02d:%02dZ", Time.year, Time.month, Time.day, Time.hour,
                Time.minute);
  return Text;
}

nlohmann::json PolarWord(int Polar) {
  if (Polar == QADRIX_POLAR_NONE) return nullptr;
  return Polar == QADRIX_POLAR_DAY ? "day" : "night";
}

TEST(CInterfaceMatchesTool, SunTimesAtEveryLatitude) {
  const char* Days[][2] = {{"JO65FR", "2026-06-21"}, {"JQ98", "2026-12-21"}, {"KP99", "2026-05-20"},
                           {"KP99", "2026-07-28"},   {"AA00", "2026-06-21"}, {"QF56OD51BQ", "1600-01-01"},
                           {"CM87", "2400-12-31"},   {"RR99", "2026-03-20"}, {"FN31", "2024-02-29"}};
  for (const auto& [Locator, Date] : Days) {
    const nlohmann::json Tool =
        nlohmann::json::parse(ToolOutput(std::string("sun --json --date ") + Date + " " + Locator));
    int Year = 0, Month = 0, Day = 0;
    std::sscanf(Date, "%d-%d-%d", &Year, &Month, &Day);
    qadrix_sun_result Sun;
    ASSERT_EQ(qadrix_sun_times(LowerCase(Locator).c_str(), 0, 0, Year, Month, Day, &Sun), QADRIX_OK) << Locator;
    EXPECT_EQ(Sun.lat, FromTool(Tool, "Lat")) << Locator;
    EXPECT_EQ(Sun.lon, FromTool(Tool, "Lon")) << Locator;
    EXPECT_EQ(TimeText(Sun.sunrise), Tool.at("Sunrise")) << Locator << ' ' << Date;
    EXPECT_EQ(TimeText(Sun.sunset), Tool.at("Sunset")) << Locator << ' ' << Date;
    EXPECT_EQ(TimeText(Sun.civil_dawn), Tool.at("CivilDawn")) << Locator << ' ' << Date;
    EXPECT_EQ(TimeText(Sun.civil_dusk), Tool.at("CivilDusk")) << Locator << ' ' << Date;
    EXPECT_EQ(PolarWord(Sun.polar), Tool.at("Polar")) << Locator << ' ' << Date;
    EXPECT_EQ(PolarWord(Sun.civil_polar), Tool.at("CivilPolar")) << Locator << ' ' << Date;
  }
}

TEST(CInterfaceMatchesTool, LocatorsOfPositions) {
  const char* Positions[][2] = {{"55.72917", "12.45833"}, {"-33.868", "151.209"}, {"90", "180"},
                                {"-90", "-180"},         {"0.3", "0.3"},         {"-0.000001", "-0.000001"}};
  for (const int Length : {2, 4, 6, 8, 10}) {
    for (const auto& [Lat, Lon] : Positions) {
      const std::string Tool =
          ToolOutput("locator --length " + std::to_string(Length) + " -- " + Lat + " " + Lon);
      char Locator[11];
      ASSERT_EQ(qadrix_locator_from_position(std::strtod(Lat, nullptr), std::strtod(Lon, nullptr), Length, Locator,
                                             sizeof Locator),
                QADRIX_OK);
      EXPECT_EQ(std::string(Locator) + "\n", Tool) << Lat << ' ' << Lon << ' ' << Length;
    }
  }
}

}  // namespace
