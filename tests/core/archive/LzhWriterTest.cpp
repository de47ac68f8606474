// SPDX-License-Identifier: GPL-3.0-or-later
// The "a" command's rules: the archive's name, replacing members, and an
// archive that is never left torn.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "archive/ArchiveWriter.h"
#include "archive/Extract.h"
#include "common/Text.h"
#include "support/ArchiveFiles.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace zvk::lzh {
namespace {

using test::Slurp;

// The list's error is not looked at, so a caller sees a failed listing only through the paths it
// compares. `members` is a data member of the returned temporary, and binding the loop to it keeps
// the whole result alive until the loop ends.
std::vector<std::u16string> MemberPaths(const std::filesystem::path& archive) {
  std::vector<std::u16string> paths;
  for (const MemberInfo& m : ListArchive(archive).members) paths.push_back(m.path);
  return paths;
}

TEST(LzhWriter, ArchiveNameGetsLzhOnlyWithoutExtension) {
  EXPECT_EQ(ArchivePathFor("/log/ARC"), "/log/ARC.LZH");
  EXPECT_EQ(ArchivePathFor("/log/ARC.BAK"), "/log/ARC.BAK");
  EXPECT_EQ(ArchivePathFor("/log/ARC.lzh"), "/log/ARC.lzh");
  // The dot belongs to the directory, so ARC still counts as having no extension.
  EXPECT_EQ(ArchivePathFor("/log.d/ARC"), "/log.d/ARC.LZH");
  EXPECT_EQ(MemberNameFor("/log/sub/A.LOG"), u"A.LOG");
}

TEST(LzhWriter, SameNameReplacesTheMemberAndOthersAreCopiedAsTheyAre) {
  test::TempDir dir;
  std::filesystem::create_directory(dir / "new");
  for (const char* name : {"A.LOG", "B.LOG", "C.LOG"})
    test::PutFile(dir / name, test::LogText(5000));
  // B sits between A and C, so replacing it must take out a middle member and move C forward.
  ASSERT_TRUE(AddToArchive(dir / "ARC.LZH", {dir / "A.LOG", dir / "B.LOG", dir / "C.LOG"}).ok());
  const std::string before = Slurp(dir / "ARC.LZH");

  // A new B from elsewhere, and a D.
  test::PutFile(dir / "new" / "B.LOG", "the new B\r\n");
  test::PutFile(dir / "D.LOG", test::LogText(800));
  const AddResult added = AddToArchive(dir / "ARC.LZH", {dir / "new" / "B.LOG", dir / "D.LOG"});
  ASSERT_TRUE(added.ok()) << ToUtf8(Describe(added.error));
  // Results stand in the order the files were given: index 0 is the new B, index 1 is D.
  EXPECT_TRUE(added.members[0].replaced);
  EXPECT_FALSE(added.members[1].replaced);

  // A replaced member loses its old place and joins the end with the new ones: A, B, C plus B, D
  // gives A, C, B, D.
  EXPECT_EQ(MemberPaths(dir / "ARC.LZH"),
            (std::vector<std::u16string>{u"A.LOG", u"C.LOG", u"B.LOG", u"D.LOG"}));
  // A and C: the same header and data bytes as before.
  const std::string after = Slurp(dir / "ARC.LZH");
  ArchiveReader reader(dir / "ARC.LZH");
  MemberInfo m;
  std::vector<std::string> kept;
  while (reader.Next(&m)) {
    if (m.path == u"A.LOG" || m.path == u"C.LOG") {
      // `span()` speaks of the member `Next` has just returned, so it is read before the next
      // call. Its offsets count from the start of the archive and index `after` directly; header
      // to end takes in the header and the packed data.
      kept.push_back(after.substr(reader.span().header, reader.span().end - reader.span().header));
    }
  }
  ASSERT_EQ(kept.size(), 2u);
  // Searched for anywhere in the old bytes rather than at the same offset, since C no longer
  // starts where it did.
  EXPECT_NE(before.find(kept[0]), std::string::npos);
  EXPECT_NE(before.find(kept[1]), std::string::npos);
  // The files are given in another order than the members stand in: the check pairs them by name.
  EXPECT_TRUE(CheckArchiveHolds(dir / "ARC.LZH", {dir / "A.LOG", dir / "new" / "B.LOG",
                                                  dir / "C.LOG", dir / "D.LOG"})
                  .ok());
}

TEST(LzhWriter, AFailureLeavesTheOldArchiveAsItWas) {
  test::TempDir dir;
  test::PutFile(dir / "A.LOG", test::LogText(3000));
  ASSERT_TRUE(AddToArchive(dir / "ARC.LZH", {dir / "A.LOG"}).ok());
  ::chmod((dir / "ARC.LZH").c_str(), 0640);
  const std::string before = Slurp(dir / "ARC.LZH");

  struct Case {
    const char* what;
    std::vector<std::filesystem::path> files;
    ArchiveErrorKind kind;
  };
  std::filesystem::create_directory(dir / "sub");
  // In the first case A.LOG could be added by itself, so the failure on the second file must undo
  // the whole call and not keep half of it.
  const Case cases[] = {
      {"a missing file after a good one",
       {dir / "A.LOG", dir / "NONE.LOG"},
       ArchiveErrorKind::kFileAccess},
      {"a directory", {dir / "sub"}, ArchiveErrorKind::kNotRegularFile},
      {"a name Shift-JIS cannot hold",
       {dir / "emoji\xF0\x9F\x98\x80.LOG"},
       ArchiveErrorKind::kUnencodableName},
  };
  // The file has to exist, or the last case would fail for being missing and never show that its
  // name is refused.
  test::PutFile(dir / "emoji\xF0\x9F\x98\x80.LOG", "x");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AddResult r = AddToArchive(dir / "ARC.LZH", c.files);
    EXPECT_EQ(r.error.kind, c.kind);
    EXPECT_FALSE(Describe(r.error).empty());
    // All cases run on the same archive, so a change made by one would also show in those after
    // it.
    EXPECT_EQ(Slurp(dir / "ARC.LZH"), before);
  }
  // No temporary file is left, and the permissions were not touched.
  EXPECT_EQ(test::DirectoryNames(dir.path()),
            (std::set<std::string>{"A.LOG", "ARC.LZH", "sub", "emoji\xF0\x9F\x98\x80.LOG"}));
  struct stat st {};
  ASSERT_EQ(::stat((dir / "ARC.LZH").c_str(), &st), 0);
  // The mask drops the file type bits. 0640 differs from the 0644 a new file gets under the common
  // umask 022, so an archive made anew without copying the mode would show.
  EXPECT_EQ(st.st_mode & 0777, 0640u);

  // A good addition keeps the archive's permissions.
  test::PutFile(dir / "B.LOG", "b");
  ASSERT_TRUE(AddToArchive(dir / "ARC.LZH", {dir / "B.LOG"}).ok());
  ASSERT_EQ(::stat((dir / "ARC.LZH").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(LzhWriter, AFileThatIsNoArchiveIsNotOverwritten) {
  test::TempDir dir;
  test::PutFile(dir / "A.LOG", "a");
  // The length is passed because a string built from the literal alone would end at its first zero
  // byte and be empty.
  for (const std::string& content : {std::string("just some text\r\n"), test::RandomBytes(3000),
                                     std::string("\0\0\0", 3), std::string(1, '\0')}) {
    test::PutFile(dir / "X.LZH", content);
    const AddResult r = AddToArchive(dir / "X.LZH", {dir / "A.LOG"});
    if (content.size() == 1) {
      // The end mark alone is an empty archive; zeros beyond it are not.
      EXPECT_TRUE(r.ok());
      continue;
    }
    EXPECT_EQ(r.error.kind, ArchiveErrorKind::kNotAnArchive);
    EXPECT_EQ(Slurp(dir / "X.LZH"), content);
  }
}

TEST(LzhWriter, ADamagedArchiveIsNotExtended) {
  test::TempDir dir;
  test::PutFile(dir / "A.LOG", test::LogText(4000));
  test::PutFile(dir / "B.LOG", "b");
  ASSERT_TRUE(AddToArchive(dir / "ARC.LZH", {dir / "A.LOG"}).ok());
  std::string cut = Slurp(dir / "ARC.LZH");
  cut.resize(cut.size() - 100);  // the member's data cut short
  test::PutFile(dir / "ARC.LZH", cut);
  // B.LOG does not replace A.LOG, so the cut member would have to be carried over into the new
  // archive.
  EXPECT_EQ(AddToArchive(dir / "ARC.LZH", {dir / "B.LOG"}).error.kind, ArchiveErrorKind::kDamaged);
  EXPECT_EQ(Slurp(dir / "ARC.LZH"), cut);
}

TEST(LzhWriter, AnArchiveBehindASymbolicLinkIsWrittenWhereTheLinkPoints) {
  test::TempDir dir;
  std::filesystem::create_directory(dir / "real");
  test::PutFile(dir / "A.LOG", "a");
  // The target is relative to the link's own directory and does not exist yet: the first addition
  // has to create it through a dangling link.
  std::filesystem::create_symlink("real/ARC.LZH", dir / "ARC.LZH");
  ASSERT_TRUE(AddToArchive(dir / "ARC.LZH", {dir / "A.LOG"}).ok());
  // `is_symlink` looks at the link itself, so this fails if a new file was renamed over it.
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "ARC.LZH"));
  EXPECT_EQ(MemberPaths(dir / "real" / "ARC.LZH"), std::vector<std::u16string>{u"A.LOG"});
}

TEST(LzhWriter, TheSameNameTwiceKeepsTheLaterFile) {
  test::TempDir dir;
  std::filesystem::create_directory(dir / "x");
  std::filesystem::create_directory(dir / "y");
  test::PutFile(dir / "x" / "A.LOG", "from x");
  test::PutFile(dir / "y" / "A.LOG", "from y");
  // Only the last part of a path becomes the member name, so both files ask for A.LOG within one
  // call.
  ASSERT_TRUE(AddToArchive(dir / "ARC.LZH", {dir / "x" / "A.LOG", dir / "y" / "A.LOG"}).ok());
  EXPECT_EQ(MemberPaths(dir / "ARC.LZH"), std::vector<std::u16string>{u"A.LOG"});
  ASSERT_TRUE(ExtractArchive(dir / "ARC.LZH", dir / "out").ok());
  EXPECT_EQ(Slurp(dir / "out" / "A.LOG"), "from y");
  // The earlier file is not in the archive: the check says so.
  const CheckResult check =
      CheckArchiveHolds(dir / "ARC.LZH", {dir / "x" / "A.LOG", dir / "y" / "A.LOG"});
  // A member named A.LOG is there, but it holds y's text. Both texts are six bytes long, so name
  // and size alone would not tell them apart.
  EXPECT_EQ(check.files[0].error.kind, ArchiveErrorKind::kMemberMissing);
  EXPECT_TRUE(check.files[1].error.ok());
}

}  // namespace
}  // namespace zvk::lzh
