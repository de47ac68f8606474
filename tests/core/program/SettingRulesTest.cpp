// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/SettingRules.h"

#include <gtest/gtest.h>

#include "history/SaveDirectory.h"
#include "history/SaveStyle.h"
#include "history/Sort.h"
#include "program/WindowPlacement.h"

namespace zvk {
namespace {

TEST(SettingRules, NumberTextHasABlankOrAMinusInFront) {
  EXPECT_EQ(NumberText(1068), u" 1068");
  EXPECT_EQ(NumberText(0), u" 0");
  EXPECT_EQ(NumberText(-2147483633), u"-2147483633");
  EXPECT_EQ(NumberText(10.2), u" 10.2");
  EXPECT_EQ(NumberText(9.0), u" 9");
  EXPECT_EQ(NumberText(-0.5), u"-0.5");
}

TEST(SettingRules, LeadingNumberTakesTheLongestRunAfterBlanks) {
  struct Case {
    std::u16string text;
    double value;
  } cases[] = {
      {u" 1068", 1068},
      {u"1068abc", 1068},
      {u"abc", 0},
      {u"", 0},
      {u"  -15", -15},
      {u"10.25pt", 10.25},
      {u"1e3", 1000},
      {u"7e", 7},
      {u"DL年月日, 1000", 0},
      {u"\t 42 43", 42},
      {u"-", 0},
      {u"--3", 0},
      {u"99999999999999999999999999999", 1e29},  // no overflow, no wrap
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value);
}

TEST(SettingRules, TruthValues) {
  EXPECT_TRUE(ReadTruth(u"True"));
  EXPECT_TRUE(ReadTruth(u"true"));
  EXPECT_TRUE(ReadTruth(u"-1"));
  EXPECT_FALSE(ReadTruth(u"False"));
  EXPECT_FALSE(ReadTruth(u""));
  EXPECT_EQ(TruthText(true), u"True");
  EXPECT_EQ(TruthText(false), u"False");
}

TEST(SettingRules, PlacementOfTheMainWindow) {
  const int sw = 15360, sh = 11520;  // 1024 x 768 pixels at 15 twips
  struct Case {
    const char16_t* left;
    const char16_t* top;
    const char16_t* width;
    const char16_t* height;
    TwipsRect expected;
  } cases[] = {
      // Nothing stored: an eighth in from the edges, three quarters of the screen.
      {u"", u"", u"", u"", {1920, 1440, 11520, 8640}},
      {u" 100", u" 200", u" 6000", u" 5000", {100, 200, 6000, 5000}},
      // Beyond the screen or below 0: edges to 0, sizes to the whole screen.
      {u" 20000", u"-300", u" 20000", u"-1", {0, 0, sw, sh}},
      {u" 15360", u" 11520", u" 15360", u" 11520", {sw, sh, sw, sh}},
      // A value without a number reads as 0.
      {u"abc", u"x", u"y", u"z", {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlaceMainWindow(c.left, c.top, c.width, c.height, sw, sh), c.expected)
        << "left=" << c.expected.left;
  }
}

TEST(SettingRules, SortTypeWords) {
  SortSetting s = ReadSortType(u"DOWN,Forum");
  EXPECT_FALSE(s.ascending);
  EXPECT_EQ(s.kind, SortKind::kForum);
  s = ReadSortType(u"UP,");
  EXPECT_TRUE(s.ascending);
  EXPECT_FALSE(s.kind.has_value());
  s = ReadSortType(u"");
  EXPECT_FALSE(s.ascending);
  EXPECT_FALSE(s.kind.has_value());
  // Tested in order Day, Data, Forum, Programer: a later match wins.
  EXPECT_EQ(ReadSortType(u"UP,Programer,Day").kind, SortKind::kAuthor);
  EXPECT_EQ(ReadSortType(u"up,day").kind, std::nullopt);  // exact as to case
  EXPECT_EQ(SortTypeText(true, SortKind::kData), u"UP,Data");
  EXPECT_EQ(SortTypeText(false, SortKind::kAuthor), u"DOWN,Programer");
}

TEST(SettingRules, SaveStyleAndSaveDirectoryWords) {
  EXPECT_EQ(ReadSaveStyle(u"csv"), SaveStyle::kCsv);
  EXPECT_EQ(ReadSaveStyle(u"original"), SaveStyle::kTab);
  EXPECT_EQ(ReadSaveStyle(u""), SaveStyle::kTab);
  EXPECT_EQ(ReadSaveStyle(u"CSV"), SaveStyle::kTab);
  EXPECT_EQ(SaveStyleText(SaveStyle::kCsv), u"csv");
  EXPECT_EQ(SaveStyleText(SaveStyle::kTab), u"original");

  EXPECT_TRUE(IsProgramDirectorySetting(u""));
  EXPECT_TRUE(IsProgramDirectorySetting(u" Original "));
  // A real directory that merely contains the word stays that directory.
  EXPECT_FALSE(IsProgramDirectorySetting(u"/home/me/Original logs"));
  EXPECT_FALSE(IsProgramDirectorySetting(u"/"));
}

}  // namespace
}  // namespace zvk
