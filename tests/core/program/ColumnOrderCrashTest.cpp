// SPDX-License-Identifier: GPL-3.0-or-later
// A new column order and a kill at any moment of its writes: the history
// (which has no header) and the order it is read in must agree afterwards,
// the old order or the new one, also after the next start's shut-down.
//
// Every file reaches its place by a rename; this test's own rename() counts
// them and, once armed in a forked child, kills the child right before the
// n-th one. n runs from the first rename until the child gets through.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/FileIo.h"
#include "common/SettingKeys.h"
#include "common/Text.h"
#include "history/Columns.h"
#include "history/HistoryTable.h"
#include "history/HistoryTexts.h"
#include "program/AppState.h"
#include "program/ColumnOrder.h"
#include "program/ShutDown.h"
#include "program/StartUp.h"
#include "support/FakeWindow.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace {
int kill_at_rename = 0;  // 0: rename() only renames
int renames = 0;
}  // namespace

extern "C" int rename(const char* from, const char* to) {
  if (kill_at_rename > 0 && ++renames == kill_at_rename) ::kill(::getpid(), SIGKILL);
  return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace zvk {
namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 3;

// The file's text of field f in record r.
std::u16string FieldText(int record, int field) {
  return FromUtf8("r" + std::to_string(record) + "f" + std::to_string(field));
}

struct Start {
  AppState state;
  test::FakeWindow window;
  test::RecordingUserInterface ui;
  explicit Start(const fs::path& dir) : state(dir / "PELUMIRA.INI", dir) {
    SetUpTableColumns(state);
    ApplyStartUpSettings(state, window);
    LoadHistoryAndLogLists(state, ui);
    RestoreSortSetting(state, window);
    state.write_back.Start(state);
  }
  // Every record's every field under its own caption.
  void ExpectFieldsUnderTheirCaptions(const std::string& when) const {
    SCOPED_TRACE(when);
    ASSERT_EQ(state.table.RecordCount(), kRecords);
    const ColumnLayout& columns = state.table.Columns();
    for (int f = 1; f <= kFieldCount; ++f) {
      const int c = columns.ColumnOfField(f);
      EXPECT_EQ(state.table.Cell(0, c), kHeaderText[f]);
      for (int r = 1; r <= kRecords; ++r) EXPECT_EQ(state.table.Cell(r, c), FieldText(r, f));
    }
  }
};

TEST(ColumnOrderCrash, AKillAtEveryWriteLeavesEveryFieldUnderItsCaption) {
  bool got_through = false;
  for (int n = 1; n < 40 && !got_through; ++n) {
    SCOPED_TRACE("killed before rename " + std::to_string(n));
    test::TempDir dir;
    std::u16string text;
    for (int r = 1; r <= kRecords; ++r) {
      text += u"\"";
      for (int f = 1; f <= kFieldCount; ++f) text += (f > 1 ? u"\t" : u"") + FieldText(r, f);
      text += u"\"\r\n";
    }
    ASSERT_TRUE(WriteTextFile(dir / "logdata.zvk", text).ok());
    std::vector<std::u16string> new_order;
    {
      Start before(dir.path());
      before.ExpectFieldsUnderTheirCaptions("before");
      new_order = ColumnOrderOf(before.state.table);
      std::swap(new_order[0], new_order[4]);
      std::swap(new_order[1], new_order[6]);

      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        kill_at_rename = n;
        // 表示位置の変更, its write-back, then the shut-down.
        ApplyColumnOrder(before.state.table, new_order, &before.state.undo);
        before.state.write_back.WriteNow(before.state, before.ui);
        RunShutDown(before.state, before.window, before.ui, ShutDownMode::kInteractive);
        ::_exit(0);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      got_through = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      ASSERT_TRUE(got_through || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL));
    }
    std::vector<std::u16string> order_read;
    {
      Start after(dir.path());
      after.ExpectFieldsUnderTheirCaptions("after the kill");
      order_read = ColumnOrderOf(after.state.table);
      after.state.table.SetCell(1, 0, u"1");  // no change: the row number
      RunShutDown(after.state, after.window, after.ui, ShutDownMode::kInteractive);
    }
    if (got_through) {
      EXPECT_EQ(order_read, new_order);
    }
    Start next(dir.path());
    next.ExpectFieldsUnderTheirCaptions("after the next shut-down");
    EXPECT_EQ(ColumnOrderOf(next.state.table), order_read);
    EXPECT_TRUE(next.ui.messages.empty());
  }
  EXPECT_TRUE(got_through);
}

}  // namespace
}  // namespace zvk
