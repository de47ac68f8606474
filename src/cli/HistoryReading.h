// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A history file as zvk's verbs read it: the records under the column
// captions ZOVEKA shows now.
#include <filesystem>
#include <optional>
#include <vector>

#include "cli/Zvk.h"
#include "history/Columns.h"
#include "history/HistoryFile.h"

namespace zvk::cli {

struct LoadedHistory {
  ColumnLayout columns;  // from [ColItem], as ZOVEKA sets them up
  std::vector<RecordTexts> records;
};

// `file` ("-": standard input), or the main history file of the save
// directory in the settings: while there is none (a new user's empty data
// directory), no records. A split file's fields (one with a header, or named
// *.DLO) are put under the current captions as ZOVEKA does when it reads
// one. A file that cannot be read gives zvk's error line on inv.err and
// nothing.
std::optional<LoadedHistory> LoadHistory(const Invocation& inv,
                                         std::optional<std::filesystem::path> file);

}  // namespace zvk::cli
