// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/ViewerLog.h"

#include <algorithm>

#include "common/CommonTexts.h"
#include "common/Cp932.h"
#include "common/FileIo.h"
#include "common/SettingRules.h"
#include "common/Text.h"
#include "common/UserInterface.h"
#include "viewer/ViewerTexts.h"

namespace zvk {

// Turns a log file into what a viewer window shows: its bytes in one common form, the status panel
// texts and the decoded display text. Loading reports a read failure to the user itself, so a
// caller that gets nothing back has no message left to show.
std::optional<ViewerLogBytes> LoadViewerLog(const std::filesystem::path& path, UserInterface& ui) {
  ReadResult read = ReadWholeFile(path);
  if (!read.status.ok()) {
    ui.PlayWarningSound();
    ui.ShowMessage(msg::ForError(read.status.kind), msg::kTitleCaution, MessageIcon::kQuestion,
                   MessageButtons::kOk);
    return std::nullopt;
  }
  ViewerLogBytes log;
  // Taken before the bytes are moved away; the converted form can differ in length from the file.
  log.file_size = read.bytes.size();
  Cp932CrLfText text = AsCp932CrLf(std::move(read.bytes));
  log.form = text.form;
  log.bytes = std::move(text.bytes);
  return log;
}

std::u16string ByteSizeText(std::uintmax_t size) {
  return Format(msg::kViewerBytes, {NumberText(static_cast<std::int64_t>(size))});
}

std::u16string EncodingPanelText(TextForm form) {
  if (form.line_end == LineEnd::kCrLf) {
    return Format(msg::kViewerEncoding, {EncodingDisplayName(form.encoding)});
  }
  return Format(msg::kViewerEncodingLineEnd,
                {EncodingDisplayName(form.encoding), LineEndDisplayName(form.line_end)});
}

std::u16string LinePanelText(int line, int lines) {
  std::u16string text = NumberText(line);
  text.erase(0, text.starts_with(u' ') ? 1 : 0);
  std::u16string total = NumberText(lines);
  total.erase(0, total.starts_with(u' ') ? 1 : 0);
  return text + u"/" + total;
}

std::size_t DecodeForDisplay(std::string_view bytes, char16_t* out) {
  // CR LF pairs are joined first, so the replacement below meets only lone CRs and no line break
  // is doubled. The 6 bytes of "a", CR LF, "b", CR, "c" become 5 units.
  const std::size_t size = cp932::DecodeInto(bytes, out, cp932::LineEnds::kCrLfAsLf);
  // A CR left alone (a line the terminal program ended without LF in a log
  // of CR LF lines) ends its line too, as it did on the screen.
  std::replace(out, out + size, u'\r', u'\n');
  return size;
}

}  // namespace zvk
