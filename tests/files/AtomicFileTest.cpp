#include "files/AtomicFile.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/FileErrors.h"
#include "support/FileTestSupport.h"

namespace qadrix {
namespace {

using test_support::DirectoryEntries;
using test_support::ReadFile;
using test_support::WriteFile;

class AtomicFileTest : public test_support::TWorkingDirectoryTest {};

TEST_F(AtomicFileTest, ReplacesAFileInAnotherFolder) {
  ASSERT_EQ(::mkdir("out", 0755), 0);
  WriteFile("out/contest.edi", "earlier contents, longer than the new ones\n");
  ASSERT_EQ(::chmod("out/contest.edi", 0600), 0);
  ReplaceFileWhole("out/contest.edi", "new\r\n");
  EXPECT_EQ(ReadFile("out/contest.edi"), "new\r\n");
  EXPECT_EQ(test_support::PermissionBits("out/contest.edi"), 0600u);
  EXPECT_EQ(DirectoryEntries("out"), std::vector<std::string>{"contest.edi"});
}

TEST_F(AtomicFileTest, EmptyContentsMakeAnEmptyFile) {
  WriteFile("log.adi", "earlier");
  ReplaceFileWhole("log.adi", "");
  EXPECT_EQ(ReadFile("log.adi"), "");
}

// 255 bytes is the longest name on Linux file systems: the temporary file's
// name beside it must still fit.
TEST_F(AtomicFileTest, LongestNameGetsATemporaryFileToo) {
  const std::string Name(255, 'n');
  WriteFile(Name, "earlier");
  ReplaceFileWhole(Name, "new");
  EXPECT_EQ(ReadFile(Name), "new");
  EXPECT_EQ(DirectoryEntries("."), std::vector<std::string>{Name});
}

TEST_F(AtomicFileTest, ErrorNamesThePathAsGiven) {
  try {
    ReplaceFileWhole("missing/contest.edi", "new");
    FAIL() << "no error";
  } catch (const TInOutError& Error) {
    // The folder is missing, so the temporary file cannot be created.
    EXPECT_STREQ(Error.what(), "Cannot create \"missing/contest.edi\": No such file or directory (error 2)");
  }
}

}  // namespace
}  // namespace qadrix
