/*
 * Does the work of the compress and extract dialogs: choosing directories and names, packing logs,
 * deleting the packed ones, extracting, and wording the results. CompressSelectedLogs turns a
 * request into a LogPacking, has PackLogs carry it out, directly or through the view's
 * run_packing, and translates the PackingResult into an outcome and a message. PackLogs shows
 * nothing itself and reports through callbacks. ExtractSelectedArchive answers ExtractArchive's
 * questions through OverwriteAnswers, whose list of replaced members CountExtraction then reads.
 * The program may end during a compression, so state.ended is tested again after the packing, the
 * event run and the relisting.
 */
#include "program/LogArchiving.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <map>

#include "archive/ArchiveTexts.h"
#include "archive/ArchiveWriter.h"
#include "archive/Extract.h"
#include "archive/PackQueue.h"
#include "common/CommonTexts.h"
#include "common/SettingKeys.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "program/AppState.h"
#include "program/ArchivingTexts.h"
#include "scan/LogFiles.h"
#include "scan/SearchedLogs.h"

namespace zvk {

namespace {

constexpr std::u16string_view kOn = u"ON";

// Falls back to the home directory and the default pattern when the search path cannot be split,
// or its directory is empty or not there. A given pattern wins over the search path's own.
ArchiveDialogStart DialogStart(std::u16string_view search_path, const std::filesystem::path& home,
                               std::optional<std::u16string_view> pattern,
                               std::u16string_view default_pattern) {
  if (const auto parts = SplitSearchPath(search_path)) {
    std::u16string directory = parts->directory;
    // "/logs/" becomes "/logs"; the size test keeps the root "/" from becoming empty.
    if (directory.size() > 1 && directory.back() == u'/') directory.pop_back();
    std::error_code error;
    if (!directory.empty() && std::filesystem::is_directory(ToPath(directory), error)) {
      return {directory, std::u16string(pattern.value_or(parts->pattern)), true};
    }
  }
  return {FromPath(home), std::u16string(default_pattern)};
}

// Keeps the slash: "/old/may.LZH" gives "/old/". A bare name gives an empty text, which
// CompressSelectedLogs takes as no directory to look for or create.
std::u16string DirectoryOf(std::u16string_view path) {
  const std::size_t slash = path.rfind(u'/');
  return slash == std::u16string_view::npos ? std::u16string()
                                            : std::u16string(path.substr(0, slash + 1));
}

MessageAnswer ShowTableMessage(UserInterface& ui, std::u16string_view text) {
  return ui.ShowMessage(text, msg::kTitleCaution, MessageIcon::kQuestion, MessageButtons::kOk);
}

// Shows the table's message for `status`, if it has one; the caller closes.
CompressOutcome FailWith(UserInterface& ui, const FileStatus& status, std::u16string_view path) {
  if (const auto text = CompressFailureMessage(status, path)) ShowTableMessage(ui, *text);
  return CompressOutcome::kClosed;
}

// Answers kStay where FailWith answers kClosed: after an archiver's failure the dialog remains.
CompressOutcome ArchiverFailed(UserInterface& ui, std::u16string_view text) {
  ui.ShowMessage(text, msg::kTitleError, MessageIcon::kStop, MessageButtons::kOk);
  return CompressOutcome::kStay;
}

// "1,234,567"
std::u16string GroupedNumber(std::uint64_t n) {
  const std::string digits = std::to_string(n);
  std::u16string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before a digit when the digits left, that one included, are a multiple of
    // three: of seven digits, before the second (six left) and the fifth (three left). The test of
    // i keeps "123456" from starting with a comma.
    if (i != 0 && (digits.size() - i) % 3 == 0) text += u',';
    text += static_cast<char16_t>(digits[i]);
  }
  return text;
}

// "2026/05/21 12:34:56" in local time; "-" for no time.
std::u16string LocalTimeText(std::int64_t t) {
  const auto tt = static_cast<time_t>(t);
  struct tm tm {};
  // Zero stands for no time, so a file dated exactly at the epoch shows "-" too, as does a time
  // localtime_r cannot convert.
  if (t == 0 || ::localtime_r(&tt, &tm) == nullptr) return u"-";
  char text[32];
  std::strftime(text, sizeof(text), "%Y/%m/%d %H:%M:%S", &tm);
  return FromUtf8(text);
}

// The overwrite question's answers, and which members were let replace a
// file. すべて上書き is kept here rather than passed on, so that every
// member replacing a file comes through and is counted.
class OverwriteAnswers {
 public:
  explicit OverwriteAnswers(UserInterface& ui) : ui_(ui) {}

  // ExtractArchive reports a member's progress before it asks about its
  // name: that report says which member is asked about.
  void Reached(const lzh::ArchiveProgress& progress) { member_ = progress.member; }

  lzh::ExistingFileChoice Choose(const lzh::ExistingFile& existing, const lzh::MemberInfo& member) {
    // Once everything may be replaced the question is not asked again, but the member still passes
    // through the recording below.
    if (!replace_all_) {
      switch (ui_.AskOverwrite(OverwriteQuestionFor(existing, member), msg::kTitleConfirm)) {
        case OverwriteAnswer::kOverwrite:
          break;
        case OverwriteAnswer::kOverwriteAll:
          replace_all_ = true;
          break;
        case OverwriteAnswer::kCancel:
          return lzh::ExistingFileChoice::kStop;
        case OverwriteAnswer::kSkip:
          return lzh::ExistingFileChoice::kKeep;
      }
    }
    // Both overwrite answers leave the switch and arrive here; skip and cancel have returned
    // already, so their members are not recorded. The number is the one last given to Reached,
    // which therefore has to run before Choose for the same member.
    replaced_.push_back(member_);
    return lzh::ExistingFileChoice::kReplace;
  }

  [[nodiscard]] const std::vector<std::size_t>& replaced() const { return replaced_; }

 private:
  UserInterface& ui_;
  std::size_t member_ = 0;
  bool replace_all_ = false;
  std::vector<std::size_t> replaced_;
};

// A dialog's message, and below it why the archive operation failed.
std::u16string WithReason(std::u16string_view message, const lzh::ArchiveError& error) {
  std::u16string text(message);
  if (const std::u16string reason = lzh::Describe(error); !reason.empty()) {
    text += u"\n" + reason;
  }
  return text;
}

// The packing's progress in percent, from the byte counts of the packing
// and of the read-back; a percent is passed on once. The read-back reads on
// one thread what was packed on several, and takes about three times as
// long (40 MB of logs on two cores): it has the bar's last three quarters.
constexpr int kPackingShareBeforeReadBack = 25;

// Turns byte counts into one rising percentage over two passes. Both passes are measured against
// the same total, the logs' sizes when the object is made, and each is scaled to its share of the
// bar: 25 and 75 with a read-back, 100 and 0 without.
class PackingPercent {
 public:
  PackingPercent(const std::vector<std::filesystem::path>& logs, bool read_back,
                 std::function<void(int)> report)
      : report_(std::move(report)), packing_share_(read_back ? kPackingShareBeforeReadBack : 100) {
    for (const std::filesystem::path& log : logs) {
      std::error_code error;
      const std::uintmax_t size = std::filesystem::file_size(log, error);
      // A log whose size cannot be had adds nothing to the total; the packing itself reports what
      // is wrong with it.
      if (!error) total_ += size;
    }
  }

  // AddToArchive's report: `done` of the member on the way, or its whole
  // size (`total`) once it is written.
  void Packed(const lzh::ArchiveProgress& p) {
    // Logs of 100 and 300 bytes with a read-back: the first one written gives 100 * 25 / 400 = 6,
    // and 150 bytes into the second gives 250 * 25 / 400 = 15. An empty member takes the other
    // branch and adds nothing.
    if (p.total != 0 && p.done == p.total) {
      packed_ += p.total;
      Report(Share(packed_, packing_share_));
    } else {
      Report(Share(packed_ + p.done, packing_share_));
    }
  }
  // CheckArchiveHolds's report, as each member's reading begins.
  void Checking(const lzh::ArchiveProgress& p) {
    // Reported before this member's bytes are added, since its reading just begins. With the same
    // two logs the first gives 25 and the second 25 + 100 * 75 / 400 = 43.
    Report(packing_share_ + Share(checked_, 100 - packing_share_));
    checked_ += p.total;
  }
  void Done() { Report(100); }

 private:
  [[nodiscard]] int Share(std::uint64_t bytes, int share) const {
    // Avoids dividing by zero when all the logs are empty or could not be measured; the bar then
    // waits for Done.
    if (total_ == 0) return 0;
    // Logs may grow after they were measured; the cap keeps a pass within its share.
    return static_cast<int>(std::min<std::uint64_t>(bytes, total_) * share / total_);
  }
  void Report(int percent) {
    // Drops repeats and steps backwards alike, so the callback sees strictly rising numbers.
    // Starting last_ at -1 lets the first 0 through.
    if (!report_ || percent <= last_) return;
    last_ = percent;
    report_(percent);
  }

  std::function<void(int)> report_;
  int packing_share_;
  std::uint64_t total_ = 0;
  std::uint64_t packed_ = 0;
  std::uint64_t checked_ = 0;
  int last_ = -1;
};

}  // namespace

ArchiveSettings ReadArchiveSettings(const Settings& settings) {
  ArchiveSettings archive;
  const std::u16string disp_set = settings.Read(setting::kLzhDispSet);
  const std::u16string_view trimmed = TrimBlanks(disp_set);
  if (Contains(trimmed, kOn)) {
    archive.remind = true;
    // "ON,50" gives the threshold "50": three characters, the word and its comma, are cut. A bare
    // "ON" or "ON," leaves the threshold ArchiveSettings starts with.
    if (trimmed.size() > 3) archive.threshold = trimmed.substr(3);
  }
  archive.delete_after = Contains(settings.Read(setting::kLzhAfterLzh), kOn);
  return archive;
}

FileStatus SaveArchiveSettings(Settings& settings, const ArchiveSettings& archive) {
  SettingsWriter writer(settings);
  std::u16string disp_set = u"OFF";
  // With the reminder off the stored text is just "OFF", so the threshold is not kept. The "ON,"
  // written here is the prefix ReadArchiveSettings cuts by length; the two must change together.
  if (archive.remind) {
    disp_set = u"ON,";
    disp_set += archive.threshold.empty() ? kDefaultReminderThreshold : archive.threshold;
  }
  writer.Write(setting::kLzhDispSet, disp_set);
  writer.Write(setting::kLzhAfterLzh, archive.delete_after ? u"ON" : u"OFF");
  // Both entries are tried whatever happens to the first; the caller gets the first failure of the
  // two.
  return writer.FirstFailure();
}

// Reads the number after the first comma: "ON, 50" gives 50 and "ON,12a" gives 12. Without a comma
// the whole text is read, so "ON" stops at its first letter and gives 0, and a single log is then
// enough for the reminder.
int ReminderThreshold(std::u16string_view disp_set) {
  std::u16string_view rest = disp_set;
  if (const std::size_t comma = rest.find(u','); comma != std::u16string_view::npos) {
    rest.remove_prefix(comma + 1);
  }
  rest = TrimBlanks(rest);
  long long n = 0;
  for (const char16_t c : rest) {
    if (c < u'0' || c > u'9') break;
    // Capping at every digit keeps the product far inside a long long, however many digits there
    // are, and makes the final cast to int fit.
    n = std::min<long long>(n * 10 + (c - u'0'), INT_MAX);
  }
  return static_cast<int>(n);
}

void OfferLogCompression(const AppState& state, UserInterface& ui,
                         const std::function<void()>& open_dialog) {
  const std::u16string disp_set = state.settings.Read(setting::kLzhDispSet);
  if (!Contains(disp_set, kOn)) return;
  const auto logs = static_cast<long long>(state.log_lists.log_files.size());
  // The count has to exceed the threshold: at 50, fifty logs raise no question and fifty-one do.
  if (logs <= ReminderThreshold(disp_set)) return;
  if (ui.ShowMessage(msg::kOfferCompression, msg::kTitleMessage, MessageIcon::kNone,
                     MessageButtons::kOkCancel) == MessageAnswer::kOk &&
      open_dialog) {
    open_dialog();
  }
}

ArchiveDialogStart CompressDialogStart(std::u16string_view search_path,
                                       const std::filesystem::path& home) {
  // No pattern is given, so the search path's own is kept; extraction below gives one, because a
  // search path names logs, not archives.
  return DialogStart(search_path, home, std::nullopt, kLogPattern);
}

ArchiveDialogStart ExtractDialogStart(std::u16string_view search_path,
                                      const std::filesystem::path& home) {
  return DialogStart(search_path, home, kArchivePattern, kArchivePattern);
}

std::vector<std::u16string> CompressDialogFiles(std::u16string_view directory,
                                                std::u16string_view pattern) {
  std::vector<std::u16string> names;
  std::error_code error;
  std::filesystem::directory_iterator it(ToPath(directory), error);
  // A directory that cannot be opened gives an empty list, and an error on the way ends the
  // listing with the names found so far.
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    const std::string raw = it->path().filename().string();
    if (raw.starts_with('.')) continue;  // hidden
    // A name that is not UTF-8 keeps its bytes, and is matched and sorted
    // as it is shown.
    const std::u16string name = PathTextFromBytes(raw);
    if (!MatchesPattern(ShownPath(name), pattern)) continue;
    std::error_code status_error;
    if (!it->is_regular_file(status_error)) continue;
    // The name goes in as it is kept, not as it is shown, so that joining it to the directory
    // still leads to the file.
    names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::u16string& a, const std::u16string& b) {
    const std::u16string ua = ToUpperAscii(ShownPath(a));
    const std::u16string ub = ToUpperAscii(ShownPath(b));
    // Names alike but for case are ordered by their own text, so "A.LOG" comes before "a.log" each
    // time, not in whatever order the directory gave them.
    return ua != ub ? ua < ub : a < b;
  });
  return names;
}

// Replaces everything from the first dot of the file name: "/my.logs/chat.txt" becomes
// "/my.logs/chat.LZH". A path without such a dot, or one ending in a slash, comes back as it was;
// ArchiveFileFor adds the extension later.
std::u16string ArchiveNameFromBrowse(std::u16string_view chosen) {
  const std::size_t slash = chosen.rfind(u'/');
  const std::size_t name_start = slash == std::u16string_view::npos ? 0 : slash + 1;
  // The search starts one past the name's first character, so the dot of a hidden file such as
  // ".chat" does not count as an extension.
  const std::size_t dot = chosen.find(u'.', name_start + 1);
  if (dot == std::u16string_view::npos || name_start >= chosen.size()) {
    return std::u16string(chosen);
  }
  return std::u16string(chosen.substr(0, dot)) + u".LZH";
}

// An empty name leaves the directory with exactly its closing slash, which is how
// CompressSelectedLogs makes source_dir.
std::u16string JoinPath(std::u16string_view directory, std::u16string_view name) {
  std::u16string path(directory);
  if (path.empty() || path.back() != u'/') path += u'/';
  path += name;
  return path;
}

// With the directory "/logs": nothing typed and the entry "chat.log" give "/logs/chat.LZH",
// "may.zip" gives "/logs/may.LZH", and "/old.d/may" gives "/old.d/may.LZH". Typed text with a
// slash is taken as a path of its own, so a relative one is not joined to the directory.
std::u16string ArchiveFileFor(std::u16string_view typed, std::u16string_view directory,
                              std::u16string_view current_entry) {
  std::u16string archive;
  if (typed.empty()) {
    archive = JoinPath(directory, current_entry);
  } else if (typed.find(u'/') != std::u16string_view::npos) {
    archive = typed;
  } else {
    archive = JoinPath(directory, typed);
  }
  // Archives are "*.LZH": a typed extension goes. Only the file name is
  // cut: a directory with a dot in its name stays whole.
  const std::size_t slash = archive.rfind(u'/');
  const std::size_t name_start = slash == std::u16string::npos ? 0 : slash + 1;
  const std::size_t dot = archive.find(u'.', name_start + 1);
  if (dot != std::u16string::npos) archive.resize(dot);
  return archive + u".LZH";
}

std::optional<std::u16string> CompressFailureMessage(const FileStatus& status,
                                                     std::u16string_view path) {
  switch (status.kind) {
    case ErrorKind::kDeviceIo:
      return std::u16string(msg::kDeviceIo);
    case ErrorKind::kNotReady:
      return std::u16string(msg::kCheckDisk);
    case ErrorKind::kAccessDenied:
      return std::u16string(msg::kFileInUse);
    case ErrorKind::kFileNotFound:
    case ErrorKind::kPathNotFound:
      return msg::PathInvalid(path);
    default:
      // Other kinds have no message here, and FailWith then closes the dialog without a word.
      return std::nullopt;
  }
}

// Each stage works on what the one before let through: storable names, the lock, the packing, the
// logs unchanged since, the read-back, the deletion. A failure returns at once with its own field
// of the result set (packing, check or deletion), so callers must test them in that order. Nothing
// is deleted unless delete_after is set and the read-back ended without an unexplained difference.
PackingResult PackLogs(const LogPacking& asked, const PackingCallbacks& callbacks) {
  PackingResult result;
  // A log whose name the archive cannot hold stays out (and in place),
  // named; the others are packed. Were they all such, the packing itself
  // says why.
  LogPacking packing = asked;
  std::erase_if(packing.logs, [&](const std::filesystem::path& log) {
    if (lzh::StoredNameFor(log)) return false;
    result.unnamed.push_back(lzh::MemberNameFor(log));
    return true;
  });
  if (packing.logs.empty()) {
    packing.logs = asked.logs;
    result.unnamed.clear();
  }
  // Made after the unstorable logs are out, so that their bytes do not hold the bar below its end.
  PackingPercent percent(packing.logs, packing.delete_after, callbacks.progress);
  // One writer per archive, from reading the old archive to the deletion of
  // the logs it holds: no other writer's rename can take them out of it
  // before they are gone.
  FileLock::Waiting waiting;
  waiting.waiting_long = callbacks.waiting_for_archive;
  // The lock has to live to the end of the function: a narrower scope would end it before the
  // deletions below.
  const FileLock lock = lzh::LockArchive(packing.archive, waiting);
  if (!lock.Held()) {
    result.packing = lzh::LockFailure(lock, packing.archive);
    return result;
  }
  const lzh::AddResult added =
      lzh::AddToArchive(packing.archive, packing.logs,
                        [&](const lzh::ArchiveProgress& p) { percent.Packed(p); }, {.held = true});
  result.packing = added.error;
  if (!result.packing.ok() || !packing.delete_after) {
    // Without a read-back this is the end of the work. After a failure the bar is left where it
    // stopped.
    if (result.packing.ok()) percent.Done();
    return result;
  }

  // A log the terminal program wrote to since it was packed holds lines the
  // archive lacks: it stays, and is named; the others are read back.
  std::map<std::u16string, lzh::FileVersion> packed;
  // Keyed by member name, so the lookup below must build its key with MemberNameFor too.
  for (const lzh::AddedMember& member : added.members) packed[member.name] = member.packed;
  auto changed_since_packed = [&](const std::filesystem::path& log) {
    const auto was = packed.find(lzh::MemberNameFor(log));
    const std::optional<lzh::FileVersion> now = lzh::CurrentVersion(log);
    // A log counts as changed when both versions are known and differ. One missing from the map,
    // or whose version cannot be had now, goes on to the read-back, which decides about it.
    return was != packed.end() && now && *now != was->second;
  };
  std::vector<std::filesystem::path> unchanged;
  for (const std::filesystem::path& log : packing.logs) {
    if (changed_since_packed(log)) {
      result.kept.push_back(lzh::MemberNameFor(log));
    } else {
      unchanged.push_back(log);
    }
  }

  const lzh::CheckResult check =
      lzh::CheckArchiveHolds(packing.archive, unchanged, [&](const lzh::ArchiveProgress& p) {
        percent.Checking(p);
        if (callbacks.check_progress) callbacks.check_progress(p);
      });
  // A log written to while it was read back differs for that reason alone;
  // any other difference deletes nothing.
  result.check = check.archive;
  std::vector<const lzh::CheckedFile*> to_delete;
  for (const lzh::CheckedFile& checked : check.files) {
    if (checked.error.ok()) {
      to_delete.push_back(&checked);
    } else if (changed_since_packed(checked.file)) {
      result.kept.push_back(lzh::MemberNameFor(checked.file));
    } else if (result.check.ok()) {
      // The first unexplained difference is the one reported. The loop runs on, but a single such
      // error is enough to stop every deletion.
      result.check = checked.error;
    }
  }
  if (!result.check.ok()) {
    // Nothing is deleted, so there are no logs to name as exceptions.
    result.kept.clear();
    return result;
  }

  if (callbacks.before_deleting) callbacks.before_deleting();
  // A log written to since it was read back stays too.
  for (const lzh::CheckedFile* checked : to_delete) {
    // Compared with the version seen at the read-back, not at the packing: that is the content
    // just found to match the archive. A log that has no version any more falls through to unlink.
    const std::optional<lzh::FileVersion> now = lzh::CurrentVersion(checked->file);
    if (now && *now != checked->version) {
      result.kept.push_back(lzh::MemberNameFor(checked->file));
      continue;
    }
    // A log already gone counts as deleted, since the aim is reached. Any other error stops here;
    // logs removed earlier stay removed and are listed in deleted_logs.
    if (::unlink(checked->file.c_str()) != 0 && errno != ENOENT) {
      result.deletion = FileStatus::FromErrno(errno, checked->file);
      return result;
    }
    ++result.deleted;
    result.deleted_logs.push_back(checked->file);
  }
  // Named in the order of the list.
  std::vector<std::u16string> kept;
  // Names were gathered at three points, so they may be out of order: with a, b and c packed, c
  // changed before the read-back and a after it, the list is c, a and becomes a, c.
  for (const std::filesystem::path& log : packing.logs) {
    const std::u16string name = lzh::MemberNameFor(log);
    if (std::find(result.kept.begin(), result.kept.end(), name) != result.kept.end()) {
      kept.push_back(name);
    }
  }
  result.kept = std::move(kept);
  percent.Done();
  return result;
}

// Settings are saved when nothing is selected or when everything went through, not after a
// failure, a refusal or the program's end. An empty selection is therefore the way to save
// settings without packing.
CompressResult CompressSelectedLogs(CompressRequest& request, AppState& state, UserInterface& ui,
                                    const CompressView& view) {
  if (request.selected.empty()) {
    request.archive_name.clear();
    SaveArchiveSettings(state.settings, request.settings);
    return {CompressOutcome::kSettingsSaved, std::nullopt};
  }

  // The entry clicked last may have been deselected by that click: the
  // selection is packed all the same, and named after its first log.
  const std::u16string& named_after =
      request.current_selected ? request.current : request.selected.front();
  const std::u16string archive =
      ArchiveFileFor(request.archive_name, request.directory, named_after);
  const std::u16string archive_dir = DirectoryOf(archive);
  std::error_code error;
  if (!archive_dir.empty() && !std::filesystem::is_directory(ToPath(archive_dir), error)) {
    if (ui.ShowMessage(msg::ArchiveDirectoryMissing(archive_dir), msg::kTitleCaution,
                       MessageIcon::kNone, MessageButtons::kOkCancel) != MessageAnswer::kOk) {
      return {CompressOutcome::kClosed, std::nullopt};
    }
    // Creates the last directory of the path alone; a missing parent makes it fail. One that
    // appeared since the test above is accepted.
    if (::mkdir(ToPath(archive_dir).c_str(), 0777) != 0 && errno != EEXIST) {
      return {FailWith(ui, FileStatus::FromErrno(errno, ToPath(archive_dir)), archive_dir),
              std::nullopt};
    }
  }

  const std::u16string source_dir = JoinPath(request.directory, u"");
  LogPacking packing;
  packing.archive = ToPath(archive);
  for (const std::u16string& name : request.selected) {
    packing.logs.push_back(ToPath(source_dir + name));
  }
  packing.delete_after = request.settings.delete_after;
  PackingResult packed;
  // The lambda holds references to locals, and the result is read right after it, so run_packing
  // must not return before the work has finished.
  const std::function<void()> pack = [&] { packed = PackLogs(packing, view.packing); };
  if (view.run_packing) {
    view.run_packing(pack);
  } else {
    pack();
  }
  // A shut-down came meanwhile: the program is ending and shows nothing.
  if (state.ended) return {CompressOutcome::kClosed, std::nullopt};

  // The packing is judged before the counts are used: the packed number assumes that every log not
  // in unnamed went in, so 5 selected and 1 unnamed give 4.
  if (!packed.packing.ok())
    return {ArchiverFailed(ui, WithReason(msg::kArchiverFailed, packed.packing)), std::nullopt};
  PackingSummary summary;
  summary.archive = ShownPath(archive);
  summary.packed = packing.logs.size() - packed.unnamed.size();
  summary.unnamed = packed.unnamed;
  if (!request.settings.delete_after) {
    SaveArchiveSettings(state.settings, request.settings);
    return {CompressOutcome::kPacked, PackingMessage(summary)};
  }
  // Tested before the deletion, as PackLogs leaves the deletion status untouched when the check
  // fails.
  if (!packed.check.ok())
    return {ArchiverFailed(ui, WithReason(msg::kArchiveNotChecked, packed.check)), std::nullopt};
  if (!packed.deletion.ok()) return {FailWith(ui, packed.deletion, source_dir), std::nullopt};
  summary.delete_after = true;
  summary.deleted = packed.deleted;
  summary.kept = packed.kept;

  // A deleted log is designated no more.
  for (const std::filesystem::path& gone : packed.deleted_logs) {
    // Both paths are normalised as text, so "/logs/./a.log" matches "/logs/a.log"; links are not
    // resolved.
    if (!state.target_log_file.empty() &&
        ToPath(state.target_log_file).lexically_normal() == gone.lexically_normal()) {
      ClearTargetLogFile(state.target_log_file);
    }
  }
  // Shown before the events run, so that the window can paint it ahead of the relisting. Those
  // events may also end the program, hence the test after them.
  if (view.show_recount) view.show_recount(true);
  ui.LetEventsRun();
  if (state.ended) return {CompressOutcome::kClosed, std::nullopt};
  // The logs that are left, listed again as every listing while the
  // program runs is; a listing that failed was told, leaves the lists as
  // they were and closes without saving, after saying what was packed.
  if (!state.search_path.empty()) {
    const FileStatus listed = RelistLogFiles(state.search_path, state.log_lists, ui);
    if (state.ended) return {CompressOutcome::kClosed, std::nullopt};
    if (!listed.ok()) return {CompressOutcome::kClosed, PackingMessage(summary)};
  }
  SaveArchiveSettings(state.settings, request.settings);
  return {CompressOutcome::kPacked, PackingMessage(summary)};
}

void ShowArchivingMessage(UserMessages& ui, const ArchivingMessage& message) {
  ui.ShowMessage(message.text, message.title, message.icon, MessageButtons::kOk);
}

ArchivingMessage PackingMessage(const PackingSummary& summary) {
  ArchivingMessage message{msg::LogsPacked(summary.packed, summary.archive), msg::kTitleMessage};
  // Naming any log turns the message into a caution, so a plain title and icon mean that no log
  // was left out or kept back.
  const auto name_them = [&](std::u16string_view heading,
                             const std::vector<std::u16string>& names) {
    message.text += u"\n";
    message.text += heading;
    for (const std::u16string& name : names) message.text += u"\n" + name;
    message.title = msg::kTitleCaution;
    message.icon = MessageIcon::kQuestion;
  };
  if (summary.delete_after) {
    message.text += u"\n";
    message.text += summary.deleted == 0 ? std::u16string(msg::kNoLogDeleted)
                                         : msg::LogsDeleted(summary.deleted);
    if (!summary.kept.empty()) name_them(msg::kLogsChangedKept, summary.kept);
  }
  if (!summary.unnamed.empty()) name_them(msg::kLogsNotPackedForName, summary.unnamed);
  return message;
}

// The positions in replaced must be those of result.members, since they are compared with the
// loop's index. A member allowed to replace a file that then failed is not counted as replaced,
// and failed members enter no count; the error text speaks for them.
ExtractionSummary CountExtraction(const lzh::ExtractResult& result,
                                  const std::vector<std::size_t>& replaced) {
  ExtractionSummary summary;
  for (std::size_t i = 0; i < result.members.size(); ++i) {
    switch (result.members[i].outcome) {
      case lzh::MemberOutcome::kExtracted:
        ++summary.extracted;
        if (std::find(replaced.begin(), replaced.end(), i) != replaced.end()) ++summary.replaced;
        break;
      case lzh::MemberOutcome::kKept:
        ++summary.kept;
        break;
      case lzh::MemberOutcome::kSkipped:
        ++summary.skipped;
        break;
      case lzh::MemberOutcome::kFailed:
        break;
    }
  }
  return summary;
}

std::u16string ExtractionSummaryText(const ExtractionSummary& summary,
                                     std::u16string_view destination) {
  std::u16string text = msg::FilesExtracted(summary.extracted, summary.replaced, destination);
  if (summary.kept != 0) text += u"\n" + msg::FilesKept(summary.kept);
  if (summary.skipped != 0) text += u"\n" + msg::MembersSkipped(summary.skipped);
  return text;
}

ExtractionOutcome ExtractSelectedArchive(std::u16string_view archive,
                                         std::u16string_view destination, UserInterface& ui) {
  if (archive.empty()) {
    return {false, {std::u16string(msg::kNoArchiveChosen), msg::kTitleCaution, MessageIcon::kStop}};
  }
  // The callbacks below refer to this object and it is read after the extraction, so it has to
  // outlive the ExtractArchive call.
  OverwriteAnswers overwrites(ui);
  lzh::ExtractOptions options;
  options.on_existing = [&overwrites](const lzh::ExistingFile& existing,
                                      const lzh::MemberInfo& member) {
    return overwrites.Choose(existing, member);
  };
  options.on_large = [&ui](const lzh::MemberInfo& member) {
    return ui.ShowMessage(msg::LargeMemberQuestion(member.path, member.size, member.packed_size),
                          msg::kTitleCaution, MessageIcon::kQuestion,
                          MessageButtons::kOkCancel) == MessageAnswer::kOk;
  };
  // Between members and pieces of one, so that the window repaints.
  options.progress = [&ui, &overwrites](const lzh::ArchiveProgress& progress) {
    overwrites.Reached(progress);
    ui.LetEventsRun();
  };
  const lzh::ExtractResult result =
      lzh::ExtractArchive(ToPath(archive), ToPath(destination), options);
  // Built before the outcome is looked at, because a stopped or failed extraction may have written
  // files too, and its message lists them.
  const std::u16string summary =
      ExtractionSummaryText(CountExtraction(result, overwrites.replaced()), destination);
  // Told ahead of the general failure, so that the user's own stop is not worded as an archiver's
  // error.
  if (result.error.kind == lzh::ArchiveErrorKind::kCancelled) {
    return {false, {std::u16string(msg::kExtractionStopped) + u"\n" + summary, msg::kTitleMessage}};
  }
  if (!result.ok()) {
    // What was extracted before or beside the failure, when anything was.
    std::u16string text = WithReason(msg::kArchiverFailed, result.error);
    if (!result.members.empty()) text += u"\n" + summary;
    return {false, {text, msg::kTitleError, MessageIcon::kStop}};
  }
  return {true, {summary, msg::kTitleMessage}};
}

// The file on disk comes first and the archive's member second, both in the same format, such as
// "1,234" with a local time, so that the two can be compared at a glance.
std::u16string OverwriteQuestionFor(const lzh::ExistingFile& existing,
                                    const lzh::MemberInfo& member) {
  return msg::OverwriteQuestion(
      existing.name,
      msg::FileSizeAndTime(GroupedNumber(existing.size), LocalTimeText(existing.mtime)),
      msg::FileSizeAndTime(GroupedNumber(member.size), LocalTimeText(member.mtime)));
}

}  // namespace zvk
