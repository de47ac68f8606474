// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file "PELUMIRA.INI", shared by ZOVEKA, VESKORA and zvk.
// Format: "[Section]" lines and "Entry=Value" lines in CP932 with CR LF.
// Names compare without regard to ASCII case; values are trimmed on reading.
// Entries are named by keys; the programs' keys are in common/SettingKeys.h.
#include <filesystem>
#include <memory>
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

// Reads come from one reading of the file, kept as long as the file is the
// one that was read (its identity, size and times; a file changed within the
// last two seconds is read again at each use, as its times may not show a
// change yet): a file of many megabytes costs one reading, not one per entry.
// Changes by other programs are seen at the next Read.
class Settings {
 public:
  explicit Settings(std::filesystem::path ini_path);
  ~Settings();
  // A copy reads the same file; it keeps its own reading and no open batch.
  Settings(const Settings& other);
  Settings& operator=(const Settings& other);
  Settings(Settings&&) noexcept;
  Settings& operator=(Settings&&) noexcept;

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
  // effect in the file at once (or, while a SettingsBatch is open, when it
  // commits); every other line stays as it was. Writers are serialised with
  // an advisory lock on "<ini>.lock"; the file is replaced atomically. A
  // value holding CR or LF, a character CP932 cannot hold, or an entry name
  // starting with ';' (a comment line) is refused and the file is left as
  // it was. Names are trimmed, in Read too.
  FileStatus Write(const SettingKey& key, std::u16string_view value);

  const std::filesystem::path& Path() const { return path_; }

 private:
  friend class SettingsBatch;
  struct State;
  FileStatus CommitBatch();

  std::filesystem::path path_;
  std::unique_ptr<State> state_;
};

// Gathers the writes made to `settings` while it lives (through any caller)
// into one replacement of the file: Read sees them at once, the file at
// Commit, or when the batch goes. The file is read again at the commit when
// another program changed it meanwhile, and the gathered entries are put
// into what it holds then, so that nobody's other entries are lost. Batches
// nest: only the outermost one writes, an inner Commit returns ok.
class SettingsBatch {
 public:
  explicit SettingsBatch(Settings& settings);
  ~SettingsBatch();
  SettingsBatch(const SettingsBatch&) = delete;
  SettingsBatch& operator=(const SettingsBatch&) = delete;
  SettingsBatch(SettingsBatch&&) = delete;
  SettingsBatch& operator=(SettingsBatch&&) = delete;

  // Writes what was gathered so far (the batch stays open for more) and
  // returns how that went.
  FileStatus Commit();

 private:
  Settings& settings_;
};

// Runs a series of writes and keeps the first that failed, so that the user
// hears of a failure once and the later writes still happen. The writes made
// to the settings while it lives reach the file in one go (SettingsBatch):
// at FirstFailure, or when the writer goes.
class SettingsWriter {
 public:
  explicit SettingsWriter(Settings& settings) : settings_(settings), batch_(settings) {}
  void Write(const SettingKey& key, std::u16string_view value) {
    Keep(settings_.Write(key, value));
  }
  // The outcome of a write made elsewhere, e.g. by a record's own writer.
  void Keep(const FileStatus& status) {
    if (!status.ok() && first_failure_.ok()) first_failure_ = status;
  }
  // Puts the writes so far into the file, then gives the first failure.
  const FileStatus& FirstFailure() {
    Keep(batch_.Commit());
    return first_failure_;
  }
  Settings& settings() { return settings_; }

 private:
  Settings& settings_;
  SettingsBatch batch_;
  FileStatus first_failure_;
};

}  // namespace zvk
