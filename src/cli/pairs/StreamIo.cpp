#include "cli/pairs/StreamIo.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "text/Utf8.h"

namespace qadrix::cli {

namespace {

constexpr std::size_t BlockSize = 1 << 20;  // bytes read or written at once
static_assert(BlockSize > 2 * TCappedLineReader::MaxLineBytes, "a read must always find room");

constexpr std::size_t StreamBufferBytes = 64 * 1024;

// Writes all of Data, as many calls as it takes; Name words the error.
void WriteWhole(int Descriptor, const char* Data, std::size_t Size, const std::string& Name) {
  while (Size > 0) {
    const ssize_t Count = ::write(Descriptor, Data, Size);
    if (Count < 0) {
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category(), "cannot write " + Name);
    }
    Data += Count;
    Size -= static_cast<std::size_t>(Count);
  }
}

}  // namespace

TCappedLineReader::TCappedLineReader(int Descriptor, std::function<void()> BeforeRead)
    : Descriptor_(Descriptor), BeforeRead_(std::move(BeforeRead)), Buffer_(BlockSize) {}

bool TCappedLineReader::NextLine(TInputLine& Line) {
  if (AtStart_) SkipByteOrderMark();
  for (;;) {
    if (SkipLineFeed_ && Begin_ < End_) {
      SkipLineFeed_ = false;
      if (Buffer_[Begin_] == '\n') ++Begin_;
    }
    if (DroppingLine_) {
      const std::size_t LineEnd = FindLineEnd(Begin_, End_);
      if (LineEnd < End_) {
        DroppingLine_ = false;
        PassLineEnd(LineEnd);
        continue;
      }
      Begin_ = End_;
      if (!ReadMore()) return false;
      continue;
    }
    // No more than one byte beyond the cap is looked at: enough to tell an
    // overlong line.
    const std::size_t Limit = std::min(End_, Begin_ + MaxLineBytes + 1);
    const std::size_t LineEnd = FindLineEnd(Begin_ + Scanned_, Limit);
    const std::size_t Length = LineEnd - Begin_;
    if (Length > MaxLineBytes) {
      // Reported at once; its bytes up to the line end go on the next call.
      Line = {{}, true};
      DroppingLine_ = true;
      Scanned_ = 0;
      return true;
    }
    if (LineEnd < Limit) {
      Line = {std::string_view(Buffer_.data() + Begin_, Length), false};
      PassLineEnd(LineEnd);
      return true;
    }
    Scanned_ = Length;
    if (!ReadMore()) {
      if (Begin_ == End_) return false;
      Line = {std::string_view(Buffer_.data() + Begin_, End_ - Begin_), false};
      Begin_ = End_;
      Scanned_ = 0;
      return true;
    }
  }
}

std::size_t TCappedLineReader::FindLineEnd(std::size_t From, std::size_t Limit) const {
  // memchr twice is faster than one loop over both characters; the search
  // for CR stops at the LF.
  const char* Start = Buffer_.data() + From;
  const auto* LineFeed = static_cast<const char*>(std::memchr(Start, '\n', Limit - From));
  const char* End = LineFeed != nullptr ? LineFeed : Buffer_.data() + Limit;
  const auto* Return = static_cast<const char*>(std::memchr(Start, '\r', static_cast<std::size_t>(End - Start)));
  return static_cast<std::size_t>((Return != nullptr ? Return : End) - Buffer_.data());
}

void TCappedLineReader::PassLineEnd(std::size_t LineEnd) {
  SkipLineFeed_ = Buffer_[LineEnd] == '\r';
  Begin_ = LineEnd + 1;
  Scanned_ = 0;
}

void TCappedLineReader::SkipByteOrderMark() {
  // Read until the first bytes either are the mark or cannot become it.
  while (End_ < Utf8ByteOrderMark.size() &&
         std::string_view(Buffer_.data(), End_) == Utf8ByteOrderMark.substr(0, End_) && ReadMore()) {
  }
  if (std::string_view(Buffer_.data(), End_).substr(0, Utf8ByteOrderMark.size()) == Utf8ByteOrderMark)
    Begin_ = Utf8ByteOrderMark.size();
  AtStart_ = false;
}

bool TCappedLineReader::ReadMore() {
  if (AtEnd_) return false;
  // Keep the unfinished line, at most MaxLineBytes, at the front.
  if (Begin_ > 0) {
    std::memmove(Buffer_.data(), Buffer_.data() + Begin_, End_ - Begin_);
    End_ -= Begin_;
    Begin_ = 0;
  }
  BeforeRead_();
  for (;;) {
    const ssize_t Count = ::read(Descriptor_, Buffer_.data() + End_, Buffer_.size() - End_);
    if (Count > 0) {
      End_ += static_cast<std::size_t>(Count);
      return true;
    }
    if (Count == 0) {
      AtEnd_ = true;
      return false;
    }
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "cannot read standard input");
  }
}

TOutputBuffer::TOutputBuffer(int Descriptor) : Descriptor_(Descriptor) { Text_.reserve(BlockSize + BlockSize / 4); }

void TOutputBuffer::WriteIfFull() {
  if (Text_.size() >= BlockSize) WriteAll();
}

void TOutputBuffer::WriteAll() {
  WriteWhole(Descriptor_, Text_.data(), Text_.size(), "standard output");
  Text_.clear();
}

TDescriptorStreamBuffer::TDescriptorStreamBuffer(int Descriptor, std::string Name)
    : Descriptor_(Descriptor), Name_(std::move(Name)), Buffer_(StreamBufferBytes) {
  setp(Buffer_.data(), Buffer_.data() + Buffer_.size());
}

TDescriptorStreamBuffer::int_type TDescriptorStreamBuffer::overflow(int_type Character) {
  WriteBuffer();
  if (traits_type::eq_int_type(Character, traits_type::eof())) return traits_type::not_eof(Character);
  *pptr() = traits_type::to_char_type(Character);
  pbump(1);
  return Character;
}

std::streamsize TDescriptorStreamBuffer::xsputn(const char* Text, std::streamsize Count) {
  const auto Size = static_cast<std::size_t>(Count);
  if (Size <= static_cast<std::size_t>(epptr() - pptr())) {
    traits_type::copy(pptr(), Text, Size);
    pbump(static_cast<int>(Count));
    return Count;
  }
  // Larger than the room left: what is held first, then the text itself.
  WriteBuffer();
  WriteWhole(Descriptor_, Text, Size, Name_);
  return Count;
}

int TDescriptorStreamBuffer::sync() {
  WriteBuffer();
  return 0;
}

void TDescriptorStreamBuffer::WriteBuffer() {
  const auto Held = static_cast<std::size_t>(pptr() - pbase());
  setp(Buffer_.data(), Buffer_.data() + Buffer_.size());  // emptied also when the write fails
  WriteWhole(Descriptor_, Buffer_.data(), Held, Name_);
}

}  // namespace qadrix::cli
