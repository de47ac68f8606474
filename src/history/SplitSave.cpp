#include "history/SplitSave.h"

#include <algorithm>
#include <system_error>

#include "common/CommonTexts.h"
#include "common/FileIo.h"
#include "common/ProgramPaths.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "history/Columns.h"
#include "history/HistoryTable.h"
#include "history/HistoryTexts.h"
#include "history/RangeEdit.h"

namespace zvk {

namespace {

constexpr std::u16string_view kSplitExtension = u".DLO";
constexpr std::u16string_view kLineEnd = u"\r\n";

void Caution(UserInterface& ui, std::u16string_view text) {
  ui.ShowMessage(text, msg::kTitleCaution, MessageIcon::kQuestion, MessageButtons::kOk);
}

// A file that could not be written: a name the system would not take (or a
// file that went missing, or an input/output error) asks to check the
// name; everything else, a full disk or a refused directory among them,
// cannot be saved.
std::u16string_view WriteFailureMessage(const FileStatus& status) {
  switch (status.kind) {
    case ErrorKind::kFileNotFound:
    case ErrorKind::kDeviceIo:
      return msg::kSplitCheckName;
    default:
      return msg::kSplitCannotSave;
  }
}

RecordTexts RowTexts(const HistoryTable& table, int row) {
  RecordTexts texts;
  for (int c = 1; c <= kFieldCount; ++c) texts[c - 1] = table.Cell(row, c);
  return texts;
}

// The overwrite question and the write. The name the file has on disk, or
// none when nothing was written.
std::optional<std::u16string> WriteSplitFile(const HistoryTable& table,
                                             const std::filesystem::path& save_dir,
                                             std::u16string_view typed_name, int first_row,
                                             int last_row, SaveStyle style, UserInterface& ui,
                                             SplitSaveResult& result) {
  std::u16string name(typed_name);
  if (const std::optional<std::u16string> existing = ExistingSplitFileName(save_dir, name)) {
    if (ui.ShowMessage(msg::kSplitOverwrite, msg::kTitleCaution, MessageIcon::kQuestion,
                       MessageButtons::kOkCancel) != MessageAnswer::kOk) {
      result = SplitSaveResult::kDeclined;
      return std::nullopt;
    }
    // Overwriting keeps the file's own name, as on a file system that
    // ignores letter case; no second file beside it.
    name = *existing;
  }
  const FileStatus status =
      WriteTextFile(JoinPath(save_dir, name), SplitFileText(table, first_row, last_row, style));
  if (!status.ok()) {
    ui.ShowMessage(WriteFailureMessage(status), msg::kTitleConfirm, MessageIcon::kQuestion,
                   MessageButtons::kOk);
    result = SplitSaveResult::kFailed;
    return std::nullopt;
  }
  result = SplitSaveResult::kSaved;
  return name;
}

}  // namespace

SplitNameCheck CheckSplitFileName(std::u16string_view name) {
  const std::u16string upper = ToUpperAscii(name);
  if (upper.empty() || upper == kSplitExtension) return SplitNameCheck::kMissing;
  if (Contains(name, u"/")) return SplitNameCheck::kInvalid;
  if (!Contains(upper, kSplitExtension)) return SplitNameCheck::kExtensionMissing;
  const std::u16string_view stem = std::u16string_view(name).substr(0, name.size() - 4);
  for (const char16_t ch : stem) {
    if (ch == u'\\' || ch == u'.') return SplitNameCheck::kInvalid;
  }
  return SplitNameCheck::kAccepted;
}

std::u16string_view SplitNameMessage(SplitNameCheck check) {
  switch (check) {
    case SplitNameCheck::kMissing:
      return msg::kSplitNameMissing;
    case SplitNameCheck::kInvalid:
      return msg::kSplitNameInvalid;
    case SplitNameCheck::kExtensionMissing:
      return msg::kSplitExtensionMissing;
    case SplitNameCheck::kAccepted:
      break;
  }
  return {};
}

std::optional<std::u16string> ExistingSplitFileName(const std::filesystem::path& save_dir,
                                                    std::u16string_view name) {
  std::error_code ec;
  // The exact name first: it is the one a case-sensitive directory opens.
  if (std::filesystem::exists(JoinPath(save_dir, name), ec)) return std::u16string(name);
  for (std::filesystem::directory_iterator it(save_dir, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::u16string entry = FromPath(it->path().filename());
    if (EqualsIgnoringAsciiCase(entry, name)) return entry;
  }
  return std::nullopt;
}

std::u16string SplitFileText(const HistoryTable& table, int first_row, int last_row,
                             SaveStyle style) {
  std::u16string text = SplitHeaderLine(table, style);
  text += kLineEnd;
  for (int row = first_row; row <= last_row; ++row) {
    text += RecordLine(RowTexts(table, row), style);
    text += kLineEnd;
  }
  return text;
}

SplitSaveResult RunSplitSave(HistoryTable& table, HistoryFileState& state,
                             const std::filesystem::path& save_dir, SaveStyle style,
                             const SplitSaveRequest& request, UserInterface& ui) {
  const SplitNameCheck check = CheckSplitFileName(request.name);
  if (check != SplitNameCheck::kAccepted) {
    Caution(ui, SplitNameMessage(check));
    return SplitSaveResult::kKeepDialog;
  }
  const int count = table.RecordCount();
  bool whole = !request.selected_part;
  if (request.selected_part) {
    if (request.last_row > count) {
      ui.PlayWarningSound();
      Caution(ui, msg::kSplitRangePastLastRecord);
      return SplitSaveResult::kKeepDialog;
    }
    whole = request.first_row <= 1 && request.last_row == count;
  }

  SplitSaveResult result = SplitSaveResult::kSaved;
  if (whole) {
    const std::optional<std::u16string> name =
        WriteSplitFile(table, save_dir, request.name, 1, count, style, ui, result);
    if (!name) return result;
    // The records past the table stay in the main file on disk, which keeps
    // its last written contents; they do not belong to the new file.
    state.current_file = u"/" + *name;
    state.surplus.clear();
    ui.SetTitle(HistoryTitle(state.current_file));
    ClearRecords(table);
    return result;
  }
  const int first = std::max(request.first_row, 1);
  const std::optional<std::u16string> name =
      WriteSplitFile(table, save_dir, request.name, first, request.last_row, style, ui, result);
  if (!name) return result;
  RemoveRange(table, {first, 1, request.last_row, kTableColumns - 1});
  return result;
}

}  // namespace zvk
