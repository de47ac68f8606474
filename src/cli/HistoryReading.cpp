// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HistoryReading.h"

#include <new>
#include <ostream>

#include "cli/FileFailures.h"
#include "cli/TerminalText.h"

#include "common/CommonTexts.h"
#include "common/Cp932.h"
#include "common/FileIo.h"
#include "common/ProgramPaths.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "history/HistoryTable.h"
#include "history/SaveDirectory.h"
#include "history/SavedHistory.h"
#include "history/WrittenOrder.h"

namespace zvk::cli {
namespace {

// The test is "more than 4", so a file named just ".DLO" does not count as split; it also keeps
// size() - 4 from wrapping below zero on short names.
bool IsSplitFileName(const std::filesystem::path& file) {
  const std::u16string name = FromPath(file.filename());
  return name.size() > 4 &&
         EqualsIgnoringAsciiCase(std::u16string_view(name).substr(name.size() - 4), u".DLO");
}

// Says what the carrying over of an old history has to say on stderr.
class NoteOnStderr : public SilentUserInterface {
 public:
  explicit NoteOnStderr(std::ostream& err) : err_(err) {}
  MessageAnswer ShowMessage(std::u16string_view text, std::u16string_view title, MessageIcon,
                            MessageButtons) override {
    err_ << ToUtf8(title) << ": " << TerminalMessage(text) << "\n";
    return MessageAnswer::kOk;
  }

 private:
  std::ostream& err_;
};

// `save_dir`: where the main history's written order is kept; none for
// one read from standard input.
std::optional<LoadedHistory> Parse(const Invocation& inv, const Settings& settings,
                                   const std::filesystem::path& file,
                                   const std::optional<std::filesystem::path>& save_dir,
                                   const std::string& bytes) {
  const std::u16string text = cp932::Decode(bytes);
  // The captions ZOVEKA shows now: a split file's fields go under them.
  HistoryTable table;
  SetUpColumns(settings, table);

  const auto lines = SplitLines(text);
  SplitFileContents split;
  if (!lines.empty()) split = ParseSplitFileText(text);
  if (split.header || IsSplitFileName(file)) {
    LoadedHistory loaded{table.Columns(), {}};
    ArrangeLoadedColumns(loaded.columns, split.header, split.records);
    loaded.records = std::move(split.records);
    return loaded;
  }
  // A main history: read in the order it was written in, as ZOVEKA reads it.
  NoteOnStderr ui(inv.err);
  if (save_dir) ReadInWrittenOrder(table, *save_dir, bytes, ui);
  LoadedHistory loaded{table.Columns(), {}};
  if (!lines.empty()) {
    // Parsing already gives what the table would hold after loading.
    loaded.records = ParseHistoryText(text, DetectHistoryStyle(lines.front()));
  }
  return loaded;
}

std::optional<LoadedHistory> Load(const Invocation& inv, const Settings& settings,
                                  const std::filesystem::path& file, bool by_default) {
  if (IsStandardInput(file.native())) {
    const InputRead input = inv.input();
    if (!input.status.ok()) {
      inv.err << "zvk: " << PathFailure(input.status) << "\n";
      return std::nullopt;
    }
    return Parse(inv, settings, file, std::nullopt, input.bytes);
  }
  const ReadResult read = ReadWholeFile(file);
  if (by_default && read.status.IsNotFound()) {
    // No history yet: nothing downloaded.
    HistoryTable table;
    SetUpColumns(settings, table);
    return LoadedHistory{table.Columns(), {}};
  }
  if (!read.status.ok()) {
    inv.err << "zvk: " << PathFailure(read.status) << "\n";
    return std::nullopt;
  }
  return Parse(inv, settings, file, file.parent_path(), read.bytes);
}

}  // namespace

std::optional<LoadedHistory> LoadHistory(const Invocation& inv,
                                         std::optional<std::filesystem::path> file) {
  const Settings settings(inv.ini_path);
  const bool by_default = !file;
  if (!file) {
    const std::u16string setting = ReadSaveDirSetting(settings);
    std::filesystem::path save_dir;
    if (IsProgramDirectorySetting(setting)) {
      // Reading moves nothing: an old history in the program's directory
      // is carried over by ZOVEKA or zvk scan.
      save_dir = OriginalSaveDirectory(ProgramDirectory());
    } else {
      save_dir = ResolveSaveDirectory(setting, {});
    }
    file = JoinPath(save_dir, kMainHistoryFile);
  }
  // A file too large for the memory is told as one that cannot be read.
  try {
    return Load(inv, settings, *file, by_default);
  } catch (const std::bad_alloc&) {
    inv.err << "zvk: " << PathFailure(OutOfMemory(*file)) << "\n";
    return std::nullopt;
  }
}

}  // namespace zvk::cli
