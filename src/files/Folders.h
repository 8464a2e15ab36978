// Making the folder that files are written into.
#pragma once

#include <string>

namespace qadrix {

// Makes Folder unless it is a folder already (or a link to one); its
// parent must exist. Throws TInOutError naming Folder.
void MakeFolder(const std::string& Folder);

}  // namespace qadrix
