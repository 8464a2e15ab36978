#include "files/Folders.h"

#include <sys/stat.h>

#include <cerrno>

#include "files/FileErrors.h"

namespace qadrix {

void MakeFolder(const std::string& Folder) {
  if (::mkdir(Folder.c_str(), 0777) == 0) return;
  const int Error = errno;
  struct stat Status {};
  if (Error == EEXIST && ::stat(Folder.c_str(), &Status) == 0 && S_ISDIR(Status.st_mode)) return;
  throw TInOutError("create the folder", Folder, Error == EEXIST ? ENOTDIR : Error);
}

}  // namespace qadrix
