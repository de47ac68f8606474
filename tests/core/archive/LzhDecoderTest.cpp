// SPDX-License-Identifier: GPL-3.0-or-later
// Our own unpacking against liblhasa's: every member of every archive here
// must read to the same bytes and the same outcome (CRC, damage and where)
// through ArchiveReader::ReadData as through liblhasa alone, well-formed or
// not. Where the data is not well-formed the reader hands the member to
// liblhasa part way; the cases below reach that too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/ArchiveReader.h"
#include "archive/LhBlocks.h"
#include "archive/LhEncoder.h"
#include "common/Text.h"
#include "support/ArchiveFiles.h"
#include "support/FileBytes.h"
#include "support/LzhCraft.h"
#include "support/TempDir.h"

namespace zvk::lzh {
namespace {

struct MemberRead {
  std::string bytes;
  ArchiveError error;
};

std::vector<MemberRead> ReadAll(const std::filesystem::path& archive, bool library,
                                ArchiveError* end) {
  std::vector<MemberRead> out;
  ArchiveReader reader(archive);
  MemberInfo member;
  while (reader.Next(&member)) {
    MemberRead& m = out.emplace_back();
    auto sink = [&](std::string_view piece) {
      m.bytes += piece;
      return true;
    };
    m.error = library ? reader.ReadDataWithLibrary(sink) : reader.ReadData(sink);
  }
  *end = reader.error();
  return out;
}

void ExpectSameError(const ArchiveError& ours, const ArchiveError& lib, const std::string& what) {
  EXPECT_EQ(ours.kind, lib.kind) << what;
  EXPECT_EQ(ours.offset, lib.offset) << what;
  EXPECT_EQ(ours.name, lib.name) << what;
}

// Reads `archive` both ways; returns our reading.
std::vector<MemberRead> ExpectSameAsLibrary(const std::string& archive, const std::string& what) {
  test::TempDir dir = test::TempDir::InMemory();
  test::PutFile(dir / "A.LZH", archive);
  ArchiveError ours_end;
  ArchiveError lib_end;
  const std::vector<MemberRead> ours = ReadAll(dir / "A.LZH", false, &ours_end);
  const std::vector<MemberRead> lib = ReadAll(dir / "A.LZH", true, &lib_end);
  EXPECT_EQ(ours.size(), lib.size()) << what;
  for (std::size_t i = 0; i < ours.size() && i < lib.size(); ++i) {
    const std::string at = what + ", member " + std::to_string(i);
    EXPECT_EQ(ours[i].bytes.size(), lib[i].bytes.size()) << at;
    EXPECT_TRUE(ours[i].bytes == lib[i].bytes) << at;
    ExpectSameError(ours[i].error, lib[i].error, at);
  }
  ExpectSameError(ours_end, lib_end, what + ", the archive");
  return ours;
}

test::CraftMember Packed(const std::string& data, const std::string& method, std::string stream) {
  test::CraftMember m;
  m.method = method;
  m.name = "M.LOG";
  m.data = data;
  m.packed = std::move(stream);
  return m;
}

// Blocks written by hand: one code table of a single symbol each, so that
// streams no packer makes can be shown.
struct Block {
  unsigned codes;
  unsigned symbol;     // every code of the block
  unsigned slot = 0;   // the distance table's single symbol
  unsigned extra = 0;  // the distance's extra bits, once per code
};

std::string HandMade(const std::vector<Block>& blocks, int pbit = 4) {
  std::string out;
  BitWriter w(out);
  for (const Block& b : blocks) {
    w.Put(b.codes, 16);
    w.Put(0, 5);  // the table of code lengths: one symbol
    w.Put(0, 5);
    w.Put(0, 9);  // the codes: one symbol
    w.Put(b.symbol, 9);
    w.Put(0, pbit);  // the distances: one symbol
    w.Put(b.slot, pbit);
    for (unsigned k = 0; k < b.codes && b.symbol >= 256 && b.slot > 1; ++k) {
      w.Put(b.extra, static_cast<int>(b.slot - 1));
    }
  }
  w.Finish();
  return out;
}

TEST(LzhDecoder, WellFormedMembersOfEveryMethodReadAsLiblhasaReadsThem) {
  const std::string text = test::LogText(200000, 3) + test::RandomBytes(3000, 2) +
                           std::string(40000, '=') + test::LogText(70000, 4);
  const std::string lh5 = PackLh(text);
  const struct {
    const char* what;
    test::CraftMember member;
  } kCases[] = {
      {"-lh5-", Packed(text, "-lh5-", lh5)},
      {"-lh6-", Packed(text, "-lh6-", PackLh(text, LhMethod::kLh6))},
      {"-lh7-", Packed(text, "-lh7-", PackLh(text, LhMethod::kLh7))},
      {"-lh4- (read with the -lh5- window)", Packed(text, "-lh4-", lh5)},
      {"-lh0-", Packed(text, "-lh0-", text)},
      {"an empty -lh5- member", Packed("", "-lh5-", "")},
      {"a byte after the stream", Packed(text, "-lh5-", lh5 + '\0')},
      {"a distance before the first byte reads spaces",
       Packed("A     ", "-lh5-", HandMade({{1, 'A'}, {1, 256 + 2, 5, 15}}))},
      {"a block of no codes, then one of some",
       Packed("xxxx", "-lh5-", HandMade({{0, 'y'}, {4, 'x'}}))},
      {"a match running past the member's end",
       Packed("zzzz", "-lh6-",
              [] {
                return HandMade({{1, 'z'}, {1, 256 + 10, 0}}, 5);
              }())},
  };
  for (const auto& c : kCases) {
    const std::vector<MemberRead> ours =
        ExpectSameAsLibrary(test::CraftArchive({c.member}), c.what);
    ASSERT_EQ(ours.size(), 1u) << c.what;
    EXPECT_TRUE(ours[0].error.ok()) << c.what << ": " << ToUtf8(Describe(ours[0].error));
    EXPECT_TRUE(ours[0].bytes == c.member.data) << c.what;
  }
}

TEST(LzhDecoder, DamagedMembersFailAsLiblhasaFailsThem) {
  const std::string text = test::LogText(60000, 5);
  const std::string lh5 = PackLh(text);
  // A table of one code length 1: not complete, which liblhasa reads all
  // the same (the other half decodes as symbol 0).
  std::string incomplete;
  {
    BitWriter w(incomplete);
    w.Put(10, 16);
    w.Put(1, 5);  // one length ...
    w.Put(1, 3);  // ... of one bit
    w.Put(1, 9);  // one code length, read with that table: 0
    w.Put(0, 1);
    w.Put(0, 4);
    w.Put(0, 4);
    w.Finish();
  }
  std::vector<std::pair<std::string, test::CraftMember>> cases = {
      {"cut in half", Packed(text, "-lh5-", lh5.substr(0, lh5.size() / 2))},
      {"a size beyond the stream", Packed(text + "more", "-lh5-", lh5)},
      {"a wrong CRC",
       [&] {
         test::CraftMember m = Packed(text, "-lh5-", lh5);
         m.crc = static_cast<std::uint16_t>(Crc16(text) ^ 1);
         return m;
       }()},
      {"-lh0- shorter than its size", Packed(text, "-lh0-", text.substr(0, 100))},
      {"an incomplete table", Packed(std::string(10, '\0'), "-lh5-", incomplete)},
      {"a table of 20 lengths", Packed("ab", "-lh5-", std::string("\x00\x01\xA4\x92", 4) + lh5)},
  };
  // Single bits flipped all through the stream: each block's tables, the
  // codes between them, the padding at the end.
  for (std::size_t at = 0; at < lh5.size(); at += lh5.size() / 23 + 1) {
    std::string broken = lh5;
    broken[at] = static_cast<char>(broken[at] ^ (1 << (at % 8)));
    cases.push_back({"a bit flipped at " + std::to_string(at), Packed(text, "-lh5-", broken)});
  }
  for (const auto& [what, member] : cases) {
    test::CraftMember after = Packed("after\r\n", "-lh0-", "after\r\n");
    after.name = "AFTER.LOG";
    ExpectSameAsLibrary(test::CraftArchive({member, after}), what);
  }
  // The last member cut short by the end of the file.
  const std::string whole = test::CraftArchive({Packed(text, "-lh5-", lh5)}, false);
  ExpectSameAsLibrary(whole.substr(0, whole.size() - 10), "the file cut short");
}

}  // namespace
}  // namespace zvk::lzh
