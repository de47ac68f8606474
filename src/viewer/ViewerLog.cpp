#include "viewer/ViewerLog.h"

#include <algorithm>

#include "common/CommonTexts.h"
#include "common/Cp932.h"
#include "common/FileIo.h"
#include "common/SettingRules.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "history/Columns.h"
#include "history/HistoryTable.h"
#include "scan/ByteSearch.h"
#include "scan/LogBytes.h"
#include "viewer/RecordText.h"
#include "viewer/ViewerFind.h"
#include "viewer/ViewerTexts.h"

namespace zvk {

std::optional<ViewerLogBytes> LoadViewerLog(const std::filesystem::path& path, UserInterface& ui) {
  ReadResult read = ReadWholeFile(path);
  if (!read.status.ok()) {
    ui.PlayWarningSound();
    ui.ShowMessage(msg::ForError(read.status.kind), msg::kTitleCaution, MessageIcon::kQuestion,
                   MessageButtons::kOk);
    return std::nullopt;
  }
  ViewerLogBytes log;
  log.file_size = read.bytes.size();
  Cp932CrLfText text = AsCp932CrLf(std::move(read.bytes));
  log.form = text.form;
  log.bytes = std::move(text.bytes);
  return log;
}

std::u16string ByteSizeText(std::uintmax_t size) {
  return NumberText(static_cast<std::int64_t>(size)) + std::u16string(msg::kViewerBytes);
}

std::u16string EncodingPanelText(TextForm form) {
  std::u16string text(msg::kViewerEncoding);
  text += EncodingDisplayName(form.encoding);
  if (form.line_end != LineEnd::kCrLf) {
    text += msg::kViewerLineEnd;
    text += LineEndDisplayName(form.line_end);
  }
  return text;
}

std::u16string LinePanelText(int line, int lines) {
  std::u16string text = NumberText(line);
  text.erase(0, text.starts_with(u' ') ? 1 : 0);
  std::u16string total = NumberText(lines);
  total.erase(0, total.starts_with(u' ') ? 1 : 0);
  return text + u"/" + total;
}

std::size_t DecodeForDisplay(std::string_view bytes, char16_t* out) {
  return cp932::DecodeInto(bytes, out, cp932::LineEnds::kCrLfAsLf);
}

namespace {

// A text of blanks tells no log from another.
bool IsBlank(std::u16string_view text) {
  return text.find_first_not_of(u' ') == std::u16string_view::npos;
}

}  // namespace

RecordLog LogOfRecord(const HistoryTable& table, int row, int clicked_column,
                      const std::vector<LogFileEntry>& log_files) {
  const ColumnLayout& columns = table.Columns();
  const int date_column = columns.ColumnOfField(kFieldDate);
  // A cell that is not set holds one blank: that is no date either.
  const std::u16string& date = table.Cell(row, date_column);
  if (date.empty() || date == u" ") return RecordLogNoDate{};
  std::vector<const LogFileEntry*> dated;
  for (const LogFileEntry& entry : log_files) {
    if (entry.stamp.find(date) != std::u16string::npos) dated.push_back(&entry);
  }
  RecordLogFound result;
  result.column =
      clicked_column == date_column ? columns.ColumnOfField(kFieldDataName) : clicked_column;
  result.find_text = table.Cell(row, result.column);
  if (dated.empty()) return RecordLogNotListed{date, result.column, result.find_text};

  // Every log of a day carries its date: the record is in the one that holds
  // its text. When none does (or none can be read), the first of the day.
  const LogFileEntry* chosen = dated.front();
  if (dated.size() > 1 && !IsBlank(result.find_text)) {
    const RecordTextInLog text(result.find_text);
    LogBytes log;
    for (const LogFileEntry* entry : dated) {
      if (log.Read(ToPath(entry->path)).ok() && text.In(log.bytes())) {
        chosen = entry;
        break;
      }
    }
  }
  result.path = chosen->path;
  return result;
}

}  // namespace zvk
