// What every function of the C interface shares: the floating-point
// environment and the exceptions kept inside, and texts copied out.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <string>

#include "geo/ArithmeticFault.h"
#include "jobs/FloatingPointGuard.h"
#include "qadrix/qadrix.h"

namespace qadrix::lib {

// Runs Body, which returns a result code; no exception leaves.
template <typename TBody>
inline int Guarded(TBody&& Body) noexcept {
  jobs::TFloatingPointGuard Guard;
  try {
    return Body();
  } catch (const TArithmeticFault&) {
    return QADRIX_ERROR_ARITHMETIC;
  } catch (const std::bad_alloc&) {
    return QADRIX_ERROR_MEMORY;
  } catch (...) {
    return QADRIX_ERROR_INTERNAL;
  }
}

// Text into Buffer of Size bytes, NUL-terminated, cut short at a whole
// UTF-8 character when it does not fit.
inline void CopyText(const std::string& Text, char* Buffer, std::size_t Size) {
  if (Buffer == nullptr || Size == 0) return;
  std::size_t Length = std::min(Text.size(), Size - 1);
  if (Length < Text.size()) {
    while (Length > 0 && (static_cast<unsigned char>(Text[Length]) & 0xC0) == 0x80) --Length;
  }
  std::memcpy(Buffer, Text.data(), Length);
  Buffer[Length] = '\0';
}

}  // namespace qadrix::lib
