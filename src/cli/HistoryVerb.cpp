// zvk history [--json] [FILE]
#include <ostream>

#include "cli/Json.h"
#include "cli/Zvk.h"
#include "common/CommonTexts.h"
#include "common/FileIo.h"
#include "common/ProgramPaths.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "history/HistoryFile.h"
#include "history/SaveDirectory.h"

namespace zvk::cli {

int RunHistory(const Invocation& inv) {
  bool as_json = false;
  std::optional<std::filesystem::path> file;
  for (const std::string& a : inv.args) {
    if (a == "--json") {
      as_json = true;
    } else if (!a.empty() && a[0] == '-') {
      return UsageError(inv.err, "history: unknown option '" + a + "'");
    } else if (!file) {
      file = a;
    } else {
      return UsageError(inv.err, "history: more than one file given");
    }
  }
  if (!file) {
    Settings settings(inv.ini_path);
    auto save_dir = ResolveSaveDirectory(ReadSaveDirSetting(settings), ProgramDirectory());
    file = JoinPath(save_dir, kMainHistoryFile);
  }

  TextReadResult read = ReadTextFile(*file);
  if (!read.status.ok()) {
    inv.err << "zvk: " << file->string() << ": " << ToUtf8(msg::ForError(read.status.kind)) << "\n";
    return kExitFailure;
  }
  const auto lines = SplitLines(read.text);
  if (lines.empty()) return kExitOk;  // an empty history file holds no record
  const SaveStyle style = DetectHistoryStyle(lines.front());
  for (const RecordTexts& record : ParseHistoryText(read.text, style)) {
    // Parsing already gives what the table would hold after loading.
    const std::vector<std::u16string> cells(record.begin(), record.end());
    if (as_json) {
      inv.out << "{\"fields\": " << json::Array(cells) << "}\n";
    } else {
      for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) inv.out << '\t';
        inv.out << ToUtf8(cells[i]);
      }
      inv.out << '\n';
    }
  }
  return kExitOk;
}

}  // namespace zvk::cli
