// SPDX-License-Identifier: GPL-3.0-or-later
// The history file on any bytes, through the files the programs use: the
// bytes are a save directory's logdata.zvk.
//
// - What the loader puts in the table (and keeps past its 1300 rows) is what
//   ParseHistoryText reads from the same text, in the style the first line
//   tells.
// - A table the program wrote reads back equal: saving the loaded table in
//   that style into another directory and loading it from there gives the
//   same cells, the same records past the table and the same style.
// - The one-time conversion of an old history turns exactly the empty
//   record cells into one blank.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "common/Cp932.h"
#include "common/FileIo.h"
#include "common/Settings.h"
#include "common/UserInterface.h"
#include "history/HistoryFile.h"
#include "history/HistoryTable.h"
#include "history/SaveStyle.h"

namespace {

namespace fs = std::filesystem;
using zvk::fuzz::Require;

struct Places {
  fs::path in;
  fs::path out;
  zvk::Settings converted;  // [File] ChangeWin32=OK: no conversion
  zvk::Settings fresh;      // no settings file: the conversion runs
};

Places& TheseDirectories() {
  static Places* places = [] {
    const fs::path& scratch = zvk::fuzz::ScratchDir();
    auto* p = new Places{scratch / "in", scratch / "out", zvk::Settings(scratch / "PELUMIRA.INI"),
                         zvk::Settings(scratch / "none" / "PELUMIRA.INI")};
    fs::create_directories(p->in);
    fs::create_directories(p->out);
    Require(zvk::WriteHistoryConverted(p->converted).ok(), "settings file written");
    return p;
  }();
  return *places;
}

// The tables live for the whole process and are emptied for each input: a
// table is 12,000 strings, and fresh ones for each input would cost more
// than the rest. Loading writes only the record rows.
zvk::HistoryTable& EmptyTable(int which) {
  static auto* const tables = new zvk::HistoryTable[3];
  zvk::HistoryTable& table = tables[which];
  if (table.RecordCount() > 0) {
    table.EmptyRange({1, 0, table.RecordCount(), zvk::kTableColumns - 1});
    table.SetRecordCount(0);
  }
  table.SetTopRow(1);
  return table;
}

std::vector<zvk::RecordTexts> Records(const zvk::HistoryTable& table,
                                      const zvk::HistoryFileState& state) {
  std::vector<zvk::RecordTexts> records;
  for (int row = 1; row <= table.RecordCount(); ++row) {
    zvk::RecordTexts texts;
    for (int c = 1; c <= zvk::kFieldCount; ++c) texts[c - 1] = table.Cell(row, c);
    records.push_back(texts);
  }
  records.insert(records.end(), state.surplus.begin(), state.surplus.end());
  return records;
}

// The header, the records and the row after them.
void RequireSameTable(const zvk::HistoryTable& a, const zvk::HistoryTable& b) {
  Require(a.RecordCount() == b.RecordCount(), "same record count");
  for (int row = 0; row <= std::min(a.RecordCount() + 1, zvk::kTableRows - 1); ++row) {
    for (int c = 0; c < zvk::kTableColumns; ++c) {
      Require(a.Cell(row, c) == b.Cell(row, c), "same cells");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Places& places = TheseDirectories();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  zvk::fuzz::WriteBytes(places.in / "logdata.zvk", bytes);
  zvk::SilentUserInterface ui;

  zvk::HistoryTable& loaded = EmptyTable(0);
  zvk::HistoryFileState loaded_state;
  if (!zvk::LoadHistoryFile(loaded, loaded_state, places.in, places.converted, ui).ok()) return 0;

  const std::u16string text = zvk::cp932::Decode(bytes);
  const std::vector<std::u16string_view> lines = zvk::SplitLines(text);
  const zvk::SaveStyle style =
      zvk::DetectHistoryStyle(lines.empty() ? std::u16string_view() : lines.front());
  const std::vector<zvk::RecordTexts> records = Records(loaded, loaded_state);
  Require(records == zvk::ParseHistoryText(text, style), "the loader reads what the parser reads");
  Require(loaded_state.surplus.empty() || loaded.RecordCount() == zvk::kMaxRecords,
          "records past the table only once it is full");

  {
    zvk::HistoryTable& converted = EmptyTable(1);
    zvk::HistoryFileState converted_state;
    Require(zvk::LoadHistoryFile(converted, converted_state, places.in, places.fresh, ui).ok(),
            "loads again");
    const std::vector<zvk::RecordTexts> blanked = Records(converted, converted_state);
    Require(blanked.size() == records.size(), "the conversion keeps every record");
    for (std::size_t i = 0; i < records.size(); ++i) {
      for (std::size_t k = 0; k < records[i].size(); ++k) {
        const std::u16string& was = records[i][k];
        Require(blanked[i][k] == (was.empty() ? u" " : was), "only empty cells become a blank");
      }
    }
  }

  const fs::path written = places.out / "logdata.zvk";
  std::error_code ec;
  fs::remove(written, ec);
  zvk::SettingsWriter settings_writes(places.converted);
  Require(zvk::SaveHistoryFile(loaded, loaded_state, places.out, style, settings_writes, ui).ok(),
          "the table is saved");
  Require(settings_writes.FirstFailure().ok(), "the style is written");
  if (loaded.RecordCount() == 0) {
    Require(!fs::exists(written), "an empty table writes nothing");
    return 0;
  }
  Require(zvk::ReadSaveStyleSetting(places.converted) == style, "the style is stored");

  zvk::HistoryTable& reread = EmptyTable(2);
  zvk::HistoryFileState reread_state;
  Require(zvk::LoadHistoryFile(reread, reread_state, places.out, places.converted, ui).ok(),
          "the written file loads");
  RequireSameTable(loaded, reread);
  Require(reread_state.surplus == loaded_state.surplus, "same records past the table");
  const std::u16string written_text = zvk::cp932::Decode(zvk::fuzz::ReadBytes(written));
  Require(zvk::DetectHistoryStyle(zvk::SplitLines(written_text).front()) == style,
          "the written file has the style it was written in");
  return 0;
}
