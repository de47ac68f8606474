// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "ColOrder.zvk" beside the main history: the display order the main history
// was last written in, and which contents of the file that was (its size
// and a checksum of its bytes). The main history has no header, so [ColItem]
// says how to read it; but the history and the settings are two files, and
// a kill between their writes would leave every field under another
// caption. This record is put in place right before the history it speaks
// of: when it names the history's bytes as they are, the history was
// written in its order, whatever [ColItem] says; when it names other bytes
// (a kill before the history's rename, a history written by an older
// version), [ColItem] holds as it always did.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "history/Columns.h"

namespace zvk {

class HistoryTable;
class StagedFile;
class UserInterface;

inline constexpr std::u16string_view kWrittenOrderFile = u"/ColOrder.zvk";

// The record for a main history of these bytes written in the table's
// display order, staged in save_dir.
StagedFile StageWrittenOrder(const std::filesystem::path& save_dir, const HistoryTable& table,
                             std::string_view history_bytes);

// The display order save_dir's record gives for a main history of these
// bytes; none when there is no record, it cannot be read or it speaks of
// other bytes.
std::optional<ColumnLayout> WrittenOrderOf(const std::filesystem::path& save_dir,
                                           std::string_view history_bytes);

// Gives the table the layout `written` when it shows another one, each
// field keeping its column's width; true when it did.
bool AdoptColumnOrder(HistoryTable& table, const ColumnLayout& written);

// The order the main history of save_dir, with these bytes, is to be read
// in: the table keeps its layout unless the record says the history was
// written in another one; then the table takes that one and the user is
// told (the settings do not say what the history holds). True then.
bool ReadInWrittenOrder(HistoryTable& table, const std::filesystem::path& save_dir,
                        std::string_view history_bytes, UserInterface& ui);

}  // namespace zvk
