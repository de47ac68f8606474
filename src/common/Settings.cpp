// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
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

// One line of the file: its bytes as they stand (line end included) and
// what it means.
struct IniLine {
  std::string raw;
  enum Kind { kOther, kSection, kEntry } kind = kOther;
  std::u16string name;   // section or entry name, trimmed
  std::u16string value;  // entry value, trimmed
};

IniLine ParseIniLine(std::string raw) {
  IniLine line;
  line.raw = std::move(raw);
  std::string_view body = line.raw;
  while (!body.empty() && (body.back() == '\r' || body.back() == '\n')) body.remove_suffix(1);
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
  return line;
}

// A section: its header line and the lines up to the next header.
struct IniSection {
  IniLine header;
  std::vector<IniLine> lines;
};

// The file as lines, grouped by section, with the sections found by name
// (the first of a name counts, as it always has).
struct IniDocument {
  std::vector<IniLine> preamble;  // the lines before the first header
  std::vector<IniSection> sections;
  std::unordered_map<std::u16string, std::size_t> first_by_name;  // upper-case name

  bool empty() const { return preamble.empty() && sections.empty(); }

  // The file's last line, if any.
  IniLine* LastLine() {
    if (sections.empty()) return preamble.empty() ? nullptr : &preamble.back();
    IniSection& last = sections.back();
    return last.lines.empty() ? &last.header : &last.lines.back();
  }

  void AddSection(IniLine header) {
    first_by_name.try_emplace(ToUpperAscii(header.name), sections.size());
    sections.push_back(IniSection{std::move(header), {}});
  }

  // The index of the first section of the name, or none.
  std::optional<std::size_t> SectionIndex(std::u16string_view name) const {
    auto at = first_by_name.find(ToUpperAscii(name));
    if (at == first_by_name.end()) return std::nullopt;
    return at->second;
  }
  IniSection* FindSection(std::u16string_view name) {
    const auto at = SectionIndex(name);
    return at ? &sections[*at] : nullptr;
  }
  const IniSection* FindSection(std::u16string_view name) const {
    const auto at = SectionIndex(name);
    return at ? &sections[*at] : nullptr;
  }

  std::string Bytes() const {
    std::size_t size = 0;
    for (const IniLine& line : preamble) size += line.raw.size();
    for (const IniSection& section : sections) {
      size += section.header.raw.size();
      for (const IniLine& line : section.lines) size += line.raw.size();
    }
    std::string out;
    out.reserve(size);
    for (const IniLine& line : preamble) out += line.raw;
    for (const IniSection& section : sections) {
      out += section.header.raw;
      for (const IniLine& line : section.lines) out += line.raw;
    }
    return out;
  }
};

IniDocument ParseIni(const std::string& bytes) {
  IniDocument doc;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      end = bytes.size();
    } else {
      if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ++end;
      ++end;
    }
    IniLine line = ParseIniLine(bytes.substr(start, end - start));
    start = end;
    if (line.kind == IniLine::kSection) {
      doc.AddSection(std::move(line));
    } else if (doc.sections.empty()) {
      doc.preamble.push_back(std::move(line));
    } else {
      doc.sections.back().lines.push_back(std::move(line));
    }
  }
  return doc;
}

// The first entry line of the name in the section, or none.
std::optional<std::size_t> EntryIndex(const IniSection& section, std::u16string_view entry) {
  for (std::size_t i = 0; i < section.lines.size(); ++i) {
    const IniLine& line = section.lines[i];
    if (line.kind == IniLine::kEntry && EqualsIgnoringAsciiCase(line.name, entry)) return i;
  }
  return std::nullopt;
}
const IniLine* FindEntry(const IniSection& section, std::u16string_view entry) {
  const auto at = EntryIndex(section, entry);
  return at ? &section.lines[*at] : nullptr;
}
IniLine* FindEntry(IniSection& section, std::u16string_view entry) {
  const auto at = EntryIndex(section, entry);
  return at ? &section.lines[*at] : nullptr;
}

// A line is added after `line`: when that is the file's last line and has
// no line end, it gets one. No other line changes.
void EndLine(IniLine& line) {
  if (line.raw.back() != '\n' && line.raw.back() != '\r') line.raw += "\r\n";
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

// A write of one entry, ready to be put into the file's lines.
struct EntryChange {
  std::u16string section;  // trimmed
  std::u16string entry;    // trimmed
  std::string header_bytes;
  std::string entry_bytes;
};

void ApplyChange(IniDocument& doc, const EntryChange& change) {
  IniSection* section = doc.FindSection(change.section);
  if (!section) {
    if (!doc.empty()) {
      EndLine(*doc.LastLine());
      IniLine blank;
      blank.raw = "\r\n";
      (doc.sections.empty() ? doc.preamble : doc.sections.back().lines).push_back(blank);
    }
    doc.AddSection(ParseIniLine(change.header_bytes));
    doc.sections.back().lines.push_back(ParseIniLine(change.entry_bytes));
  } else if (IniLine* at = FindEntry(*section, change.entry)) {
    *at = ParseIniLine(change.entry_bytes);
  } else {
    // After the section's last entry, before any blank lines that close it.
    std::vector<IniLine>& lines = section->lines;
    std::size_t pos = lines.size();
    while (pos > 0 && IsBlankLine(lines[pos - 1].raw)) --pos;
    EndLine(pos > 0 ? lines[pos - 1] : section->header);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(pos),
                 ParseIniLine(change.entry_bytes));
  }
}

// What tells one state of the file from another without reading it.
struct FileIdentity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modified_ns = 0;
  std::int64_t changed_ns = 0;
  bool operator==(const FileIdentity&) const = default;
};

std::int64_t Nanoseconds(const timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

FileIdentity IdentifyFile(const std::filesystem::path& path) {
  struct stat st {};
  FileIdentity id;
  if (::stat(path.c_str(), &st) != 0) return id;
  id.exists = true;
  id.device = st.st_dev;
  id.inode = st.st_ino;
  id.size = st.st_size;
  id.modified_ns = Nanoseconds(st.st_mtim);
  id.changed_ns = Nanoseconds(st.st_ctim);
  return id;
}

// A file changed so lately that a change in place within the same tick of
// the file system's clock would leave its times as they are.
bool ChangedLately(const FileIdentity& id) {
  constexpr std::int64_t kSettled = 2'000'000'000;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return id.exists && Nanoseconds(now) - std::max(id.modified_ns, id.changed_ns) < kSettled;
}

bool IsMissing(const FileStatus& status) { return status.kind == ErrorKind::kFileNotFound; }

}  // namespace

struct Settings::State {
  std::mutex mutex;
  bool loaded = false;   // doc and status hold a reading of the file
  bool trusted = false;  // ... that stays good while the file's identity does
  FileIdentity identity;
  FileStatus status;
  IniDocument doc;
  int batch_depth = 0;
  std::vector<EntryChange> pending;  // the open batch's writes, in order

  // Reads the file again unless the reading held is still good; the caller
  // holds the file's lock. The open batch's writes are put into a new reading.
  void Refresh(const std::filesystem::path& path) {
    const FileIdentity now = IdentifyFile(path);
    if (loaded && trusted && now == identity) return;
    ReadResult file = ReadWholeFile(path);
    status = file.status;
    doc = file.status.ok() ? ParseIni(file.bytes) : IniDocument{};
    for (const EntryChange& change : pending) ApplyChange(doc, change);
    identity = now;
    loaded = true;
    trusted = (file.status.ok() || IsMissing(file.status)) && !ChangedLately(now);
  }

  // Whether the reading held is good as it stands, without the lock: a
  // writer holding the lock has not replaced the file yet.
  bool Current(const std::filesystem::path& path) const {
    return loaded && trusted && IdentifyFile(path) == identity;
  }

  // Writes the reading held (with the changes put into it) to the file; the
  // caller holds the file's exclusive lock.
  FileStatus Store(const std::filesystem::path& path) {
    // Under the lock every writer of the file takes; the temporaries its
    // writers left are stale unless some writer works without the lock, and
    // WriteFileAtomically keeps those that are still held.
    FileStatus written = WriteFileAtomically(path, doc.Bytes());
    if (written.ok()) {
      status = FileStatus::Ok();
      identity = IdentifyFile(path);
      trusted = true;
    } else {
      loaded = false;  // the reading holds what the file does not
    }
    return written;
  }
};

std::filesystem::path DefaultSettingsPath() {
  std::filesystem::path dir;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') {
    dir = xdg;
  } else {
    dir = HomeDirectory() / ".config";
  }
  return dir / std::string(kSettingsFileName);
}

Settings::Settings(std::filesystem::path ini_path)
    : path_(std::move(ini_path)), state_(std::make_unique<State>()) {}
Settings::~Settings() = default;
Settings::Settings(const Settings& other) : path_(other.path_), state_(std::make_unique<State>()) {}
Settings& Settings::operator=(const Settings& other) {
  if (this != &other) {
    path_ = other.path_;
    state_ = std::make_unique<State>();
  }
  return *this;
}
Settings::Settings(Settings&&) noexcept = default;
Settings& Settings::operator=(Settings&&) noexcept = default;

FileStatus Settings::Check() const {
  std::lock_guard guard(state_->mutex);
  if (!state_->Current(path_)) {
    IniLock lock(path_, LOCK_SH);
    state_->Refresh(path_);
  }
  // Missing, or a directory on the way missing: no entry is set.
  if (state_->status.sys_errno == ENOENT) return FileStatus::Ok();
  return state_->status;
}

std::u16string Settings::Read(const SettingKey& key) const {
  std::lock_guard guard(state_->mutex);
  if (!state_->Current(path_)) {
    IniLock lock(path_, LOCK_SH);
    state_->Refresh(path_);
  }
  if (!state_->status.ok() && !IsMissing(state_->status)) return {};
  // Names trimmed as Write trims them, so a name reads what it wrote.
  const IniSection* section = state_->doc.FindSection(TrimSpaces(key.section));
  if (!section) return {};
  const IniLine* at = FindEntry(*section, TrimSpaces(key.entry));
  if (!at) return {};
  return key.length == SettingLength::kWhole ? at->value : CutToValueLimit(at->value);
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
  EntryChange change{std::u16string(section_name), std::u16string(entry_name),
                     *header_bytes + "\r\n", *entry_bytes + "\r\n"};

  std::error_code ec;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);

  State& st = *state_;
  std::lock_guard guard(st.mutex);
  IniLock lock(path_, st.batch_depth > 0 ? LOCK_SH : LOCK_EX);
  st.Refresh(path_);
  if (!st.status.ok() && !IsMissing(st.status)) return st.status;
  ApplyChange(st.doc, change);
  if (st.batch_depth > 0) {
    st.pending.push_back(std::move(change));
    return FileStatus::Ok();
  }
  return st.Store(path_);
}

FileStatus Settings::CommitBatch() {
  State& st = *state_;
  std::lock_guard guard(st.mutex);
  if (st.pending.empty()) return FileStatus::Ok();
  std::error_code ec;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
  IniLock lock(path_, LOCK_EX);
  st.Refresh(path_);
  st.pending.clear();
  if (!st.status.ok() && !IsMissing(st.status)) {
    st.loaded = false;
    return st.status;
  }
  return st.Store(path_);
}

SettingsBatch::SettingsBatch(Settings& settings) : settings_(settings) {
  std::lock_guard guard(settings_.state_->mutex);
  ++settings_.state_->batch_depth;
}

SettingsBatch::~SettingsBatch() {
  Commit();
  std::lock_guard guard(settings_.state_->mutex);
  --settings_.state_->batch_depth;
}

FileStatus SettingsBatch::Commit() {
  {
    std::lock_guard guard(settings_.state_->mutex);
    if (settings_.state_->batch_depth > 1) return FileStatus::Ok();
  }
  return settings_.CommitBatch();
}

}  // namespace zvk
