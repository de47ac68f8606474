// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/ArchivedLog.h"

#include "archive/Extract.h"
#include "common/CommonTexts.h"
#include "common/Text.h"
#include "common/TextEncoding.h"
#include "common/UserInterface.h"

namespace zvk {

// Names a log kept inside an LZH archive and loads it for the viewer. The naming functions work on
// the strings alone and touch no file: "a.lzh" counts as an archive, while ".lzh" with nothing
// before it does not. LoadArchivedLog reads the member, then either reports the failure to the
// user and returns nothing, or converts the bytes to CP932 with CR LF line ends.
bool IsArchiveName(std::u16string_view name) {
  return name.size() > 4 && ToUpperAscii(name.substr(name.size() - 4)) == u".LZH";
}

// "DIR/A.LOG" gives "A.LOG"; a name without '/' comes back whole.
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
    // The message then names archive and member together, such as "/log/ARC.LZH:A.LOG". A file
    // access error is worded from its file error kind instead and needs no name.
    if (error.kind != lzh::ArchiveErrorKind::kFileAccess) error.name = ArchivedLogPath(log);
    ui.PlayWarningSound();
    ui.ShowMessage(error.kind == lzh::ArchiveErrorKind::kFileAccess
                       ? std::u16string(msg::ForError(error.file.kind))
                       : lzh::Describe(error),
                   msg::kTitleCaution, MessageIcon::kQuestion, MessageButtons::kOk);
    return std::nullopt;
  }
  ViewerLogBytes bytes;
  // Taken before the buffer is moved away, and before the conversion, which can change the length.
  bytes.file_size = read.bytes.size();
  Cp932CrLfText text = AsCp932CrLf(std::move(read.bytes));
  bytes.form = text.form;
  bytes.bytes = std::move(text.bytes);
  return bytes;
}

}  // namespace zvk
