// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's writer and reader on any file and any entry.
//
// The input is "SECTION\nENTRY\nVALUE\n" followed by the file's bytes (the
// three texts as CP932). Writing VALUE to [SECTION] ENTRY:
// - refused: the file is left byte for byte as it was;
// - done: the entry reads back as the value (trimmed, as every value reads;
//   a cut read gives at most 79 bytes of its start), and every other entry
//   the file names reads as it did before.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "common/Cp932.h"
#include "common/Settings.h"
#include "common/Text.h"

namespace {

namespace fs = std::filesystem;
using zvk::fuzz::Require;

// Takes the text up to the next LF off the front of `in`; all of it when
// there is none.
std::string_view TakeLine(std::string_view& in) {
  const std::size_t lf = in.find('\n');
  const std::string_view line = in.substr(0, lf);
  in.remove_prefix(lf == std::string_view::npos ? in.size() : lf + 1);
  return line;
}

// The entries a file seems to hold, as (section, entry) names: each entry
// line under the section header above it. A name the reader does not see
// (a later section of the same name, say) reads as empty before and after,
// which is as good a check. At most 16, each once.
struct EntryName {
  std::u16string section;
  std::u16string entry;
};

std::vector<EntryName> EntriesIn(std::string_view file) {
  std::vector<EntryName> names;
  std::u16string section;
  std::size_t start = 0;
  while (start < file.size() && names.size() < 16) {
    std::size_t end = file.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = file.size();
    const std::u16string text = zvk::cp932::Decode(file.substr(start, end - start));
    start = end + 1;
    const std::u16string_view t = zvk::TrimSpaces(text);
    if (!t.empty() && t.front() == u'[') {
      const std::size_t close = t.find(u']');
      if (close != std::u16string_view::npos) section = zvk::TrimSpaces(t.substr(1, close - 1));
    } else if (const std::size_t eq = t.find(u'='); eq != std::u16string_view::npos) {
      const std::u16string_view entry = zvk::TrimSpaces(t.substr(0, eq));
      bool seen = false;
      for (const EntryName& n : names) {
        seen = seen || (zvk::EqualsIgnoringAsciiCase(n.section, section) &&
                        zvk::EqualsIgnoringAsciiCase(n.entry, entry));
      }
      if (!seen) names.push_back({section, std::u16string(entry)});
    }
  }
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  const std::u16string section = zvk::cp932::Decode(TakeLine(in));
  const std::u16string entry = zvk::cp932::Decode(TakeLine(in));
  const std::u16string value = zvk::cp932::Decode(TakeLine(in));
  const std::string_view file = in;

  static const fs::path path = zvk::fuzz::ScratchDir() / "PELUMIRA.INI";
  zvk::fuzz::WriteBytes(path, file);
  zvk::Settings settings(path);

  const std::vector<EntryName> others = EntriesIn(file);
  std::vector<std::u16string> before;
  for (const EntryName& n : others) {
    before.push_back(settings.Read({n.section, n.entry, zvk::SettingLength::kWhole}));
  }

  const zvk::SettingKey key{section, entry, zvk::SettingLength::kWhole};
  if (!settings.Write(key, value).ok()) {
    Require(zvk::fuzz::ReadBytes(path) == file, "a refused write leaves the file as it was");
    return 0;
  }

  const std::u16string stored(zvk::TrimSpaces(value));
  Require(settings.Read(key) == stored, "the written value reads back");
  const std::u16string cut = settings.Read({section, entry, zvk::SettingLength::kCut});
  const auto cut_bytes = zvk::cp932::Encode(cut);
  Require(stored.starts_with(cut) && cut_bytes && cut_bytes->size() <= 79,
          "a cut read gives at most 79 bytes of the value's start");

  for (std::size_t i = 0; i < others.size(); ++i) {
    const EntryName& n = others[i];
    const bool written = zvk::EqualsIgnoringAsciiCase(n.section, zvk::TrimSpaces(section)) &&
                         zvk::EqualsIgnoringAsciiCase(n.entry, zvk::TrimSpaces(entry));
    if (!written) {
      Require(settings.Read({n.section, n.entry, zvk::SettingLength::kWhole}) == before[i],
              "every other entry reads as before");
    }
  }
  return 0;
}
