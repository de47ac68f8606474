#include "common/Settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <vector>

#include "common/Cp932.h"
#include "common/FileIo.h"
#include "common/ProgramPaths.h"
#include "common/Text.h"

namespace zvk {

namespace {

constexpr std::size_t kMaxValueBytes = 79;

// At most 79 bytes of CP932, never half a two-byte character.
std::u16string CutToValueLimit(std::u16string_view value) {
  std::size_t bytes = 0;
  std::size_t n = 0;
  for (; n < value.size(); ++n) {
    int len = cp932::EncodedLength(value[n]);
    if (len == 0) len = 1;  // U+FFFD from a bad byte in the file
    if (bytes + len > kMaxValueBytes) break;
    bytes += len;
  }
  return std::u16string(value.substr(0, n));
}

// Holds flock on "<ini>.lock" for its lifetime; the programs (and zvk)
// serialise their read-modify-write cycles through it. The lock lies beside
// the file the writes land in, so that every way to it (the file itself, a
// link to it) takes the same lock.
class IniLock {
 public:
  IniLock(const std::filesystem::path& ini, int operation) {
    const WriteTarget target = ResolveWriteTarget(ini);
    std::filesystem::path lock = target.status.ok() ? target.path : ini;
    lock += ".lock";
    fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd_ < 0) return;  // a read-only place: go on unlocked
    while (::flock(fd_, operation) != 0 && errno == EINTR) {
    }
  }
  ~IniLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  IniLock(const IniLock&) = delete;
  IniLock& operator=(const IniLock&) = delete;
  IniLock(IniLock&&) = delete;
  IniLock& operator=(IniLock&&) = delete;

 private:
  int fd_ = -1;
};

// The whole file, read under the shared lock.
ReadResult ReadIni(const std::filesystem::path& ini) {
  IniLock lock(ini, LOCK_SH);
  return ReadWholeFile(ini);
}

// One line of the file: its bytes as they stand (line end included) and
// what it means.
struct IniLine {
  std::string raw;
  enum Kind { kOther, kSection, kEntry } kind = kOther;
  std::u16string name;   // section or entry name, trimmed
  std::u16string value;  // entry value, trimmed
};

std::vector<IniLine> ParseIni(const std::string& bytes) {
  std::vector<IniLine> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      end = bytes.size();
    } else {
      if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ++end;
      ++end;
    }
    IniLine line;
    line.raw = bytes.substr(start, end - start);
    start = end;

    std::string body = line.raw;
    while (!body.empty() && (body.back() == '\r' || body.back() == '\n')) body.pop_back();
    std::u16string text = cp932::Decode(body);
    std::u16string_view t = TrimSpaces(text);
    if (!t.empty() && t.front() == u'[') {
      std::size_t close = t.find(u']');
      if (close != std::u16string_view::npos) {
        line.kind = IniLine::kSection;
        line.name = TrimSpaces(t.substr(1, close - 1));
      }
    } else if (!t.empty() && t.front() != u';') {
      std::size_t eq = t.find(u'=');
      if (eq != std::u16string_view::npos) {
        line.kind = IniLine::kEntry;
        line.name = TrimSpaces(t.substr(0, eq));
        line.value = TrimSpaces(t.substr(eq + 1));
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// Index of the first line of the section's header, or nothing.
std::optional<std::size_t> FindSection(const std::vector<IniLine>& lines,
                                       std::u16string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].kind == IniLine::kSection && EqualsIgnoringAsciiCase(lines[i].name, section)) {
      return i;
    }
  }
  return std::nullopt;
}

// The end (exclusive) of the section that starts at header.
std::size_t SectionEnd(const std::vector<IniLine>& lines, std::size_t header) {
  std::size_t i = header + 1;
  while (i < lines.size() && lines[i].kind != IniLine::kSection) ++i;
  return i;
}

std::optional<std::size_t> FindEntry(const std::vector<IniLine>& lines, std::size_t header,
                                     std::u16string_view entry) {
  const std::size_t end = SectionEnd(lines, header);
  for (std::size_t i = header + 1; i < end; ++i) {
    if (lines[i].kind == IniLine::kEntry && EqualsIgnoringAsciiCase(lines[i].name, entry)) {
      return i;
    }
  }
  return std::nullopt;
}

// A line is inserted before lines[pos]: the line before it, when it is the
// file's last line and has no line end, gets one. No other line changes.
void EndLastLine(std::vector<IniLine>& lines, std::size_t pos) {
  if (pos == 0 || pos != lines.size()) return;
  std::string& raw = lines[pos - 1].raw;
  if (raw.back() != '\n' && raw.back() != '\r') raw += "\r\n";
}

bool IsBlankLine(std::string_view raw) {
  return raw.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

bool IsSafeText(std::u16string_view text) {
  return text.find_first_of(u"\r\n") == std::u16string_view::npos;
}

bool IsSafeName(std::u16string_view name) {
  return !TrimSpaces(name).empty() && IsSafeText(name) &&
         name.find_first_of(u"[]=") == std::u16string_view::npos;
}

FileStatus Refused(const std::filesystem::path& path, ErrorKind kind) {
  FileStatus s;
  s.kind = kind;
  s.sys_errno = EINVAL;
  s.path = path;
  return s;
}

}  // namespace

std::filesystem::path DefaultSettingsPath() {
  std::filesystem::path dir;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') {
    dir = xdg;
  } else {
    dir = HomeDirectory() / ".config";
  }
  return dir / std::string(kSettingsFileName);
}

Settings::Settings(std::filesystem::path ini_path) : path_(std::move(ini_path)) {}

FileStatus Settings::Check() const {
  FileStatus status = ReadIni(path_).status;
  // Missing, or a directory on the way missing: no entry is set.
  if (status.sys_errno == ENOENT) return FileStatus::Ok();
  return status;
}

std::u16string Settings::Read(const SettingKey& key) const {
  const ReadResult file = ReadIni(path_);
  if (!file.status.ok()) return {};
  const std::vector<IniLine> lines = ParseIni(file.bytes);
  // Names trimmed as Write trims them, so a name reads what it wrote.
  auto header = FindSection(lines, TrimSpaces(key.section));
  if (!header) return {};
  auto at = FindEntry(lines, *header, TrimSpaces(key.entry));
  if (!at) return {};
  const std::u16string& value = lines[*at].value;
  return key.length == SettingLength::kWhole ? value : CutToValueLimit(value);
}

FileStatus Settings::Write(const SettingKey& key, std::u16string_view value) {
  const std::u16string_view section = key.section;
  const std::u16string_view entry = key.entry;
  // A line break in a value or name would add lines of its own to the file.
  if (!IsSafeName(section) || !IsSafeName(entry) || !IsSafeText(value)) {
    return Refused(path_, ErrorKind::kOther);
  }
  const std::u16string_view section_name = TrimSpaces(section);
  const std::u16string_view entry_name = TrimSpaces(entry);
  // An entry named like a comment line would be written as one and never read.
  if (entry_name.front() == u';') return Refused(path_, ErrorKind::kOther);
  std::u16string entry_line(entry_name);
  entry_line += u'=';
  entry_line += value;
  auto entry_bytes = cp932::Encode(entry_line);
  std::u16string header_line = u"[" + std::u16string(section_name) + u"]";
  auto header_bytes = cp932::Encode(header_line);
  if (!entry_bytes || !header_bytes) return Refused(path_, ErrorKind::kUnencodable);
  *entry_bytes += "\r\n";
  *header_bytes += "\r\n";

  std::error_code ec;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);

  IniLock lock(path_, LOCK_EX);
  ReadResult file = ReadWholeFile(path_);
  if (!file.status.ok() && file.status.kind != ErrorKind::kFileNotFound) return file.status;
  std::vector<IniLine> lines = ParseIni(file.bytes);

  auto header = FindSection(lines, section_name);
  if (!header) {
    IniLine blank;
    IniLine head;
    IniLine item;
    if (!lines.empty()) {
      EndLastLine(lines, lines.size());
      blank.raw = "\r\n";
      lines.push_back(blank);
    }
    head.raw = *header_bytes;
    item.raw = *entry_bytes;
    lines.push_back(head);
    lines.push_back(item);
  } else if (auto at = FindEntry(lines, *header, entry_name)) {
    lines[*at].raw = *entry_bytes;
  } else {
    // After the section's last entry, before any blank lines that close it.
    std::size_t pos = SectionEnd(lines, *header);
    while (pos > *header + 1 && IsBlankLine(lines[pos - 1].raw)) --pos;
    EndLastLine(lines, pos);
    IniLine item;
    item.raw = *entry_bytes;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(pos), item);
  }

  std::string out;
  for (const IniLine& line : lines) out += line.raw;
  // Under the lock every writer of the file takes; the temporaries its
  // writers left are stale unless some writer works without the lock, and
  // WriteFileAtomically keeps those that are still held.
  return WriteFileAtomically(path_, out);
}

}  // namespace zvk
