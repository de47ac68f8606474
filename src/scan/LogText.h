#pragma once
// A communication log as the extractor reads it: the whole file, decoded
// from CP932 and upper-cased.
#include <filesystem>
#include <string>

#include "common/FileStatus.h"

namespace zvk {

struct LogTextResult {
  FileStatus status;
  std::u16string text;
};

// Reads the whole log in one go. Peak memory is the file's bytes plus its
// decoded text; the bytes are dropped before the text is upper-cased in place.
LogTextResult ReadLogText(const std::filesystem::path& path);

}  // namespace zvk
