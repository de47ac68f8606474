/*
 * Turns one command line into a call of the structured archive functions. The line is split into
 * items, checked and sorted into verb, archive and names, and the verb then decides between
 * packing and extracting. Both ways end in one ArchiveError, whose kind becomes the return value
 * and whose description goes to the caller. No state is kept between calls.
 */
#include "archive/Unlha.h"

#include "archive/ArchiveWriter.h"
#include "archive/Extract.h"
#include "common/Text.h"

namespace zvk::lzh {

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// Items end at a blank outside quotes; quotes group, and are dropped.
std::vector<std::u16string> SplitItems(std::u16string_view line) {
  std::vector<std::u16string> items;
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    std::u16string item;
    bool quoted = false;
    // A quote only switches the mode, so "/my logs"/ stays one item, and a pair of quotes with
    // nothing between gives an empty item, which ParseArchiveCommand refuses. Without a closing
    // quote the item runs to the end of the line.
    for (; i < line.size() && (quoted || !IsBlank(line[i])); ++i) {
      if (line[i] == u'"') {
        quoted = !quoted;
      } else {
        item += line[i];
      }
    }
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace

std::optional<ArchiveCommand> ParseArchiveCommand(std::u16string_view command_line) {
  std::vector<std::u16string> items = SplitItems(command_line);
  if (items.size() < 3 || items[0].size() != 1) return std::nullopt;
  ArchiveCommand command;
  // Setting bit 0x20 turns 'A' (0x41) into 'a' (0x61) and leaves 'a' as it is.
  command.verb = static_cast<char16_t>(items[0][0] | 0x20);  // either case
  if (command.verb != u'a' && command.verb != u'e') return std::nullopt;
  if (command.verb == u'e' && items.size() != 3) return std::nullopt;
  command.archive = std::move(items[1]);
  // The destination may end in a separator, '/' or the original's '\'.
  if (command.verb == u'e' && items[2].size() > 1 && items[2].back() == u'\\') items[2].pop_back();
  command.names.assign(std::make_move_iterator(items.begin() + 2),
                       std::make_move_iterator(items.end()));
  for (const std::u16string& name : command.names) {
    if (name.empty()) return std::nullopt;
  }
  if (command.archive.empty()) return std::nullopt;
  return command;
}

std::optional<std::u16string> CommandLineItem(std::u16string_view name) {
  if (name.empty() || name.find(u'"') != std::u16string_view::npos) return std::nullopt;
  if (name.find_first_of(u" \t") == std::u16string_view::npos) return std::u16string(name);
  return u"\"" + std::u16string(name) + u"\"";
}

int Unlha(std::u16string_view command_line, std::u16string* reason, const ExtractOptions& extract) {
  ArchiveError error;
  const std::optional<ArchiveCommand> command = ParseArchiveCommand(command_line);
  if (!command) {
    error = MakeError(ArchiveErrorKind::kBadCommand);
  } else if (command->verb == u'a') {
    std::vector<std::filesystem::path> files;
    for (const std::u16string& name : command->names) files.push_back(ToPath(name));
    error = AddToArchive(ArchivePathFor(ToPath(command->archive)), files).error;
  } else {
    // names[0] exists: the parser accepts "e" only with exactly three items.
    error = ExtractArchive(ToPath(command->archive), ToPath(command->names[0]), extract).error;
  }
  if (reason != nullptr) *reason = Describe(error);
  return static_cast<int>(error.kind);
}

}  // namespace zvk::lzh
