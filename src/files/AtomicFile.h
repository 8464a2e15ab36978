// Replacing a file whole or not at all: the new contents go into a new file
// beside the old one, which is flushed to the disk and then renamed over it.
#pragma once

#include <string>
#include <string_view>

namespace qadrix {

// Replaces the file Path with Content, whole or not at all: after a failure
// the earlier file is as it was and no temporary file is left.
// - Path may be a symbolic link: the file it points to is replaced, and the
//   link stays. A dangling link gets the file it names.
// - An earlier file must be a regular file that may be written; the new one
//   gets its permissions (and its owner, where the system allows). A file
//   made anew gets 0666 less the umask.
// - The temporary file lies in the same folder as the file it replaces,
//   under an unpredictable name, created anew: it never follows a link or
//   reuses a file that is already there.
// - Hard links to the earlier file keep the earlier contents.
// Raises TInOutError naming Path, with the operation and the cause.
void ReplaceFileWhole(const std::string& Path, std::string_view Content);

// The same for a file whose name the program chooses in a folder that others
// may have written to: a symbolic link at Path is replaced by the new file,
// and the file it points to is left untouched; a dangling link gets no file.
// An earlier regular file at Path gives its permissions as above.
void ReplaceNameWhole(const std::string& Path, std::string_view Content);

}  // namespace qadrix
