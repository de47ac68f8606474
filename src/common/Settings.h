#pragma once
// The settings file "PELUMIRA.INI", shared by ZOVEKA, VESKORA and zvk.
// Format: "[Section]" lines and "Entry=Value" lines in CP932 with CR LF.
// Names compare without regard to ASCII case; values are trimmed on reading.
// Entries are named by keys; the programs' keys are in common/SettingKeys.h.
#include <filesystem>
#include <string>
#include <string_view>

#include "common/FileStatus.h"

namespace zvk {

inline constexpr std::string_view kSettingsFileName = "PELUMIRA.INI";

// How much of a stored value comes back.
enum class SettingLength {
  kCut,    // at most 79 bytes of CP932, cut at a character boundary
  kWhole,  // all of it: paths, which cut short would lead somewhere else
};

// One entry of the settings file: its section, its name, and how much of
// its value is read.
struct SettingKey {
  std::u16string_view section;
  std::u16string_view entry;
  SettingLength length = SettingLength::kCut;
};

// $XDG_CONFIG_HOME/PELUMIRA.INI, or ~/.config/PELUMIRA.INI. The one place
// every program looks for its settings.
std::filesystem::path DefaultSettingsPath();

class Settings {
 public:
  explicit Settings(std::filesystem::path ini_path);

  // The entry's value, trimmed; empty when the entry or the file is missing,
  // and when the file cannot be read (Check tells that case apart). Cut or
  // whole as the key says.
  std::u16string Read(const SettingKey& key) const;

  // Whether the file can be read. Ok when it can, and when it is missing (or
  // a directory on its way is): every entry then reads empty, as a first
  // start expects. Otherwise why not: refused, a directory, a FIFO or other
  // file that is not a regular one, an input/output error, a loop of links.
  FileStatus Check() const;

  // Replaces the entry's value, or adds the entry (and its section). Takes
  // effect in the file at once; every other line stays as it was. Writers
  // are serialised with an advisory lock on "<ini>.lock"; the file is
  // replaced atomically. A value holding CR or LF, a character CP932 cannot
  // hold, or an entry name starting with ';' (a comment line) is refused and
  // the file is left as it was. Names are trimmed, in Read too.
  FileStatus Write(const SettingKey& key, std::u16string_view value);

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Runs a series of writes and keeps the first that failed, so that the user
// hears of a failure once and the later writes still happen.
class SettingsWriter {
 public:
  explicit SettingsWriter(Settings& settings) : settings_(settings) {}
  void Write(const SettingKey& key, std::u16string_view value) {
    Keep(settings_.Write(key, value));
  }
  // The outcome of a write made elsewhere, e.g. by a record's own writer.
  void Keep(const FileStatus& status) {
    if (!status.ok() && first_failure_.ok()) first_failure_ = status;
  }
  const FileStatus& FirstFailure() const { return first_failure_; }
  Settings& settings() { return settings_; }

 private:
  Settings& settings_;
  FileStatus first_failure_;
};

}  // namespace zvk
