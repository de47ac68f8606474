#pragma once
// What the two archive dialogs decide, so that their windows only show and
// forward: the compression dialog (LZHform: pack chosen logs into one LZH
// archive, delete them afterwards, keep the start-up reminder's setting),
// the start-up reminder, and the extraction dialog (UNLZHform). The archive
// work itself is zvk_archive's (AddToArchive, CheckArchiveHolds,
// ExtractArchive), called with the paths as they are.
//
// Packed logs are deleted only after the archive was written, renamed into
// place and read back with every packed member equal to its log byte for
// byte, all under the archive's lock (archive/ArchiveWriter.h), so no other
// writer replaces the archive meanwhile; a process killed at any point
// therefore leaves each log either in place or in an archive on disk. A log
// written to after it was packed is kept and named; the others go.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Extract.h"
#include "archive/Progress.h"
#include "common/FileStatus.h"
#include "common/UserInterface.h"

namespace zvk {

struct AppState;
class Settings;

// [LZH] DispSet and AfterLzh as the dialog shows them.
struct ArchiveSettings {
  bool remind = false;        // Option1 (else Option2)
  std::u16string threshold;   // Text1, as typed
  bool delete_after = false;  // Check1
  bool operator==(const ArchiveSettings&) const = default;
};

inline constexpr std::u16string_view kDefaultReminderThreshold = u"30";

// DispSet "ON,<text>" (trimmed, containing "ON") turns the reminder on with
// the text after the first three characters; AfterLzh containing "ON" ticks
// the deletion. Absent entries: reminder off, no deletion.
ArchiveSettings ReadArchiveSettings(const Settings& settings);
// SaveArchiveSettings: DispSet "OFF", "ON," + threshold, or "ON,30" for an
// empty threshold; AfterLzh "ON"/"OFF". The first failed write is returned.
FileStatus SaveArchiveSettings(Settings& settings, const ArchiveSettings& archive);

// The reminder's number in a DispSet text: the leading digits after its
// first "," (of the whole text without one); 0 without digits.
int ReminderThreshold(std::u16string_view disp_set);

// OfferLogCompression: with the reminder on and more listed logs than its
// number, asks whether to compress; OK calls `open_dialog`.
void OfferLogCompression(const AppState& state, UserInterface& ui,
                         const std::function<void()>& open_dialog);

// Where a dialog's file list starts (the list itself is
// SearchDirectoryFiles of scan/LogFilesDialogs.h): the search path split at its last "/"
// (a "." in a directory name is no pattern's), the pattern given for the
// extraction dialog. An empty or unusable search path starts in `home`
// with `default_pattern`.
struct ArchiveDialogStart {
  std::u16string directory;  // without a closing "/" (except "/")
  std::u16string pattern;
  bool from_search_path = false;  // else `home`
};
inline constexpr std::u16string_view kLogPattern = u"*.LOG";
inline constexpr std::u16string_view kArchivePattern = u"*.LZH";
ArchiveDialogStart CompressDialogStart(std::u16string_view search_path,
                                       const std::filesystem::path& home);
ArchiveDialogStart ExtractDialogStart(std::u16string_view search_path,
                                      const std::filesystem::path& home);

// The compression dialog's file list: the regular files of `directory`
// matching `pattern` (without regard to case), ascending as the search
// directory's list; none when it cannot be read. Unlike the log lists it
// shows names the searched-log file cannot hold (a double quote in the
// name), since such a log packs like any other. A name that is not UTF-8
// comes with its bytes kept (PathTextFromBytes), to be shown as ShownPath
// shows it.
std::vector<std::u16string> CompressDialogFiles(std::u16string_view directory,
                                                std::u16string_view pattern);

// "参照": the archive name box takes the chosen name cut before its first
// "." of the file name, with ".LZH"; a name without "." as it is.
std::u16string ArchiveNameFromBrowse(std::u16string_view chosen);

// `directory` + "/" + `name`, without doubling a "/" already there.
std::u16string JoinPath(std::u16string_view directory, std::u16string_view name);

// The archive O K writes: the typed name (a path when it holds a "/", else
// a name in `directory`), or the current entry's name when nothing is
// typed; cut before the first "." of its file name, and ".LZH" added.
std::u16string ArchiveFileFor(std::u16string_view typed, std::u16string_view directory,
                              std::u16string_view current_entry);

// What O K of the compression dialog works on.
struct CompressRequest {
  std::u16string directory;              // Dir1
  std::vector<std::u16string> selected;  // File1's selected names, in list order
  std::u16string current;                // File1's current entry (clicked last)
  bool current_selected = false;
  std::u16string archive_name;  // Text2
  ArchiveSettings settings;
};

enum class CompressOutcome {
  kSettingsSaved,  // nothing was packed; the settings were saved: close
  kPacked,         // packed (and deleted when asked), settings saved: close
  kStay,           // packing failed, or its archive did not check: stay open
  kClosed,         // cancelled or an error of the table: close without saving
};

// The packing of O K, the part that needs no user: the logs written into the
// archive and, with deletion asked for, the archive read back and the logs
// deleted that it holds as they still are. It calls no UserInterface and
// touches no program state, so a window may run it on a thread of its own.
struct LogPacking {
  std::filesystem::path archive;
  std::vector<std::filesystem::path> logs;  // in list order
  bool delete_after = false;
};

// Called on the thread that packs. `progress` hears the whole work in
// percent, rising, 100 at its end; with deletion asked for, the read-back
// is its last three quarters.
struct PackingCallbacks {
  std::function<void(int percent)> progress;
  // Once, when another writer has held the archive for a while; the
  // packing waits on (up to a minute) and then fails as kBusy.
  std::function<void()> waiting_for_archive;
  lzh::ProgressFn check_progress;         // test seam: each member read back
  std::function<void()> before_deleting;  // test seam: after the read-back, before any unlink
};

struct PackingResult {
  lzh::ArchiveError packing;  // the archive was not written: nothing else happened
  lzh::ArchiveError check;    // it did not hold every log as it is: nothing deleted
  // The first log that could not be deleted; the deletion stopped there.
  FileStatus deletion;
  std::size_t deleted = 0;  // logs deleted (or gone already) after the read-back
  std::vector<std::filesystem::path> deleted_logs;  // those logs, in list order
  std::vector<std::u16string> kept;                 // names of logs changed after they were packed
  // Names (as shown) of logs whose names the archive cannot hold: left out
  // and kept; the others are packed. When every log is such, `packing`
  // says so and nothing is packed.
  std::vector<std::u16string> unnamed;
  bool ok() const { return packing.ok() && check.ok() && deletion.ok(); }
};

PackingResult PackLogs(const LogPacking& asked, const PackingCallbacks& callbacks = {});

// The view's part while packing and recounting.
struct CompressView {
  // Runs `packing` (PackLogs, nothing else) and returns when it has ended;
  // the dialog runs it on a thread of its own and keeps its window painted
  // meanwhile. Without it the packing runs on the caller's thread.
  std::function<void(const std::function<void()>& packing)> run_packing;
  PackingCallbacks packing;
  std::function<void(bool)> show_recount;  // Label5 and ProgressBar1
};

// A message that ends an archive operation, shown with the button OK once
// the work is done.
struct ArchivingMessage {
  std::u16string text;
  std::u16string_view title;
  MessageIcon icon = MessageIcon::kNone;
  bool operator==(const ArchivingMessage&) const = default;
};
void ShowArchivingMessage(UserMessages& ui, const ArchivingMessage& message);

// What a packing did, for its closing message.
struct PackingSummary {
  std::u16string archive;  // its path
  std::size_t packed = 0;  // logs written into it
  bool delete_after = false;
  std::size_t deleted = 0;
  std::vector<std::u16string> kept;     // changed after the read-back, so not deleted
  std::vector<std::u16string> unnamed;  // not packed: the archive cannot hold their names
};
// LogsPacked, then with deletion LogsDeleted (or kNoLogDeleted) and the
// kept logs after kLogsChangedKept, one a line; last the logs left out for
// their names after kLogsNotPackedForName. Titled kTitleMessage;
// kTitleCaution with the question icon when a log was kept or left out.
ArchivingMessage PackingMessage(const PackingSummary& summary);

struct CompressResult {
  CompressOutcome outcome = CompressOutcome::kStay;
  // What the dialog shows at the end (a packing that went through); the
  // failures on the way are shown as they come.
  std::optional<ArchivingMessage> message;
};

// O K. Without a selected log: the name box empties (`archive_name` is
// cleared), the settings are saved. Otherwise the archive's name and
// directory are worked out (an empty name box names it after the current
// entry, or after the first selected log when the current entry is not
// selected, its last click having deselected it); a missing directory is
// offered for creation; the selected logs are packed (PackLogs, through
// `view.run_packing`). A failure says kArchiverFailed with the reason on a
// second line (a damaged archive: where) and stays. With deletion asked
// for, the archive is read back first: a log not held byte for byte
// deletes nothing, says kArchiveNotChecked with the reason below and
// stays. Then the logs are deleted, each only while it is still the file
// read back (device, inode, size, modification time to the nanosecond): a
// log written to since stays. A deleted log that was the designated log
// (target_log_file) is designated no more. Then the search path's logs are
// listed again (RelistLogFiles), the settings saved, and the result
// carries PackingMessage (the kept logs named there). Errors of the
// directory and the deletion end with the failure table's message and
// close without saving; a listing that failed was told by the listing and
// closes without saving, with PackingMessage. A shut-down while packing: nothing
// more is shown or saved once the packing has ended.
CompressResult CompressSelectedLogs(CompressRequest& request, AppState& state, UserInterface& ui,
                                    const CompressView& view = {});

// The failure table's message for an error on `path`; nothing for errors
// the table passes over.
std::optional<std::u16string> CompressFailureMessage(const FileStatus& status,
                                                     std::u16string_view path);

// What an extraction did with the archive's members.
struct ExtractionSummary {
  std::size_t extracted = 0;
  std::size_t replaced = 0;  // of the extracted, those that replaced a file of their name
  std::size_t kept = 0;      // a file of their name was there and stays
  std::size_t skipped = 0;   // no file (a directory, a link), or declined as too large
  bool operator==(const ExtractionSummary&) const = default;
};
// Counts the members of `result`; `replaced` holds the indices of those
// whose name was taken and that were let replace the file there.
ExtractionSummary CountExtraction(const lzh::ExtractResult& result,
                                  const std::vector<std::size_t>& replaced);
// FilesExtracted, then FilesKept and MembersSkipped where there are any.
std::u16string ExtractionSummaryText(const ExtractionSummary& summary,
                                     std::u16string_view destination);

struct ExtractionOutcome {
  bool extracted = false;    // the extraction ran to its end without a failure
  ArchivingMessage message;  // what the dialog shows at the end, whatever happened
  explicit operator bool() const { return extracted; }
};

// ExtractArchive (O K of the extraction dialog): without an archive chosen,
// kNoArchiveChosen; otherwise the archive is extracted into `destination`.
// A member whose name is taken in the destination asks the overwrite
// question (OverwriteQuestion) first; 中止 there stops, the files extracted
// before it staying. A member that unpacks to more than 10,000 times its
// packed size is extracted only when OK answers LargeMemberQuestion. Window
// events run now and then meanwhile. The message that comes back says what
// was extracted where (ExtractionSummaryText); after 中止 it follows
// kExtractionStopped; a failure is kArchiverFailed with the reason on a
// line below, and what was extracted after those when the archive had
// members to reach. Nothing is shown here but the questions. The dialog
// closes either way.
ExtractionOutcome ExtractSelectedArchive(std::u16string_view archive,
                                         std::u16string_view destination, UserInterface& ui);

// The overwrite question for `existing` and the member that would replace
// it: names, sizes and local times.
std::u16string OverwriteQuestionFor(const lzh::ExistingFile& existing,
                                    const lzh::MemberInfo& member);

}  // namespace zvk
