// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/ArchiveDialogs.h"

#include <optional>
#include <system_error>

#include "common/Text.h"
#include "scan/LogFiles.h"

namespace zvk {

namespace {

// Works out which directory and pattern the archive dialogs open with, and builds their message
// texts. A search path that splits and names an existing directory supplies the directory, and
// also the pattern unless the caller fixes one; otherwise the home directory and the default
// pattern are used.
ArchiveDialogStart DialogStart(std::u16string_view search_path, const std::filesystem::path& home,
                               std::optional<std::u16string_view> pattern,
                               std::u16string_view default_pattern) {
  if (const auto parts = SplitSearchPath(search_path)) {
    std::u16string directory = parts->directory;
    // Drops a trailing slash but keeps the root "/" whole.
    if (directory.size() > 1 && directory.back() == u'/') directory.pop_back();
    std::error_code error;
    // With `error` passed, a directory that cannot be examined counts as absent instead of
    // throwing.
    if (!directory.empty() && std::filesystem::is_directory(ToPath(directory), error)) {
      return {directory, std::u16string(pattern.value_or(parts->pattern)), true};
    }
  }
  return {FromPath(home), std::u16string(default_pattern)};
}

}  // namespace

ArchiveDialogStart CompressDialogStart(std::u16string_view search_path,
                                       const std::filesystem::path& home) {
  return DialogStart(search_path, home, std::nullopt, kLogPattern);
}

ArchiveDialogStart ExtractDialogStart(std::u16string_view search_path,
                                      const std::filesystem::path& home) {
  // The pattern is fixed both ways, since the search path's own pattern selects logs, not
  // archives.
  return DialogStart(search_path, home, kArchivePattern, kArchivePattern);
}

void ShowArchivingMessage(UserMessages& ui, const ArchivingMessage& message) {
  ui.ShowMessage(message.text, message.title, message.icon, MessageButtons::kOk);
}

std::u16string WithReason(std::u16string_view message, const lzh::ArchiveError& error) {
  std::u16string text(message);
  // An empty reason adds no line break.
  if (const std::u16string reason = lzh::Describe(error); !reason.empty()) {
    text += u"\n" + reason;
  }
  return text;
}

}  // namespace zvk
