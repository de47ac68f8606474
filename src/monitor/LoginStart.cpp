// SPDX-License-Identifier: GPL-3.0-or-later
#include "monitor/LoginStart.h"

#include <cerrno>
#include <system_error>

#include "common/FileIo.h"
#include "common/Text.h"
#include "monitor/MonitorProgram.h"
#include "monitor/MonitorTexts.h"

namespace zvk {

namespace {

// Builds, reads, writes and removes the desktop entry that starts VESKORA at login. The entry file
// itself is the only record of the choice: SetLoginStart creates or deletes it, and IsLoginStartOn
// parses it afresh at each call. Paths pass through two layers of escaping on their way into the
// text, first the quoting of Exec and then the escaping of string values, and the order of the two
// matters.
constexpr std::string_view kEntryName = "veskora.desktop";
constexpr std::string_view kReservedInExec = " \t\n\"'\\><~|&;$*?#()`";

std::string_view Trim(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
    line.remove_suffix(1);
  }
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return line;
}

// "Key=value" with blanks around "=" allowed; nothing for another line.
std::optional<std::pair<std::string_view, std::string_view>> KeyValue(std::string_view line) {
  // Splits at the first "=", so a value may itself contain one.
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return std::pair{Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))};
}

// A desktop entry's string value, in which a backslash is "\\".
std::string DesktopStringValue(std::string_view text) {
  std::string value;
  for (char c : text) {
    if (c == '\\') value += '\\';
    value += c;
  }
  return value;
}

}  // namespace

std::filesystem::path LoginStartProgram(const std::filesystem::path& program_dir) {
  std::filesystem::path program = program_dir / kMonitorProgramName;
  // Matches an installed layout: /usr/lib/zoveka leads to the candidate /usr/bin/VESKORA.
  if (program_dir.filename() == "zoveka" && program_dir.parent_path().filename() == "lib") {
    std::filesystem::path link =
        program_dir.parent_path().parent_path() / "bin" / kMonitorProgramName;
    std::error_code ec;
    // Compares the files the paths resolve to, so a link to some other program is not used. A
    // missing file sets `ec` instead of throwing, and the direct path is returned.
    if (std::filesystem::equivalent(link, program, ec) && !ec) return link;
  }
  return program;
}

std::filesystem::path LoginStartEntryPath(const std::filesystem::path& config_dir) {
  return config_dir / "autostart" / kEntryName;
}

bool IsLoginStartOn(const std::filesystem::path& entry) {
  const ReadResult read = ReadWholeFile(entry);
  // A missing or unreadable entry counts as off.
  if (!read.status.ok()) return false;
  std::string_view rest = read.bytes;
  bool in_main_group = false;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = Trim(rest.substr(0, end));
    // The last line may lack a line break. `rest` is then emptied explicitly, since npos + 1 wraps
    // to 0 and would read the same line forever.
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (line.starts_with('[')) {
      // Keys in other groups, such as desktop actions, do not switch the entry off.
      in_main_group = line == "[Desktop Entry]";
      continue;
    }
    if (!in_main_group) continue;
    const auto kv = KeyValue(line);
    if (!kv) continue;
    if (kv->first == "Hidden" && kv->second == "true") return false;
    if (kv->first == "X-GNOME-Autostart-enabled" && kv->second == "false") return false;
  }
  return true;
}

std::string DesktopExecProgram(std::string_view path) {
  std::string quoted;
  const bool needs_quotes = path.find_first_of(kReservedInExec) != std::string_view::npos;
  for (char c : path) {
    // For /opt/a$b the quoting gives "/opt/a\$b", and DesktopStringValue then makes it
    // "/opt/a\\$b". One backslash in the path ends up as four.
    if (needs_quotes && (c == '"' || c == '`' || c == '$' || c == '\\')) quoted += '\\';
    // A single "%" would begin a field code in Exec, quoted or not.
    if (c == '%') quoted += '%';
    quoted += c;
  }
  if (needs_quotes) quoted = '"' + quoted + '"';
  // The Exec value is a string value too.
  return DesktopStringValue(quoted);
}

std::optional<std::string> LoginStartEntryText(const std::filesystem::path& program) {
  const std::string path = program.string();
  // A line break would end the Exec line early and let the rest of the path be read as further
  // lines of the entry.
  if (path.find_first_of("\r\n") != std::string::npos) return std::nullopt;
  std::string text = "[Desktop Entry]\n";
  text += "Type=Application\n";
  text += "Name=VESKORA\n";
  text += "Name[ja]=" + ToUtf8(msg::kDesktopMonitorName) + "\n";
  text += "Comment=" + ToUtf8(msg::kDesktopMonitorCommentEnglish) + "\n";
  text += "Comment[ja]=" + ToUtf8(msg::kDesktopMonitorComment) + "\n";
  text += "Exec=" + DesktopExecProgram(path) + "\n";
  // TryExec takes a bare path, so it gets the string escaping but neither quotes nor doubled "%".
  text += "TryExec=" + DesktopStringValue(path) + "\n";
  text += "Icon=veskora\n";
  text += "Terminal=false\n";
  text += "X-GNOME-Autostart-enabled=true\n";
  // Desktops that can wait for their notification area do so.
  text += "X-GNOME-Autostart-Phase=Applications\n";
  text += "X-KDE-autostart-after=panel\n";
  text += "X-LXQt-Need-Tray=true\n";
  return text;
}

FileStatus SetLoginStart(const std::filesystem::path& entry, bool on,
                         const std::filesystem::path& program) {
  if (!on) {
    std::error_code ec;
    std::filesystem::remove(entry, ec);
    if (ec && ec.value() != ENOENT) return FileStatus::FromErrno(ec.value(), entry);
    return FileStatus::Ok();
  }
  const std::optional<std::string> text = LoginStartEntryText(program);
  // Refused before any directory is made, so a path that cannot be written leaves the disk as it
  // was.
  if (!text) return FileStatus::FromErrno(EINVAL, entry);
  std::error_code ec;
  std::filesystem::create_directories(entry.parent_path(), ec);
  if (ec) return FileStatus::FromErrno(ec.value(), entry.parent_path());
  return WriteFileAtomically(entry, *text);
}

}  // namespace zvk
