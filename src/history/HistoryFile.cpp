// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/CommonTexts.h"
#include "common/Cp932.h"
#include "common/FileIo.h"
#include "common/ProgramPaths.h"
#include "common/QuotedItems.h"
#include "common/SettingKeys.h"
#include "common/SettingRules.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "history/HistoryTable.h"
#include "history/HistoryTexts.h"
#include "history/WrittenOrder.h"

namespace zvk {

namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";
constexpr std::u16string_view kConvertedWord = u"OK";

struct ParsedLine {
  RecordTexts texts;
  // Characters of the quoted text(s) as read: the loader's progress estimate.
  std::int64_t chars = 0;
};

bool IsBlankLine(std::u16string_view line) { return TrimSpaces(line).empty(); }

// In the tab style the fields share one quoted text and are split at its tabs; in the CSV style
// each field is a quoted item of its own. Fields the line lacks stay empty, and those beyond the
// record's last are dropped.
ParsedLine ParseRecordLine(std::u16string_view line, SaveStyle style) {
  ParsedLine parsed;
  const std::vector<std::u16string> items = ReadQuotedItems(line);
  if (style == SaveStyle::kTab) {
    const std::u16string_view text = items.empty() ? std::u16string_view() : items.front();
    parsed.chars = static_cast<std::int64_t>(text.size());
    std::size_t start = 0;
    for (auto& k : parsed.texts) {
      const std::size_t tab = text.find(u'\t', start);
      const std::size_t end = tab == std::u16string_view::npos ? text.size() : tab;
      k = CellText(text.substr(start, end - start));
      // The last field has no tab after it. Leaving here keeps the remaining texts empty, so "a",
      // tab, "b" fills two fields.
      if (tab == std::u16string_view::npos) break;
      start = tab + 1;
    }
  } else {
    const std::size_t n = std::min(items.size(), parsed.texts.size());
    for (std::size_t k = 0; k < n; ++k) {
      parsed.chars += static_cast<std::int64_t>(items[k].size());
      parsed.texts[k] = CellText(items[k]);
    }
  }
  return parsed;
}

// The records past the table get the same treatment as the table's, so they
// look alike once they are shown.
void ConvertSurplus(std::vector<RecordTexts>& surplus) {
  for (RecordTexts& texts : surplus) {
    for (std::u16string& text : texts) {
      if (text.empty()) text = u" ";
    }
  }
}

}  // namespace

// True until the state has been marked once, then whenever the table's revision or the target path
// differs from the mark. A new save folder or current file thus counts as a change even with an
// untouched table. The kept and surplus records are not looked at.
bool HistoryChanged(const HistoryTable& table, const HistoryFileState& state,
                    const std::filesystem::path& save_dir) {
  return !state.on_disk || state.on_disk->revision != table.Revision() ||
         state.on_disk->path != JoinPath(save_dir, state.current_file);
}

void MarkHistoryOnDisk(const HistoryTable& table, HistoryFileState& state,
                       const std::filesystem::path& save_dir) {
  state.on_disk =
      HistoryFileState::OnDisk{table.Revision(), JoinPath(save_dir, state.current_file)};
}

// Goes from display order to field order, the reverse of InDisplayOrder: with field 3 shown in
// column 1, texts[2] comes from cell 1 of the row.
RecordTexts FieldTextsOfRow(const HistoryTable& table, int row) {
  RecordTexts texts;
  const ColumnLayout& columns = table.Columns();
  for (int f = 1; f <= kFieldCount; ++f) texts[f - 1] = table.Cell(row, columns.ColumnOfField(f));
  return texts;
}

// Needs a layout in which each column shows a field, because FieldOf answers 0 for a column
// without one and the index would be -1.
RecordTexts InDisplayOrder(const HistoryTable& table, const RecordTexts& by_field) {
  RecordTexts texts;
  for (int c = 1; c <= kFieldCount; ++c) texts[c - 1] = by_field[table.Columns().FieldOf(c) - 1];
  return texts;
}

// The order in the file is kept records, table rows, surplus. Kept records are held by field and
// must be turned into display order; table rows are read by display column, and surplus records
// still have the column order they were read in, so both go out as they are.
std::u16string HistoryFileText(const HistoryTable& table, const HistoryFileState& state,
                               SaveStyle style) {
  std::u16string text;
  // About one line of 160 characters a record, so the text grows once or twice.
  text.reserve(
      static_cast<std::size_t>(state.kept.size() + table.RecordCount() + state.surplus.size() + 1) *
      160);
  // Only files other than the main history start with a header line. LoadHistoryFile, which reads
  // the main one, takes each line that is not blank as a record.
  if (state.current_file != kMainHistoryFile) {
    text += SplitHeaderLine(table, style);
    text += kLineEnd;
  }
  for (const RecordTexts& by_field : state.kept) {
    text += RecordLine(InDisplayOrder(table, by_field), style);
    text += kLineEnd;
  }
  RecordTexts texts;
  for (int row = 1; row <= table.RecordCount(); ++row) {
    for (int c = 1; c <= kFieldCount; ++c) texts[c - 1] = table.Cell(row, c);
    text += RecordLine(texts, style);
    text += kLineEnd;
  }
  for (const RecordTexts& surplus : state.surplus) {
    text += RecordLine(surplus, style);
    text += kLineEnd;
  }
  return text;
}

std::u16string HistoryTitle(std::u16string_view current_file) {
  return std::u16string(msg::kHistoryWindowTitle) + u"  " + std::u16string(current_file);
}

// Looks at the character after the first closing quote. For "a","b" it is a comma, so the style is
// CSV; a line that is one quoted text ends there and is tab style. Without a closing quote, the
// character after the opening one decides.
SaveStyle DetectHistoryStyle(std::u16string_view first_line) {
  if (first_line.empty()) return SaveStyle::kTab;
  const std::u16string_view rest = first_line.substr(1);  // past the opening quote
  const std::size_t quote = rest.find(u'"');
  const std::size_t decider = quote == std::u16string_view::npos ? 0 : quote + 1;
  return decider < rest.size() && rest[decider] == u',' ? SaveStyle::kCsv : SaveStyle::kTab;
}

std::vector<RecordTexts> ParseHistoryText(std::u16string_view text, SaveStyle style) {
  std::vector<RecordTexts> records;
  for (std::u16string_view line : SplitLines(text)) {
    if (IsBlankLine(line)) continue;
    records.push_back(ParseRecordLine(line, style).texts);
  }
  return records;
}

std::u16string RecordLine(const RecordTexts& texts, SaveStyle style) {
  if (style == SaveStyle::kCsv) return QuotedItemsLine({texts.begin(), texts.end()});
  std::u16string line = u"\"";
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (k) line += u'\t';
    line += texts[k];
  }
  line += u'"';
  return line;
}

// The whole header is one quoted text, with a comma after each caption, the last included.
std::u16string SplitHeaderLine(const HistoryTable& table, SaveStyle style) {
  std::u16string line = u"\"";
  line += SaveStyleText(style);
  line += u',';
  for (int c = 1; c <= kFieldCount; ++c) {
    line += table.Columns().ColumnCaption(c);
    line += u',';
  }
  line += u'"';
  return line;
}

// Rows are added after those the table already has, so the caller must pass an empty table.
// Records that do not fit go to state.surplus, from which HistoryFileText writes them back.
FileStatus LoadHistoryFile(HistoryTable& table, HistoryFileState& state,
                           const std::filesystem::path& save_dir, const Settings& settings,
                           UserInterface& ui) {
  ui.SetPhaseText(msg::kPhaseLoadingHistory);
  ui.ShowProgress(true);
  ui.LetEventsRun();

  state.current_file = kMainHistoryFile;
  state.kept.clear();
  state.surplus.clear();
  // Cleared before reading, so that after a failed read HistoryChanged does not take the table for
  // what is on disk.
  state.on_disk.reset();
  const std::filesystem::path path = JoinPath(save_dir, state.current_file);
  const ReadResult file = ReadWholeFile(path);
  // No file yet: the empty table is all of it.
  if (file.status.IsNotFound()) MarkHistoryOnDisk(table, state, save_dir);
  // A missing file also returns here, with its not-found status, though the state was marked just
  // above. The caller has to tell that case from a real failure.
  if (!file.status.ok()) return file.status;
  const std::u16string text = cp932::Decode(file.bytes);
  const std::vector<std::u16string_view> lines = SplitLines(text);
  // Gets the raw bytes and not the decoded text, because the record of the column order names the
  // bytes it belongs to.
  state.settings_order_stale = ReadInWrittenOrder(table, save_dir, file.bytes, ui);
  if (lines.empty()) {
    // An emptied file is an empty history, not a broken one: the searched-log
    // list is read after it as usual.
    MarkHistoryOnDisk(table, state, save_dir);
    ui.SetTitle(HistoryTitle(state.current_file));
    return FileStatus::Ok();
  }

  // The first line decides for the whole file; if it is empty, the file is read as tab style.
  const SaveStyle style = DetectHistoryStyle(lines.front());
  const auto size = static_cast<std::int64_t>(file.bytes.size());
  const std::int64_t per_line = style == SaveStyle::kTab ? 5 : 24;
  ui.SetProgress(0);
  std::int64_t sum = 0;
  std::int64_t shown_percent = 0;
  int records_in_file = 0;
  {
    // The block ends the batch before MarkHistoryOnDisk reads the table's revision.
    HistoryTable::CellBatch batch(table);
    for (std::u16string_view line : lines) {
      if (IsBlankLine(line)) continue;
      ParsedLine parsed = ParseRecordLine(line, style);
      ++records_in_file;
      if (table.RecordCount() >= kMaxRecords) {
        state.surplus.push_back(std::move(parsed.texts));
        continue;
      }
      const int row = table.RecordCount() + 1;
      table.SetRecordCount(row);
      table.SetCell(row, 0, RowNumberText(row));
      for (int c = 1; c <= kFieldCount; ++c) table.SetCell(row, c, parsed.texts[c - 1]);

      // A rough estimate from the text read, never the file position.
      sum += 2 * parsed.chars - per_line;
      // Short lines can pull the sum below zero, hence the floor. In a tab style file of 1000
      // bytes, a first line of 100 characters adds 195 and shows 19 percent.
      const std::int64_t percent = std::max<std::int64_t>(0, sum * 100 / size);
      // The estimate can pass the real end, so values from 100 on are not shown, and an unchanged
      // percentage does not trouble the user interface again.
      if (percent < 100 && percent != shown_percent) {
        shown_percent = percent;
        ui.SetProgress(static_cast<int>(percent));
      }
    }
  }
  // Marked before ConvertOldHistory touches any cell; marking afterwards would pass the filled
  // cells off as what the file holds.
  MarkHistoryOnDisk(table, state, save_dir);
  if (!state.surplus.empty()) {
    ui.PlayWarningSound();
    ui.ShowMessage(msg::TooManyRecords(records_in_file, kMaxRecords), msg::kTitleCaution,
                   MessageIcon::kQuestion, MessageButtons::kOk);
  }

  table.SetTopRow(NewestTopRow(table));
  ui.LetEventsRun();

  // Runs at each load until the setting says it is done. Nothing here sets it: that is left to
  // WriteHistoryConverted.
  if (!ReadHistoryConverted(settings)) {
    ConvertOldHistory(table, ui);
    ConvertSurplus(state.surplus);
  }
  ui.SetTitle(HistoryTitle(state.current_file));
  return FileStatus::Ok();
}

bool ReadHistoryConverted(const Settings& settings) {
  return ContainsWord(settings.Read(setting::kChangeWin32), kConvertedWord);
}

FileStatus WriteHistoryConverted(Settings& settings) {
  return settings.Write(setting::kChangeWin32, kConvertedWord);
}

// Scrolls so that the last records show with some room below them. With 20 rows in view, 100
// records give top row 85, while 15 records fit and give row 1.
int NewestTopRow(const HistoryTable& table) {
  const double in_view = table.RowsInView();
  const int count = table.RecordCount();
  if (in_view - 2 > count) return 1;
  return std::max(1, static_cast<int>(std::lround(count - (in_view - 5))));
}

// Puts a space into each empty cell and leaves the others alone, so running it again changes
// nothing.
void ConvertOldHistory(HistoryTable& table, UserInterface& ui) {
  ui.SetProgress(0);
  ui.SetPhaseText(msg::kPhaseConvertingHistory);
  ui.LetEventsRun();
  const int count = table.RecordCount();
  HistoryTable::CellBatch batch(table);
  for (int row = 1; row <= count; ++row) {
    // The division is safe from a zero count, as the loop body needs at least one row. With 200
    // records the bar moves by 10 percent at a time.
    if (row % 20 == 0) ui.SetProgress(row * 100 / count);
    for (int c = 1; c <= kFieldCount; ++c) {
      if (table.Cell(row, c).empty()) table.SetCell(row, c, u" ");
    }
  }
}

// Stages the history, then puts it in place together with the follower, if there is one. The state
// and the style setting are updated only after that has succeeded, so a failed save leaves both as
// they were.
FileStatus SaveHistoryFile(const HistoryTable& table, HistoryFileState& state,
                           const std::filesystem::path& save_dir, SaveStyle style,
                           SettingsWriter& settings, UserInterface& ui, StagedFile* follower) {
  // An emptied table leaves the file as it was: its records come back at
  // the next start.
  if (table.RecordCount() == 0) {
    // The follower does not depend on the history being written, so it still goes in place.
    if (follower) follower->PutInPlace();
    // The emptied table counts as dealt with, so HistoryChanged stays false until the table or the
    // path changes.
    MarkHistoryOnDisk(table, state, save_dir);
    return FileStatus::Ok();
  }

  const std::filesystem::path path = JoinPath(save_dir, state.current_file);
  // The path is compared too, so an unreadable file blocks saving over itself but not saving to
  // another one.
  if (state.unreadable && state.unreadable->path == path) {
    // Its records were never read: the table would take their place.
    ui.ShowMessage(msg::FileFailure(msg::kHistorySaveFailed, state.unreadable->status),
                   msg::kTitleError, MessageIcon::kStop, MessageButtons::kOk);
    return state.unreadable->status;
  }
  const std::u16string text = HistoryFileText(table, state, style);
  const std::optional<std::string> bytes = cp932::Encode(text);
  // Text that CP932 cannot encode has no bytes here and is staged as text instead. The column
  // order is then not recorded, since that record is made from the CP932 bytes.
  StagedFile history = bytes ? StagedFile::Write(path, *bytes) : StagedFile::WriteText(path, text);
  // The main history is read by its column order: the record of that order
  // goes first, so that a kill between the two renames leaves a record that
  // names other bytes, and [ColItem] holds as before.
  if (bytes && history.status().ok() && state.current_file == kMainHistoryFile) {
    StageWrittenOrder(save_dir, table, *bytes).PutInPlace();
  }
  // An empty staged file stands in for a missing follower, so one call serves both cases.
  StagedFile none;
  FileStatus status = StagedFile::PutInPlace(history, follower ? *follower : none);
  if (!status.ok()) {
    ui.ShowMessage(msg::FileFailure(msg::kHistorySaveFailed, status), msg::kTitleError,
                   MessageIcon::kStop, MessageButtons::kOk);
    // Returns without marking, so HistoryChanged goes on comparing with the last state known to be
    // on disk.
    return status;
  }
  MarkHistoryOnDisk(table, state, save_dir);
  // Written only when it says something else, so that writing the history
  // often does not rewrite the settings file each time.
  if (settings.settings().Read(setting::kSaveStyle) != SaveStyleText(style)) {
    settings.Keep(WriteSaveStyleSetting(settings.settings(), style));
  }
  return status;
}

}  // namespace zvk
