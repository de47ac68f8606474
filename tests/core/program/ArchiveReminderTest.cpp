// SPDX-License-Identifier: GPL-3.0-or-later
// The [LZH] settings of the compression dialog and the start-up reminder
// they drive.
#include "program/ArchiveReminder.h"

#include <gtest/gtest.h>

#include <climits>

#include "common/CommonTexts.h"
#include "common/SettingKeys.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "program/AppState.h"
#include "program/ArchivingTexts.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

using test::RecordingUserInterface;

// Passes the two [LZH] entries through a settings file in a fresh directory, read and saved as the
// dialog's values. The dialog's side keeps the threshold as text, whatever was typed, and only the
// reminder's side makes a number of it. OfferLogCompression then weighs that number against the
// count of listed logs, asks the user, and calls the given function if the answer is not Cancel.
TEST(ArchiveSettings, ReadFromTheStoredEntries) {
  struct Case {
    const char16_t* disp_set;
    const char16_t* after;
    // In order: whether the first entry is on, the text after its comma, and whether the second
    // entry is "ON".
    ArchiveSettings expected;
  };
  const Case cases[] = {
      {u"", u"", {false, u"", false}},         {u"OFF", u"OFF", {false, u"", false}},
      {u"ON,30", u"ON", {true, u"30", true}},  {u"ON,12", u"OFF", {true, u"12", false}},
      {u"ON", u"", {true, u"", false}},         // no threshold text at all
      {u"ON,abc", u"", {true, u"abc", false}},  // shown as stored
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    Settings settings(dir / "PELUMIRA.INI");
    // An empty text leaves the entry unwritten, so the first row covers a file with nothing
    // stored, which reads the same as "OFF".
    if (*c.disp_set) {
      ASSERT_TRUE(settings.Write(setting::kLzhDispSet, c.disp_set).ok());
    }
    if (*c.after) {
      ASSERT_TRUE(settings.Write(setting::kLzhAfterLzh, c.after).ok());
    }
    EXPECT_EQ(ReadArchiveSettings(settings), c.expected) << ToUtf8(c.disp_set);
  }
}

// Switching off drops the number: "40" is saved as plain "OFF", so a later read finds no threshold
// text.
TEST(ArchiveSettings, SavedAsOnWithTheThresholdOrOff) {
  struct Case {
    ArchiveSettings archive;
    const char16_t* disp_set;
    const char16_t* after;
  };
  const Case cases[] = {
      {{true, u"", true}, u"ON,30", u"ON"},  // an empty box stores the default
      {{true, u"5", false}, u"ON,5", u"OFF"},
      {{true, u"x1", false}, u"ON,x1", u"OFF"},  // written as typed
      {{false, u"40", false}, u"OFF", u"OFF"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    Settings settings(dir / "PELUMIRA.INI");
    ASSERT_TRUE(SaveArchiveSettings(settings, c.archive).ok());
    EXPECT_EQ(settings.Read(setting::kLzhDispSet), c.disp_set);
    EXPECT_EQ(settings.Read(setting::kLzhAfterLzh), c.after);
  }
}

TEST(ArchiveReminder, ThresholdIsTheLeadingNumberAfterTheComma) {
  EXPECT_EQ(ReminderThreshold(u"ON,30"), 30);
  EXPECT_EQ(ReminderThreshold(u"ON"), 0);
  EXPECT_EQ(ReminderThreshold(u"ON,"), 0);
  EXPECT_EQ(ReminderThreshold(u"ON,12x"), 12);
  EXPECT_EQ(ReminderThreshold(u"ON,x12"), 0);
  // Too large for an int, so it is held at INT_MAX, a threshold that no int count of logs can
  // exceed.
  EXPECT_EQ(ReminderThreshold(u"ON,99999999999999"), INT_MAX);
}

// "More than N": N logs bring no reminder, N + 1 do; "ON" alone means 0.
TEST(ArchiveReminder, OfferedForMoreLogsThanTheThreshold) {
  struct Case {
    const char16_t* disp_set;
    int logs;
    bool offered;
  };
  const Case cases[] = {
      {u"ON,30", 30, false}, {u"ON,30", 31, true}, {u"ON", 1, true},
      {u"ON", 0, false},     {u"OFF", 500, false}, {u"", 500, false},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    AppState state(dir / "PELUMIRA.INI", dir.path());
    if (*c.disp_set) {
      ASSERT_TRUE(state.settings.Write(setting::kLzhDispSet, c.disp_set).ok());
    }
    // Default entries are enough, since the row varies only how many logs there are.
    state.log_lists.log_files.resize(static_cast<std::size_t>(c.logs));
    RecordingUserInterface ui;
    int opened = 0;
    OfferLogCompression(state, ui, [&] { ++opened; });
    SCOPED_TRACE(ToUtf8(c.disp_set) + " " + std::to_string(c.logs));
    // Stops the test on a wrong count, as messages[0] is read below.
    ASSERT_EQ(ui.messages.size(), c.offered ? 1u : 0u);
    // No answer was set, and the recorder's default one lets the function run.
    EXPECT_EQ(opened, c.offered ? 1 : 0);
    if (c.offered) {
      EXPECT_EQ(ui.messages[0].text, msg::kOfferCompression);
      EXPECT_EQ(ui.messages[0].title, msg::kTitleMessage);
      EXPECT_EQ(ui.messages[0].buttons, MessageButtons::kOkCancel);
    }
  }
  // Cancel opens nothing.
  test::TempDir dir;
  AppState state(dir / "PELUMIRA.INI", dir.path());
  // One log is more than 0, so the question is due and the answer alone decides.
  ASSERT_TRUE(state.settings.Write(setting::kLzhDispSet, u"ON,0").ok());
  state.log_lists.log_files.resize(1);
  RecordingUserInterface ui;
  ui.answers = {MessageAnswer::kCancel};
  int opened = 0;
  OfferLogCompression(state, ui, [&] { ++opened; });
  EXPECT_EQ(opened, 0);
}
}  // namespace
}  // namespace zvk
