// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/LogCompression.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "archive/ArchiveTexts.h"
#include "common/CommonTexts.h"
#include "common/Text.h"
#include "program/AppState.h"
#include "program/ArchivingTexts.h"
#include "scan/LogFiles.h"
#include "scan/SearchedLogs.h"

namespace zvk {

namespace {

// Backs the compression dialog: it lists a directory's logs, names the archive, and runs the work
// before and after the packing. A CompressRequest goes into PrepareCompression, which either ends
// it or fills the packing that PackLogs carries out; FinishCompression then turns the
// PackingResult into an outcome and a message. Both steps share AppState, whose settings are saved
// only on the paths that end well. The dialog must pass the same request and preparation to the
// last step, since the counts and the archive's path are taken from them.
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

// Unlike FailWith, this shows a message for whatever went wrong and answers kStay, so the dialog
// stays open for another try.
CompressOutcome ArchiverFailed(UserInterface& ui, std::u16string_view text) {
  ui.ShowMessage(text, msg::kTitleError, MessageIcon::kStop, MessageButtons::kOk);
  return CompressOutcome::kStay;
}

}  // namespace

std::vector<std::u16string> CompressDialogFiles(std::u16string_view directory,
                                                std::u16string_view pattern) {
  std::vector<std::u16string> names;
  std::error_code error;
  // The error_code forms end the loop instead of throwing: a directory that cannot be opened gives
  // an empty list, and one that fails midway gives the names read so far.
  std::filesystem::directory_iterator it(ToPath(directory), error);
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    const std::string raw = it->path().filename().string();
    if (raw.starts_with('.')) continue;  // hidden
    // A name that is not UTF-8 keeps its bytes, and is matched and sorted
    // as it is shown.
    const std::u16string name = PathTextFromBytes(raw);
    if (!MatchesPattern(ShownPath(name), pattern)) continue;
    std::error_code status_error;
    // This follows symbolic links, so a link to a regular file is listed; an entry whose status
    // cannot be read counts as not regular and is passed over.
    if (!it->is_regular_file(status_error)) continue;
    names.push_back(name);
  }
  // Names are compared as shown, and two that tie there fall back to their stored text. Without
  // that, different names with the same shown form would have no fixed order.
  std::sort(names.begin(), names.end(), [](const std::u16string& a, const std::u16string& b) {
    return ComesBeforeByName(ShownPath(a), ShownPath(b)) ||
           (!ComesBeforeByName(ShownPath(b), ShownPath(a)) && a < b);
  });
  return names;
}

std::u16string ArchiveNameFromBrowse(std::u16string_view chosen) {
  const std::size_t slash = chosen.rfind(u'/');
  const std::size_t name_start = slash == std::u16string_view::npos ? 0 : slash + 1;
  // The search starts one past the name's first character, so a leading dot is not taken for an
  // extension and dots in directories are not seen: "/a.b/host.1.log" becomes "/a.b/host.LZH". A
  // path ending in "/" has no name to cut and comes back as chosen.
  const std::size_t dot = chosen.find(u'.', name_start + 1);
  if (dot == std::u16string_view::npos || name_start >= chosen.size()) {
    return std::u16string(chosen);
  }
  return std::u16string(chosen.substr(0, dot)) + u".LZH";
}

std::u16string ArchiveFileFor(std::u16string_view typed, std::u16string_view directory,
                              std::u16string_view current_entry) {
  std::u16string archive;
  if (typed.empty()) {
    archive = JoinPathText(directory, current_entry);
  } else if (typed.find(u'/') != std::u16string_view::npos) {
    archive = typed;
  } else {
    archive = JoinPathText(directory, typed);
  }
  // Archives are "*.LZH": a typed extension goes. Only the file name is
  // cut: a directory with a dot in its name stays whole.
  const std::size_t slash = archive.rfind(u'/');
  const std::size_t name_start = slash == std::u16string::npos ? 0 : slash + 1;
  // Cuts at the first dot, not the last: "host.2026.log" gives "host.LZH", so logs that differ
  // only after that dot share one archive name. A name such as ".log" has no later dot and becomes
  // ".log.LZH".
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
    // For these kinds FailWith shows nothing, yet the dialog still closes.
    default:
      return std::nullopt;
  }
}

// Each path that stops here sets `ended` before `packing` is filled, so the caller must test
// `ended` first. The request is not const because an empty selection clears its name box.
CompressPreparation PrepareCompression(CompressRequest& request, AppState& state,
                                       UserInterface& ui) {
  CompressPreparation prepared;
  // This return also guarantees that selected.front() below has an element to read.
  if (request.selected.empty()) {
    request.archive_name.clear();
    SaveArchiveSettings(state.settings, request.settings);
    prepared.ended = CompressResult{CompressOutcome::kSettingsSaved, std::nullopt};
    return prepared;
  }

  // The entry clicked last may have been deselected by that click: the
  // selection is packed all the same, and named after its first log.
  const std::u16string& named_after =
      request.current_selected ? request.current : request.selected.front();
  prepared.archive = ArchiveFileFor(request.archive_name, request.directory, named_after);
  const std::u16string archive_dir = DirectoryOf(prepared.archive);
  std::error_code error;
  // An archive path without a "/" has an empty directory part, and there is nothing to look for or
  // create.
  if (!archive_dir.empty() && !std::filesystem::is_directory(ToPath(archive_dir), error)) {
    if (ui.ShowMessage(msg::ArchiveDirectoryMissing(archive_dir), msg::kTitleCaution,
                       MessageIcon::kNone, MessageButtons::kOkCancel) != MessageAnswer::kOk) {
      prepared.ended = CompressResult{CompressOutcome::kClosed, std::nullopt};
      return prepared;
    }
    // Only the last directory of the path is made, so a missing parent makes this fail. EEXIST is
    // let through because the directory may have appeared while the question was open.
    if (::mkdir(ToPath(archive_dir).c_str(), 0777) != 0 && errno != EEXIST) {
      prepared.ended = CompressResult{
          FailWith(ui, FileStatus::FromErrno(errno, ToPath(archive_dir)), archive_dir),
          std::nullopt};
      return prepared;
    }
  }

  const std::u16string source_dir = JoinPathText(request.directory, u"");
  prepared.packing.archive = ToPath(prepared.archive);
  for (const std::u16string& name : request.selected) {
    prepared.packing.logs.push_back(ToPath(source_dir + name));
  }
  prepared.packing.delete_after = request.settings.delete_after;
  return prepared;
}

CompressResult FinishCompression(const CompressRequest& request,
                                 const CompressPreparation& prepared, const PackingResult& packed,
                                 AppState& state, UserInterface& ui,
                                 const std::function<void()>& recounting) {
  // A shut-down came meanwhile: the program is ending and shows nothing.
  if (state.ended) return {CompressOutcome::kClosed, std::nullopt};

  // The three results are tested in the order PackLogs fills them. It returns at the first failure
  // and leaves the later ones at their defaults, so a good `check` or `deletion` means nothing
  // until `packing` has been tested.
  if (!packed.packing.ok())
    return {ArchiverFailed(ui, WithReason(msg::kArchiverFailed, packed.packing)), std::nullopt};
  PackingSummary summary;
  summary.archive = ShownPath(prepared.archive);
  // The prepared list still holds the logs left out for their names: 5 chosen with 2 unnamed gives
  // 3. PackLogs empties `unnamed` when no name could be stored, so the difference stays above
  // zero. Logs kept because they changed count as packed.
  summary.packed = prepared.packing.logs.size() - packed.unnamed.size();
  summary.unnamed = packed.unnamed;
  // Nothing left the directory, so the designated log, the recounting and the lists need no
  // update.
  if (!request.settings.delete_after) {
    SaveArchiveSettings(state.settings, request.settings);
    return {CompressOutcome::kPacked, PackingMessage(summary)};
  }
  if (!packed.check.ok())
    return {ArchiverFailed(ui, WithReason(msg::kArchiveNotChecked, packed.check)), std::nullopt};
  if (!packed.deletion.ok()) {
    // The message names the listed directory, not the log that could not be deleted.
    return {FailWith(ui, packed.deletion, JoinPathText(request.directory, u"")), std::nullopt};
  }
  summary.delete_after = true;
  summary.deleted = packed.deleted;
  summary.kept = packed.kept;

  // A deleted log is designated no more.
  for (const std::filesystem::path& gone : packed.deleted_logs) {
    if (!state.target_log_file.empty() &&
        ToPath(state.target_log_file).lexically_normal() == gone.lexically_normal()) {
      ClearTargetLogFile(state.target_log_file);
    }
  }
  // The default argument is an empty function, and calling that would throw.
  if (recounting) recounting();
  ui.LetEventsRun();
  // The events just run may have brought the shut-down, so `ended` is read again here and once
  // more after the listing.
  if (state.ended) return {CompressOutcome::kClosed, std::nullopt};
  // The logs that are left, listed again as every listing while the
  // program runs is; a listing that failed was told, leaves the lists as
  // they were and closes without saving, after saying what was packed.
  if (!state.search_path.empty()) {
    const FileStatus listed = RelistLogFiles(state.search_path, state.log_lists, ui);
    if (state.ended) return {CompressOutcome::kClosed, std::nullopt};
    if (!listed.ok()) return {CompressOutcome::kClosed, PackingMessage(summary)};
  }
  // Saved last, so that a shut-down or a failed listing above leaves the stored settings as they
  // were.
  SaveArchiveSettings(state.settings, request.settings);
  return {CompressOutcome::kPacked, PackingMessage(summary)};
}

ArchivingMessage PackingMessage(const PackingSummary& summary) {
  ArchivingMessage message{msg::LogsPacked(summary.packed, summary.archive), msg::kTitleMessage};
  // Naming logs also raises the message to a caution, so a plain success keeps its title and icon
  // only while both lists are empty.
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
    // Zero is possible after a packing that went through, as when every log was written to
    // meanwhile and kept.
    message.text += summary.deleted == 0 ? std::u16string(msg::kNoLogDeleted)
                                         : msg::LogsDeleted(summary.deleted);
    if (!summary.kept.empty()) name_them(msg::kLogsChangedKept, summary.kept);
  }
  if (!summary.unnamed.empty()) name_them(msg::kLogsNotPackedForName, summary.unnamed);
  return message;
}

}  // namespace zvk
