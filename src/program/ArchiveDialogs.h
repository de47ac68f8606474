// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two archive dialogs share: where their file lists start, and the
// message that ends their work. The compression dialog's rules are in
// program/LogCompression.h, the extraction dialog's in
// program/LogExtraction.h, the start-up reminder's in
// program/ArchiveReminder.h.
#include <filesystem>
#include <string>
#include <string_view>

#include "archive/ArchiveError.h"
#include "common/UserInterface.h"

namespace zvk {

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

// A message that ends an archive operation, shown with the button OK once
// the work is done.
struct ArchivingMessage {
  std::u16string text;
  std::u16string_view title;
  MessageIcon icon = MessageIcon::kNone;
  bool operator==(const ArchivingMessage&) const = default;
};
void ShowArchivingMessage(UserMessages& ui, const ArchivingMessage& message);

// A dialog's message, and below it why the archive operation failed.
std::u16string WithReason(std::u16string_view message, const lzh::ArchiveError& error);

}  // namespace zvk
