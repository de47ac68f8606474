// SPDX-License-Identifier: GPL-3.0-or-later
// The hostile archives that once found faults, kept as files
// (tests/fixtures/lzh, named after the fault): each extracts to what it
// must, and nothing of it lands outside the destination.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "archive/Extract.h"
#include "common/Text.h"
#include "support/ArchiveFiles.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace zvk::lzh {
namespace {

std::filesystem::path Fixture(const char* name) {
  return std::filesystem::path(ZVK_FIXTURES_DIR) / "lzh" / name;
}

TEST(LzhRegressionFixtures, EachExtractsToWhatItMust) {
  struct Case {
    const char* file;
    ArchiveErrorKind error;               // the extraction's first failure
    std::vector<MemberOutcome> outcomes;  // member by member
    std::set<std::string> written;        // what the destination holds afterwards
  };
  using O = MemberOutcome;
  const Case cases[] = {
      // ".." parts, absolute and drive-letter names, a ".."-only directory:
      // each lands inside the destination by its last part; ".." alone is
      // refused.
      {"names_leaving_the_destination.lzh",
       ArchiveErrorKind::kUnsafeName,
       {O::kExtracted, O::kExtracted, O::kExtracted, O::kExtracted, O::kExtracted, O::kExtracted,
        O::kFailed, O::kExtracted},
       {"evil1.txt", "evil2.txt", "evil3.txt", "evil4.txt", "evil5.txt", "evil6.txt", "ok.txt"}},
      // Symbolic links (by method, by name, by mode), a device, a directory:
      // none is made, the plain file is.
      {"links_devices_and_directories.lzh",
       ArchiveErrorKind::kNone,
       {O::kSkipped, O::kSkipped, O::kSkipped, O::kSkipped, O::kSkipped, O::kExtracted},
       {"plain.txt"}},
      // A stored member whose CRC is wrong leaves no file; the next one
      // extracts.
      {"stored_member_with_wrong_crc.lzh",
       ArchiveErrorKind::kCrcMismatch,
       {O::kFailed, O::kExtracted},
       {"E.LOG"}},
      // After the last member, a header whose checksum is wrong: the archive
      // is damaged, the members before it extract.
      {"broken_header_after_the_members.lzh",
       ArchiveErrorKind::kDamaged,
       {O::kExtracted, O::kExtracted},
       {"A.LOG", "B.LOG"}},
      {"cut_in_the_second_header.lzh", ArchiveErrorKind::kDamaged, {O::kExtracted}, {"A.LOG"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    test::TempDir dir;
    const std::filesystem::path dest = dir / "top" / "dest";
    const ExtractResult r = ExtractArchive(Fixture(c.file), dest);
    EXPECT_EQ(r.error.kind, c.error) << ToUtf8(Describe(r.error));
    std::vector<MemberOutcome> outcomes;
    for (const ExtractedMember& m : r.members) outcomes.push_back(m.outcome);
    EXPECT_EQ(outcomes, c.outcomes);
    EXPECT_EQ(test::DirectoryNames(dest), c.written);
    EXPECT_EQ(test::DirectoryNames(dir / "top"), std::set<std::string>{"dest"});
  }
}

}  // namespace
}  // namespace zvk::lzh
