// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The zvk command: verbs for scripts and batch use, on the same files and
// with the same code as the programs.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/FileStatus.h"
#include "common/TextEncoding.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace zvk::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// What "-" reads: the whole of standard input, and the timestamp text of
// the file it is when it is one (empty for a pipe or a terminal).
struct InputRead {
  FileStatus status;
  std::string bytes;
  std::u16string timestamp;
};
using InputReader = std::function<InputRead()>;
// Standard input of the process.
InputRead ReadStandardInput();

// What every verb gets besides the values of its options and operands: the
// settings file to use, where to write, and what "-" reads.
struct Invocation {
  std::filesystem::path ini_path;
  std::ostream& out;
  std::ostream& err;
  const InputReader& input;
};

// Runs zvk with argv[1..]; returns the exit status. `input` is what "-"
// reads (standard input when none is given). With `choose_language` (the
// program's main) it first puts in force the language of --language, the
// settings file or the locale; without it (tests run in-process) the
// language in force stays as it is, and --language is only checked.
int Run(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err,
        std::optional<std::filesystem::path> default_ini = std::nullopt,
        InputReader input = nullptr, bool choose_language = false);

// What runs a verb once the command line is parsed: it holds the values
// its options and operands were parsed into.
using VerbRun = std::function<int(const Invocation& inv)>;

// A verb: its name, and what declares its command (AddCommand: usage lines,
// description, options and operands with their help) on zvk's parser and
// gives back what runs it.
struct Verb {
  std::string_view name;
  VerbRun (*declare)(CLI::App& zvk);
};
extern const Verb kHistoryVerb;
extern const Verb kStatsVerb;
extern const Verb kExtractVerb;
extern const Verb kScanVerb;
extern const Verb kGrepVerb;
extern const Verb kSettingsVerb;
extern const Verb kLzhVerb;

VerbRun DeclareHistory(CLI::App& zvk);
VerbRun DeclareSettings(CLI::App& zvk);
VerbRun DeclareExtract(CLI::App& zvk);
VerbRun DeclareScan(CLI::App& zvk);
VerbRun DeclareLzh(CLI::App& zvk);
VerbRun DeclareStats(CLI::App& zvk);
VerbRun DeclareGrep(CLI::App& zvk);

// "zvk: <text>" on err, then the exit status for a usage error.
int UsageError(std::ostream& err, const std::string& text);

// The encoding that --encoding names (nothing when it was not given); a
// name no encoding has is a usage error of `verb`, told on inv.err (false).
bool ReadEncodingOption(const Invocation& inv, std::string_view verb, const CLI::Option& option,
                        const std::string& name, std::optional<TextEncoding>* encoding);

// The --encoding NAME option of a verb.
CLI::Option* AddEncodingOption(CLI::App& command, std::string* name);

// A history file, a log, or "-" for standard input.
inline bool IsStandardInput(std::string_view operand) { return operand == "-"; }

}  // namespace zvk::cli
