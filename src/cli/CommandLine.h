// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// zvk's command line on CLI11: the commands of zvk, its verbs and their
// actions, with the help zvk prints for them, and the words of its usage
// errors.
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}  // namespace CLI

namespace zvk::cli {

// Every line of zvk's help fits this many columns.
inline constexpr std::size_t kHelpWidth = 80;

// The parser of zvk itself: its help formatted as zvk prints it, unknown
// words left for zvk to tell (UnknownWord), "-h, --help" on every command.
std::unique_ptr<CLI::App> NewRootCommand(std::string_view usage, std::string_view about,
                                         std::string_view footer);

// A verb of `parent` (or an action of a verb), with the usage lines and the
// description its help shows. Options of the commands above it (--ini) are
// taken after it too.
CLI::App* AddCommand(CLI::App& parent, std::string_view name, std::string_view usage,
                     std::string_view about);

// The commands the parser went into, zvk's own first.
std::vector<const CLI::App*> ParsedCommands(const CLI::App& root);

// "history", "lzh e": the command as usage errors name it (empty for zvk's own).
std::string CommandPath(const std::vector<const CLI::App*>& commands);

// `text` with each "{}" replaced by the next of `args`.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> args);

// The first word that was left over by the commands parsed (an unknown
// option, an argument where none is taken), and the usage error it makes:
// "unknown option '--jsn' (did you mean --json?)". Nothing when none was.
std::optional<std::string> LeftOverWord(const std::vector<const CLI::App*>& commands);

// Of `candidates`, the one `word` was most likely meant to be (a typing
// slip or two, or its beginning); nothing when none is close.
std::optional<std::string> NearestWord(std::string_view word,
                                       const std::vector<std::string>& candidates);

// Why the options given cannot go together, named by the parser (CLI11's
// ExcludesError or RequiresError): "--csv and --json cannot be given
// together", "--raw goes with --csv".
std::string ConflictText(const std::vector<const CLI::App*>& commands);

// The columns `utf8` takes on a terminal (a full-width character two).
std::size_t TextColumns(std::string_view utf8);

}  // namespace zvk::cli
