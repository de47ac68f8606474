#include "cli/Zvk.h"

#include <cerrno>
#include <new>
#include <ostream>

#include "cli/CliTexts.h"
#include "cli/FileFailures.h"
#include "cli/TerminalText.h"
#include "common/Language.h"
#include "common/ProgramPaths.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "common/Translation.h"
#include "common/Version.h"

namespace zvk::cli {

namespace {

constexpr const char* kHelpHead =
    "Usage: zvk [--ini PATH] VERB [ARGS]\n"
    "\n"
    "Reads and writes the files of ZOVEKA without a window.\n"
    "\n"
    "Verbs:\n";

constexpr const char* kHelpTail =
    "\n"
    "Options:\n"
    "  --ini PATH   use PATH as the settings file instead of ~/.config/PELUMIRA.INI\n"
    "  --language LANGUAGE\n"
    "               write messages in ja (Japanese) or en (English); without it\n"
    "               [File] Language of the settings file, else the locale decides\n"
    "  --help       show this text\n"
    "  --version    show the version and the licence (also -V)\n"
    "\n"
    "Text from files (names, fields, cells, values, file names in messages) never reaches\n"
    "the terminal raw: a backslash is printed as \\\\, TAB as \\t, LF as \\n, CR as \\r and\n"
    "any other control character (U+0000-U+001F, U+007F-U+009F) as \\xHH (e.g. ESC as\n"
    "\\x1b); so TABs and line ends in the output are always zvk's own. JSON output\n"
    "escapes them as JSON does (\\u001b).\n"
    "\n"
    "Exit status: 0 on success, 1 when a file cannot be read or written (standard output\n"
    "too; scan: also when the search did not run to its end; lzh: also when an archive is\n"
    "damaged or a member cannot be extracted or was kept), 2 on a usage error.\n";

// The verbs in the order --help lists them.
constexpr const Verb* kVerbs[] = {&kHistoryVerb, &kStatsVerb,    &kExtractVerb, &kScanVerb,
                                  &kGrepVerb,    &kSettingsVerb, &kLzhVerb};

std::string Help() {
  std::string text = kHelpHead;
  for (const Verb* verb : kVerbs) text += verb->help;
  return text + kHelpTail;
}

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

int RunVerb(const std::string& verb, const Invocation& inv) {
  for (const Verb* known : kVerbs) {
    if (known->name == verb) return known->run(inv);
  }
  return UsageError(inv.err, "unknown verb '" + verb + "'");
}

}  // namespace

int UsageError(std::ostream& err, const std::string& text) {
  // It may quote an argument, and an argument may be a file's name.
  err << "zvk: " << TerminalText(FromUtf8(text)) << "\n(see zvk --help)\n";
  return kExitUsage;
}

EncodingOption ReadEncodingOption(const std::vector<std::string>& args, std::size_t* i) {
  EncodingOption option;
  const std::string& a = args[*i];
  std::string name;
  if (a == "--encoding") {
    option.matched = true;
    if (*i + 1 >= args.size()) {
      option.error = "--encoding needs a name (" + std::string(kEncodingNames) + ")";
      return option;
    }
    name = args[++*i];
  } else if (a.starts_with("--encoding=")) {
    option.matched = true;
    name = a.substr(11);
  } else {
    return option;
  }
  option.encoding = EncodingNamed(name);
  if (!option.encoding) {
    option.error = "unknown encoding '" + name + "' (" + std::string(kEncodingNames) + ")";
  }
  return option;
}

int Run(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err,
        std::optional<std::filesystem::path> default_ini, bool choose_language) {
  std::filesystem::path ini = default_ini ? *default_ini : DefaultSettingsPath();
  std::optional<Language> language;
  std::vector<std::string> rest;
  std::string verb;
  bool options_done = false;  // after "--" every word goes to the verb as it is
  for (std::size_t i = 0; i < argv.size(); ++i) {
    const std::string& a = argv[i];
    if (options_done) {
      if (verb.empty()) {
        verb = a;
      } else {
        rest.push_back(a);
      }
      continue;
    }
    if (a == "--") {
      options_done = true;
      if (!verb.empty()) rest.push_back(a);
      continue;
    }
    if (a == "--help" || a == "-h") {
      out << Help();
      return CheckOutput(out, err, kExitOk);
    }
    if (verb.empty() && (a == "--version" || a == "-V")) {
      out << VersionText("zvk");
      return CheckOutput(out, err, kExitOk);
    }
    if (verb.empty() && (a == "--language" || a.starts_with("--language="))) {
      if (a == "--language" && i + 1 >= argv.size()) {
        return UsageError(err, "--language needs ja or en");
      }
      const std::string word = a == "--language" ? argv[++i] : a.substr(11);
      language = LanguageFromWord(FromUtf8(word));
      if (!language) return UsageError(err, "--language takes ja or en, not '" + word + "'");
      continue;
    }
    if (a == "--ini") {
      if (i + 1 >= argv.size()) return UsageError(err, "--ini needs a path");
      ini = argv[++i];
    } else if (a.rfind("--ini=", 0) == 0) {
      ini = a.substr(6);
    } else if (verb.empty() && !(a.size() > 1 && a[0] == '-')) {
      verb = a;
    } else {
      rest.push_back(a);
    }
  }
  if (verb.empty()) return UsageError(err, "no verb given");
  if (choose_language) UseLanguageFrom(LanguageForStart(language, ini), ProgramDirectory());
  Invocation inv{rest, ini, out, err};
  // The verbs tell a file too large for the memory as that file's failure;
  // anything else that runs out of memory still ends with a message.
  try {
    return CheckOutput(out, err, RunVerb(verb, inv));
  } catch (const std::bad_alloc&) {
    err << "zvk: " << ToUtf8(msg::kOutOfMemory) << "\n";
    return kExitFailure;
  }
}

}  // namespace zvk::cli
