// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged archives never lose a member silently: where an archive stops
// reading short of its end, listing, extracting and adding say so (naming
// the place), and adding writes nothing.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "archive/ArchiveReader.h"
#include "archive/ArchiveTexts.h"
#include "archive/ArchiveWriter.h"
#include "archive/Extract.h"
#include "common/Text.h"
#include "support/ArchiveFiles.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace zvk::lzh {
namespace {

using test::Slurp;

// Every member of an archive with its bytes (nothing when they do not read
// back), and the first failure met: what an extraction would give, without
// writing files.
struct Contents {
  ArchiveError error;
  std::vector<std::u16string> names;
  std::map<std::u16string, std::optional<std::string>> data;
};

// A member's bytes; nothing when they did not read back or it is not there.
std::optional<std::string> DataOf(const Contents& c, const std::u16string& name) {
  const auto it = c.data.find(name);
  return it == c.data.end() ? std::nullopt : it->second;
}

Contents ReadAll(const std::filesystem::path& archive) {
  Contents c;
  ArchiveReader reader(archive);
  MemberInfo member;
  while (reader.Next(&member)) {
    std::string bytes;
    const ArchiveError e = reader.ReadData([&](std::string_view piece) {
      bytes += piece;
      return true;
    });
    c.names.push_back(member.path);
    c.data[member.path] = e.ok() ? std::optional<std::string>(bytes) : std::nullopt;
    if (c.error.ok()) c.error = e;
  }
  if (c.error.ok()) c.error = reader.error();
  return c;
}

// A.LOG, B.LOG (stored: too short to pack) and C.LOG, as `zvk lzh a` packs them.
struct ThreeMembers {
  test::TempDir dir = test::TempDir::InMemory();  // some 1,400 archives written and flushed
  std::map<std::u16string, std::string> files = {
      {u"A.LOG", test::LogText(300, 1)}, {u"B.LOG", "b\r\n"}, {u"C.LOG", test::LogText(200, 2)}};
  std::string archive;
  std::uint64_t after_a = 0;  // one past A's packed data: B's header

  ThreeMembers() {
    std::vector<std::filesystem::path> paths;
    for (const auto& [name, bytes] : files) {
      paths.push_back(dir / ToUtf8(name));
      test::PutFile(paths.back(), bytes);
    }
    test::PutFile(dir / "NEW.LOG", "new\r\n");
    EXPECT_TRUE(AddToArchive(dir / "ARC.LZH", paths).ok());
    archive = Slurp(dir / "ARC.LZH");
    ArchiveReader reader(dir / "ARC.LZH");
    MemberInfo member;
    EXPECT_TRUE(reader.Next(&member));
    after_a = reader.span().end;
  }
};

TEST(LzhDamage, AZeroWhereAHeaderBeginsIsNoEnd) {
  ThreeMembers three;
  std::string broken = three.archive;
  broken[three.after_a] = '\0';
  const std::filesystem::path arc = three.dir / "ARC.LZH";
  test::PutFile(arc, broken);

  const ListResult list = ListArchive(arc);
  EXPECT_EQ(list.error.kind, ArchiveErrorKind::kDamaged);
  EXPECT_EQ(list.error.offset, three.after_a);
  EXPECT_EQ(Describe(list.error),
            u"「" + FromPath(arc) + u"」" + msg::ArchiveDamagedAt(three.after_a));
  EXPECT_EQ(list.members.size(), 1u);  // A, read before the damage

  EXPECT_EQ(ExtractArchive(arc, three.dir / "out").archive.offset, three.after_a);

  const AddResult add = AddToArchive(arc, {three.dir / "NEW.LOG"});
  EXPECT_EQ(add.error.kind, ArchiveErrorKind::kDamaged);
  EXPECT_EQ(add.error.offset, three.after_a);
  EXPECT_EQ(Slurp(arc), broken);
}

// What may follow the last member, and what a file without members may be.
TEST(LzhDamage, WhereAnArchiveMayEnd) {
  ThreeMembers three;
  const std::string body = three.archive.substr(0, three.archive.size() - 1);  // no end mark
  struct Case {
    const char* what;
    std::string bytes;
    ArchiveErrorKind kind;
    std::optional<std::uint64_t> offset;
  };
  const std::uint64_t end = body.size();
  const Case cases[] = {
      {"the end mark", body + '\0', ArchiveErrorKind::kNone, {}},
      {"no end mark", body, ArchiveErrorKind::kNone, {}},
      {"the end mark and a transfer's padding",
       body + '\0' + std::string(127, '\x1A'),
       ArchiveErrorKind::kNone,
       {}},
      {"padding without the end mark",
       body + std::string(1000, '\x1A'),
       ArchiveErrorKind::kNone,
       {}},
      {"two end marks", body + std::string(2, '\0'), ArchiveErrorKind::kDamaged, end},
      {"a text after the end mark", body + '\0' + "more\r\n", ArchiveErrorKind::kDamaged, end},
      {"zeros after the end mark", body + std::string(512, '\0'), ArchiveErrorKind::kDamaged, end},
      {"a member's header after the end mark", body + '\0' + three.archive,
       ArchiveErrorKind::kDamaged, end},
      {"the end mark alone", std::string(1, '\0'), ArchiveErrorKind::kNone, {}},
      {"an empty file", "", ArchiveErrorKind::kNotAnArchive, {}},
      {"a zero-filled file", std::string(4096, '\0'), ArchiveErrorKind::kNotAnArchive, {}},
      {"UTF-16BE text", std::string("\0A\0B\0C\0\r\0\n", 10), ArchiveErrorKind::kNotAnArchive, {}},
      {"a header the reader cannot take", "\x30\x40-lh5-" + std::string(100, 'x'),
       ArchiveErrorKind::kDamaged, 0},
      {"the first header broken, the next one whole",
       std::string(1, '\x01') + three.archive.substr(1), ArchiveErrorKind::kDamaged, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path arc = three.dir / "X.LZH";
    test::PutFile(arc, c.bytes);
    const ListResult list = ListArchive(arc);
    EXPECT_EQ(list.error.kind, c.kind);
    EXPECT_EQ(list.error.offset, c.offset);
    const AddResult add = AddToArchive(arc, {three.dir / "NEW.LOG"});
    EXPECT_EQ(add.error.kind, c.kind);
    if (c.kind != ArchiveErrorKind::kNone) {
      EXPECT_EQ(Slurp(arc), c.bytes);
    }
  }
}

// Every byte of a three-member archive set to 0, and to its complement:
// each time the listing, the extraction and the addition either say that
// something is wrong, or every member is there and reads back as it was.
TEST(LzhDamage, NoSingleByteCorruptionLosesAMemberSilently) {
  ThreeMembers three;
  const std::vector<std::u16string> names = {u"A.LOG", u"B.LOG", u"C.LOG"};
  const std::filesystem::path arc = three.dir / "X.LZH";
  const std::filesystem::path added = three.dir / "Y.LZH";
  int told = 0;
  int cases = 0;
  for (std::size_t at = 0; at < three.archive.size(); ++at) {
    for (const char value : {'\0', static_cast<char>(~three.archive[at])}) {
      if (value == three.archive[at]) continue;
      SCOPED_TRACE(testing::Message() << "byte " << at << " set to " << int{value & 0xFF});
      ++cases;
      std::string bytes = three.archive;
      bytes[at] = value;
      test::PutFile(arc, bytes);

      const ListResult list = ListArchive(arc);
      if (list.ok()) {
        std::vector<std::u16string> listed;
        for (const MemberInfo& m : list.members) listed.push_back(m.path);
        EXPECT_EQ(listed, names);
      }

      const Contents read = ReadAll(arc);
      if (read.error.ok()) {
        EXPECT_EQ(read.names, names);
        for (const auto& [name, data] : three.files) EXPECT_EQ(DataOf(read, name), data);
      } else {
        ++told;
      }

      test::PutFile(added, bytes);
      if (AddToArchive(added, {three.dir / "NEW.LOG"}).ok()) {
        // The old members are there as they were (a member whose data were
        // damaged stays so), and the new one is whole.
        const Contents after = ReadAll(added);
        EXPECT_EQ(after.names,
                  (std::vector<std::u16string>{u"A.LOG", u"B.LOG", u"C.LOG", u"NEW.LOG"}));
        for (const std::u16string& name : names) EXPECT_EQ(DataOf(after, name), DataOf(read, name));
        EXPECT_EQ(DataOf(after, u"NEW.LOG"), "new\r\n");
      } else {
        EXPECT_EQ(Slurp(added), bytes);
      }
    }
  }
  // Most bytes are packed data and headers: nearly every change is told.
  EXPECT_GT(told, cases / 2);
}

}  // namespace
}  // namespace zvk::lzh
