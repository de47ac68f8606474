// SPDX-License-Identifier: GPL-3.0-or-later
// A member that unpacks to far more than its packed size (more than 10,000
// times: -lh5- itself reaches about 2,000) is extracted only when asked
// for: `zvk lzh e --force`, or a yes to the extraction dialog's question.
#include <gtest/gtest.h>

#include <sstream>

#include "archive/ArchiveTexts.h"
#include "archive/Extract.h"
#include "cli/Zvk.h"
#include "common/CommonTexts.h"
#include "common/Text.h"
#include "program/ArchivingTexts.h"
#include "program/LogExtraction.h"
#include "support/ArchiveFiles.h"
#include "support/FileBytes.h"
#include "support/LzhCraft.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace zvk::lzh {
namespace {

// Bits, most significant first, as -lh5- reads them.
class Bits {
 public:
  void Put(unsigned value, int count) {
    for (int i = count - 1; i >= 0; --i) {
      if (used_ % 8 == 0) bytes_.push_back(0);
      if ((value >> i) & 1) bytes_.back() |= static_cast<char>(0x80 >> (used_ % 8));
      ++used_;
    }
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  int used_ = 0;
};

// One -lh5- block whose every code is "copy 256 bytes from one back", each
// table holding a single code of no bits: `codes` x 256 bytes from 7. The
// window starts filled with blanks, so that is what they copy.
std::string BlanksBomb(unsigned codes) {
  Bits bits;
  bits.Put(codes, 16);
  bits.Put(0, 5);  // the code-length table: one symbol
  bits.Put(0, 5);
  bits.Put(0, 9);    // the code table: one symbol,
  bits.Put(509, 9);  // a match of 256
  bits.Put(0, 4);    // the position table: one symbol,
  bits.Put(0, 4);    // distance 0 (the byte before)
  return bits.bytes();
}

test::CraftMember Member(std::string name, std::string data, std::optional<std::string> packed) {
  test::CraftMember m;
  m.name = std::move(name);
  m.data = std::move(data);
  m.packed = std::move(packed);
  if (m.packed) m.method = "-lh5-";
  return m;
}

// SMALL.LOG, BOMB.LOG (76,800 blanks from 7 bytes) and AFTER.LOG.
struct BombArchive {
  test::TempDir dir;
  std::filesystem::path archive = dir / "BOMB.LZH";
  std::filesystem::path dest = dir / "out";
  const std::string blanks = std::string(300 * 256, ' ');
  BombArchive() {
    test::PutFile(archive, test::CraftArchive({Member("SMALL.LOG", "small", std::nullopt),
                                               Member("BOMB.LOG", blanks, BlanksBomb(300)),
                                               Member("AFTER.LOG", "after", std::nullopt)}));
  }
};

TEST(LzhBomb, TheRatioIsTheLine) {
  MemberInfo m;
  m.packed_size = 7;
  m.size = 70000;
  EXPECT_FALSE(ExceedsUnpackRatio(m));
  m.size = 70001;
  EXPECT_TRUE(ExceedsUnpackRatio(m));
  m.packed_size = 0;
  m.size = 0;
  EXPECT_FALSE(ExceedsUnpackRatio(m));
  m.size = 1;
  EXPECT_TRUE(ExceedsUnpackRatio(m));
}

TEST(LzhBomb, RefusedUnlessAllowed) {
  {
    BombArchive b;
    const ExtractResult r = ExtractArchive(b.archive, b.dest);
    EXPECT_EQ(r.error.kind, ArchiveErrorKind::kImplausibleSize);
    EXPECT_EQ(r.error.name, u"BOMB.LOG");
    ASSERT_EQ(r.members.size(), 3u);
    EXPECT_EQ(r.members[1].outcome, MemberOutcome::kFailed);
    // Nothing of it was written, and the others were extracted.
    EXPECT_EQ(test::DirectoryNames(b.dest), (std::set<std::string>{"SMALL.LOG", "AFTER.LOG"}));
  }
  {
    BombArchive b;
    std::vector<std::u16string> asked;
    ExtractOptions options;
    options.on_large = [&](const MemberInfo& m) {
      asked.push_back(m.path);
      return false;
    };
    const ExtractResult r = ExtractArchive(b.archive, b.dest, options);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(asked, std::vector<std::u16string>{u"BOMB.LOG"});
    EXPECT_EQ(r.members[1].outcome, MemberOutcome::kSkipped);
    EXPECT_EQ(r.members[1].error.kind, ArchiveErrorKind::kImplausibleSize);
    EXPECT_EQ(test::DirectoryNames(b.dest), (std::set<std::string>{"SMALL.LOG", "AFTER.LOG"}));
  }
  {
    BombArchive b;
    ExtractOptions options;
    options.on_large = [](const MemberInfo&) { return true; };
    EXPECT_TRUE(ExtractArchive(b.archive, b.dest, options).ok());
    EXPECT_EQ(test::Slurp(b.dest / "BOMB.LOG"), b.blanks);
  }
}

TEST(LzhBomb, ZvkExtractsItOnlyWithForce) {
  BombArchive b;
  const std::string arc = b.archive.string();
  const std::string dest = b.dest.string();
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(cli::Run({"lzh", "l", arc}, out, err), cli::kExitOk);
  EXPECT_NE(err.str().find("BOMB.LOG: unpacks to more than 10000 times its packed size"),
            std::string::npos)
      << err.str();

  err.str("");
  EXPECT_EQ(cli::Run({"lzh", "e", arc, dest}, out, err), cli::kExitFailure);
  EXPECT_NE(err.str().find(ToUtf8(msg::kArchiveImplausibleSize)), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("--force"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(b.dest / "BOMB.LOG"));

  // Into a fresh directory: the first run left the other members in dest.
  err.str("");
  const std::filesystem::path forced = b.dir / "forced";
  EXPECT_EQ(cli::Run({"lzh", "e", "--force", arc, forced.string()}, out, err), cli::kExitOk)
      << err.str();
  EXPECT_EQ(test::Slurp(forced / "BOMB.LOG"), b.blanks);

  EXPECT_EQ(cli::Run({"lzh", "e", "--forse", arc, dest}, out, err), cli::kExitUsage);
  EXPECT_EQ(cli::Run({"lzh", "e", "--force", arc}, out, err), cli::kExitUsage);
}

TEST(LzhBomb, TheExtractionDialogAsks) {
  for (const MessageAnswer answer : {MessageAnswer::kCancel, MessageAnswer::kOk}) {
    BombArchive b;
    test::RecordingUserInterface ui;
    ui.answers = {answer};
    EXPECT_TRUE(ExtractSelectedArchive(FromPath(b.archive), FromPath(b.dest), ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, msg::LargeMemberQuestion(u"BOMB.LOG", 76800, 7));
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::kOkCancel);
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::kQuestion);
    EXPECT_EQ(std::filesystem::exists(b.dest / "BOMB.LOG"), answer == MessageAnswer::kOk);
    EXPECT_TRUE(std::filesystem::exists(b.dest / "AFTER.LOG"));
  }
}

}  // namespace
}  // namespace zvk::lzh
