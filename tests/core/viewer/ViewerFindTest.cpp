// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer's find: the search that ignores letter case, and the walk
// through a window's hits up and down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "viewer/FindState.h"
#include "viewer/ViewerFind.h"

namespace zvk {
namespace {

TEST(FindIgnoringCase, FindsLettersOfEitherCaseFromThePositionGiven) {
  struct Case {
    std::u16string text;
    std::u16string what;
    std::size_t from;
    std::optional<std::size_t> found;
  };
  const std::vector<Case> cases = {
      {u"xx ABC", u"abc", 0, 3},
      {u"xx aBc", u"ABC", 0, 3},
      {u"ＡＢＣとａｂｃ", u"ａｂｃ", 0, 0},  // full-width letters as well
      {u"ＡＢＣとａｂｃ", u"ａｂｃ", 1, 4},
      {u"データ名：TOOL", u"データ名：tool", 0, 0},  // Japanese text stays exact
      {u"abc abc", u"abc", 1, 4},
      {u"abc", u"abc", 1, std::nullopt},
      {u"abc", u"abcd", 0, std::nullopt},
      {u"abc", u"", 0, std::nullopt},
      {u"abc", u"c", 3, std::nullopt},  // from the end
      {u"abc", u"c", 9, std::nullopt},  // from beyond it
      {u"ｶﾞ", u"ｶ", 0, 0},              // half-width kana are not folded with anything
      {u"ä Ä", u"Ä", 0, 2},             // letters beyond the Latin ones are exact
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindIgnoringCase(c.text, c.what, c.from), c.found)
        << "case from " << c.from << " of length " << c.text.size();
  }
}

// One step of a window's find and what it should give: the selected
// occurrence's start, or nothing, and the current hit number afterwards.
struct StepCase {
  FindDirection direction;
  std::optional<std::size_t> selects;
  int current_after;
};

void Walk(std::u16string_view text, std::u16string_view what, std::size_t caret,
          const std::vector<StepCase>& steps) {
  HitWalk walk;
  int n = 0;
  for (const StepCase& step : steps) {
    ++n;
    const HitWalk::Step got = walk.Go(text, what, step.direction, caret);
    EXPECT_EQ(got.hit, step.selects) << "step " << n;
    EXPECT_EQ(walk.current(), step.current_after) << "step " << n;
    if (got.hit) {
      EXPECT_EQ(got.length, what.size()) << "step " << n;
    }
  }
}

constexpr auto kUp = FindDirection::kUp;
constexpr auto kDown = FindDirection::kDown;

TEST(HitWalk, WalksDownRecordingHitsAndBackUpThroughThem) {
  // Occurrences at 0, 4 and 8.
  Walk(u"abc ABC aBc xyz", u"abc", 0,
       {
           {kDown, 0, 1},
           {kDown, 4, 2},
           {kDown, 8, 3},
           {kDown, std::nullopt, 3},  // past the last: it stays the current one
           {kDown, std::nullopt, 3},  // and the next down tries from the same place
           {kUp, 4, 2},
           {kUp, 0, 1},
           {kUp, std::nullopt, 1},  // above the first recorded hit
           {kUp, std::nullopt, 1},
           {kDown, 4, 2},  // recorded hits are selected again
           {kDown, 8, 3},
       });
}

TEST(HitWalk, HitsNeverOverlap) {
  Walk(u"aaaaa", u"aa", 0, {{kDown, 0, 1}, {kDown, 2, 2}, {kDown, std::nullopt, 2}});
}

TEST(HitWalk, AFirstFindFromTheMiddleNeverReachesWhatLiesBefore) {
  // The user put the caret after the first occurrence before the first find.
  Walk(u"key 1 key 2 key 3", u"KEY", 2,
       {{kDown, 6, 1}, {kDown, 12, 2}, {kUp, 6, 1}, {kUp, std::nullopt, 1}});
}

TEST(HitWalk, UpBeforeAnyHitLeavesTheNumberOneAheadOfTheHits) {
  // Up first sets the number to 1 without a hit; the numbers then run one
  // ahead of the recorded hits, so the first up after two downs selects the
  // current hit again. Only occurrences found are ever selected.
  Walk(u"ab ab ab", u"ab", 0,
       {{kUp, std::nullopt, 1},
        {kDown, 0, 2},
        {kDown, 3, 3},
        {kUp, 3, 2},
        {kUp, 0, 1},
        {kUp, std::nullopt, 1},
        {kDown, 3, 2}});
}

TEST(HitWalk, NoOccurrenceAtAll) {
  Walk(u"nothing here", u"abc", 0, {{kDown, std::nullopt, 0}, {kUp, std::nullopt, 1}});
}

TEST(HitWalk, ResetForgetsTheRecordedHits) {
  HitWalk walk;
  const std::u16string text = u"one two one two";
  walk.Go(text, u"two", kDown, 0);
  walk.Go(text, u"two", kDown, 0);
  ASSERT_EQ(walk.hits().size(), 2u);
  walk.Reset();
  EXPECT_TRUE(walk.hits().empty());
  EXPECT_EQ(walk.current(), 0);
  EXPECT_EQ(walk.Go(text, u"one", kDown, 0).hit, 0u);
}

TEST(FindState, PatternModeUpperCasesTheStringOnly) {
  FindState find{u"abc ｌｚｈ データ", FindMode::kWhole};
  EXPECT_EQ(find.SearchString(), u"abc ｌｚｈ データ");
  find.mode = FindMode::kAsTyped;
  EXPECT_EQ(find.SearchString(), u"abc ｌｚｈ データ");
  find.mode = FindMode::kPattern;
  // Full-width letters follow the rule of the ASCII ones.
  EXPECT_EQ(find.SearchString(), u"ABC ＬＺＨ データ");
}

}  // namespace
}  // namespace zvk
