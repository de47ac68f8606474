// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Zvk.h"

#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <new>
#include <ostream>

#include "cli/CliTexts.h"
#include "cli/CommandLine.h"
#include "cli/FileFailures.h"
#include "cli/TerminalText.h"
#include "cli/UsageTexts.h"
#include "common/Language.h"
#include "common/ProgramPaths.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "common/Translation.h"
#include "common/Version.h"
#include "scan/LogFiles.h"

namespace zvk::cli {

namespace {

// The verbs in the order --help lists them.
constexpr const Verb* kVerbs[] = {&kHistoryVerb, &kStatsVerb,    &kExtractVerb, &kScanVerb,
                                  &kGrepVerb,    &kSettingsVerb, &kLzhVerb};

// What a verb printed must have reached standard output: a write that
// failed there (a full disk, a closed terminal) fails the run, as any other
// file would. A reader that went away (EPIPE, when SIGPIPE is ignored) is no
// news to anyone: no message then.
int CheckOutput(std::ostream& out, std::ostream& err, int code) {
  errno = 0;
  out.flush();
  // Once the stream has failed, flush() no longer reaches the buffer; asked
  // directly, it tells the reason again.
  if (out.rdbuf() != nullptr && out.rdbuf()->pubsync() != 0) out.setstate(std::ios::badbit);
  if (out) return code;
  const int why = errno != 0 ? errno : EIO;
  if (why != EPIPE) {
    err << "zvk: " << PathFailure(FileStatus::FromErrno(why, "(standard output)")) << "\n";
  }
  return code == kExitOk ? kExitFailure : code;
}

// The usage error a parse error of the parser makes, named by the command
// it came in.
std::string ParseErrorText(const CLI::App& root, const CLI::ParseError& error) {
  const std::vector<const CLI::App*> commands = ParsedCommands(root);
  std::string text;
  if (dynamic_cast<const CLI::ExcludesError*>(&error) != nullptr ||
      dynamic_cast<const CLI::RequiresError*>(&error) != nullptr) {
    text = ConflictText(commands);
  } else if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
    // "--encoding: 1 required NAME missing": an option without its value.
    const std::string what = error.what();
    const std::string option = what.substr(0, what.find(':'));
    if (option == "--encoding") {
      text = Fill(usage::kEncodingNeedsName, {kEncodingNames});
    } else if (option == "--ini") {
      text = usage::kIniNeedsPath;
    }
  }
  if (text.empty()) text = Fill(usage::kBadArguments, {error.what()});
  const std::string path = CommandPath(commands);
  return path.empty() ? text : path + ": " + text;
}

}  // namespace

InputRead ReadStandardInput() {
  InputRead input;
  const std::filesystem::path shown{std::string(usage::kStandardInput)};
  struct stat st {};
  if (::fstat(STDIN_FILENO, &st) != 0) {
    input.status = FileStatus::FromErrno(errno, shown);
    return input;
  }
  if (S_ISDIR(st.st_mode)) {
    input.status = FileStatus::NotRegularFile(shown, true);
    return input;
  }
  if (S_ISREG(st.st_mode)) {
    input.timestamp = FileTimestampText("/dev/stdin").value_or(u"");
  }
  char block[1 << 16];
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      input.status = FileStatus::FromErrno(errno, shown);
      input.bytes.clear();
      return input;
    }
    if (n == 0) return input;
    input.bytes.append(block, static_cast<std::size_t>(n));
  }
}

int UsageError(std::ostream& err, const std::string& text) {
  // It may quote an argument, and an argument may be a file's name.
  err << "zvk: " << TerminalText(FromUtf8(text)) << "\n" << usage::kSeeHelp << "\n";
  return kExitUsage;
}

CLI::Option* AddEncodingOption(CLI::App& command, std::string* name) {
  return command.add_option("--encoding", *name, std::string(usage::kEncodingOption))
      ->type_name("NAME")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

bool ReadEncodingOption(const Invocation& inv, std::string_view verb, const CLI::Option& option,
                        const std::string& name, std::optional<TextEncoding>* encoding) {
  if (option.count() == 0) return true;
  *encoding = EncodingNamed(name);
  if (*encoding) return true;
  UsageError(inv.err,
             std::string(verb) + ": " + Fill(usage::kUnknownEncoding, {name, kEncodingNames}));
  return false;
}

int Run(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err,
        std::optional<std::filesystem::path> default_ini, InputReader input, bool choose_language) {
  if (!input) input = ReadStandardInput;
  const std::unique_ptr<CLI::App> root =
      NewRootCommand(usage::kZvkUsage, usage::kZvkAbout, usage::kZvkFooter);
  std::string ini_text;
  CLI::Option* ini_option = root->add_option("--ini", ini_text, std::string(usage::kIniOption))
                                ->type_name("PATH")
                                ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  std::string language_word;
  CLI::Option* language_option =
      root->add_option("--language", language_word, std::string(usage::kLanguageOption))
          ->type_name("LANGUAGE")
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  bool version = false;
  root->add_flag("-V,--version", version, std::string(usage::kVersionOption));
  std::vector<std::pair<const CLI::App*, VerbRun>> runs;
  for (const Verb* verb : kVerbs) {
    VerbRun run = verb->declare(*root);
    runs.emplace_back(root->get_subcommand(std::string(verb->name)), std::move(run));
  }

  std::vector<std::string> reversed(argv.rbegin(), argv.rend());
  try {
    root->parse(reversed);
  } catch (const CLI::CallForHelp&) {
    out << root->help();
    return CheckOutput(out, err, kExitOk);
  } catch (const CLI::ParseError& error) {
    return UsageError(err, ParseErrorText(*root, error));
  }
  std::optional<Language> language;
  if (language_option->count() > 0) {
    language = LanguageFromWord(FromUtf8(language_word));
    if (!language) return UsageError(err, Fill(usage::kLanguageWords, {language_word}));
  }
  if (version) {
    out << VersionText("zvk");
    return CheckOutput(out, err, kExitOk);
  }
  const std::vector<const CLI::App*> commands = ParsedCommands(*root);
  if (const std::optional<std::string> left = LeftOverWord(commands)) {
    const std::string path = CommandPath(commands);
    return UsageError(err, path.empty() ? *left : path + ": " + *left);
  }
  if (commands.size() == 1) return UsageError(err, std::string(usage::kNoVerb));
  // A verb of actions needs one.
  if (const auto actions = commands.back()->get_subcommands([](const CLI::App*) { return true; });
      !actions.empty()) {
    std::string names;
    for (const CLI::App* action : actions)
      names += (names.empty() ? "" : ", ") + action->get_name();
    return UsageError(err, CommandPath(commands) + ": " + Fill(usage::kNoAction, {names}));
  }
  const std::filesystem::path ini = ini_option->count() > 0 ? std::filesystem::path(ini_text)
                                    : default_ini           ? *default_ini
                                                            : DefaultSettingsPath();
  if (choose_language) UseLanguageFrom(LanguageForStart(language, ini), ProgramDirectory());
  const Invocation inv{ini, out, err, input};
  const auto verb =
      std::find_if(runs.begin(), runs.end(), [&](const auto& r) { return r.first == commands[1]; });
  // The verbs tell a file too large for the memory as that file's failure;
  // anything else that runs out of memory still ends with a message.
  try {
    return CheckOutput(out, err, verb->second(inv));
  } catch (const std::bad_alloc&) {
    err << "zvk: " << ToUtf8(msg::kOutOfMemory) << "\n";
    return kExitFailure;
  }
}

}  // namespace zvk::cli
