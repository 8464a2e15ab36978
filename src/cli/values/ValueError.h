// A value given on the command line that cannot be read, as a message that
// quotes it and says why; the reader of the arguments reports it as a wrong
// command line.
#pragma once

#include <stdexcept>

namespace qadrix::cli {

class TValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace qadrix::cli
