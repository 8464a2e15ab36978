// Large-block reading of lines and buffered writing on file descriptors:
// standard input and output of a batch run, without per-line system calls
// or allocations.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qadrix::cli {

// Reads Descriptor in blocks and hands out its lines without their LF. A
// last line without LF is a line too. Throws std::system_error when
// reading fails.
class TLineReader {
 public:
  explicit TLineReader(int Descriptor);

  // The next line, valid until the next call; false at the end of input.
  bool NextLine(std::string_view& Line);

 private:
  bool ReadMore();  // false at the end of input

  int Descriptor_;
  std::vector<char> Buffer_;
  std::size_t Begin_ = 0;  // first byte not yet handed out
  std::size_t End_ = 0;    // end of the bytes read
  std::size_t Scanned_ = 0;  // bytes from Begin_ known to hold no LF
  bool AtEnd_ = false;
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

}  // namespace qadrix::cli
