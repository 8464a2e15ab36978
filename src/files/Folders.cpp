/*
 * Creates one folder by trying mkdir first and looking at what holds the name only after that
 * fails.
 */
#include "files/Folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "files/FileErrors.h"

namespace qadrix {

void MakeFolder(const std::string& Folder) {
  if (::mkdir(Folder.c_str(), 0777) == 0) return;
  // Saved before stat below can overwrite errno, which is then read a second time to tell a
  // dangling link.
  const int Error = errno;
  struct stat Status {};
  const bool Found = ::stat(Folder.c_str(), &Status) == 0;
  const bool Dangling = !Found && errno == ENOENT;
  if (Error == EEXIST && Found && S_ISDIR(Status.st_mode)) return;
  std::error_code LinkError;
  const std::filesystem::path Target = std::filesystem::read_symlink(Folder, LinkError);
  if (Error == EEXIST && Dangling && !LinkError)
    throw TInOutError("create the folder", Folder, ENOENT,
                      "Is a symbolic link to \"" + Target.string() + "\", which does not exist");
  // A regular file of that name makes mkdir fail with EEXIST; ENOTDIR says more plainly what is
  // wrong.
  throw TInOutError("create the folder", Folder, Error == EEXIST ? ENOTDIR : Error);
}

}  // namespace qadrix
