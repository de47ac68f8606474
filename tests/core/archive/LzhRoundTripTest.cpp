// SPDX-License-Identifier: GPL-3.0-or-later
// Files through our writer and back through the reader, for the shapes
// logs and other files come in.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "archive/ArchiveWriter.h"
#include "archive/Extract.h"
#include "archive/LhEncoder.h"
#include "common/Text.h"
#include "support/ArchiveFiles.h"
#include "support/FileBytes.h"
#include "support/LzhCraft.h"
#include "support/TempDir.h"

namespace zvk::lzh {
namespace {

using test::Slurp;

struct Shape {
  const char* what;
  std::u16string name;
  std::string bytes;
  const char* method;  // what the writer should choose
};

std::vector<Shape> Shapes() {
  std::string runs;
  for (int i = 0; i < 40; ++i) runs += std::string(9000 + i * 131, static_cast<char>('a' + i % 3));
  return {
      {"empty", u"EMPTY.LOG", "", "-lh0-"},
      {"one byte", u"ONE.LOG", "x", "-lh0-"},
      {"short text", u"SHORT.LOG", "ATDT0312345678\r\nCONNECT\r\n", "-lh0-"},
      {"text log", u"960521.LOG", test::LogText(20000), "-lh5-"},
      {"random", u"RANDOM.BIN", test::RandomBytes(70000), "-lh0-"},
      {"over 64 KiB", u"BIG.LOG", test::LogText(600000, 3), "-lh5-"},
      {"long runs", u"RUNS.LOG", runs, "-lh5-"},
      {"one byte value", u"ZERO.BIN", std::string(1 << 20, '\0'), "-lh5-"},
      {"Shift-JIS name", u"表示ソフト 会議.LOG", test::LogText(3000, 5), "-lh5-"},
  };
}

// Data the packer must find copies in: each case comes back byte for byte
// from an archive of one -lh5- member a case, packed to at most
// `most_packed`.
struct PackedCase {
  const char* what;
  std::string bytes;
  std::size_t most_packed;  // the copies are found: at most this packed
};

void ExpectPackedAndBack(const std::vector<PackedCase>& cases) {
  std::vector<test::CraftMember> members;
  for (const PackedCase& c : cases) {
    test::CraftMember m;
    m.method = "-lh5-";
    m.name = "M" + std::to_string(members.size()) + ".BIN";
    m.data = c.bytes;
    m.packed = PackLh(c.bytes);
    members.push_back(m);
  }
  test::TempDir dir;
  test::PutFile(dir / "PACKED.LZH", test::CraftArchive(members));
  const ExtractResult result = ExtractArchive(dir / "PACKED.LZH", dir / "out");
  ASSERT_TRUE(result.ok()) << ToUtf8(Describe(result.error));
  for (std::size_t i = 0; i < members.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(Slurp(dir.path() / "out" / members[i].name), members[i].data);
    EXPECT_LE(members[i].packed->size(), cases[i].most_packed);
  }
}

TEST(LzhRoundTrip, ShapesComeBackByteForByteUnderTheirNames) {
  test::TempDir dir;
  std::filesystem::create_directory(dir / "in");
  std::vector<std::filesystem::path> files;
  for (const Shape& s : Shapes()) {
    files.push_back(dir.path() / "in" / ToPath(s.name));
    test::PutFile(files.back(), s.bytes);
  }
  struct stat st {};
  ASSERT_EQ(::stat(files[3].c_str(), &st), 0);

  const AddResult added = AddToArchive(dir / "LOGS.LZH", files);
  ASSERT_TRUE(added.ok()) << ToUtf8(Describe(added.error));
  ASSERT_EQ(added.members.size(), Shapes().size());

  const ListResult list = ListArchive(dir / "LOGS.LZH");
  ASSERT_TRUE(list.ok()) << ToUtf8(Describe(list.error));
  const ExtractResult extracted = ExtractArchive(dir / "LOGS.LZH", dir / "out");
  ASSERT_TRUE(extracted.ok()) << ToUtf8(Describe(extracted.error));
  std::size_t i = 0;
  for (const Shape& s : Shapes()) {
    SCOPED_TRACE(s.what);
    const MemberInfo& m = list.members[i];
    EXPECT_EQ(m.path, s.name);
    EXPECT_EQ(m.method, s.method);
    EXPECT_EQ(m.size, s.bytes.size());
    EXPECT_EQ(m.header_level, 2);
    EXPECT_EQ(m.os_id, 'M');
    EXPECT_EQ(added.members[i].method, s.method);
    EXPECT_EQ(added.members[i].packed_size, m.packed_size);
    EXPECT_EQ(Slurp(dir.path() / "out" / ToPath(s.name)), s.bytes);
    ++i;
  }
  // The file's time is kept (to the second).
  EXPECT_EQ(list.members[3].mtime, st.st_mtime);
  struct stat out {};
  ASSERT_EQ(::stat((dir.path() / "out" / "960521.LOG").c_str(), &out), 0);
  EXPECT_EQ(out.st_mtime, st.st_mtime);
  EXPECT_TRUE(CheckArchiveHolds(dir / "LOGS.LZH", files).ok());
}

TEST(LzhRoundTrip, TwoHundredFilesInOneArchive) {
  test::TempDir dir;
  std::vector<std::filesystem::path> files;
  for (int i = 0; i < 200; ++i) {
    files.push_back(dir / ("LOG" + std::to_string(1000 + i) + ".LOG"));
    test::PutFile(files.back(),
                  test::LogText(static_cast<std::size_t>(i) * 37, static_cast<std::uint64_t>(i)));
  }
  // Progress comes member by member, in order, each ending whole.
  std::vector<ArchiveProgress> reports;
  std::vector<std::u16string> names;
  ASSERT_TRUE(AddToArchive(dir / "MANY.LZH", files, [&](const ArchiveProgress& p) {
                reports.push_back(p);
                names.emplace_back(p.name);
              }).ok());
  std::size_t member = 0;
  for (std::size_t k = 0; k < reports.size(); ++k) {
    ASSERT_GE(reports[k].member, member);
    EXPECT_EQ(reports[k].members, 200u);
    EXPECT_EQ(names[k], MemberNameFor(files[reports[k].member]));
    const bool last_of_member =
        k + 1 == reports.size() || reports[k + 1].member != reports[k].member;
    if (last_of_member) {
      EXPECT_EQ(reports[k].done, reports[k].total);
    }
    member = reports[k].member;
  }
  EXPECT_EQ(member, 199u);
  const ListResult list = ListArchive(dir / "MANY.LZH");
  ASSERT_TRUE(list.ok());
  ASSERT_EQ(list.members.size(), 200u);
  EXPECT_EQ(list.members[199].path, u"LOG1199.LOG");
  const CheckResult check = CheckArchiveHolds(dir / "MANY.LZH", files);
  EXPECT_TRUE(check.ok()) << ToUtf8(Describe(check.error));
}

TEST(LzhRoundTrip, TheReaderUnpacksLargerWindowsAndOldHeaderLevels) {
  // Our writer only makes level-2 -lh5-; archives from elsewhere come with
  // -lh6-/-lh7- and headers of level 0 and 1.
  const std::string text =
      test::LogText(300000, 11) + test::RandomBytes(5000) + test::LogText(90000);
  std::vector<test::CraftMember> members;
  const std::pair<LhMethod, int> kinds[] = {
      {LhMethod::kLh5, 0}, {LhMethod::kLh6, 1}, {LhMethod::kLh7, 2}, {LhMethod::kLh7, 0}};
  int n = 0;
  for (const auto& [method, level] : kinds) {
    test::CraftMember m;
    m.level = level;
    m.method = std::string(MethodId(method));
    m.name = "M" + std::to_string(n++) + ".LOG";
    m.data = text;
    m.packed = PackLh(text, method);
    m.os = 'U';
    members.push_back(m);
  }
  test::TempDir dir;
  test::PutFile(dir / "OTHER.LZH", test::CraftArchive(members));
  const ExtractResult result = ExtractArchive(dir / "OTHER.LZH", dir / "out");
  ASSERT_TRUE(result.ok()) << ToUtf8(Describe(result.error));
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(Slurp(dir.path() / "out" / ("M" + std::to_string(i) + ".LOG")), text) << i;
  }
}

// Where long matches meet: the packer searches only the ends of a long match
// and carries it through the middle, so a wrong length or distance there
// shows as wrong bytes after unpacking.
TEST(LzhRoundTrip, LongMatchesMeetingOtherMatchesAndTheirLimits) {
  const std::string block = test::RandomBytes(4000, 3);
  auto changed_every = [](std::string s, std::size_t step) {
    for (std::size_t i = step; i < s.size(); i += step) s[i] = static_cast<char>(s[i] ^ 0x55);
    return s;
  };
  auto repeated = [](const std::string& unit, std::size_t n) {
    std::string s;
    while (s.size() < n) s += unit;
    s.resize(n);
    return s;
  };
  // A copy of `block` shifted by one, two, ... bytes after each other copy:
  // each long match starts a few bytes into the one before it.
  std::string shifted;
  for (std::size_t k = 0; k < 12; ++k) shifted += block.substr(k, 600 + 37 * k);
  const std::string window_block = test::RandomBytes(8191, 4);
  const std::vector<PackedCase> cases = {
      {"a line repeated, one byte changed now and then",
       changed_every(repeated(test::LogText(80, 2), 200000), 997), 8000},
      {"periods around the long-match lengths",
       changed_every(repeated(block.substr(0, 31), 20000), 200) +
           changed_every(repeated(block.substr(0, 33), 20000), 301) +
           changed_every(repeated(block.substr(0, 41), 20000), 40) +
           changed_every(repeated(block.substr(0, 257), 20000), 1000),
       9000},
      {"long matches starting inside long matches", shifted + shifted + block, 4600},
      {"a long match across the packer's chunks",
       test::RandomBytes(258000, 5) + block + block + block.substr(0, 300), 263000},
      {"a copy at the farthest distance", window_block + window_block.substr(0, 5000), 8400},
      {"a copy one byte farther", window_block + "x" + window_block.substr(0, 5000), 14000},
      {"a run ending with the data", test::RandomBytes(100, 6) + std::string(70000, 'z'), 400},
  };
  ExpectPackedAndBack(cases);
}

// Input where every position matches: runs of one byte (around the window's
// size too), periodic text of periods up to and past the window, a line
// repeated, and runs after and before text, where the blocks are cut so the
// run's codes take no bits. The packer searches only where a match ends, so
// a wrong length or distance shows as wrong bytes; the sizes show the runs
// were found and their blocks cut.
TEST(LzhRoundTrip, RunsPeriodicTextAndRepeatedLines) {
  auto periodic = [](std::size_t period, std::size_t n) {
    const std::string unit = test::RandomBytes(period, period);
    std::string s;
    while (s.size() < n) s += unit;
    s.resize(n);
    return s;
  };
  auto repeated = [](const std::string& line, std::size_t times) {
    std::string s;
    for (std::size_t k = 0; k < times; ++k) s += line;
    return s;
  };
  const std::string text = test::LogText(200000, 9);
  const std::string separator = std::string(78, '-') + "\r\n";
  const std::string prompt = "\x91\xB1\x82\xAB (\x89\xFC\x8D\x73\x82\xC5\x95\x5C\x8E\xA6)\r\n";
  const std::vector<PackedCase> cases = {
      {"a run one byte shorter than the window", std::string(8191, '-'), 40},
      {"a run as long as the window", std::string(8192, '-'), 40},
      {"a run one byte longer than the window", std::string(8193, '-'), 40},
      {"8 MB of one byte", std::string(8000000, '-'), 1500},
      {"text, a run across three windows, text",
       text.substr(0, 5000) + std::string(3 * 8192 + 1, '=') + text.substr(5000, 5000), 4000},
      {"period 2", periodic(2, 300000), 300},
      {"period 3", periodic(3, 300000), 400},
      {"period 255", periodic(255, 300000), 2000},
      {"period 257", periodic(257, 300000), 2000},
      {"a period one byte shorter than the window", periodic(8191, 300000), 10500},
      // The farthest copy the packer makes is 8191 bytes back.
      {"a period as long as the window", periodic(8192, 300000), 301000},
      {"a period one byte longer than the window", periodic(8193, 300000), 301000},
      {"a separator line 20000 times", repeated(separator, 20000), 8000},
      {"a Shift-JIS prompt 30000 times", repeated(prompt, 30000), 2000},
      {"text, then one line until the end", text + repeated(separator, 8000), 30000},
      {"one line, then text", repeated(prompt, 8000) + text, 30000},
  };
  ExpectPackedAndBack(cases);
}

}  // namespace
}  // namespace zvk::lzh
