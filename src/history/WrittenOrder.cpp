// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/WrittenOrder.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "common/CommonTexts.h"
#include "common/FileIo.h"
#include "common/ProgramPaths.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "history/HistoryTable.h"
#include "history/HistoryTexts.h"

namespace zvk {

namespace {

// 64-bit FNV-1a: enough to tell one written history from another.
std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const char c : bytes) {
    // Where char is signed, a byte from 0x80 up would be sign-extended without the cast and flip
    // the upper bits of h, giving another checksum than where char is unsigned.
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  return h;
}

// The first line: the history's size and checksum, "SIZE,HEX".
std::u16string IdentityLine(std::string_view history_bytes) {
  // Room to spare: at most 20 digits of size, a comma, 16 hex digits and the terminator make 38.
  char line[64];
  std::snprintf(line, sizeof line, "%zu,%016llx", history_bytes.size(),
                static_cast<unsigned long long>(Checksum(history_bytes)));
  return FromUtf8(line);
}

}  // namespace

StagedFile StageWrittenOrder(const std::filesystem::path& save_dir, const HistoryTable& table,
                             std::string_view history_bytes) {
  std::u16string text = IdentityLine(history_bytes) + u"\r\n";
  // Line c holds the caption of display column c, with the identity line at index 0;
  // WrittenOrderOf relies on these positions.
  for (int c = 1; c <= kFieldCount; ++c) {
    text += table.Columns().ColumnCaption(c);
    text += u"\r\n";
  }
  return StagedFile::WriteText(JoinPath(save_dir, kWrittenOrderFile), text);
}

std::optional<ColumnLayout> WrittenOrderOf(const std::filesystem::path& save_dir,
                                           std::string_view history_bytes) {
  const TextReadResult read = ReadTextFile(JoinPath(save_dir, kWrittenOrderFile));
  if (!read.status.ok()) return std::nullopt;
  const std::vector<std::u16string_view> lines = SplitLines(read.text);
  // The count is tested first, so front() and lines[c] below stay within range.
  if (lines.size() != 1 + kFieldCount || lines.front() != IdentityLine(history_bytes)) {
    return std::nullopt;
  }
  ColumnLayout layout;
  std::array<bool, kFieldCount + 1> taken{};
  for (int c = 1; c <= kFieldCount; ++c) {
    int field = 0;
    for (int f = 1; f <= kFieldCount && field == 0; ++f) {
      if (lines[c] == kHeaderText[f]) field = f;
    }
    // With exactly kFieldCount caption lines, refusing unknown and repeated captions means that
    // each field gets one column and no column is left over.
    if (field == 0 || taken[field]) return std::nullopt;
    taken[field] = true;
    layout.Assign(field, c);
  }
  return layout;
}

bool AdoptColumnOrder(HistoryTable& table, const ColumnLayout& written) {
  // A copy, because the table's layout is replaced below.
  const ColumnLayout shown = table.Columns();
  bool same = true;
  for (int f = 1; f <= kFieldCount; ++f)
    same = same && shown.ColumnOfField(f) == written.ColumnOfField(f);
  if (same) return false;
  // All widths are read by field before any is set; otherwise a column set early would lose the
  // width of a field still to be moved. A field 80 wide going from column 1 to column 3 makes
  // column 3 80 wide.
  std::array<int, kFieldCount + 1> width_of_field{};
  for (int f = 1; f <= kFieldCount; ++f)
    width_of_field[f] = table.ColumnWidth(shown.ColumnOfField(f));
  table.Columns() = written;
  HistoryTable::CellBatch batch(table);
  // Only captions (row 0) and widths change here. Record cells are not moved, so records already
  // in the table would end up under other captions.
  for (int c = 1; c <= kFieldCount; ++c) {
    table.SetCell(0, c, written.ColumnCaption(c));
    table.SetColumnWidth(c, width_of_field[written.FieldOf(c)]);
  }
  return true;
}

bool ReadInWrittenOrder(HistoryTable& table, const std::filesystem::path& save_dir,
                        std::string_view history_bytes, UserInterface& ui) {
  const std::optional<ColumnLayout> written = WrittenOrderOf(save_dir, history_bytes);
  // No usable record and an order already shown both end here without a message.
  if (!written || !AdoptColumnOrder(table, *written)) return false;
  ui.ShowMessage(msg::kColumnOrderFromHistory, msg::kTitleCaution, MessageIcon::kQuestion,
                 MessageButtons::kOk);
  return true;
}

}  // namespace zvk
