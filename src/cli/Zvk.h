#pragma once
// The zvk command: verbs for scripts and batch use, on the same files and
// with the same code as the programs.
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/TextEncoding.h"

namespace zvk::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// What every verb gets: its own arguments (verb and global options removed),
// the settings file to use, and where to write.
struct Invocation {
  std::vector<std::string> args;
  std::filesystem::path ini_path;
  std::ostream& out;
  std::ostream& err;
};

// Runs zvk with argv[1..]; returns the exit status. With `choose_language`
// (the program's main) it first puts in force the language of --language,
// the settings file or the locale; without it (tests run in-process) the
// language in force stays as it is, and --language is only checked.
int Run(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err,
        std::optional<std::filesystem::path> default_ini = std::nullopt,
        bool choose_language = false);

// A verb: its name, what runs it, and its lines of `zvk --help`, written
// beside the verb.
struct Verb {
  std::string_view name;
  int (*run)(const Invocation& inv);
  std::string_view help;
};
extern const Verb kHistoryVerb;
extern const Verb kStatsVerb;
extern const Verb kExtractVerb;
extern const Verb kScanVerb;
extern const Verb kGrepVerb;
extern const Verb kSettingsVerb;
extern const Verb kLzhVerb;

int RunHistory(const Invocation& inv);
int RunSettings(const Invocation& inv);
int RunExtract(const Invocation& inv);
int RunScan(const Invocation& inv);
int RunLzh(const Invocation& inv);
int RunStats(const Invocation& inv);
int RunGrep(const Invocation& inv);

// "zvk: <text>" on err, then the exit status for a usage error.
int UsageError(std::ostream& err, const std::string& text);

// The option "--encoding NAME" (or "--encoding=NAME") at args[*i], which
// then moves to its last word. `matched` is false for any other argument;
// `error` is set for a missing or unknown name.
struct EncodingOption {
  bool matched = false;
  std::optional<TextEncoding> encoding;
  std::string error;
};
EncodingOption ReadEncodingOption(const std::vector<std::string>& args, std::size_t* i);

}  // namespace zvk::cli
