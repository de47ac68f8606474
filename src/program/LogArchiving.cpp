#include "program/LogArchiving.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>

#include "archive/ArchiveTexts.h"
#include "archive/ArchiveWriter.h"
#include "archive/Extract.h"
#include "archive/Unlha.h"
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

ArchiveDialogStart DialogStart(std::u16string_view search_path, const std::filesystem::path& home,
                               std::optional<std::u16string_view> pattern,
                               std::u16string_view default_pattern) {
  if (const auto parts = SplitSearchPath(search_path)) {
    std::u16string directory = parts->directory;
    if (directory.size() > 1 && directory.back() == u'/') directory.pop_back();
    std::error_code error;
    if (!directory.empty() && std::filesystem::is_directory(ToPath(directory), error)) {
      return {directory, std::u16string(pattern.value_or(parts->pattern)), true};
    }
  }
  return {FromPath(home), std::u16string(default_pattern)};
}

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

CompressOutcome ArchiverFailed(UserInterface& ui, std::u16string_view text) {
  ui.ShowMessage(text, msg::kTitleError, MessageIcon::kStop, MessageButtons::kOk);
  return CompressOutcome::kStay;
}

// "1,234,567"
std::u16string GroupedNumber(std::uint64_t n) {
  const std::string digits = std::to_string(n);
  std::u16string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (digits.size() - i) % 3 == 0) text += u',';
    text += static_cast<char16_t>(digits[i]);
  }
  return text;
}

// "2026/05/21 12:34:56" in local time; "-" for no time.
std::u16string LocalTimeText(std::int64_t t) {
  const auto tt = static_cast<time_t>(t);
  struct tm tm {};
  if (t == 0 || ::localtime_r(&tt, &tm) == nullptr) return u"-";
  char text[32];
  std::strftime(text, sizeof(text), "%Y/%m/%d %H:%M:%S", &tm);
  return FromUtf8(text);
}

lzh::ExistingFileChoice ChoiceFromAnswer(UserInterface& ui, const lzh::ExistingFile& existing,
                                         const lzh::MemberInfo& member) {
  switch (ui.AskOverwrite(OverwriteQuestionFor(existing, member), msg::kTitleConfirm)) {
    case OverwriteAnswer::kOverwrite:
      return lzh::ExistingFileChoice::kReplace;
    case OverwriteAnswer::kOverwriteAll:
      return lzh::ExistingFileChoice::kReplaceAll;
    case OverwriteAnswer::kCancel:
      return lzh::ExistingFileChoice::kStop;
    case OverwriteAnswer::kSkip:
      break;
  }
  return lzh::ExistingFileChoice::kKeep;
}

// The archiver's failure message, with the reason on a line of its own.
std::u16string ArchiverFailedBecause(std::u16string_view reason) {
  std::u16string text(msg::kArchiverFailed);
  if (!reason.empty()) text += u"\n" + std::u16string(reason);
  return text;
}

}  // namespace

ArchiveSettings ReadArchiveSettings(const Settings& settings) {
  ArchiveSettings archive;
  const std::u16string disp_set = settings.Read(setting::kLzhDispSet);
  const std::u16string_view trimmed = TrimBlanks(disp_set);
  if (Contains(trimmed, kOn)) {
    archive.remind = true;
    if (trimmed.size() > 3) archive.threshold = trimmed.substr(3);
  }
  archive.delete_after = Contains(settings.Read(setting::kLzhAfterLzh), kOn);
  return archive;
}

FileStatus SaveArchiveSettings(Settings& settings, const ArchiveSettings& archive) {
  SettingsWriter writer(settings);
  std::u16string disp_set = u"OFF";
  if (archive.remind) {
    disp_set = u"ON,";
    disp_set += archive.threshold.empty() ? kDefaultReminderThreshold : archive.threshold;
  }
  writer.Write(setting::kLzhDispSet, disp_set);
  writer.Write(setting::kLzhAfterLzh, archive.delete_after ? u"ON" : u"OFF");
  return writer.FirstFailure();
}

int ReminderThreshold(std::u16string_view disp_set) {
  std::u16string_view rest = disp_set;
  if (const std::size_t comma = rest.find(u','); comma != std::u16string_view::npos) {
    rest.remove_prefix(comma + 1);
  }
  rest = TrimBlanks(rest);
  long long n = 0;
  for (const char16_t c : rest) {
    if (c < u'0' || c > u'9') break;
    n = std::min<long long>(n * 10 + (c - u'0'), INT_MAX);
  }
  return static_cast<int>(n);
}

void OfferLogCompression(const AppState& state, UserInterface& ui,
                         const std::function<void()>& open_dialog) {
  const std::u16string disp_set = state.settings.Read(setting::kLzhDispSet);
  if (!Contains(disp_set, kOn)) return;
  const auto logs = static_cast<long long>(state.log_lists.log_files.size());
  if (logs <= ReminderThreshold(disp_set)) return;
  if (ui.ShowMessage(msg::kOfferCompression, msg::kTitleMessage, MessageIcon::kNone,
                     MessageButtons::kOkCancel) == MessageAnswer::kOk &&
      open_dialog) {
    open_dialog();
  }
}

ArchiveDialogStart CompressDialogStart(std::u16string_view search_path,
                                       const std::filesystem::path& home) {
  return DialogStart(search_path, home, std::nullopt, kLogPattern);
}

ArchiveDialogStart ExtractDialogStart(std::u16string_view search_path,
                                      const std::filesystem::path& home) {
  return DialogStart(search_path, home, kArchivePattern, kArchivePattern);
}

std::u16string ArchiveNameFromBrowse(std::u16string_view chosen) {
  const std::size_t slash = chosen.rfind(u'/');
  const std::size_t name_start = slash == std::u16string_view::npos ? 0 : slash + 1;
  const std::size_t dot = chosen.find(u'.', name_start + 1);
  if (dot == std::u16string_view::npos || name_start >= chosen.size()) {
    return std::u16string(chosen);
  }
  return std::u16string(chosen.substr(0, dot)) + u".LZH";
}

std::u16string JoinPath(std::u16string_view directory, std::u16string_view name) {
  std::u16string path(directory);
  if (path.empty() || path.back() != u'/') path += u'/';
  path += name;
  return path;
}

std::u16string ArchiveBaseFor(std::u16string_view typed, std::u16string_view directory,
                              std::u16string_view current_entry) {
  std::u16string archive;
  if (typed.empty()) {
    archive = JoinPath(directory, current_entry);
  } else if (typed.find(u'/') != std::u16string_view::npos) {
    archive = typed;
  } else {
    archive = JoinPath(directory, typed);
  }
  // The archiver adds ".LZH"; a typed extension goes. Only the file name is
  // cut: a directory with a dot in its name stays whole.
  const std::size_t slash = archive.rfind(u'/');
  const std::size_t name_start = slash == std::u16string::npos ? 0 : slash + 1;
  const std::size_t dot = archive.find(u'.', name_start + 1);
  if (dot != std::u16string::npos) archive.resize(dot);
  return archive;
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
      return std::nullopt;
  }
}

std::optional<std::u16string> CompressCommandLine(std::u16string_view archive,
                                                  const std::vector<std::u16string>& files) {
  const auto archive_item = lzh::CommandLineItem(archive);
  if (!archive_item) return std::nullopt;
  std::u16string line = u"a " + *archive_item;
  for (const std::u16string& file : files) {
    const auto item = lzh::CommandLineItem(file);
    if (!item) return std::nullopt;
    line += u' ';
    line += *item;
  }
  return line;
}

std::optional<std::u16string> ExtractCommandLine(std::u16string_view archive,
                                                 std::u16string_view destination) {
  std::u16string dest(destination);
  if (dest.empty() || dest.back() != u'/') dest += u'/';
  const auto archive_item = lzh::CommandLineItem(archive);
  const auto dest_item = lzh::CommandLineItem(dest);
  if (!archive_item || !dest_item) return std::nullopt;
  return u"e " + *archive_item + u" " + *dest_item;
}

CompressOutcome CompressSelectedLogs(CompressRequest& request, AppState& state, UserInterface& ui,
                                     const CompressView& view) {
  if (!request.current_selected) {
    request.archive_name.clear();
    SaveArchiveSettings(state.settings, request.settings);
    return CompressOutcome::kSettingsSaved;
  }

  const std::u16string archive =
      ArchiveBaseFor(request.archive_name, request.directory, request.current);
  const std::u16string archive_dir = DirectoryOf(archive);
  std::error_code error;
  if (!archive_dir.empty() && !std::filesystem::is_directory(ToPath(archive_dir), error)) {
    if (ui.ShowMessage(msg::ArchiveDirectoryMissing(archive_dir), msg::kTitleCaution,
                       MessageIcon::kNone, MessageButtons::kOkCancel) != MessageAnswer::kOk) {
      return CompressOutcome::kClosed;
    }
    if (::mkdir(ToPath(archive_dir).c_str(), 0777) != 0 && errno != EEXIST) {
      return FailWith(ui, FileStatus::FromErrno(errno, ToPath(archive_dir)), archive_dir);
    }
  }

  const std::u16string source_dir = JoinPath(request.directory, u"");
  std::vector<std::u16string> logs;
  std::vector<std::filesystem::path> log_paths;
  for (const std::u16string& name : request.selected) {
    logs.push_back(source_dir + name);
    log_paths.push_back(ToPath(logs.back()));
  }
  const std::optional<std::u16string> line = CompressCommandLine(archive, logs);
  std::u16string reason;
  if (!line || lzh::Unlha(*line, &reason) != 0) {
    return ArchiverFailed(ui, ArchiverFailedBecause(reason));
  }

  if (!request.settings.delete_after) {
    SaveArchiveSettings(state.settings, request.settings);
    return CompressOutcome::kPacked;
  }

  // The archive is in place now; a log goes only when the archive, read
  // back, holds it as it is.
  const lzh::CheckResult check =
      lzh::CheckArchiveHolds(lzh::ArchivePathFor(ToPath(archive)), log_paths, view.check_progress);
  if (!check.ok()) return ArchiverFailed(ui, msg::kArchiveNotChecked);

  if (view.before_deleting) view.before_deleting();
  // A log the terminal program wrote to since it was read back holds lines
  // the archive lacks: it stays.
  std::u16string changed;
  for (const lzh::CheckedFile& checked : check.files) {
    const std::optional<lzh::FileVersion> now = lzh::CurrentVersion(checked.file);
    if (now && *now != checked.version) {
      changed += u'\n';
      changed += FromPath(checked.file.filename());
      continue;
    }
    if (::unlink(checked.file.c_str()) != 0 && errno != ENOENT) {
      return FailWith(ui, FileStatus::FromErrno(errno, checked.file), source_dir);
    }
  }
  if (!changed.empty()) {
    ShowTableMessage(ui, std::u16string(msg::kLogsChangedKept) + changed);
  }

  if (view.show_recount) view.show_recount(true);
  ui.LetEventsRun();
  state.log_lists.log_files.clear();
  ListLogFiles(state.search_path, state.log_lists, ui);
  RecountUnscannedLogs(state.log_lists, ui);
  SaveArchiveSettings(state.settings, request.settings);
  return CompressOutcome::kPacked;
}

bool ExtractSelectedArchive(std::u16string_view archive, std::u16string_view destination,
                            UserInterface& ui) {
  if (archive.empty()) {
    ui.ShowMessage(msg::kNoArchiveChosen, msg::kTitleCaution, MessageIcon::kStop,
                   MessageButtons::kOk);
    return false;
  }
  lzh::ExtractOptions options;
  options.on_existing = [&ui](const lzh::ExistingFile& existing, const lzh::MemberInfo& member) {
    return ChoiceFromAnswer(ui, existing, member);
  };
  options.on_large = [&ui](const lzh::MemberInfo& member) {
    return ui.ShowMessage(msg::LargeMemberQuestion(member.path, member.size, member.packed_size),
                          msg::kTitleCaution, MessageIcon::kQuestion,
                          MessageButtons::kOkCancel) == MessageAnswer::kOk;
  };
  const std::optional<std::u16string> line = ExtractCommandLine(archive, destination);
  std::u16string reason;
  const int result = line ? lzh::Unlha(*line, &reason, options) : -1;
  if (result == static_cast<int>(lzh::ArchiveErrorKind::kCancelled)) {
    ui.ShowMessage(msg::kExtractionCancelled, msg::kTitleMessage, MessageIcon::kNone,
                   MessageButtons::kOk);
    return false;
  }
  if (result != 0) {
    ui.ShowMessage(ArchiverFailedBecause(reason), msg::kTitleError, MessageIcon::kStop,
                   MessageButtons::kOk);
    return false;
  }
  return true;
}

std::u16string OverwriteQuestionFor(const lzh::ExistingFile& existing,
                                    const lzh::MemberInfo& member) {
  return msg::OverwriteQuestion(
      existing.name,
      msg::FileSizeAndTime(GroupedNumber(existing.size), LocalTimeText(existing.mtime)),
      msg::FileSizeAndTime(GroupedNumber(member.size), LocalTimeText(member.mtime)));
}

}  // namespace zvk
