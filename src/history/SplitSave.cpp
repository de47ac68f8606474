// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/SplitSave.h"

#include <algorithm>
#include <cerrno>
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

// A file that could not be written: a name the system would not take (one
// longer than a file name may be, a file that went missing, an input/output
// error) asks to check the name; everything else, a full disk or a refused
// directory among them, cannot be saved.
std::u16string_view WriteFailureMessage(const FileStatus& status) {
  if (status.sys_errno == ENAMETOOLONG) return msg::kSplitCheckName;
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

// The overwrite question: the name the file is to be written under (an
// existing file keeps its own name, as on a file system that ignores letter
// case; no second file beside it), or none when the user declined.
std::optional<std::u16string> AgreedFileName(const std::filesystem::path& save_dir,
                                             std::u16string_view typed_name, UserInterface& ui,
                                             SplitSaveResult& result) {
  std::optional<std::u16string> existing = ExistingSplitFileName(save_dir, typed_name);
  if (!existing) return std::u16string(typed_name);
  if (ui.ShowMessage(msg::kSplitOverwrite, msg::kTitleCaution, MessageIcon::kQuestion,
                     MessageButtons::kOkCancel) != MessageAnswer::kOk) {
    result = SplitSaveResult::kDeclined;
    return std::nullopt;
  }
  return existing;
}

bool WriteSplitText(const std::filesystem::path& path, std::u16string_view text, UserInterface& ui,
                    SplitSaveResult& result) {
  const FileStatus status = WriteTextFile(path, text);
  if (!status.ok()) {
    ui.ShowMessage(WriteFailureMessage(status), msg::kTitleConfirm, MessageIcon::kQuestion,
                   MessageButtons::kOk);
    result = SplitSaveResult::kFailed;
    return false;
  }
  result = SplitSaveResult::kSaved;
  return true;
}

// Rows saved into the file the table belongs to: that file is the table's
// too, so they must not replace it. The rows leave the table and join the
// records kept before it; the file, written whole, loses nothing.
SplitSaveResult SaveIntoOwnFile(HistoryTable& table, HistoryFileState& state,
                                const std::filesystem::path& save_dir, SaveStyle style, int first,
                                int last, bool whole, UserInterface& ui) {
  HistoryFileState after = state;
  for (int row = first; row <= last; ++row) after.kept.push_back(FieldTextsOfRow(table, row));
  if (whole) {
    for (const RecordTexts& texts : after.surplus) {
      RecordTexts by_field;
      for (int c = 1; c <= kFieldCount; ++c) {
        by_field[table.Columns().FieldOf(c) - 1] = texts[c - 1];
      }
      after.kept.push_back(by_field);
    }
    after.surplus.clear();
  }
  // The file as the table will be once the rows are out of it.
  std::u16string text = SplitHeaderLine(table, style);
  text += kLineEnd;
  for (const RecordTexts& by_field : after.kept) {
    text += RecordLine(InDisplayOrder(table, by_field), style);
    text += kLineEnd;
  }
  for (int row = 1; row <= table.RecordCount(); ++row) {
    if (row >= first && row <= last) continue;
    text += RecordLine(RowTexts(table, row), style);
    text += kLineEnd;
  }
  for (const RecordTexts& texts : after.surplus) {
    text += RecordLine(texts, style);
    text += kLineEnd;
  }

  SplitSaveResult result = SplitSaveResult::kSaved;
  if (!WriteSplitText(JoinPath(save_dir, state.current_file), text, ui, result)) return result;
  state = std::move(after);
  if (whole) {
    ClearRecords(table);
  } else {
    RemoveRange(table, {first, 1, last, kTableColumns - 1});
  }
  MarkHistoryOnDisk(table, state, save_dir);
  return result;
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
  const int first = whole ? 1 : std::max(request.first_row, 1);
  const int last = whole ? count : request.last_row;
  const std::optional<std::u16string> name = AgreedFileName(save_dir, request.name, ui, result);
  if (!name) return result;
  if (u"/" + *name == state.current_file) {
    return SaveIntoOwnFile(table, state, save_dir, style, first, last, whole, ui);
  }
  if (!WriteSplitText(JoinPath(save_dir, *name), SplitFileText(table, first, last, style), ui,
                      result)) {
    return result;
  }
  if (!whole) {
    // The table's own file still holds the rows; it loses them at its next
    // write, as the table has.
    RemoveRange(table, {first, 1, last, kTableColumns - 1});
    return result;
  }
  // The table now belongs to the new file, which holds what the table held:
  // those records stay in it, before whatever the table gains from now on.
  // The records past the table stay in the old file on disk, which keeps
  // its last written contents; they do not belong to the new file.
  state.kept.clear();
  for (int row = 1; row <= count; ++row) state.kept.push_back(FieldTextsOfRow(table, row));
  state.surplus.clear();
  state.current_file = u"/" + *name;
  ui.SetTitle(HistoryTitle(state.current_file));
  ClearRecords(table);
  MarkHistoryOnDisk(table, state, save_dir);
  return result;
}

}  // namespace zvk
