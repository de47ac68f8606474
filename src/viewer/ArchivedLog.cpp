#include "viewer/ArchivedLog.h"

#include "archive/Extract.h"
#include "common/CommonTexts.h"
#include "common/Text.h"
#include "common/TextEncoding.h"
#include "common/UserInterface.h"
#include "scan/LogBytes.h"
#include "scan/LogFiles.h"
#include "viewer/LogTextSearch.h"
#include "viewer/RecordText.h"

namespace zvk {

bool IsArchiveName(std::u16string_view name) {
  return name.size() > 4 && ToUpperAscii(name.substr(name.size() - 4)) == u".LZH";
}

std::u16string MemberFileName(std::u16string_view stored) {
  const std::size_t slash = stored.rfind(u'/');
  return std::u16string(slash == std::u16string_view::npos ? stored : stored.substr(slash + 1));
}

std::u16string ArchivedLogName(const LogInArchive& log) {
  const std::size_t slash = log.archive.rfind(u'/');
  const std::u16string_view archive = slash == std::u16string::npos
                                          ? std::u16string_view(log.archive)
                                          : std::u16string_view(log.archive).substr(slash + 1);
  return std::u16string(archive) + u":" + MemberFileName(log.member);
}

std::u16string ArchivedLogPath(const LogInArchive& log) {
  return log.archive + u":" + MemberFileName(log.member);
}

std::optional<ViewerLogBytes> LoadArchivedLog(const LogInArchive& log, UserInterface& ui) {
  lzh::MemberBytes read = lzh::ReadMember(ToPath(log.archive), log.index, log.member);
  if (!read.ok()) {
    // A file that cannot be read is told as a log's would be; anything
    // else of the archive with the archive's name.
    lzh::ArchiveError error = read.error;
    if (error.kind != lzh::ArchiveErrorKind::kFileAccess) error.name = ArchivedLogPath(log);
    ui.PlayWarningSound();
    ui.ShowMessage(error.kind == lzh::ArchiveErrorKind::kFileAccess
                       ? std::u16string(msg::ForError(error.file.kind))
                       : lzh::Describe(error),
                   msg::kTitleCaution, MessageIcon::kQuestion, MessageButtons::kOk);
    return std::nullopt;
  }
  ViewerLogBytes bytes;
  bytes.file_size = read.bytes.size();
  Cp932CrLfText text = AsCp932CrLf(std::move(read.bytes));
  bytes.form = text.form;
  bytes.bytes = std::move(text.bytes);
  return bytes;
}

std::optional<LogInArchive> ArchivedLogOfRecord(std::u16string_view search_path,
                                                std::u16string_view date,
                                                std::u16string_view find_text) {
  if (search_path.empty() || date.empty()) return std::nullopt;
  const LogsToSearch folder = ListLogsToSearch(FolderOfSearchPath(search_path, u""));
  const bool blank = find_text.find_first_not_of(u' ') == std::u16string_view::npos;
  const RecordTextInLog text(find_text);
  std::optional<LogInArchive> first;
  for (const std::u16string& name : folder.archives) {
    const std::u16string archive = folder.directory + name;
    std::optional<LogInArchive> holding;
    const auto candidate = [&](const lzh::MemberInfo& member, std::size_t index) {
      const LogInArchive log{archive, member.path, index};
      if (!MatchesPattern(MemberFileName(member.path), folder.pattern)) return false;
      const std::u16string stamp =
          LogStamp(ArchivedLogPath(log), TimestampText(static_cast<std::time_t>(member.mtime)));
      if (stamp.find(date) == std::u16string::npos) return false;
      if (!first) first = log;
      return !blank;  // a blank text tells no member from another: none read
    };
    const auto take = [&](const lzh::MemberInfo& member, std::size_t index, std::string_view bytes,
                          const lzh::ArchiveError& error) {
      if (!error.ok()) return true;
      LogBytes log;
      log.Take(bytes);
      if (!text.In(log.bytes())) return true;
      holding = LogInArchive{archive, member.path, index};
      return false;
    };
    lzh::ReadMembers(ToPath(archive), candidate, take);
    if (holding) return holding;
  }
  return first;
}

}  // namespace zvk
