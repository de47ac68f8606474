// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/SavedHistory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>

#include "common/CommonTexts.h"
#include "common/Cp932.h"
#include "common/FileIo.h"
#include "common/ProgramPaths.h"
#include "common/QuotedItems.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "history/Columns.h"
#include "history/HistoryTable.h"
#include "history/HistoryTexts.h"
#include "history/RangeEdit.h"
#include "history/WrittenOrder.h"

namespace zvk {

namespace {

constexpr std::u16string_view kHeaderMark = u"DL年月日";
constexpr std::u16string_view kTabStyleWord = u"original";

// The file's caption of each position 1..8 ([0] unused).
std::array<std::u16string, kFieldCount + 1> FileCaptions(
    const std::optional<std::u16string>& header) {
  std::array<std::u16string, kFieldCount + 1> captions;
  if (!header) {
    for (int f = 1; f <= kFieldCount; ++f) captions[f] = std::u16string(kHeaderText[f]);
    return captions;
  }
  // The part before the first comma is the style word and is skipped. A caption counts only when a
  // comma ends it: "original,A,B," gives position 1 "A" and position 2 "B", while a last "B"
  // without its comma would be dropped. Positions not reached keep an empty caption.
  const std::u16string_view text = *header;
  std::size_t start = text.find(u',');
  if (start == std::u16string_view::npos) return captions;
  ++start;
  for (int p = 1; p <= kFieldCount; ++p) {
    const std::size_t comma = text.find(u',', start);
    if (comma == std::u16string_view::npos) break;
    captions[p] = std::u16string(text.substr(start, comma - start));
    start = comma + 1;
  }
  return captions;
}

// Fills the emptied table with records, those past its rows kept aside.
void FillTable(HistoryTable& table, HistoryFileState& state, std::vector<RecordTexts> records,
               const std::filesystem::path& save_dir, UserInterface& ui) {
  state.kept.clear();
  state.surplus.clear();
  {
    HistoryTable::CellBatch batch(table);
    int row = 0;
    for (RecordTexts& texts : records) {
      if (row >= kMaxRecords) {
        state.surplus.push_back(std::move(texts));
        continue;
      }
      ++row;
      table.SetCell(row, 0, RowNumberText(row));
      for (int c = 1; c <= kFieldCount; ++c) table.SetCell(row, c, texts[c - 1]);
    }
    table.SetRecordCount(row);
  }
  MarkHistoryOnDisk(table, state, save_dir);
  if (!state.surplus.empty()) {
    ui.PlayWarningSound();
    ui.ShowMessage(msg::TooManyRecords(static_cast<int>(records.size()), kMaxRecords),
                   msg::kTitleCaution, MessageIcon::kQuestion, MessageButtons::kOk);
  }
}

void ShowReadFailure(UserInterface& ui, const FileStatus& status) {
  ui.ShowMessage(msg::FileFailure(msg::kHistoryReadFailed, status), msg::kTitleError,
                 MessageIcon::kStop, MessageButtons::kOk);
}

bool AskKeepSplitHistory(const HistoryFileState& state, UserInterface& ui) {
  return ui.ShowMessage(msg::KeepSplitHistory(state.current_file), msg::kTitleCaution,
                        MessageIcon::kQuestion, MessageButtons::kOkCancel) == MessageAnswer::kOk;
}

// Writes the table back to its own file when it holds something the file
// does not (a rewrite of an unchanged table could only lose what the table
// cannot hold); false (reported) when that failed.
bool WriteBack(const HistoryTable& table, HistoryFileState& state,
               const std::filesystem::path& save_dir, SaveStyle style, Settings& settings,
               UserInterface& ui) {
  if (!HistoryChanged(table, state, save_dir)) return true;
  SettingsWriter writer(settings);
  if (!SaveHistoryFile(table, state, save_dir, style, writer, ui).ok()) return false;
  if (!writer.FirstFailure().ok()) {
    ui.ShowMessage(msg::FileFailure(msg::kSettingsNotWritten, writer.FirstFailure()),
                   msg::kTitleError, MessageIcon::kStop, MessageButtons::kOk);
  }
  return true;
}

}  // namespace

std::vector<std::u16string> ListSplitFiles(const std::filesystem::path& save_dir) {
  std::vector<std::u16string> names;
  std::error_code ec;
  // The error_code forms keep a missing or unreadable directory from throwing: the list is then
  // empty, or holds the names found before the error.
  for (std::filesystem::directory_iterator it(save_dir, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::u16string name = FromPath(it->path().filename());
    // The length test keeps the subtraction below from wrapping around and leaves out a file named
    // just ".DLO".
    if (name.size() > 4 &&
        EqualsIgnoringAsciiCase(std::u16string_view(name).substr(name.size() - 4), u".DLO")) {
      names.push_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

SplitFileContents ParseSplitFileText(std::u16string_view text) {
  SplitFileContents contents;
  const std::vector<std::u16string_view> lines = SplitLines(text);
  if (lines.empty()) return contents;
  const std::vector<std::u16string> first = ReadQuotedItems(lines.front());
  if (!first.empty() && Contains(first.front(), kHeaderMark)) {
    contents.header = first.front();
    // Offset of the end of the first line within text. The pointer subtraction works only while
    // SplitLines returns views into that same text.
    const std::size_t rest =
        static_cast<std::size_t>(lines.front().data() - text.data()) + lines.front().size();
    const SaveStyle style =
        Contains(first.front(), kTabStyleWord) ? SaveStyle::kTab : SaveStyle::kCsv;
    contents.records = ParseHistoryText(text.substr(rest), style);
  } else {
    // The first line is a record too here, so the whole text is parsed.
    contents.records = ParseHistoryText(text, SaveStyle::kTab);
  }
  return contents;
}

void ArrangeLoadedColumns(const ColumnLayout& columns, const std::optional<std::u16string>& header,
                          std::vector<RecordTexts>& records) {
  const auto captions = FileCaptions(header);
  // source[i]: the position display column i takes its field from.
  std::array<int, kFieldCount + 1> source{};
  for (int i = 1; i <= kFieldCount; ++i) {
    source[i] = i;
    // A caption that already matches in place is settled first, so a repeat of it at another
    // position cannot take over. Otherwise the lowest matching position wins. If the file has A, B
    // and the table shows B, A, source becomes 2, 1 and each record's first two fields trade
    // places.
    if (columns.ColumnCaption(i) == captions[i]) continue;
    for (int p = 1; p <= kFieldCount; ++p) {
      if (captions[p] == columns.ColumnCaption(i)) {
        source[i] = p;
        break;
      }
    }
  }
  for (RecordTexts& texts : records) {
    // The copy is needed because one position may feed several columns, and writing in place would
    // overwrite fields still to be read.
    const RecordTexts read = texts;
    for (int i = 1; i <= kFieldCount; ++i) texts[i - 1] = read[source[i] - 1];
    if (header) continue;
    for (std::u16string& text : texts) {
      if (text.empty()) text = u" ";
    }
  }
}

ReadHistoryResult ReadSavedHistory(HistoryTable& table, HistoryFileState& state,
                                   const std::filesystem::path& save_dir, SaveStyle style,
                                   Settings& settings, const std::optional<std::u16string>& name,
                                   UserInterface& ui) {
  if (!name || name->empty()) {
    ui.ShowMessage(msg::kChooseAFile, msg::kTitleCaution, MessageIcon::kQuestion,
                   MessageButtons::kOk);
    return ReadHistoryResult::kKeepDialog;
  }
  const std::u16string chosen_file = u"/" + *name;
  if (chosen_file == state.current_file) return ReadHistoryResult::kClose;

  bool write_back = true;
  const bool leaving_main = state.current_file == kMainHistoryFile;
  if (!leaving_main) write_back = AskKeepSplitHistory(state, ui);

  BusyPointer busy(ui);
  if (write_back && !WriteBack(table, state, save_dir, style, settings, ui)) {
    return ReadHistoryResult::kClose;
  }
  const TextReadResult read = ReadTextFile(JoinPath(save_dir, chosen_file));
  if (!read.status.ok()) {
    ShowReadFailure(ui, read.status);
    return ReadHistoryResult::kClose;
  }
  // The main history's column order, for its return, only once the table
  // really leaves it: a read that failed leaves [ColItem] as it was.
  if (leaving_main) {
    if (const FileStatus status = WriteColumnLayout(settings, table); !status.ok()) {
      ui.ShowMessage(msg::FileFailure(msg::kSettingsNotWritten, status), msg::kTitleError,
                     MessageIcon::kStop, MessageButtons::kOk);
    }
  }
  SplitFileContents contents = ParseSplitFileText(read.text);
  ArrangeLoadedColumns(table.Columns(), contents.header, contents.records);

  ClearRecords(table);
  state.current_file = chosen_file;
  FillTable(table, state, std::move(contents.records), save_dir, ui);
  const int last = std::max(table.RecordCount(), 1);
  table.SetCurrentCell(last, 1);
  table.SetSelection({last, 1, last, 1});
  ui.SetTitle(HistoryTitle(state.current_file));
  ScrollAfterRead(table);
  return ReadHistoryResult::kClose;
}

void ReturnToMainHistory(HistoryTable& table, HistoryFileState& state,
                         const std::filesystem::path& save_dir, SaveStyle style, Settings& settings,
                         UserInterface& ui) {
  if (state.current_file == kMainHistoryFile) return;
  const bool write_back = AskKeepSplitHistory(state, ui);
  BusyPointer busy(ui);
  if (write_back && !WriteBack(table, state, save_dir, style, settings, ui)) return;

  const ReadResult read = ReadWholeFile(JoinPath(save_dir, kMainHistoryFile));
  // No main file yet (everything went into split files so far): an empty
  // history, as at start-up.
  if (!read.status.ok() && !read.status.IsNotFound()) {
    ShowReadFailure(ui, read.status);
    return;
  }
  const std::u16string text = cp932::Decode(read.bytes);
  const std::vector<std::u16string_view> lines = SplitLines(text);
  std::vector<RecordTexts> records;
  if (!lines.empty()) records = ParseHistoryText(text, DetectHistoryStyle(lines.front()));

  ClearRecords(table);
  SetUpColumns(settings, table);
  if (read.status.ok()) ReadInWrittenOrder(table, save_dir, read.bytes, ui);
  state.current_file = kMainHistoryFile;
  FillTable(table, state, std::move(records), save_dir, ui);
  ui.SetTitle(HistoryTitle(state.current_file));
  ScrollAfterRead(table);
}

void ScrollAfterRead(HistoryTable& table) {
  const double in_view = table.RowsInView();
  const int count = table.RecordCount();
  // With 20 rows in view, 17 records start at row 1. With 100 records the top row is 100 - 16 =
  // 84, so the view runs to row 103 and leaves three rows free below the last record.
  if (in_view - 2 > count) {
    table.SetTopRow(1);
  } else {
    table.SetTopRow(std::max(1, static_cast<int>(std::lround(count - (in_view - 4)))));
  }
}

}  // namespace zvk
