// The station file of an EDI entry: every key reads, and an unknown key or a
// value that an EDI header cannot hold is refused naming the file, the line
// and the key.
#include <gtest/gtest.h>

#include "contest/ContestBand.h"
#include "contest/ContestError.h"
#include "contest/StationFile.h"

namespace qadrix::contest {
namespace {

// Checks three things: how a station file's text becomes a TStation or an error, how operators'
// calls are packed into header lines, and how bands map to and from their labels. The first test
// goes through ReadStationFile with a fixture on disk, while the inline cases hand text and a file
// name to StationOf, so messages can be compared without touching the disk. Refusals arrive as
// TContestError, and its text is what the tests compare. The band test stands apart and uses no
// station file.
TEST(StationFileTest, EveryKeyReads) {
  const TStation Station = ReadStationFile(QADRIX_SOURCE_DIR "/tests/jobs/fixtures/entry/station.toml");
  EXPECT_EQ(Station.Call, "S59ABC/P");
  EXPECT_EQ(Station.Locator, "JN76TO");
  EXPECT_EQ(Station.Section, "SINGLE");
  EXPECT_EQ(Station.Name, "Ana Novak");
  EXPECT_EQ(Station.Club, "S59DGO");
  EXPECT_EQ(Station.Address, std::vector<std::string>{"Slovenska ulica 1"});
  EXPECT_EQ(Station.Postcode, "2000");
  EXPECT_EQ(Station.City, "Maribor");
  EXPECT_EQ(Station.Country, "Slovenia");
  EXPECT_EQ(Station.Email, "s59abc@example.org");
  EXPECT_EQ(Station.Operators, std::vector<std::string>{"S59ABC"});
  EXPECT_EQ(Station.Transmitter, "IC-9700");
  EXPECT_EQ(Station.Receiver, "IC-9700");
  EXPECT_EQ(Station.Power, "100");
  EXPECT_EQ(Station.Antenna, "2 x 9 el. Yagi");
  EXPECT_EQ(Station.AntennaHeight, "12");
  EXPECT_EQ(Station.Remarks, std::vector<std::string>{"Portable from Pohorje."});
  // The fixture leaves these two keys out, and they must read as unset. That differs from a key
  // given as an empty text, which the next case expects to be a value of its own.
  EXPECT_FALSE(Station.Exchange);
  EXPECT_FALSE(Station.Phone);

  // One text covers the conversions: the lower-case locator comes back in capitals, and the remark
  // splits into lines without its carriage return. TOML drops the newline straight after the
  // opening quotes, so no empty first line appears.
  const TStation Other = StationOf("exchange = \"\"\nphone = \"+386 2 000\"\nlocator = \"jn76to\"\n"
                                   "remarks = \"\"\"\nTwo lines,\r\nthe second.\"\"\"\n",
                                   "other.toml");
  EXPECT_EQ(Other.Exchange, "");
  EXPECT_EQ(Other.Phone, "+386 2 000");
  EXPECT_EQ(Other.Locator, "JN76TO");
  EXPECT_EQ(Other.Remarks, (std::vector<std::string>{"Two lines,", "the second."}));
}

struct TRefusedRow {
  const char* Name;
  std::string Text;
  std::string Message;
};

TEST(StationFileTest, RefusesWhatAnEdiHeaderCannotHold) {
  // One character more than the 69 a header line holds, so the length check is tried exactly at
  // its edge.
  const std::string Seventy(70, 'A');
  const TRefusedRow Rows[] = {
      {"unknown key", "call = \"S59ABC\"\nnmae = \"Ana\"\n", "s.toml: line 2: key 'nmae' is unknown"},
      {"no text", "power = 100\n", "s.toml: line 1: 'power' must be a text in quotes"},
      {"4-character locator", "locator = \"JN76\"\n",
       "s.toml: line 1: 'locator' must be a locator of 6 characters such as JN76TO, not \"JN76\""},
      {"invalid locator", "locator = \"JN76ZZ\"\n",
       "s.toml: line 1: 'locator' must be a locator of 6 characters such as JN76TO, not \"JN76ZZ\""},
      {"non-ASCII name", "\n\nname = \"Ana Nov\xc3\xa1k\"\n",
       "s.toml: line 3: 'name' cannot stand in an EDI header: it holds a byte outside 7-bit ASCII, which the "
       "format allows alone"},
      {"control character", "city = \"Mari\\tbor\"\n",
       "s.toml: line 1: 'city' cannot stand in an EDI header: it holds a control character"},
      {"too long", "antenna = \"" + Seventy + "\"\n",
       "s.toml: line 1: 'antenna' cannot stand in an EDI header: it has 70 characters, more than 69"},
      {"three address lines", "address = [\"a\", \"b\", \"c\"]\n",
       "s.toml: line 1: 'address' must be a list of up to 2 texts"},
      {"operators beyond two lines", "operators = [\"" + std::string(60, 'A') + "\", \"" + std::string(60, 'B') +
                                         "\", \"" + std::string(60, 'C') + "\"]\n",
       "s.toml: line 1: 'operators' does not fit the two header lines MOpe1 and MOpe2 (69 characters each)"},
      {"operator with ';'", "operators = [\"S59ABC;S51X\"]\n",
       "s.toml: line 1: 'operators' must hold calls of 7-bit ASCII without ';'"},
      {"remark opening a section", "remarks = \"\"\"\nfine\n[QSORecords;1]\"\"\"\n",
       "s.toml: line 1: a line of 'remarks' starts with '[', which would open a section of the log"},
      {"syntax", "call = \"S59ABC\n",
       "s.toml: line 1: Error while parsing string: unescaped control characters other than TAB (U+0009) are "
       "explicitly prohibited"},
  };
  for (const TRefusedRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    try {
      StationOf(Row.Text, "s.toml");
      // Reached only if the text was accepted; the failure is not fatal, so the remaining rows
      // still run.
      ADD_FAILURE() << "read";
    } catch (const TContestError& Error) {
      EXPECT_EQ(std::string(Error.what()), Row.Message);
    }
  }
}

TEST(StationFileTest, OperatorsFillTwoHeaderLines) {
  // An empty call is skipped and leaves no doubled separator.
  EXPECT_EQ(OperatorLines({"S59ABC", "", "S51X"}), (std::vector<std::string>{"S59ABC;S51X"}));
  // An eleventh call would bring the first line to 76 characters, so the last two calls move to
  // the second line.
  const std::vector<std::string> Lines = *OperatorLines(std::vector<std::string>(12, "S59ABC"));
  ASSERT_EQ(Lines.size(), 2u);
  EXPECT_EQ(Lines[0].size(), 69u);  // 10 calls and 9 separators
  EXPECT_EQ(Lines[1], "S59ABC;S59ABC");
}

TEST(ContestBandTest, EveryPBandAnEntryWritesReadsBackAsItsBand) {
  // The label is not always the band's own number, as 144 is written "145 MHz", so both directions
  // have to agree on every band listed.
  for (int Band : {50, 70, 144, 432, 1296, 2320, 3400, 5760, 10368, 24048, 47088, 76032, 122250, 134000, 241000})
    EXPECT_EQ(BandOfPBand(PBandText(Band)), Band) << PBandText(Band);
  EXPECT_EQ(PBandText(144), "145 MHz");
  EXPECT_EQ(PBandText(1296), "1,3 GHz");
  // ADIF band names are matched in either case, and a name outside the contest bands gives no
  // value.
  EXPECT_EQ(BandOfAdifBand("2M"), 144);
  EXPECT_EQ(BandOfAdifBand("70cm"), 432);
  EXPECT_EQ(BandOfAdifBand("20m"), std::nullopt);
}

}  // namespace
}  // namespace qadrix::contest
