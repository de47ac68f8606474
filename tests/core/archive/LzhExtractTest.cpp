// SPDX-License-Identifier: GPL-3.0-or-later
// The "e" command on archives from elsewhere, hostile ones included:
// nothing is written outside the destination, links and devices are never
// made, a bad member leaves nothing behind, a file already there is
// replaced only when the answer says so.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <map>

#include "archive/ArchiveWriter.h"
#include "archive/Extract.h"
#include "archive/LhEncoder.h"
#include "archive/ReplacingFile.h"
#include "common/Text.h"
#include "common/UniqueFd.h"
#include "support/ArchiveFiles.h"
#include "support/FileBytes.h"
#include "support/LzhCraft.h"
#include "support/TempDir.h"

namespace zvk::lzh {
namespace {

using test::CraftMember;
using test::Slurp;

// Builds a member from plain bytes. Everything not set here, such as method, host system, mode,
// CRC and packed stream, keeps its CraftMember default, so a test changes just the fields it is
// about on the returned copy.
CraftMember Member(std::string name, std::string data, int level = 2) {
  CraftMember m;
  m.level = level;
  m.name = std::move(name);
  m.data = std::move(data);
  return m;
}

// Keeps the plain text in data and the compressed stream in packed, so a test can damage the CRC
// or the stream separately. The method name must fit what PackLh makes by default.
CraftMember Packed(std::string name, const std::string& data) {
  CraftMember m = Member(std::move(name), data);
  m.method = "-lh5-";
  m.packed = PackLh(data);
  return m;
}

// dir/in.lzh made of `members`, extracted into dir/top/dest.
struct Extraction {
  // Kept together with the result, so the directory lives as long as the checks that look into it.
  test::TempDir dir;
  ExtractResult result;
  // Holds nothing but dest, so a file that climbs one level out of the destination shows up as an
  // extra name here.
  std::filesystem::path top() const { return dir / "top"; }
  std::filesystem::path dest() const { return dir / "top" / "dest"; }
};

// The archive lies beside top, not in it, which keeps the listing of top() down to "dest".
// Extraction runs with default options, so no question is asked, and a failure is not checked
// here: each caller looks at the result itself.
std::unique_ptr<Extraction> Extract(const std::vector<CraftMember>& members) {
  auto e = std::make_unique<Extraction>();
  std::filesystem::create_directories(e->dest());
  test::PutFile(e->dir / "in.lzh", test::CraftArchive(members));
  e->result = ExtractArchive(e->dir / "in.lzh", e->dest());
  return e;
}

TEST(LzhExtract, NamesThatLeaveTheDestinationLandInsideItOrAreRefused) {
  // The ways out differ by header level and separator: parent steps with either slash, an absolute
  // path, a drive letter, and a path that goes down once and up twice. The order matters, since
  // members 5, 6 and 7 are addressed by index below.
  std::vector<CraftMember> members = {
      Member("../evil1.txt", "1"),      Member("..\\evil2.txt", "2", 0),
      Member("/tmp/evil3.txt", "3", 1), Member("a\\..\\..\\evil4.txt", "4", 1),
      Member("C:\\evil5.txt", "5", 0),  Member("evil6.txt", "6"),
      Member("..", "refused"),          Member("ok.txt", "7"),
  };
  // 0xFF ends each directory name in the extension, so this stands for ../../ and the file would
  // land beside in.lzh, above top. The listing of top() could not show that; finding evil6.txt in
  // dest does.
  members[5].dir = std::string("..\xFF..\xFF", 6);  // a directory extension of ".."s
  const auto e = Extract(members);
  EXPECT_EQ(test::DirectoryNames(e->dest()),
            (std::set<std::string>{"evil1.txt", "evil2.txt", "evil3.txt", "evil4.txt", "evil5.txt",
                                   "evil6.txt", "ok.txt"}));
  // Catches the names that climb a single level, such as ../evil1.txt.
  EXPECT_EQ(test::DirectoryNames(e->top()), std::set<std::string>{"dest"});
  EXPECT_FALSE(std::filesystem::exists("/tmp/evil3.txt"));
  EXPECT_EQ(Slurp(e->dest() / "evil4.txt"), "4");
  // The refused one fails the extraction; the others are still there.
  EXPECT_EQ(e->result.error.kind, ArchiveErrorKind::kUnsafeName);
  // Member 6 is the bare "..", which leaves no file name to fall back on. Member 7 comes after it
  // and shows that a refusal does not end the run.
  EXPECT_EQ(e->result.members[6].outcome, MemberOutcome::kFailed);
  EXPECT_EQ(e->result.members[7].outcome, MemberOutcome::kExtracted);
}

TEST(LzhExtract, LinksDevicesAndDirectoriesAreNeverMade) {
  // The name field carries both parts, the link's name before the bar and its target after it.
  CraftMember link = Member("link|/etc/passwd", "");  // a Unix symbolic link
  link.method = "-lhd-";
  link.os = 'U';
  // The octal type bits 0120000 mean a symbolic link; 0020000 below is a character device and
  // 0100000 a regular file.
  link.unix_mode = 0120777;
  CraftMember old_link = link;
  old_link.level = 1;
  old_link.name = "up|../../outside";
  // Here the method is not -lhd- and the name has no bar, so the mode alone must be enough to keep
  // the member from becoming a file.
  CraftMember mode_link = Member("mode_link", "/etc/passwd");  // data, but a link's mode
  mode_link.unix_mode = 0120777;
  CraftMember device = Member("ttyS0", "");
  device.unix_mode = 0020666;
  CraftMember directory = Member("", "");
  directory.method = "-lhd-";
  directory.dir = std::string("sub\xFF", 4);
  CraftMember plain = Member("plain.txt", "text");
  plain.unix_mode = 0100644;
  const auto e = Extract({link, old_link, mode_link, device, directory, plain});
  // Skipping these members is not an error: the whole extraction still reports success.
  ASSERT_TRUE(e->result.ok()) << ToUtf8(Describe(e->result.error));
  EXPECT_EQ(test::DirectoryNames(e->dest()), std::set<std::string>{"plain.txt"});
  const MemberKind kinds[] = {MemberKind::kSymlink, MemberKind::kSymlink,   MemberKind::kSymlink,
                              MemberKind::kOther,   MemberKind::kDirectory, MemberKind::kFile};
  ASSERT_EQ(e->result.members.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(e->result.members[i].info.kind, kinds[i]) << i;
    EXPECT_EQ(e->result.members[i].outcome,
              i == 5 ? MemberOutcome::kExtracted : MemberOutcome::kSkipped);
  }
}

// The questions a run of ExtractArchive asked, and the answers it gets
// from a script (kKeep once the script is done).
struct Questions {
  // Answers are used in the order of the questions, one for each.
  std::vector<ExistingFileChoice> script;
  std::vector<std::string> asked;  // "NAME: existing size -> member size"
  // The callback keeps a pointer to this object, so the Questions must stay in place and outlive
  // the extraction that uses the options.
  ExtractOptions Options() {
    ExtractOptions options;
    options.on_existing = [this](const ExistingFile& existing, const MemberInfo& member) {
      asked.push_back(ToUtf8(existing.name) + ": " + std::to_string(existing.size) + " -> " +
                      std::to_string(member.size));
      // The question has already been recorded, so asked.size() counts this one too: the first
      // question sees 1 and takes script[0]. With a script of one answer, the second sees 2 > 1
      // and gets kKeep.
      if (asked.size() > script.size()) return ExistingFileChoice::kKeep;
      return script[asked.size() - 1];
    };
    return options;
  }
};

// Files already in the destination, and members of one name twice: each
// is replaced only as the answers say, a kept one stays byte for byte
// with its time, and a stop keeps what came before it.
TEST(LzhExtract, AnExistingFileIsReplacedOnlyWhenTheAnswerSaysSo) {
  // A.LOG comes twice, at 0 and 3, so the second one meets whatever the first left. The contents
  // differ in length (10 bytes for "archived A", 8 for "second A", 7 for the files already there),
  // which lets the recorded sizes tell them apart.
  const std::vector<CraftMember> members = {
      Member("A.LOG", "archived A"), Member("B.LOG", "archived B"), Member("NEW.LOG", "new"),
      Member("A.LOG", "second A"),   Member("C.LOG", "archived C"),
  };
  using C = ExistingFileChoice;
  using O = MemberOutcome;
  struct Case {
    const char* what;
    // When false, the options have no callback at all, which is a different path from a callback
    // that answers kKeep.
    bool ask;  // with a question at all
    std::vector<C> script;
    std::vector<std::string> asked;
    std::map<std::string, std::string> files;  // the destination afterwards
    // One for each member the run reached. A stop at B gives two outcomes for five members,
    // because those after it are not listed.
    std::vector<O> outcomes;
    bool cancelled;
  };
  // In the third case A is replaced first, so the later question reads "A.LOG: 10 -> 8": the
  // existing size is that of the file just extracted, not the 7 bytes from before the run.
  const Case cases[] = {
      {"no question: every taken name kept",
       false,
       {},
       {},
       {{"A.LOG", "newer A"}, {"B.LOG", "newer B"}, {"NEW.LOG", "new"}, {"C.LOG", "archived C"}},
       {O::kKept, O::kKept, O::kExtracted, O::kKept, O::kExtracted},
       false},
      {"keep, replace, then keep the second A",
       true,
       {C::kKeep, C::kReplace, C::kKeep},
       {"A.LOG: 7 -> 10", "B.LOG: 7 -> 10", "A.LOG: 7 -> 8"},
       {{"A.LOG", "newer A"}, {"B.LOG", "archived B"}, {"NEW.LOG", "new"}, {"C.LOG", "archived C"}},
       {O::kKept, O::kExtracted, O::kExtracted, O::kKept, O::kExtracted},
       false},
      {"replace, and the second A replaces the first",
       true,
       {C::kReplace, C::kKeep, C::kReplace},
       {"A.LOG: 7 -> 10", "B.LOG: 7 -> 10", "A.LOG: 10 -> 8"},
       {{"A.LOG", "second A"}, {"B.LOG", "newer B"}, {"NEW.LOG", "new"}, {"C.LOG", "archived C"}},
       {O::kExtracted, O::kKept, O::kExtracted, O::kExtracted, O::kExtracted},
       false},
      {"replace all: asked once",
       true,
       {C::kReplaceAll},
       {"A.LOG: 7 -> 10"},
       {{"A.LOG", "second A"},
        {"B.LOG", "archived B"},
        {"NEW.LOG", "new"},
        {"C.LOG", "archived C"}},
       {O::kExtracted, O::kExtracted, O::kExtracted, O::kExtracted, O::kExtracted},
       false},
      {"stop at B: A replaced before it stays, nothing after it",
       true,
       {C::kReplace, C::kStop},
       {"A.LOG: 7 -> 10", "B.LOG: 7 -> 10"},
       {{"A.LOG", "archived A"}, {"B.LOG", "newer B"}},
       {O::kExtracted, O::kKept},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    std::filesystem::create_directory(dir / "dest");
    test::PutFile(dir / "dest" / "A.LOG", "newer A");
    test::PutFile(dir / "dest" / "B.LOG", "newer B");
    // Taken after the file is written and before the extraction, so that any later rewriting of a
    // kept B would show.
    const auto b_time = std::filesystem::last_write_time(dir / "dest" / "B.LOG");
    test::PutFile(dir / "in.lzh", test::CraftArchive(members));
    Questions questions{c.script, {}};
    const ExtractResult r = ExtractArchive(dir / "in.lzh", dir / "dest",
                                           c.ask ? questions.Options() : ExtractOptions{});
    EXPECT_EQ(questions.asked, c.asked);
    std::map<std::string, std::string> files;
    for (const std::string& name : test::DirectoryNames(dir / "dest")) {
      files[name] = Slurp(dir / "dest" / name);
    }
    EXPECT_EQ(files, c.files);
    // Must be fatal, since the loop and the members[1] checks below index by it. Each case expects
    // at least two outcomes, so members[1] exists.
    ASSERT_EQ(r.members.size(), c.outcomes.size());
    for (std::size_t i = 0; i < c.outcomes.size(); ++i) {
      EXPECT_EQ(r.members[i].outcome, c.outcomes[i]) << i;
    }
    // The name is filled in for a kept member as well as for an extracted one.
    EXPECT_EQ(r.members[1].written_as, u"B.LOG");
    if (r.members[1].outcome == O::kKept) {
      EXPECT_EQ(std::filesystem::last_write_time(dir / "dest" / "B.LOG"), b_time);
    }
    EXPECT_EQ(r.cancelled, c.cancelled);
    // A stop is reported twice, by the flag and as an error kind; keeping files is no error.
    EXPECT_EQ(r.error.kind, c.cancelled ? ArchiveErrorKind::kCancelled : ArchiveErrorKind::kNone);
  }
}

// A symbolic link at a member's name is a name taken like any other: kept
// unless the answer replaces it, and then the link itself is replaced by
// the file; its target, or the place a dangling one names, is never
// written.
TEST(LzhExtract, ASymbolicLinkAtTheDestinationIsNeverFollowed) {
  for (const ExistingFileChoice answer :
       {ExistingFileChoice::kKeep, ExistingFileChoice::kReplace}) {
    const bool replace = answer == ExistingFileChoice::kReplace;
    SCOPED_TRACE(replace ? "replaced" : "kept");
    test::TempDir dir;
    std::filesystem::create_directory(dir / "dest");
    // The target lies outside dest, so following the link would destroy a file the extraction has
    // no business with.
    test::PutFile(dir / "victim.txt", "precious");
    std::filesystem::create_symlink(dir / "victim.txt", dir / "dest" / "victim.txt");
    // A plain existence check follows links and would call this name free, although the directory
    // entry is there.
    std::filesystem::create_symlink(dir / "nowhere", dir / "dest" / "dangling.txt");
    test::PutFile(dir / "in.lzh", test::CraftArchive({Member("victim.txt", "from the archive"),
                                                      Member("dangling.txt", "also")}));
    Questions questions{{answer, answer}, {}};
    ASSERT_TRUE(ExtractArchive(dir / "in.lzh", dir / "dest", questions.Options()).ok());
    // Two questions mean that the dangling link was asked about as well.
    EXPECT_EQ(questions.asked.size(), 2u);
    EXPECT_EQ(Slurp(dir / "victim.txt"), "precious");
    // Opening the dangling link for writing would have created this file.
    EXPECT_FALSE(std::filesystem::exists(dir / "nowhere"));
    EXPECT_EQ(std::filesystem::is_symlink(dir / "dest" / "victim.txt"), !replace);
    EXPECT_EQ(std::filesystem::is_symlink(dir / "dest" / "dangling.txt"), !replace);
    if (replace) {
      EXPECT_EQ(Slurp(dir / "dest" / "victim.txt"), "from the archive");
      EXPECT_EQ(Slurp(dir / "dest" / "dangling.txt"), "also");
    }
  }
}

// A directory of a member's name is not asked about and never replaced;
// a member that fails is not asked about either (the file stays).
TEST(LzhExtract, NoQuestionForADirectoryOrABadMember) {
  test::TempDir dir;
  std::filesystem::create_directories(dir / "dest" / "SUB.LOG");
  test::PutFile(dir / "dest" / "BAD.LOG", "the old BAD");
  CraftMember bad = Member("BAD.LOG", "bad data");
  bad.crc = 1;
  test::PutFile(dir / "in.lzh", test::CraftArchive({Member("SUB.LOG", "a file"), bad}));
  // The most permissive answer, so if a question were asked, the files would be at risk and the
  // checks below would notice.
  Questions questions{{ExistingFileChoice::kReplaceAll}, {}};
  const ExtractResult r = ExtractArchive(dir / "in.lzh", dir / "dest", questions.Options());
  EXPECT_TRUE(questions.asked.empty());
  EXPECT_EQ(r.members[0].outcome, MemberOutcome::kFailed);
  // The directory makes this member fail with a file error, and the run still goes on to the next
  // member.
  EXPECT_EQ(r.members[0].error.kind, ArchiveErrorKind::kFileAccess);
  EXPECT_EQ(r.members[1].error.kind, ArchiveErrorKind::kCrcMismatch);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "dest" / "SUB.LOG"));
  EXPECT_EQ(Slurp(dir / "dest" / "BAD.LOG"), "the old BAD");
  EXPECT_EQ(test::DirectoryNames(dir / "dest"), (std::set<std::string>{"BAD.LOG", "SUB.LOG"}));
}

// Without replacing, the rename itself refuses a taken name, so a file
// that appears after any look at the directory is not replaced either.
TEST(ReplacingFile, ACommitWithoutReplacingLeavesATakenName) {
  test::TempDir dir;
  test::PutFile(dir / "taken", "there first");
  UniqueFd dir_fd(OpenDirectory(dir.path()));
  ReplacingFile file;
  ASSERT_TRUE(file.Open(dir_fd.get(), dir.path()).ok());
  ASSERT_TRUE(file.Write("new bytes").ok());
  const FileStatus status = file.Commit("taken", std::nullopt, false);
  EXPECT_EQ(status.sys_errno, EEXIST);
  EXPECT_EQ(Slurp(dir / "taken"), "there first");
  // The file object is still in scope, so the temporary is already gone after the failed commit
  // and does not wait for the destructor.
  EXPECT_EQ(test::DirectoryNames(dir.path()), std::set<std::string>{"taken"});  // no temporary

  // The same calls with a free name succeed, which shows that the refusal above came from the
  // taken name alone.
  ReplacingFile second;
  ASSERT_TRUE(second.Open(dir_fd.get(), dir.path()).ok());
  ASSERT_TRUE(second.Write("new bytes").ok());
  ASSERT_TRUE(second.Commit("free", std::nullopt, false).ok());
  EXPECT_EQ(Slurp(dir / "free"), "new bytes");
}

TEST(LzhExtract, BadDataLeavesNoFileAndKeepsAnOldOne) {
  const std::string text = test::LogText(50000);
  // The stream itself is intact, so the mismatch can be known only after the last byte is
  // unpacked; by then the output exists and has to be dropped.
  CraftMember wrong_crc = Packed("A.LOG", text);
  wrong_crc.crc = 0x1234;
  CraftMember flipped = Packed("B.LOG", text);
  (*flipped.packed)[flipped.packed->size() / 2] ^= 0x10;
  CraftMember stored_wrong = Member("C.LOG", "stored bytes");
  stored_wrong.crc = 1;
  CraftMember unknown = Member("D.LOG", "data");
  unknown.method = "-lh9-";

  test::TempDir dir;
  std::filesystem::create_directory(dir / "dest");
  test::PutFile(dir / "dest" / "C.LOG", "the old C");
  test::PutFile(dir / "in.lzh", test::CraftArchive({wrong_crc, flipped, stored_wrong, unknown,
                                                    Member("E.LOG", "fine")}));
  const ExtractResult r = ExtractArchive(dir / "in.lzh", dir / "dest");
  // The overall error stays with the earlier CRC failures; the unsupported method found after them
  // does not take its place.
  EXPECT_EQ(r.error.kind, ArchiveErrorKind::kCrcMismatch);
  const ArchiveErrorKind kinds[] = {ArchiveErrorKind::kCrcMismatch, ArchiveErrorKind::kCrcMismatch,
                                    ArchiveErrorKind::kCrcMismatch,
                                    ArchiveErrorKind::kUnsupportedMethod, ArchiveErrorKind::kNone};
  ASSERT_EQ(r.members.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(r.members[i].error.kind, kinds[i]) << i;
  // Nothing of the bad members, no temporary file; the old C untouched.
  EXPECT_EQ(test::DirectoryNames(dir / "dest"), (std::set<std::string>{"C.LOG", "E.LOG"}));
  EXPECT_EQ(Slurp(dir / "dest" / "C.LOG"), "the old C");
}

TEST(LzhExtract, BrokenArchivesAreTold) {
  const std::string good =
      test::CraftArchive({Member("A.LOG", "aaaa"), Packed("B.LOG", test::LogText(9000))});
  // The length of the first member alone, so that first_member + 10 cuts ten bytes into the second
  // header.
  const std::size_t first_member = test::CraftMemberBytes(Member("A.LOG", "aaaa")).size();
  // Level 1 is chosen because its second byte is a checksum; in a level 2 header that byte is part
  // of the header size.
  std::string broken_header = test::CraftMemberBytes(Member("C.LOG", "cccc", 1));
  broken_header[1] ^= 0x55;  // its checksum
  struct Case {
    const char* what;
    std::string bytes;
    ArchiveErrorKind kind;
    std::size_t extracted;
  };
  // The end mark is a single zero byte. Cutting 50 bytes off the end therefore removes it and 49
  // bytes of B's data, which leaves A whole and one member extracted.
  const Case cases[] = {
      {"good", good, ArchiveErrorKind::kNone, 2},
      {"without end mark", good.substr(0, good.size() - 1), ArchiveErrorKind::kNone, 2},
      {"only the end mark", std::string(1, '\0'), ArchiveErrorKind::kNone, 0},
      {"cut in the last member's data", good.substr(0, good.size() - 50),
       ArchiveErrorKind::kDamaged, 1},
      {"cut in the second header", good.substr(0, first_member + 10), ArchiveErrorKind::kDamaged,
       1},
      {"padding after the members", good.substr(0, good.size() - 1) + std::string(100, '\x1A'),
       ArchiveErrorKind::kNone, 2},
      {"a broken header after them", good.substr(0, good.size() - 1) + broken_header,
       ArchiveErrorKind::kDamaged, 2},
      {"empty file", "", ArchiveErrorKind::kNotAnArchive, 0},
      {"random bytes", test::RandomBytes(5000), ArchiveErrorKind::kNotAnArchive, 0},
      {"text", "-lh5- is how it starts, they say\r\n", ArchiveErrorKind::kNotAnArchive, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    test::PutFile(dir / "in.lzh", c.bytes);
    const ExtractResult r = ExtractArchive(dir / "in.lzh", dir / "dest");
    EXPECT_EQ(r.error.kind, c.kind);
    std::size_t extracted = 0;
    for (const ExtractedMember& m : r.members) extracted += m.outcome == MemberOutcome::kExtracted;
    EXPECT_EQ(extracted, c.extracted);
    // The directory holds as many names as members extracted, so neither a partial file nor a
    // temporary is left.
    EXPECT_EQ(test::DirectoryNames(dir / "dest").size(), c.extracted);
  }
  test::TempDir dir;
  EXPECT_EQ(ExtractArchive(dir / "none.lzh", dir / "dest").error.kind,
            ArchiveErrorKind::kFileAccess);
  // An archive that cannot be opened fails before the destination is created.
  EXPECT_FALSE(std::filesystem::exists(dir / "dest"));
}

TEST(LzhExtract, OldHeadersWithShiftJisNamesAndStoredDirectories) {
  // The second byte of 表 in Shift-JIS is 0x5C, the same as a backslash. Only the first backslash
  // separates directories; splitting bytewise would cut the character in two. ソ in the next name
  // has the same trail byte.
  CraftMember level0 = Member("LOG\\\x95\x5C.TXT", "zero", 0);            // 表.TXT under LOG
  CraftMember level1 = Member("\x83\x5C\x83\x74\x83\x67.LOG", "one", 1);  // ソフト.LOG
  // The literal is split so that the digits of "05" are not read as part of the \xFF escape. The
  // length is 4 + 1 + 2 + 1 = 8 bytes.
  level1.dir = std::string(
      "1996\xFF"
      "05\xFF",
      8);
  level1.os = 'U';
  CraftMember level2 = Member("ALLCAPS.LOG", "two");
  level2.dir = std::string("DIR\xFF", 4);
  const auto e = Extract({level0, level1, level2});
  ASSERT_TRUE(e->result.ok()) << ToUtf8(Describe(e->result.error));
  EXPECT_EQ(e->result.members[0].info.path, u"LOG/表.TXT");
  EXPECT_EQ(e->result.members[1].info.path, u"1996/05/ソフト.LOG");
  // The stored directories appear in info.path, but the files land directly in dest.
  EXPECT_EQ(Slurp(e->dest() / "表.TXT"), "zero");
  EXPECT_EQ(Slurp(e->dest() / "ソフト.LOG"), "one");
  EXPECT_EQ(Slurp(e->dest() / "ALLCAPS.LOG"), "two");  // the case as stored
}

// MacLHA puts a MacBinary header before a file's data; lhasa drops it, and
// so the data extract as lhasa gives them, the CRC checked over the whole.
std::string MacBinary(const std::string& name, const std::string& data, std::uint32_t unix_time) {
  // The header is 128 bytes, with the name's length at byte 1 and the name from byte 2. The name
  // must be short enough not to run into the fields after it.
  std::string h(128, '\0');
  h[1] = static_cast<char>(name.size());
  h.replace(2, name.size(), name);
  // Writes the highest byte first: for 0x00000409 the shifts 24, 16, 8 and 0 give 00 00 04 09.
  auto be32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
      h[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (24 - 8 * i));
  };
  be32(0x53, static_cast<std::uint32_t>(data.size()));
  // Mac times count from 1904, and the constant is the seconds from there to 1970. For 1000000000
  // the sum is 3082844800, which still fits in 32 unsigned bits.
  be32(0x5f, unix_time + 2082844800u);
  std::string padded = data;
  // Rounds up to whole blocks of 128: 130 bytes become 257 / 128 = 2 blocks, or 256 bytes, while
  // 128 stay 128 and empty data gets no block.
  padded.resize((data.size() + 127) / 128 * 128, '\0');
  return h + padded;
}

TEST(LzhExtract, MacLhaMembersLoseTheirMacBinaryHeader) {
  const std::string data = "Mac text\r" + test::LogText(1000);
  // The member's data are header, text and padding together, with the same name and time in the
  // MacBinary header as in the archive's own.
  CraftMember mac = Member("MacFile", MacBinary("MacFile", data, 1000000000));
  mac.os = 'm';
  mac.time = 1000000000;
  CraftMember broken = mac;
  broken.name = "Broken";
  // Rebuilt so that the inner name follows the changed member name, leaving the CRC as the one
  // thing wrong.
  broken.data = MacBinary("Broken", data, 1000000000);
  broken.crc = 0x4321;
  const auto e = Extract({mac, broken});
  // Exact equality also shows that the zero padding after the text is gone, not just the header
  // before it.
  EXPECT_EQ(Slurp(e->dest() / "MacFile"), data);
  EXPECT_TRUE(e->result.members[0].error.ok());
  EXPECT_EQ(e->result.members[1].error.kind, ArchiveErrorKind::kCrcMismatch);
  EXPECT_FALSE(std::filesystem::exists(e->dest() / "Broken"));
}

}  // namespace
}  // namespace zvk::lzh
