#pragma once
// Whole-file reads and atomic writes. Every file the programs write goes
// through WriteFileAtomically: a crash or a full disk leaves the old file whole.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/FileStatus.h"

namespace zvk {

struct ReadResult {
  FileStatus status;
  std::string bytes;
};

// Reads the whole file in one go.
ReadResult ReadWholeFile(const std::filesystem::path& path);

// Writes `bytes` to a temporary file in the same directory, flushes it to the
// disk and renames it over `path`. Keeps the old file's permission bits.
FileStatus WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Reads a CP932 text file and decodes it.
struct TextReadResult {
  FileStatus status;
  std::u16string text;
};
TextReadResult ReadTextFile(const std::filesystem::path& path);

// Encodes `text` to CP932 and writes it atomically. A character CP932 cannot
// hold fails the write (ErrorKind::kUnencodable); nothing is written then.
FileStatus WriteTextFile(const std::filesystem::path& path, std::u16string_view text);

// Splits text into lines at CR LF, CR or LF. A line end after the last line
// gives no extra empty line.
std::vector<std::u16string_view> SplitLines(std::u16string_view text);

}  // namespace zvk
