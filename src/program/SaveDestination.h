// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save-destination dialog's rules: where it starts and what its OK
// stores in [File] SaveDir ("Original" for the directory it stands for, see
// OriginalSaveDirectory); and the history an earlier version left in the
// program's directory.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zvk {

class UserInterface;

// The directory the dialog opens on: the one the setting means ("Original"
// means `original_dir`), or its nearest existing parent when it has gone
// ("/" at worst).
std::filesystem::path InitialSaveDirectory(std::u16string_view save_dir_setting,
                                           const std::filesystem::path& original_dir);

// The setting after OK on `chosen`: "Original" when it is `original_dir`
// (letter case and a trailing "/" aside), otherwise the path less a trailing
// "/" (the root stays "/"). Nothing when no path was chosen.
std::optional<std::u16string> SaveDirSettingFromChoice(std::u16string_view chosen,
                                                       const std::filesystem::path& original_dir);

// The first start that keeps the history in the user's data directory
// (`original_dir` is not `program_dir`) still finds the one an earlier
// version kept in the program's directory: when `original_dir` holds no
// logdata.zvk and `program_dir` holds one this user owns and can read, in a
// program directory this user owns, the user's split files (".DLO") and
// ReadFile.zvk that `original_dir` lacks and, last, logdata.zvk are copied
// there, each written atomically; no file already there is replaced.
// ZOVEKA and `zvk scan` carry over; the verbs that only read do not. logdata.zvk
// comes last so that a copy cut short is done again whole at the next
// start, and the history never arrives without the list of the logs it
// holds. Nothing is removed from the program's directory. The user is told
// once, when it was copied; a file that cannot be read or written is told
// and stops the copy. True when the history was copied.
bool CarryOverOldHistory(const std::filesystem::path& program_dir,
                         const std::filesystem::path& original_dir, UserInterface& ui);

// "保存先 " followed by the directory.
std::u16string SaveDirPanelText(std::u16string_view directory);

}  // namespace zvk
