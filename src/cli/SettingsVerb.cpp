// zvk settings get SECTION ENTRY | zvk settings set SECTION ENTRY VALUE
// zvk settings get File SaveDir --resolved: the directory the setting means.
#include <ostream>

#include "cli/FileFailures.h"
#include "cli/TerminalText.h"
#include "cli/Zvk.h"
#include "common/CommonTexts.h"
#include "common/ProgramPaths.h"
#include "common/SettingKeys.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "history/SaveDirectory.h"

namespace zvk::cli {

int RunSettings(const Invocation& inv) {
  const auto& a = inv.args;
  if (a.empty()) return UsageError(inv.err, "settings: say get or set");
  Settings settings(inv.ini_path);
  auto failed = [&](const FileStatus& st) {
    inv.err << "zvk: " << PathFailure({st.kind, st.sys_errno, settings.Path()}) << "\n";
    return kExitFailure;
  };
  if (a[0] == "get") {
    const bool resolved = a.size() == 4 && a[3] == "--resolved";
    if (a.size() != 3 && !resolved) return UsageError(inv.err, "settings get SECTION ENTRY");
    const std::u16string section = FromUtf8(a[1]);
    const std::u16string entry = FromUtf8(a[2]);
    // A missing file holds no entry; one that cannot be read is an error.
    if (FileStatus st = settings.Check(); !st.ok()) return failed(st);
    if (resolved) {
      if (!EqualsIgnoringAsciiCase(section, setting::kSaveDir.section) ||
          !EqualsIgnoringAsciiCase(entry, setting::kSaveDir.entry)) {
        return UsageError(inv.err, "--resolved is for File SaveDir only");
      }
      const std::u16string setting = ReadSaveDirSetting(settings);
      const auto dir = IsProgramDirectorySetting(setting)
                           ? OriginalSaveDirectory(ProgramDirectory())
                           : ResolveSaveDirectory(setting, {});
      inv.out << TerminalPath(dir) << "\n";
      return kExitOk;
    }
    inv.out << TerminalText(settings.Read(setting::Named(section, entry))) << "\n";
    return kExitOk;
  }
  if (a[0] == "set") {
    if (a.size() != 4) return UsageError(inv.err, "settings set SECTION ENTRY VALUE");
    const std::u16string section = FromUtf8(a[1]);
    const std::u16string entry = FromUtf8(a[2]);
    FileStatus st = settings.Write(setting::Named(section, entry), FromUtf8(a[3]));
    if (!st.ok()) return failed(st);
    return kExitOk;
  }
  return UsageError(inv.err, "settings: unknown action '" + a[0] + "'");
}

const Verb kSettingsVerb{
    "settings", RunSettings,
    "  settings get SECTION ENTRY    print a setting as the programs read it\n"
    "  settings get File SaveDir --resolved\n"
    "                                print the directory the history files are in: \"Original\"\n"
    "                                is the program's directory, or ~/.local/share/zoveka\n"
    "                                ($XDG_DATA_HOME/zoveka) when the user cannot write there\n"
    "  settings set SECTION ENTRY VALUE\n"
    "                                write a setting as the programs write it\n"};

}  // namespace zvk::cli
