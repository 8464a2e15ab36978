#include "cli/StreamIo.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace qadrix::cli {

namespace {

constexpr std::size_t BlockSize = 1 << 20;  // bytes read or written at once

}  // namespace

TLineReader::TLineReader(int Descriptor) : Descriptor_(Descriptor), Buffer_(BlockSize) {}

bool TLineReader::NextLine(std::string_view& Line) {
  for (;;) {
    const void* LineFeed = std::memchr(Buffer_.data() + Begin_ + Scanned_, '\n', End_ - Begin_ - Scanned_);
    if (LineFeed != nullptr) {
      const std::size_t LineEnd = static_cast<const char*>(LineFeed) - Buffer_.data();
      Line = std::string_view(Buffer_.data() + Begin_, LineEnd - Begin_);
      Begin_ = LineEnd + 1;
      Scanned_ = 0;
      return true;
    }
    Scanned_ = End_ - Begin_;
    if (!ReadMore()) {
      if (Begin_ == End_) return false;
      Line = std::string_view(Buffer_.data() + Begin_, End_ - Begin_);
      Begin_ = End_;
      Scanned_ = 0;
      return true;
    }
  }
}

bool TLineReader::ReadMore() {
  if (AtEnd_) return false;
  // Keep the unfinished line at the front; grow only for a line longer than
  // the whole buffer.
  if (Begin_ > 0) {
    std::memmove(Buffer_.data(), Buffer_.data() + Begin_, End_ - Begin_);
    End_ -= Begin_;
    Begin_ = 0;
  }
  if (End_ == Buffer_.size()) Buffer_.resize(Buffer_.size() * 2);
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
  std::size_t Written = 0;
  while (Written < Text_.size()) {
    const ssize_t Count = ::write(Descriptor_, Text_.data() + Written, Text_.size() - Written);
    if (Count < 0) {
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category(), "cannot write standard output");
    }
    Written += static_cast<std::size_t>(Count);
  }
  Text_.clear();
}

}  // namespace qadrix::cli
