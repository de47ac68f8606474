// SPDX-License-Identifier: GPL-3.0-or-later
// The check that must pass before packed logs are deleted.
#include <gtest/gtest.h>

#include "archive/ArchiveWriter.h"
#include "archive/Extract.h"
#include "support/ArchiveFiles.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace zvk::lzh {
namespace {

using test::Slurp;

// Starts from a good check of three packed logs, then changes the logs on disk, and last the
// archive itself.
TEST(LzhCheck, TheCheckPassesOnlyWhenEveryFileIsInTheArchiveAsItIsNow) {
  test::TempDir dir;
  const std::vector<std::filesystem::path> logs = {dir / "A.LOG", dir / "B.LOG", dir / "C.LOG"};
  for (const auto& log : logs) test::PutFile(log, test::LogText(20000, log.string().size()));
  ASSERT_TRUE(AddToArchive(dir / "ARC.LZH", logs).ok());
  EXPECT_TRUE(CheckArchiveHolds(dir / "ARC.LZH", logs).ok());

  test::PutFile(dir / "D.LOG", "never packed");
  std::string b = Slurp(logs[1]);
  // Flipping one bit keeps B's length, so comparing sizes alone would not notice the change.
  b[100] ^= 1;
  test::PutFile(logs[1], b);                                     // changed after packing
  test::PutFile(logs[2], Slurp(logs[2]) + "one more line\r\n");  // grew after packing
  const CheckResult check =
      CheckArchiveHolds(dir / "ARC.LZH", {logs[0], logs[1], logs[2], dir / "D.LOG"});
  EXPECT_FALSE(check.ok());
  // D is missing altogether, yet the overall error is the kind that B and C have.
  EXPECT_EQ(check.error.kind, ArchiveErrorKind::kMemberDiffers);
  const ArchiveErrorKind kinds[] = {ArchiveErrorKind::kNone, ArchiveErrorKind::kMemberDiffers,
                                    ArchiveErrorKind::kMemberDiffers,
                                    ArchiveErrorKind::kMemberMissing};
  // The results stand in the order of the logs passed in, and A still passes although the others
  // fail.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(check.files[i].error.kind, kinds[i]) << i;

  // A packed byte damaged in the archive: A no longer checks good.
  std::string arc = Slurp(dir / "ARC.LZH");
  // The reader only locates A's packed data; span() is asked after Next() has read the first
  // member.
  ArchiveReader reader(dir / "ARC.LZH");
  MemberInfo first;
  ASSERT_TRUE(reader.Next(&first));
  // The changed byte lies 20 bytes into the packed data, so A's header stays whole. A.LOG on disk
  // is still as it was packed, so the failure comes from the archive.
  arc[reader.span().data + 20] ^= 0x40;
  test::PutFile(dir / "ARC.LZH", arc);
  EXPECT_FALSE(CheckArchiveHolds(dir / "ARC.LZH", {logs[0]}).ok());
}

}  // namespace
}  // namespace zvk::lzh
