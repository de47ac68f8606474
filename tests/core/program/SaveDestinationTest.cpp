// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/SaveDestination.h"

#include <gtest/gtest.h>

#include "common/Text.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

// Checks both directions between the stored save directory and a real one: where the dialog starts
// for a setting, and which setting is stored for a directory chosen. A new temporary directory
// plays the program's directory in each fixture test, and the word Original stands for it in the
// setting.
class SaveDestination : public testing::Test {
 protected:
  test::TempDir program_;
  std::u16string Program() const { return FromPath(program_.path()); }
};

TEST_F(SaveDestination, DialogStartsOnTheDirectoryTheSettingMeans) {
  EXPECT_EQ(InitialSaveDirectory(u"Original", program_.path()), program_.path());
  EXPECT_EQ(InitialSaveDirectory(u"", program_.path()), program_.path());
  // Has to exist before the call, or the dialog would start on its parent.
  std::filesystem::create_directory(program_ / "saves");
  EXPECT_EQ(InitialSaveDirectory(FromPath(program_ / "saves"), program_.path()),
            program_ / "saves");
  EXPECT_EQ(InitialSaveDirectory(u"/", program_.path()), std::filesystem::path("/"));
}

TEST_F(SaveDestination, AMissingDirectoryOpensOnItsNearestExistingParent) {
  // Neither level exists, so the search climbs two steps to the program's directory.
  EXPECT_EQ(InitialSaveDirectory(FromPath(program_ / "gone" / "deeper"), program_.path()),
            program_.path());
}

TEST_F(SaveDestination, ChoosingTheProgramsDirectoryStoresOriginal) {
  EXPECT_EQ(SaveDirSettingFromChoice(Program(), program_.path()), u"Original");
  EXPECT_EQ(SaveDirSettingFromChoice(Program() + u"/", program_.path()), u"Original");
  // The comparison ignores ASCII case as well as a trailing slash.
  EXPECT_EQ(SaveDirSettingFromChoice(ToUpperAscii(Program()), program_.path()), u"Original");
}

TEST_F(SaveDestination, AnotherDirectoryIsStoredWithoutItsTrailingSlash) {
  EXPECT_EQ(SaveDirSettingFromChoice(u"/home/user/logs/", program_.path()), u"/home/user/logs");
  EXPECT_EQ(SaveDirSettingFromChoice(u"/home/user/logs", program_.path()), u"/home/user/logs");
  // A directory inside the program's directory is not the program's directory.
  EXPECT_EQ(SaveDirSettingFromChoice(Program() + u"/sub", program_.path()), Program() + u"/sub");
}

TEST_F(SaveDestination, TheRootStaysASlash) {
  // Here the trailing slash is the whole path, so it is not stripped.
  EXPECT_EQ(SaveDirSettingFromChoice(u"/", program_.path()), u"/");
}

TEST_F(SaveDestination, NoChoiceChangesNothing) {
  // No value is returned, so there is no setting to store.
  EXPECT_FALSE(SaveDirSettingFromChoice(u"", program_.path()).has_value());
}

TEST(SaveDirPanel, ShowsTheDirectoryAfterItsLabel) {
  EXPECT_EQ(SaveDirPanelText(u"/home/user"), u"保存先 /home/user");
}

}  // namespace
}  // namespace zvk
