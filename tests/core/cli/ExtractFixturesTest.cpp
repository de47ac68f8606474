// SPDX-License-Identifier: GPL-3.0-or-later
// Small logs in tests/fixtures/extract, each named after the rule it shows
// (readable sources in src/, made into CP932 CR LF logs by
// scripts/make-fixture.py), against golden files of what the extractor
// shows: each record as it is counted, each message and sound as it comes.
// ZVK_WRITE_GOLDEN=1 rewrites the golden files; read the diff before
// committing it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "history/HistoryTable.h"
#include "scan/Extractor.h"
#include "scan/LogBytes.h"
#include "support/ExtractTranscript.h"
#include "support/FileBytes.h"

namespace zvk {
namespace {

namespace fs = std::filesystem;

fs::path FixtureDir() { return fs::path(ZVK_FIXTURES_DIR) / "extract"; }

using test::Slurp;

// The log and its golden file are named apart because one log can serve several cases:
// record_limit runs twice, from different record counts, with a golden file for each.
struct FixtureCase {
  const char* log;       // <log>.log
  const char* expected;  // <expected>.expected
  // The count the table claims before the extraction, so that a short log can reach the record
  // limit. The reference in ExtractReferenceTest.cpp stops at 1292: a start at 1289 gets there
  // with its third record, a start at 1292 before its first.
  int records_before = 0;
};

// The second name of a row also becomes the name of its test, so it has to be unique and may hold
// only ASCII letters, digits and underscores.
const FixtureCase kCases[] = {
    {"worked_example", "worked_example"},
    {"worked_example_fallback_layout", "worked_example_fallback_layout"},
    {"worked_example_without_menu_takes_go", "worked_example_without_menu_takes_go"},
    {"prompt_lines_not_counted", "prompt_lines_not_counted"},
    {"deleted_on_line_6", "deleted_on_line_6"},
    {"line_4_without_transfer_start", "line_4_without_transfer_start"},
    {"missing_id_discards_row", "missing_id_discards_row"},
    {"text_ends_after_transfer_end", "text_ends_after_transfer_end"},
    {"text_ends_inside_transfer", "text_ends_inside_transfer"},
    {"text_without_cr", "text_without_cr"},
    {"size_and_file_name_lines", "size_and_file_name_lines"},
    {"data_name_pairs_with_its_id", "data_name_pairs_with_its_id"},
    {"fallback_without_prompt", "fallback_without_prompt"},
    {"fallback_prompt_wider_than_name_line", "fallback_prompt_wider_than_name_line"},
    {"menu_line_first_in_log", "menu_line_first_in_log"},
    {"menu_line_second_in_log", "menu_line_second_in_log"},
    {"forum_title_behind_page_prompt", "forum_title_behind_page_prompt"},
    {"forum_title_walk_skips_trimmed_prompts", "forum_title_walk_skips_trimmed_prompts"},
    {"conferences_before_notices", "conferences_before_notices"},
    {"go_in_lower_case", "go_in_lower_case"},
    {"no_forum_leaves_library_unread", "no_forum_leaves_library_unread"},
    {"library_row_slash_rule", "library_row_slash_rule"},
    {"library_heading_without_selection", "library_heading_without_selection"},
    {"library_rows_run_out", "library_rows_run_out"},
    {"selection_of_thirty_digits", "selection_of_thirty_digits"},
    {"selection_prompt_on_last_line", "selection_prompt_on_last_line"},
    {"record_limit", "record_limit", 1289},
    {"record_limit", "record_limit_table_already_full", 1292},
    {"realistic_forum_menu_download", "realistic_forum_menu_download"},
    // The table holds quotes as ”, so no saved line can break.
    {"data_name_with_quotes", "data_name_with_quotes"},
    {"realistic_two_downloads_in_a_row", "realistic_two_downloads_in_a_row"},
    {"realistic_direct_command_and_gateway", "realistic_direct_command_and_gateway"},
    {"realistic_cancelled_failed_deleted", "realistic_cancelled_failed_deleted"},
    {"realistic_paging_inside_sequence", "realistic_paging_inside_sequence"},
    // The Internet gateway's downloads, without an author's ID.
    {"gateway_two_downloads_in_a_row", "gateway_two_downloads_in_a_row"},
    {"gateway_after_forum_download", "gateway_after_forum_download"},
    {"forum_download_after_gateway_keeps_its_forum",
     "forum_download_after_gateway_keeps_its_forum"},
    {"gateway_data_name_in_chat", "gateway_data_name_in_chat"},
    {"gateway_host_two_lines_above", "gateway_host_two_lines_above"},
    {"gateway_path_prompt_without_path", "gateway_path_prompt_without_path"},
    {"gateway_host_in_lower_case", "gateway_host_in_lower_case"},
    {"gateway_without_go_command", "gateway_without_go_command"},
    // The direct download command's information screen names the forum.
    {"direct_command_screen", "direct_command_screen"},
    {"direct_command_after_go", "direct_command_after_go"},
};

// Carries nothing but the parameter; TEST_P needs a class of its own to tie the cases to.
class ExtractFixture : public testing::TestWithParam<FixtureCase> {};

TEST_P(ExtractFixture, GivesTheGoldenRecordsAndMessages) {
  const FixtureCase& c = GetParam();
  LogBytes log;
  // A log that cannot be read ends the case here, before an empty transcript could be compared
  // with the golden file or written over it.
  ASSERT_TRUE(log.Read(FixtureDir() / (std::string(c.log) + ".log")).ok()) << c.log;

  HistoryTable table;
  table.SetRecordCount(c.records_before);
  // The transcript looks at the table and also takes both of the extractor's listener arguments,
  // so records, messages and sounds land in one text in the order they come.
  test::ExtractTranscript transcript(table);
  // The time is a fixed text rather than the clock's, which keeps the golden files the same from
  // one run to the next.
  ExtractDownloadRecords(log.bytes(), u"98/05/21 23:10:05", table, transcript, transcript);

  const fs::path golden = FixtureDir() / (std::string(c.expected) + ".expected");
  // Any value of the variable will do, even an empty one. The unnamed stream is closed at the end
  // of this statement, so the comparison below already reads the new file and agrees with it; a
  // run in this mode therefore proves nothing about the extractor.
  if (std::getenv("ZVK_WRITE_GOLDEN")) std::ofstream(golden, std::ios::binary) << transcript.text();
  // The whole transcript is compared, so a message too many or in another order fails just as a
  // wrong field does.
  EXPECT_EQ(transcript.text(), Slurp(golden)) << golden;
}

INSTANTIATE_TEST_SUITE_P(Logs, ExtractFixture, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FixtureCase>& info) {
                           // Named after the golden file and not after the log, since record_limit
                           // appears as a log twice and googletest refuses two tests of the same
                           // name.
                           return std::string(info.param.expected);
                         });

}  // namespace
}  // namespace zvk
