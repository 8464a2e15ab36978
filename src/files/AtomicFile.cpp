#include "files/AtomicFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>

#include "files/FileErrors.h"
#include "files/PosixFile.h"

namespace qadrix {

namespace {

// The most symbolic links followed from the path to the file: the limit of
// Linux's own path lookup, beyond which it gives ELOOP too.
constexpr int MostLinks = 40;

// Letters of the temporary file's name that no other program can foresee:
// 12 of 64 symbols, 72 random bits.
constexpr std::size_t RandomLetterCount = 12;
constexpr char RandomAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
static_assert(sizeof RandomAlphabet - 1 == 64);

// Names tried before giving up: a second one is needed only when another
// file already holds a name of 72 random bits.
constexpr int MostNamesTried = 100;

// The temporary name keeps at most this much of the file's own name, so
// that with its suffix it stays within the 255 bytes of a name on Linux.
constexpr std::size_t MostNameBytesKept = 200;

// "dir/" of "dir/name", "" for a name without a folder.
std::string FolderOf(const std::string& Path) {
  const std::size_t Slash = Path.rfind('/');
  return Slash == std::string::npos ? std::string() : Path.substr(0, Slash + 1);
}

std::string NameOf(const std::string& Path) { return Path.substr(FolderOf(Path).size()); }

// What the symbolic link Link points to. Errors name Path.
std::string LinkText(const std::string& Link, const std::string& Path) {
  char Text[PATH_MAX];
  const ssize_t Length = ::readlink(Link.c_str(), Text, sizeof Text);
  if (Length < 0) throw TInOutError("replace", Path, errno);
  if (static_cast<std::size_t>(Length) == sizeof Text) throw TInOutError("replace", Path, ENAMETOOLONG);
  return std::string(Text, static_cast<std::size_t>(Length));
}

// The path of the file that Path names once every symbolic link on the way
// has been followed; Path itself when it is no link. The file need not exist.
std::string FollowLinks(const std::string& Path) {
  std::string Current = Path;
  for (int Links = 0;; ++Links) {
    struct stat Status;
    if (::lstat(Current.c_str(), &Status) != 0) {
      if (errno == ENOENT) return Current;
      throw TInOutError("replace", Path, errno);
    }
    if (!S_ISLNK(Status.st_mode)) return Current;
    if (Links == MostLinks) throw TInOutError("replace", Path, ELOOP);
    const std::string Text = LinkText(Current, Path);
    // A relative link is read from the folder that holds the link.
    Current = Text.starts_with('/') ? Text : FolderOf(Current) + Text;
  }
}

// The status of the earlier file, after proving that it may be written by
// opening it for writing (which changes nothing in it); nothing when there is
// no earlier file.
std::optional<struct stat> WritableEarlierFile(const std::string& Path, int Flags) {
  std::optional<TFileDescriptor> Earlier = OpenRegularFile(Path, Flags, "replace");
  if (!Earlier) return std::nullopt;
  const struct stat Status = Earlier->Status("replace");
  Earlier->Close();
  return Status;
}

std::string RandomLetters(const std::string& Path) {
  unsigned char Bytes[RandomLetterCount];
  // Up to 256 bytes come whole from getrandom once the system has started.
  if (::getrandom(Bytes, sizeof Bytes, 0) != static_cast<ssize_t>(sizeof Bytes)) {
    throw TInOutError("create", Path, errno);
  }
  std::string Letters;
  for (const unsigned char Byte : Bytes) Letters += RandomAlphabet[Byte % 64];
  return Letters;
}

struct TTemporaryFile {
  std::string Name;
  TFileDescriptor File;
};

// A file made anew beside Target: "Qadrix.ini.Xq3-k9ZbT0_a.tmp" for
// "Qadrix.ini". O_EXCL with O_NOFOLLOW: whatever already holds the name, a
// file or a link planted there, makes the opening fail instead of being
// written through. Mode 0666 less the umask, as for any new file.
TTemporaryFile CreateTemporaryFile(const std::string& Target, const std::string& Path) {
  const std::string Stem = FolderOf(Target) + NameOf(Target).substr(0, MostNameBytesKept) + ".";
  for (int Tried = 1;; ++Tried) {
    std::string Name = Stem + RandomLetters(Path) + ".tmp";
    const int Descriptor = ::open(Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (Descriptor >= 0) return {std::move(Name), TFileDescriptor(Descriptor, Path)};
    if (errno != EEXIST || Tried == MostNamesTried) throw TInOutError("create", Path, errno);
  }
}

// The new file takes the earlier one's owner where the system allows it
// (giving a file away needs privilege; without it the file stays ours, as
// any file we create) and then its permission bits, after the owner since a
// change of owner may clear some of them. Set-ID bits are not carried over.
void KeepOwnerAndPermissions(const TFileDescriptor& File, const struct stat& Earlier) {
  if (::fchown(File.Get(), Earlier.st_uid, Earlier.st_gid) != 0 && errno != EPERM) {
    throw TInOutError("create", File.FileName(), errno);
  }
  if (::fchmod(File.Get(), Earlier.st_mode & 0777) != 0) throw TInOutError("create", File.FileName(), errno);
}

// Writes Content into a new file beside Target and renames it over Target,
// which is Path or the file Path's links lead to; Earlier is the file
// replaced, whose owner and permissions the new one takes.
void ReplaceWhole(const std::string& Path, const std::string& Target, const std::optional<struct stat>& Earlier,
                  std::string_view Content) {
  TTemporaryFile Temporary = CreateTemporaryFile(Target, Path);
  try {
    if (Earlier) KeepOwnerAndPermissions(Temporary.File, *Earlier);
    Temporary.File.WriteAll(Content);
    Temporary.File.Flush();  // the data is on the disk before the new name points to it
    Temporary.File.Close();
    if (::rename(Temporary.Name.c_str(), Target.c_str()) != 0) throw TInOutError("replace", Path, errno);
  } catch (const TInOutError&) {
    // The earlier file has not been touched; only the new one goes.
    ::unlink(Temporary.Name.c_str());
    throw;
  }
  FlushDirectory(FolderOf(Target));
}

}  // namespace

void ReplaceFileWhole(const std::string& Path, std::string_view Content) {
  const std::string Target = FollowLinks(Path);
  ReplaceWhole(Path, Target, WritableEarlierFile(Path, O_WRONLY), Content);
}

void ReplaceNameWhole(const std::string& Path, std::string_view Content) {
  struct stat Status;
  const bool IsLink = ::lstat(Path.c_str(), &Status) == 0 && S_ISLNK(Status.st_mode);
  // O_NOFOLLOW: a link put there since is refused, never written through.
  ReplaceWhole(Path, Path, IsLink ? std::nullopt : WritableEarlierFile(Path, O_WRONLY | O_NOFOLLOW), Content);
}

}  // namespace qadrix
