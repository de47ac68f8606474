// SPDX-License-Identifier: GPL-3.0-or-later
// The folders of src/app include one another one way, as the libraries link
// one way (the build refuses a wrong-way include between libraries; this
// test does the same inside the Qt layer's one library):
//
//   start/                 the program: makes the window and its features
//   Features.{h,cpp}       the controllers, composed
//   archive/ drop/ help/ history/ logs/ settings/ viewer/
//                          one feature each; none includes another
//   mainwindow/            the main window and what controllers are given
//   common/                what several windows share
//
// A file includes files of its own folder and of the floors below it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "support/FileBytes.h"

namespace zvk {
namespace {

namespace fs = std::filesystem;

// The floor of each part of src/app; the files directly in src/app are "".
const std::map<std::string, int> kFloors = {
    {"common", 0}, {"mainwindow", 1}, {"archive", 2}, {"drop", 2}, {"help", 2},  {"history", 2},
    {"logs", 2},   {"settings", 2},   {"viewer", 2},  {"", 3},     {"start", 4},
};

// The part of src/app an include names: "app/logs/X.h" -> "logs",
// "app/Features.h" -> ""; nothing for an include from outside src/app.
std::optional<std::string> PartIncluded(const std::string& include) {
  static const std::regex app(R"(^app/(?:([A-Za-z]+)/)?[^/]+$)");
  std::smatch m;
  if (!std::regex_match(include, m, app)) return std::nullopt;
  return m[1].str();
}

// The quoted includes of `text`.
std::vector<std::string> Includes(const std::string& text) {
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re", std::regex::multiline);
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), include);
       it != std::sregex_iterator(); ++it) {
    found.push_back((*it)[1].str());
  }
  return found;
}

// Why `from` may not include `to`; empty when it may.
std::string Refusal(const std::string& from, const std::string& to) {
  if (from == to) return "";
  const auto f = kFloors.find(from);
  const auto t = kFloors.find(to);
  if (f == kFloors.end()) return "app/" + from + " has no floor: add it to kFloors";
  if (t == kFloors.end()) return "app/" + to + " has no floor: add it to kFloors";
  if (t->second < f->second) return "";
  return t->second == f->second ? "a feature includes another feature" : "an include runs up";
}

TEST(AppFolders, IncludesAreReadAndJudged) {
  EXPECT_EQ(
      Includes("#include \"app/logs/A.h\"\n  #  include \"common/B.h\"\n#include <QWidget>\n"),
      (std::vector<std::string>{"app/logs/A.h", "common/B.h"}));
  EXPECT_EQ(PartIncluded("app/Features.h"), "");
  EXPECT_EQ(PartIncluded("app/viewer/LogView.h"), "viewer");
  EXPECT_EQ(PartIncluded("viewer/LogTextSearch.h"), std::nullopt);
  struct Case {
    const char* from;
    const char* to;
    bool refused;
  };
  const Case cases[] = {
      {"viewer", "common", false},
      {"viewer", "mainwindow", false},
      {"viewer", "viewer", false},
      {"start", "", false},
      {"", "viewer", false},
      {"viewer", "logs", true},
      {"common", "mainwindow", true},
      {"mainwindow", "", true},
      {"mainwindow", "settings", true},
      {"help", "start", true},
      {"viewer", "nowhere", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!Refusal(c.from, c.to).empty(), c.refused) << c.from << " -> " << c.to;
  }
}

TEST(AppFolders, EveryIncludeRunsDown) {
  const fs::path app = fs::path(ZVK_FIXTURES_DIR) / ".." / ".." / "src" / "app";
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(app)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    ++files;
    const fs::path relative = fs::relative(entry.path(), app);
    const std::string from = relative.has_parent_path() ? relative.begin()->string() : "";
    for (const std::string& include : Includes(test::Slurp(entry.path()))) {
      const auto to = PartIncluded(include);
      if (!to) continue;
      const std::string refusal = Refusal(from, *to);
      EXPECT_TRUE(refusal.empty())
          << "src/app/" << relative.string() << " includes \"" << include << "\": " << refusal;
    }
  }
  EXPECT_GT(files, 50);
}

}  // namespace
}  // namespace zvk
