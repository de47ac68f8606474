// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/RangeEditCommands.h"

#include <new>
#include <optional>

#include "common/CommonTexts.h"
#include "common/UserInterface.h"
#include "history/HistoryTexts.h"
#include "history/RangeEdit.h"
#include "program/Clipboard.h"
#include "program/UndoStack.h"

namespace zvk {

namespace {

// Carries out the edit commands on the table, the clipboard and the undo stack that the context
// refers to. The commands that change the table share one order: check for refusal, build the undo
// step from the table as it still is, change the table, then push the step. The undo stack may be
// null, and then the edit runs unrecorded.
void ShowCaution(UserInterface& ui, std::u16string_view text) {
  ui.ShowMessage(text, msg::kTitleCaution, MessageIcon::kQuestion, MessageButtons::kOk);
}

}  // namespace

bool DeleteRowRange(const RangeEditContext& context, DeleteMode mode) {
  HistoryTable& table = context.table;
  const CellRange range = table.Selection();
  // With 10 records a selection ending at row 10 passes and one ending at row 11 is refused, in
  // both modes and before the clipboard is touched.
  if (range.row2 > table.RecordCount()) {
    context.ui.PlayWarningSound();
    ShowCaution(context.ui, msg::kRangeBeyondLastRecord);
    return false;
  }
  // kRemove makes no clipboard text, so the limit does not bind it.
  if (mode == DeleteMode::kCut && !WithinRangeLimit(range)) {
    ShowCaution(context.ui, msg::kDeleteRangeTooLarge);
    return false;
  }
  try {
    // Everything that can run short of memory comes before the first
    // change, so a refused cut leaves the table as it was.
    if (mode == DeleteMode::kCut) context.clipboard.SetText(table.ClipText(range));
    std::optional<UndoStep> step;
    if (context.undo) step = BeforeRemoveRange(table, range);
    BusyPointer busy(context.ui);
    RemoveRange(table, range);
    // Pushed last, so an exception on the way leaves no step for a removal that did not finish.
    if (step) context.undo->Push(std::move(*step), table);
  } catch (const std::bad_alloc&) {
    ShowCaution(context.ui, msg::kDeleteRangeTooLarge);
    return false;
  }
  return true;
}

void CopySelection(const RangeEditContext& context) {
  const CellRange& range = context.table.Selection();
  // Unlike a deletion, a copy is not refused for reaching below the last record.
  if (!WithinRangeLimit(range)) {
    ShowCaution(context.ui, msg::kCopyRangeTooLarge);
    return;
  }
  try {
    context.clipboard.SetText(context.table.ClipText(range));
  } catch (const std::bad_alloc&) {
    ShowCaution(context.ui, msg::kCopyRangeTooLarge);
  }
}

void PasteClipboard(const RangeEditContext& context) {
  HistoryTable& table = context.table;
  const std::optional<std::u16string> text = context.clipboard.Text();
  // Nothing to paste changes nothing: no blank records appear.
  if (!text || WithoutTrailingLineEnd(*text).empty()) return;
  // The target range depends on the text as well as the selection, so the undo step and the paste
  // must both use this one.
  const CellRange range = PasteRange(table.Selection(), WithoutTrailingLineEnd(*text));
  std::optional<UndoStep> step;
  if (context.undo) step = BeforePaste(table, range);
  PasteIntoRange(table, range, &*text);
  // The selection moves to the pasted range before the step is pushed, as Push is given the table
  // too.
  if (range != table.Selection()) table.SetSelection(range);
  if (step) context.undo->Push(std::move(*step), table);
}

bool ClearHistory(const RangeEditContext& context) {
  HistoryTable& table = context.table;
  // Leaving here keeps a step that would undo nothing off the stack.
  if (table.RecordCount() == 0) return false;
  std::optional<UndoStep> step;
  if (context.undo) step = BeforeClearRecords(table);
  BusyPointer busy(context.ui);
  ClearRecords(table);
  if (step) context.undo->Push(std::move(*step), table);
  return true;
}

bool UndoLastEdit(const RangeEditContext& context) {
  return context.undo && context.undo->Undo(context.table);
}

}  // namespace zvk
