// The application's title: it captions every message box of the program.
// The window's own caption is "Qadrix".
#pragma once

namespace qadrix {

inline constexpr const char* ApplicationTitle = "Qadrix by Zelvar";

}  // namespace qadrix
