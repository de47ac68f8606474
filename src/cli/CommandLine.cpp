// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <map>

#include "cli/UsageTexts.h"

namespace zvk::cli {

namespace {

// Where the descriptions of options start.
constexpr std::size_t kDescriptionColumn = 24;

// Gives at least one part, an empty one for empty text, and keeps empty parts between neighbouring
// separators: "a  b" split at ' ' is "a", "", "b". The parts are views into `text`, which must
// outlive them.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find(separator, at);
    parts.push_back(text.substr(at, end == std::string_view::npos ? end : end - at));
    if (end == std::string_view::npos) return parts;
    at = end + 1;
  }
}

// `text` in lines of at most `width` columns, broken between words; a "\n"
// in it ends a line.
std::vector<std::string> Wrap(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  for (const std::string_view hard : SplitAt(text, '\n')) {
    std::string line;
    for (const std::string_view word : SplitAt(hard, ' ')) {
      // Runs of blanks shrink to one, and blanks at the start of a line vanish.
      if (word.empty()) continue;
      // The 1 is the blank that would join the word. A word wider than `width` is not broken: it
      // gets a line of its own and sticks out.
      if (!line.empty() && TextColumns(line) + 1 + TextColumns(word) > width) {
        lines.push_back(std::move(line));
        line.clear();
      }
      if (!line.empty()) line += ' ';
      line += word;
    }
    // Pushed even when empty, so an empty line in the text stays as a blank line in the help.
    lines.push_back(std::move(line));
  }
  return lines;
}

// `indent` must stay below kHelpWidth, as the subtraction is unsigned. Blank lines get no indent,
// which would only be trailing blanks.
std::string Indented(std::string_view text, std::size_t indent) {
  std::string out;
  for (const std::string& line : Wrap(text, kHelpWidth - indent)) {
    if (!line.empty()) out += std::string(indent, ' ') + line;
    out += '\n';
  }
  return out;
}

// "-V, --version", "--encoding NAME" (`with_value`), "FILE".
std::string OptionNames(const CLI::Option& option, bool with_value = true) {
  if (option.get_positional()) return option.get_name();
  std::string names;
  for (const std::string& s : option.get_snames()) names += (names.empty() ? "-" : ", -") + s;
  for (const std::string& l : option.get_lnames()) names += (names.empty() ? "--" : ", --") + l;
  if (with_value && !option.get_type_name().empty()) names += " " + option.get_type_name();
  return names;
}

// "  --json                one {...} object per record", the description
// wrapped beside the names, or under them when they are too long.
std::string OptionRow(const CLI::Option& option, std::size_t indent) {
  std::string row = std::string(indent, ' ') + OptionNames(option);
  const std::vector<std::string> lines =
      Wrap(option.get_description(), kHelpWidth - kDescriptionColumn);
  std::size_t first = 0;
  // At least two blanks must part names and description. "  --json" takes 8 columns and is filled
  // up with 16; a row wider than 22 stands alone, and the description starts on the next line.
  if (TextColumns(row) + 2 <= kDescriptionColumn && !lines.empty()) {
    row += std::string(kDescriptionColumn - TextColumns(row), ' ') + lines[0];
    first = 1;
  }
  row += '\n';
  for (std::size_t i = first; i < lines.size(); ++i) {
    row += std::string(kDescriptionColumn, ' ') + lines[i] + '\n';
  }
  return row;
}

// The help of a command: its usage lines, what it does, its options, then
// the full help of each of its verbs or actions, so that zvk --help (and
// the manual page made from it) says everything.
class HelpFormatter : public CLI::FormatterBase {
 public:
  // Kept by the command's address, so the App must stay where it is as long as help is made from
  // it.
  void SetUsage(const CLI::App* command, std::string usage) { usages_[command] = std::move(usage); }

  std::string make_help(const CLI::App* command, std::string, CLI::AppFormatMode) const override {
    std::string text;
    std::string_view prefix = usage::kUsageHeading;
    // Held in a variable because the lines from SplitAt are views into it; a temporary would be
    // gone while the loop runs.
    const std::string usage_lines = Usage(command);
    // Another form of the command after "or:"; a line that starts with a
    // blank goes on with the one before it.
    for (const std::string_view line : SplitAt(usage_lines, '\n')) {
      text += std::string(line.starts_with(' ') ? std::string_view("       ") : prefix) +
              std::string(line) + '\n';
      prefix = usage::kUsageOr;
    }
    text += '\n' + Indented(command->get_description(), 0);
    text += '\n' + std::string(usage::kOptionsHeading) + '\n';
    text += Options(command, 2);
    text += Subcommands(command);
    if (command->get_parent() == nullptr && !command->get_footer().empty())
      text += '\n' + Indented(command->get_footer(), 0);
    return text;
  }

 private:
  std::string Usage(const CLI::App* command) const {
    // A command without usage lines of its own shows just its name.
    const auto found = usages_.find(command);
    return found == usages_.end() ? command->get_name() : found->second;
  }

  // In a verb's block of a longer help, its -h, --help goes without saying.
  static std::string Options(const CLI::App* command, std::size_t indent, bool with_help = true) {
    std::string text;
    // The options first, then the operands.
    for (const bool positional : {false, true}) {
      for (const CLI::Option* option : command->get_options()) {
        // An option with an empty description is left out of the help.
        if (option->get_positional() == positional && !option->get_description().empty() &&
            (with_help || option != command->get_help_ptr())) {
          text += OptionRow(*option, indent);
        }
      }
    }
    return text;
  }

  // Each verb or action: its usage lines, what it does and its options,
  // indented under it; the actions of a verb after it.
  std::string Subcommands(const CLI::App* command) const {
    // With a filter, get_subcommands gives the defined subcommands, here all of them; without one
    // it gives only those found on the command line, as ParsedCommands needs.
    const auto subs = command->get_subcommands([](const CLI::App*) { return true; });
    if (subs.empty()) return {};
    std::string text = '\n' +
                       std::string(command->get_parent() == nullptr ? usage::kVerbsHeading
                                                                    : usage::kActionsHeading) +
                       '\n';
    std::vector<const CLI::App*> pending(subs.begin(), subs.end());
    // Counted by index, since the insert below would invalidate iterators into `pending`.
    for (std::size_t i = 0; i < pending.size(); ++i) {
      const CLI::App* sub = pending[i];
      text += '\n';
      const std::string usage_lines = Usage(sub);
      for (const std::string_view line : SplitAt(usage_lines, '\n')) {
        text += "  " + std::string(line) + '\n';
      }
      text += Indented(sub->get_description(), 4);
      text += Options(sub, 4, false);
      const auto actions = sub->get_subcommands([](const CLI::App*) { return true; });
      // Put right behind their verb, the actions come before the next verb: verbs a and b, where a
      // has actions x and y, are printed as a, x, y, b.
      pending.insert(pending.begin() + static_cast<std::ptrdiff_t>(i) + 1, actions.begin(),
                     actions.end());
    }
    return text;
  }

  std::map<const CLI::App*, std::string> usages_;
};

std::string WithoutDashes(std::string_view word) {
  while (word.starts_with('-')) word.remove_prefix(1);
  return std::string(word);
}

// The edit distance: how many bytes must be inserted, deleted or replaced to turn `a` into `b`.
// Two swapped letters cost 2, so "scna" is 2 away from "scan". One row of the table is enough:
// after round i, row[j] is the distance between the first i bytes of `a` and the first j of `b`.
std::size_t Distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // Saved before it is overwritten: the next column needs this value of the previous row as
      // its diagonal.
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// Takes the options of each command on the path, since a verb passes options it does not know up
// to its parent (fallthrough in AddCommand).
std::vector<std::string> OptionWords(const std::vector<const CLI::App*>& commands) {
  std::vector<std::string> words;
  for (const CLI::App* command : commands) {
    for (const CLI::Option* option : command->get_options()) {
      for (const std::string& l : option->get_lnames()) words.push_back("--" + l);
      for (const std::string& s : option->get_snames()) words.push_back("-" + s);
    }
  }
  return words;
}

std::vector<std::string> SubcommandNames(const CLI::App& command) {
  std::vector<std::string> names;
  for (const CLI::App* sub : command.get_subcommands([](const CLI::App*) { return true; })) {
    names.push_back(sub->get_name());
  }
  return names;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += (text.empty() ? "" : ", ") + w;
  return text;
}

std::string Quoted(std::string_view text, std::string_view word,
                   const std::vector<std::string>& candidates) {
  std::string line = Fill(text, {word});
  if (const auto near = NearestWord(word, candidates)) line += Fill(usage::kDidYouMean, {*near});
  return line;
}

}  // namespace

// Columns on a terminal, not bytes or characters, so that Japanese text lines up; expects UTF-8.
std::size_t TextColumns(std::string_view utf8) {
  std::size_t columns = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the payload bits of the first byte. For the bytes E3 81 82 the length is 3,
    // the mask 0x0F and the start value 3; the loop adds six bits from each further byte and ends
    // at U+3042, which is two columns wide. The loop's bound on `i + k` keeps a sequence cut short
    // from being read past the end.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                      (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6);
    columns += wide ? 2 : 1;
    i += length;
  }
  return columns;
}

std::unique_ptr<CLI::App> NewRootCommand(std::string_view usage_lines, std::string_view about,
                                         std::string_view footer) {
  auto root = std::make_unique<CLI::App>(std::string(about), "zvk");
  auto formatter = std::make_shared<HelpFormatter>();
  formatter->SetUsage(root.get(), std::string(usage_lines));
  // Set before any command is added: a subcommand takes over its parent's formatter when it is
  // created, and AddCommand looks for it there to store the usage lines.
  root->formatter(formatter);
  root->set_help_flag("-h,--help", std::string(usage::kHelpOption));
  root->footer(std::string(footer));
  // Unknown words are collected instead of ending the parse with the library's own error, so that
  // LeftOverWord can name them and suggest a near one.
  root->allow_extras();
  root->require_subcommand(0, 1);
  return root;
}

CLI::App* AddCommand(CLI::App& parent, std::string_view name, std::string_view usage_lines,
                     std::string_view about) {
  CLI::App* command = parent.add_subcommand(std::string(name), std::string(about));
  if (auto formatter = std::dynamic_pointer_cast<HelpFormatter>(parent.get_formatter())) {
    formatter->SetUsage(command, std::string(usage_lines));
  }
  command->allow_extras();
  // An option the verb does not know is offered to its parent, so the options of zvk may also
  // follow the verb.
  command->fallthrough();
  command->require_subcommand(0, 1);
  return command;
}

std::vector<const CLI::App*> ParsedCommands(const CLI::App& root) {
  std::vector<const CLI::App*> commands{&root};
  for (;;) {
    // At most one subcommand is accepted per level, so the front one is the only one. Each round
    // goes one level deeper, from zvk to the verb to its action.
    const auto parsed = commands.back()->get_subcommands();
    if (parsed.empty()) return commands;
    commands.push_back(parsed.front());
  }
}

std::string CommandPath(const std::vector<const CLI::App*>& commands) {
  std::string path;
  // Starts at 1 to leave out the root; the root alone gives an empty path.
  for (std::size_t i = 1; i < commands.size(); ++i) {
    path += (path.empty() ? "" : " ") + commands[i]->get_name();
  }
  return path;
}

// Puts the arguments in place of the "{}" marks from left to right. Marks without an argument stay
// as they are, and surplus arguments are dropped: "{} and {}" with only "a" gives "a and {}".
// Inserted text is not searched again, so a "{}" typed by the user does no harm to the message.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string filled;
  const auto* arg = args.begin();
  for (std::size_t at = 0;;) {
    const std::size_t mark = text.find("{}", at);
    if (mark == std::string_view::npos || arg == args.end()) {
      filled += text.substr(at);
      return filled;
    }
    filled += text.substr(at, mark - at);
    filled += *arg++;
    at = mark + 2;
  }
}

std::optional<std::string> LeftOverWord(const std::vector<const CLI::App*>& commands) {
  std::vector<std::string> left;
  for (const CLI::App* command : commands) {
    // Each command keeps its own left-over words, so the whole path is gathered, the root's first.
    for (const std::string& word : command->remaining()) {
      if (word != "--") left.push_back(word);
    }
  }
  if (left.empty()) return std::nullopt;
  // An unknown option first: it may be why the other words were left.
  const auto option = std::find_if(
      left.begin(), left.end(), [](const std::string& w) { return w.size() > 1 && w[0] == '-'; });
  // A single "-" does not count as an option here, as the search asks for more than one character.
  if (option != left.end()) return Quoted(usage::kUnknownOption, *option, OptionWords(commands));
  const CLI::App& last = *commands.back();
  const std::vector<std::string> subs = SubcommandNames(last);
  // No verb was recognised, so the first word left is reported as a mistaken one.
  if (commands.size() == 1) return Quoted(usage::kUnknownVerb, left.front(), subs);
  if (!subs.empty()) {
    std::string line = Fill(usage::kUnknownAction, {left.front(), Joined(subs)});
    if (const auto near = NearestWord(left.front(), subs)) {
      line += Fill(usage::kDidYouMean, {*near});
    }
    return line;
  }
  // The last command has no actions to choose from, so the word is simply one too many.
  return Fill(usage::kUnexpectedArgument, {left.front()});
}

// Dashes are ignored in comparing, so "-json" can find "--json", but the candidate is returned
// with its own. Nothing when the word consists of dashes alone or no candidate is near enough.
std::optional<std::string> NearestWord(std::string_view word,
                                       const std::vector<std::string>& candidates) {
  const std::string bare = WithoutDashes(word);
  if (bare.empty()) return std::nullopt;
  std::optional<std::string> best;
  std::size_t best_distance = 0;
  for (const std::string& candidate : candidates) {
    const std::string other = WithoutDashes(candidate);
    // A short candidate (-V) is near anything short: only whole names count.
    if (other.size() < 2) continue;
    std::size_t distance = Distance(bare, other);
    // A beginning counts as one edit however much is missing: "enc" is 5 away from "encoding" and
    // would otherwise be refused.
    if (bare.size() >= 3 && other.starts_with(bare)) distance = 1;  // its beginning
    // Names of up to 4 letters allow one edit, longer ones two; with more, short names would match
    // almost anything.
    const std::size_t allowed = other.size() <= 4 ? 1 : 2;
    if (distance > allowed || distance >= other.size()) continue;
    // On a tie the earlier candidate stays, so the order of the list decides.
    if (!best || distance < best_distance) {
      best = candidate;
      best_distance = distance;
    }
  }
  return best;
}

std::string ConflictText(const std::vector<const CLI::App*>& commands) {
  // The verb's own first, then those of zvk.
  for (std::size_t i = commands.size(); i-- > 0;) {
    for (const CLI::Option* option : commands[i]->get_options()) {
      // Only options given on the command line can break a rule, so the others are skipped.
      if (option->count() == 0) continue;
      for (const CLI::Option* other : option->get_excludes()) {
        if (other->count() > 0) {
          return Fill(usage::kNotTogether,
                      {OptionNames(*other, false), OptionNames(*option, false)});
        }
      }
      // Checked in one direction only: the needed option may well be given without this one.
      for (const CLI::Option* other : option->get_needs()) {
        if (other->count() == 0) {
          return Fill(usage::kGoesWith, {OptionNames(*option, false), OptionNames(*other, false)});
        }
      }
    }
  }
  // Empty when no pair of options explains the error.
  return {};
}

}  // namespace zvk::cli
