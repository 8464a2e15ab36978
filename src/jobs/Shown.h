// How every face shows text that holds a log's or a file name's bytes as
// they are: printable ASCII kept, every other byte as \xHH (text/ShownBytes.h).
#pragma once

#include "text/ShownBytes.h"

namespace qadrix::jobs {

using qadrix::ShownBytes;

}  // namespace qadrix::jobs
