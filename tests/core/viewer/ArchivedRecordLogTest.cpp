// SPDX-License-Identifier: GPL-3.0-or-later
// A record whose log was packed into an archive of the log folder since its
// records were found: the member of the record's date that holds its text.
#include <gtest/gtest.h>
#include <utime.h>

#include <ctime>
#include <fstream>

#include "archive/ArchiveWriter.h"
#include "common/Cp932.h"
#include "common/Text.h"
#include "support/TempDir.h"
#include "viewer/ArchivedLog.h"
#include "viewer/RecordLog.h"

namespace zvk {
namespace {

// A log written at 21:03 local time of 1996-05-`day`, as its archive keeps it.
std::filesystem::path WriteLog(const std::filesystem::path& path, std::u16string_view text,
                               int day) {
  std::ofstream(path, std::ios::binary) << cp932::Encode(text).value();
  std::tm local{};
  local.tm_year = 96;
  local.tm_mon = 4;
  local.tm_mday = day;
  local.tm_hour = 21;
  local.tm_min = 3;
  local.tm_isdst = -1;
  const std::time_t time = std::mktime(&local);
  const utimbuf times{time, time};
  ::utime(path.c_str(), &times);
  return path;
}

class ArchivedRecordLog : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(logs_);
    std::filesystem::create_directories(packed_);
    const auto a = WriteLog(packed_ / "0521A.LOG", u"データ名：OTHER.LZH\r\n", 21);
    const auto b = WriteLog(packed_ / "0521B.LOG", u"データ名：TOOL.LZH\r\n", 21);
    const auto c = WriteLog(packed_ / "0522.LOG", u"データ名：TOOL.LZH\r\n", 22);
    const auto notes = WriteLog(packed_ / "0521.TXT", u"TOOL.LZH\r\n", 21);
    ASSERT_TRUE(lzh::AddToArchive(logs_ / "MAY.LZH", {a, b, c, notes}).ok());
  }
  std::u16string SearchPath() const { return FromPath(logs_) + u"/*.LOG"; }

  test::TempDir dir_;
  std::filesystem::path logs_ = dir_ / "logs";
  std::filesystem::path packed_ = dir_ / "packed";
};

TEST_F(ArchivedRecordLog, TheMemberOfTheDateThatHoldsTheText) {
  const std::u16string archive = FromPath(logs_ / "MAY.LZH");
  struct Case {
    const char* what;
    std::u16string date;
    std::u16string text;
    std::optional<std::u16string> member;
  };
  const Case cases[] = {
      {"the second of the day holds it", u"96/05/21", u"TOOL.LZH", u"0521B.LOG"},
      {"none holds it: the first of the day", u"96/05/21", u"NONE.LZH", u"0521A.LOG"},
      {"a blank text: the first of the day", u"96/05/21", u" ", u"0521A.LOG"},
      {"the day's only member", u"96/05/22", u"TOOL.LZH", u"0522.LOG"},
      {"no member of the date", u"96/05/23", u"TOOL.LZH", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<LogInArchive> found = ArchivedLogOfRecord(SearchPath(), c.date, c.text);
    ASSERT_EQ(found.has_value(), c.member.has_value()) << c.what;
    if (!found) continue;
    EXPECT_EQ(found->archive, archive) << c.what;
    EXPECT_EQ(found->member, *c.member) << c.what;
  }
  // Members the pattern does not name are no logs; nor is anything without
  // a search path.
  EXPECT_EQ(ArchivedLogOfRecord(FromPath(logs_) + u"/*.DOC", u"96/05/21", u"TOOL.LZH"),
            std::nullopt);
  EXPECT_EQ(ArchivedLogOfRecord(u"", u"96/05/21", u"TOOL.LZH"), std::nullopt);
}

TEST_F(ArchivedRecordLog, ADamagedArchiveIsPassedOver) {
  // A damaged archive before the good one by name.
  std::ofstream(logs_ / "APRIL.LZH", std::ios::binary) << "not an archive at all";
  const auto found = ArchivedLogOfRecord(SearchPath(), u"96/05/21", u"TOOL.LZH");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->member, u"0521B.LOG");
}

}  // namespace
}  // namespace zvk
