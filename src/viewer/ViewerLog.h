// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A log as a viewer window shows it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/FileStatus.h"
#include "common/TextEncoding.h"

namespace zvk {

class UserInterface;

// A log as read for a viewer window.
struct ViewerLogBytes {
  std::string bytes;  // CP932 with CR LF line ends, whatever the file's form
  TextForm form;      // how the file is written
  std::uintmax_t file_size = 0;
};

// Reads the whole log as its CP932 CR LF form (for nearly every log, the
// bytes as the file holds them). On failure: the warning sound and the
// shared message for the failure (title 「注意」), and nothing comes back.
std::optional<ViewerLogBytes> LoadViewerLog(const std::filesystem::path& path, UserInterface& ui);

// Status panel 2: " 12345ﾊﾞｲﾄ".
std::u16string ByteSizeText(std::uintmax_t size);
// Status panel 3: "文字コード: UTF-8", the line end after it when it is not
// CR LF ("文字コード: EUC-JP  改行: LF").
std::u16string EncodingPanelText(TextForm form);
// Status panel 1: "<line>/<lines>" of the text, lines counted 1-based.
std::u16string LinePanelText(int line, int lines);

// The log's text as the text area holds it, decoded from Shift-JIS into
// `out`, which has room for bytes.size() units; the number of units written.
// Bytes that are no Shift-JIS show as U+FFFD. A CR LF is one line break in
// the area, so every CR LF becomes LF, and a lone CR, which ends its line
// too, becomes LF as well; nothing else is altered, and
// positions in this text are positions in the area. One pass, no copy: a
// log of many megabytes goes straight into the buffer the area takes.
std::size_t DecodeForDisplay(std::string_view bytes, char16_t* out);

}  // namespace zvk
