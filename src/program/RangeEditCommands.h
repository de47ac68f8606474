// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands of the Edit menu on the history table: cut, copy, paste,
// clear all, and undo. Each reports to the user itself and records what it
// changed in the undo stack (when there is one).
#include "history/HistoryTable.h"

namespace zvk {

class Clipboard;
class UndoStack;
class UserInterface;

struct RangeEditContext {
  HistoryTable& table;
  UserInterface& ui;
  Clipboard& clipboard;
  UndoStack* undo = nullptr;
};

enum class DeleteMode {
  kCut,     // the selection goes to the clipboard first, within the row limit
  kRemove,  // no clipboard, no row limit
};

// Deletes the selection. Refused (with its message) when it reaches below
// the last record or, for a cut, spans too many rows, and when the clipboard
// text cannot be made for want of memory; answers whether it deleted.
bool DeleteRowRange(const RangeEditContext& context, DeleteMode mode);
// Puts the selection's text on the clipboard; the table does not change.
void CopySelection(const RangeEditContext& context);
// Writes the clipboard's text into the selection and numbers the records.
void PasteClipboard(const RangeEditContext& context);
// Empties the table, asking nothing; answers whether there was anything.
bool ClearHistory(const RangeEditContext& context);
// Undoes the last recorded edit; false when there was none to undo.
bool UndoLastEdit(const RangeEditContext& context);

}  // namespace zvk
