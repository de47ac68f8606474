// SPDX-License-Identifier: GPL-3.0-or-later
// What a file dropped onto the main window is taken for.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "program/FileDrop.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

// Puts real files, directories, links and a FIFO into a temporary directory and checks how
// ClassifyDrop and SplitFileNameIn judge paths there. ClassifyDrop goes by what the path leads to
// and then by its extension in either case, with the other regular files tried here taken for
// logs. SplitFileNameIn yields a name only when the file's directory is the save directory.
TEST(FileDrop, EachKindByWhatTheFileIs) {
  test::TempDir dir;
  std::filesystem::create_directory(dir / "logs");
  for (const char* name :
       {"A.DLO", "b.dlo", "C.LZH", "d.lzh", "0521.LOG", "notes.txt", "x.dlo.bak"}) {
    std::ofstream(dir / name) << "x";
  }
  // Its name would make it a log, yet nullopt is expected: opening a FIFO that has no writer would
  // block.
  ASSERT_EQ(mkfifo((dir / "fifo.LOG").c_str(), 0600), 0);
  std::filesystem::create_symlink(dir / "C.LZH", dir / "link.lzh");
  struct Case {
    const char* name;
    std::optional<DropKind> kind;
  };
  const Case cases[] = {
      {"logs", DropKind::kDirectory},  {"A.DLO", DropKind::kSplitFile},
      {"b.dlo", DropKind::kSplitFile}, {"C.LZH", DropKind::kArchive},
      {"d.lzh", DropKind::kArchive},   {"link.lzh", DropKind::kArchive},
      {"0521.LOG", DropKind::kLog},    {"notes.txt", DropKind::kLog},
      {"x.dlo.bak", DropKind::kLog},   {"fifo.LOG", std::nullopt},
      {"gone.LOG", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<DroppedFile> dropped = ClassifyDrop(dir / c.name);
    ASSERT_EQ(dropped.has_value(), c.kind.has_value()) << c.name;
    if (dropped) {
      EXPECT_EQ(dropped->kind, *c.kind) << c.name;
    }
  }
}

TEST(FileDrop, ASplitFileIsReadOnlyFromTheSaveDirectory) {
  test::TempDir dir;
  std::filesystem::create_directory(dir / "save");
  std::filesystem::create_directory(dir / "elsewhere");
  std::filesystem::create_directory_symlink(dir / "save", dir / "save-link");
  // X.DLO is not created in any of these directories, so the answer rests on its directory alone.
  EXPECT_EQ(SplitFileNameIn(dir / "save" / "X.DLO", dir / "save"), u"X.DLO");
  // The same directory by another path.
  EXPECT_EQ(SplitFileNameIn(dir / "save-link" / "X.DLO", dir / "save"), u"X.DLO");
  EXPECT_EQ(SplitFileNameIn(dir / "elsewhere" / "X.DLO", dir / "save"), std::nullopt);
  EXPECT_EQ(SplitFileNameIn(dir / "gone" / "X.DLO", dir / "save"), std::nullopt);
}

}  // namespace
}  // namespace zvk
