// The line reader of qadrix-cli's standard input, fed through a pipe one
// piece per read, so that line ends, the byte order mark and the cap fall
// across the boundaries of reads.
#include "cli/pairs/StreamIo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace qadrix::cli {
namespace {

constexpr const char* TooLong = "<too long>";

// A pipe whose writer puts in the next piece each time the reader is about
// to read, and closes it when none is left: each read gets one piece.
class TPiecesPipe {
 public:
  explicit TPiecesPipe(std::vector<std::string> Pieces) : Pieces_(std::move(Pieces)) {
    if (::pipe(Ends_) != 0) throw std::runtime_error("cannot make a pipe");
  }
  ~TPiecesPipe() {
    ::close(Ends_[0]);
    if (Ends_[1] >= 0) ::close(Ends_[1]);
  }
  int ReadEnd() const { return Ends_[0]; }
  std::size_t PiecesSent() const { return Sent_; }

  void SendNext() {
    if (Sent_ == Pieces_.size()) {
      if (Ends_[1] >= 0) ::close(Ends_[1]);
      Ends_[1] = -1;
      return;
    }
    const std::string& Piece = Pieces_[Sent_++];
    ASSERT_EQ(::write(Ends_[1], Piece.data(), Piece.size()), static_cast<ssize_t>(Piece.size()));
  }

 private:
  std::vector<std::string> Pieces_;
  int Ends_[2];
  std::size_t Sent_ = 0;
};

std::vector<std::string> LinesRead(const std::vector<std::string>& Pieces) {
  TPiecesPipe Pipe(Pieces);
  TCappedLineReader Reader(Pipe.ReadEnd(), [&Pipe] { Pipe.SendNext(); });
  std::vector<std::string> Lines;
  TInputLine Line;
  while (Reader.NextLine(Line)) Lines.push_back(Line.TooLong ? TooLong : std::string(Line.Text));
  return Lines;
}

struct TReadCase {
  const char* Name;
  std::vector<std::string> Pieces;  // what each read gets
  std::vector<std::string> Lines;
};

class CappedLineReaderTest : public ::testing::TestWithParam<TReadCase> {};

TEST_P(CappedLineReaderTest, HandsOutTheLines) { EXPECT_EQ(LinesRead(GetParam().Pieces), GetParam().Lines); }

const std::string AtTheCap(TCappedLineReader::MaxLineBytes, 'a');

INSTANTIATE_TEST_SUITE_P(
    Table, CappedLineReaderTest,
    ::testing::Values(
        TReadCase{"EmptyInput", {}, {}},
        TReadCase{"LineFeeds", {"A\n\nB\n"}, {"A", "", "B"}},
        TReadCase{"LastLineWithoutEnd", {"A\nB"}, {"A", "B"}},
        TReadCase{"LoneCr", {"A\rB\r"}, {"A", "B"}},
        TReadCase{"TwoCrsAreTwoLineEnds", {"A\r\rB"}, {"A", "", "B"}},
        TReadCase{"CrLfIsOneLineEnd", {"A\r\nB\n\r"}, {"A", "B", ""}},
        TReadCase{"CrLfSplitAcrossReads", {"A\r", "\nB\n"}, {"A", "B"}},
        TReadCase{"LineSplitAcrossReads", {"JO6", "5FR JO5", "5TT\n"}, {"JO65FR JO55TT"}},
        TReadCase{"ByteOrderMark", {"\xEF\xBB\xBF" "A\n"}, {"A"}},
        TReadCase{"ByteOrderMarkSplitAcrossReads", {"\xEF", "\xBB", "\xBF" "A\n"}, {"A"}},
        TReadCase{"ByteOrderMarkAlone", {"\xEF\xBB\xBF"}, {}},
        TReadCase{"PartOfAMarkIsText", {"\xEF\xBB" "A\n"}, {"\xEF\xBB" "A"}},
        TReadCase{"MarkAfterTheStartIsText", {"A\n\xEF\xBB\xBF\n"}, {"A", "\xEF\xBB\xBF"}},
        TReadCase{"LineAtTheCap", {AtTheCap + "\nB"}, {AtTheCap, "B"}},
        TReadCase{"LineAtTheCapSplitAcrossReads", {AtTheCap.substr(10), AtTheCap.substr(0, 10) + "\r"}, {AtTheCap}},
        TReadCase{"OneByteOverTheCap", {AtTheCap + "a\nB\n"}, {TooLong, "B"}},
        TReadCase{"OverlongLineWithoutEnd", {AtTheCap, AtTheCap}, {TooLong}},
        TReadCase{"OverlongLineOverManyReadsEndedByCrLf", {AtTheCap, AtTheCap, "a\r", "\nB"}, {TooLong, "B"}},
        TReadCase{"TwoOverlongLines", {AtTheCap + "a\r" + AtTheCap + "b\nC"}, {TooLong, TooLong, "C"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// A co-process learns of an overlong line as soon as the cap is passed, not
// only when the line ends.
TEST(CappedLineReader, OverlongLineIsReportedBeforeItsEnd) {
  TPiecesPipe Pipe({AtTheCap + "a", "still the same line\nB\n"});
  TCappedLineReader Reader(Pipe.ReadEnd(), [&Pipe] { Pipe.SendNext(); });
  TInputLine Line;
  ASSERT_TRUE(Reader.NextLine(Line));
  EXPECT_TRUE(Line.TooLong);
  EXPECT_EQ(Pipe.PiecesSent(), 1u);
  ASSERT_TRUE(Reader.NextLine(Line));
  EXPECT_EQ(Line.Text, "B");
}

// The caller writes out its answers before each read: a line that is
// complete is handed out without another read.
TEST(CappedLineReader, CompleteLineNeedsNoFurtherRead) {
  TPiecesPipe Pipe({"A\r", "B\n"});
  TCappedLineReader Reader(Pipe.ReadEnd(), [&Pipe] { Pipe.SendNext(); });
  TInputLine Line;
  ASSERT_TRUE(Reader.NextLine(Line));
  EXPECT_EQ(Line.Text, "A");
  EXPECT_EQ(Pipe.PiecesSent(), 1u);
}

}  // namespace
}  // namespace qadrix::cli
