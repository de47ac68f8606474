// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the README and the help: every picture either names is in
// docs/pictures, and every picture there is shown by both and retaken by
// scripts/screenshot.sh, so none goes missing or stale.
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/FileBytes.h"

namespace zvk {
namespace {

const std::filesystem::path kSourceDir = std::filesystem::path(ZVK_FIXTURES_DIR) / "../..";

// The NAME of every "PREFIX/NAME.png" in the text.
std::set<std::string> PicturesNamed(const std::string& text, const std::string& prefix) {
  const std::regex picture(prefix + "([A-Za-z0-9_-]+)\\.png");
  std::set<std::string> names;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), picture);
       it != std::sregex_iterator(); ++it) {
    names.insert((*it)[1]);
  }
  return names;
}

TEST(PicturesTest, EveryPictureNamedExistsAndEveryPictureIsNamedAndRetaken) {
  std::set<std::string> present;
  for (const auto& entry : std::filesystem::directory_iterator(kSourceDir / "docs/pictures")) {
    if (entry.path().extension() == ".png") present.insert(entry.path().stem().string());
  }
  ASSERT_FALSE(present.empty());

  const std::set<std::string> in_readme =
      PicturesNamed(test::Slurp(kSourceDir / "README.md"), "\\]\\(docs/pictures/");
  const std::set<std::string> in_help =
      PicturesNamed(test::Slurp(kSourceDir / "src/app/help/ZOVEKA.html"), "src=\"pictures/");
  const std::string script = test::Slurp(kSourceDir / "scripts/screenshot.sh");
  ASSERT_FALSE(script.empty());

  for (const std::string& name : in_readme) {
    EXPECT_TRUE(present.count(name)) << "README shows a missing picture: " << name;
  }
  for (const std::string& name : in_help) {
    EXPECT_TRUE(present.count(name)) << "the help shows a missing picture: " << name;
  }
  for (const std::string& name : present) {
    EXPECT_TRUE(in_readme.count(name)) << "README does not show " << name;
    EXPECT_TRUE(in_help.count(name)) << "the help does not show " << name;
    // Taken by `shot NAME ...`, `screen_shot NAME ...` or written as "$OUTDIR/NAME.png".
    const std::regex taken("(shot " + name + " |\\$OUTDIR/" + name + "\\.png)");
    EXPECT_TRUE(std::regex_search(script, taken))
        << "scripts/screenshot.sh does not retake " << name;
  }
}

}  // namespace
}  // namespace zvk
