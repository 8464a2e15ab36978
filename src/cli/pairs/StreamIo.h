// Reading lines and writing output on file descriptors in large blocks:
// standard input and output of a batch run, without per-line system calls
// or allocations, in memory that stays bounded whatever the input; and the
// reports of the log commands, written through an std::ostream.
#pragma once

#include <cstddef>
#include <functional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace qadrix::cli {

// A line of input without its line end; a line longer than the cap is
// handed out once, without its text.
struct TInputLine {
  std::string_view Text;  // valid until the next call of NextLine
  bool TooLong = false;   // longer than TCappedLineReader::MaxLineBytes; Text empty
};

// Reads Descriptor in blocks and hands out its lines. LF, CR LF and a lone
// CR each end a line; a last line without an end is a line too. A UTF-8 byte
// order mark at the very start is skipped. A line longer than MaxLineBytes
// is reported as too long as soon as that is known, and its bytes up to the
// next line end are dropped, so the reader never holds more than one block.
// Throws std::system_error when reading fails.
class TCappedLineReader {
 public:
  // Far more than any pair needs: two 8-character locators and the blanks
  // around them.
  static constexpr std::size_t MaxLineBytes = 4096;

  // BeforeRead runs before every read of Descriptor, any of which may wait
  // for input: the caller writes out what it holds, so that a program that
  // waits for an answer before it sends the next line gets it.
  TCappedLineReader(int Descriptor, std::function<void()> BeforeRead);

  // The next line; false at the end of input.
  bool NextLine(TInputLine& Line);

 private:
  bool ReadMore();  // false at the end of input
  void SkipByteOrderMark();
  // Position of the first CR or LF from From up to Limit, else Limit.
  std::size_t FindLineEnd(std::size_t From, std::size_t Limit) const;
  // Moves Begin_ past the line end at LineEnd.
  void PassLineEnd(std::size_t LineEnd);

  int Descriptor_;
  std::function<void()> BeforeRead_;
  std::vector<char> Buffer_;
  std::size_t Begin_ = 0;    // first byte not yet handed out
  std::size_t End_ = 0;      // end of the bytes read
  std::size_t Scanned_ = 0;  // bytes from Begin_ known to hold no line end
  bool AtEnd_ = false;
  bool AtStart_ = true;          // the byte order mark is still to be looked for
  bool SkipLineFeed_ = false;    // the last line ended with CR: an LF right after it belongs to it
  bool DroppingLine_ = false;    // inside a line reported as too long
};

// Collects output and writes it to Descriptor in large blocks. Throws
// std::system_error when writing fails.
class TOutputBuffer {
 public:
  explicit TOutputBuffer(int Descriptor);

  // The text to append to; call WriteIfFull after each addition.
  std::string& Text() { return Text_; }
  void WriteIfFull();
  void WriteAll();

 private:
  int Descriptor_;
  std::string Text_;
};

// Writes what an std::ostream puts into it to a file descriptor in blocks;
// a failed write throws std::system_error ("cannot write standard output:
// No space left on device"). With badbit in the stream's exceptions() that
// error leaves the output operation, so a command stops at the first lost
// byte and the tool reports it as it does for the pair form.
class TDescriptorStreamBuffer : public std::streambuf {
 public:
  TDescriptorStreamBuffer(int Descriptor, std::string Name);

 protected:
  int_type overflow(int_type Character) override;
  std::streamsize xsputn(const char* Text, std::streamsize Count) override;
  int sync() override;

 private:
  void WriteBuffer();

  int Descriptor_;
  std::string Name_;  // "standard output"
  std::vector<char> Buffer_;
};

}  // namespace qadrix::cli
