#include "cli/Zvk.h"

#include <new>
#include <ostream>

#include "cli/CliTexts.h"
#include "cli/TerminalText.h"
#include "common/Settings.h"
#include "common/Text.h"

namespace zvk::cli {

namespace {

constexpr const char* kHelp =
    "Usage: zvk [--ini PATH] VERB [ARGS]\n"
    "\n"
    "Reads and writes the files of ZOVEKA without a window.\n"
    "\n"
    "Verbs:\n"
    "  history [--json|--csv [--raw]] [FILE]\n"
    "                                print the records of a history file (default: the\n"
    "                                main history file of the save directory in the settings);\n"
    "                                a split file (.DLO) comes out under the current column\n"
    "                                captions; --csv prints CSV (UTF-8, RFC 4180) with a\n"
    "                                header row of those captions, and a cell that starts with\n"
    "                                = + - @ TAB or CR gets a ' in front so that a spreadsheet\n"
    "                                does not run it as a formula (--raw: no ')\n"
    "  stats [--json] [FILE]         count a history file (default as for history): records,\n"
    "                                forums, total File Size, downloads per month over the\n"
    "                                span of the DL dates and of the 15 busiest forums;\n"
    "                                dates and sizes that do not read are counted apart\n"
    "  extract [--json] [--encoding NAME] LOG...\n"
    "                                print the download records found in communication\n"
    "                                logs, each log as if into an empty table; messages go\n"
    "                                to stderr as LOG: TITLE: TEXT (with --json, to stdout)\n"
    "  scan [--forced] [--yes]       run ZOVEKA's search on its search directory and write\n"
    "                                the history, ReadFile.zvk and the date of the search;\n"
    "                                --forced reads every log again; questions are answered\n"
    "                                Cancel unless --yes; refused while ZOVEKA runs\n"
    "  grep [--pattern-mode] [--encoding NAME] TEXT [DIR | DIR/PATTERN]\n"
    "                                print the logs whose text holds TEXT, one path a line,\n"
    "                                sorted by name: the logs of the search directory in the\n"
    "                                settings, or every file of DIR, or DIR's files matching\n"
    "                                PATTERN (letter case ignored); --pattern-mode upper-cases\n"
    "                                TEXT (a-z), never the logs; exit 0 with hits, 1 without,\n"
    "                                2 on an error (an unreadable log is reported and passed "
    "over)\n"
    "  A log's encoding (Shift-JIS/CP932, UTF-8 with or without BOM, EUC-JP, ISO-2022-JP)\n"
    "  and line ends (CR LF, LF, CR) are detected and it is read as its CP932 CR LF form;\n"
    "  --encoding NAME (CP932, UTF-8, EUC-JP or ISO-2022-JP) reads every log given in that\n"
    "  encoding instead (line ends are still detected)\n"
    "  settings get SECTION ENTRY    print a setting as the programs read it\n"
    "  settings get File SaveDir --resolved\n"
    "                                print the directory the history files are in: \"Original\"\n"
    "                                is the program's directory, or ~/.local/share/zoveka\n"
    "                                ($XDG_DATA_HOME/zoveka) when the user cannot write there\n"
    "  settings set SECTION ENTRY VALUE\n"
    "                                write a setting as the programs write it\n"
    "  lzh a ARCHIVE FILE...         pack FILEs into the LZH archive ARCHIVE (\".LZH\" is\n"
    "                                added when it has no extension); a member of the same\n"
    "                                name is replaced\n"
    "  lzh e [--overwrite] [--force] ARCHIVE DESTDIR\n"
    "                                extract every file of ARCHIVE into DESTDIR, without\n"
    "                                the directories stored with them; a file already in\n"
    "                                DESTDIR under a member's name (or written by an earlier\n"
    "                                member of that name) is kept, named on stderr, and the\n"
    "                                exit status is 1; --overwrite replaces it (a symbolic\n"
    "                                link there is replaced by the file, never followed);\n"
    "                                a member that would unpack to more than 10000 times\n"
    "                                its packed size is not extracted (exit status 1)\n"
    "                                unless --force is given\n"
    "  lzh l ARCHIVE                 list ARCHIVE: name, size, packed size, method, time,\n"
    "                                CRC (TAB-separated)\n"
    "\n"
    "Options:\n"
    "  --ini PATH   use PATH as the settings file instead of ~/.config/PELUMIRA.INI\n"
    "  --help       show this text\n"
    "\n"
    "Text from files (names, fields, cells, values, file names in messages) never reaches\n"
    "the terminal raw: a backslash is printed as \\\\, TAB as \\t, LF as \\n, CR as \\r and\n"
    "any other control character (U+0000-U+001F, U+007F-U+009F) as \\xHH (e.g. ESC as\n"
    "\\x1b); so TABs and line ends in the output are always zvk's own. JSON output\n"
    "escapes them as JSON does (\\u001b).\n"
    "\n"
    "Exit status: 0 on success, 1 when a file cannot be read or written (scan: also when\n"
    "the search did not run to its end; lzh: also when an archive is damaged or a member\n"
    "cannot be extracted or was kept), 2 on a usage error.\n";

int RunVerb(const std::string& verb, const Invocation& inv) {
  if (verb == "history") return RunHistory(inv);
  if (verb == "settings") return RunSettings(inv);
  if (verb == "extract") return RunExtract(inv);
  if (verb == "scan") return RunScan(inv);
  if (verb == "lzh") return RunLzh(inv);
  if (verb == "stats") return RunStats(inv);
  if (verb == "grep") return RunGrep(inv);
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
        std::optional<std::filesystem::path> default_ini) {
  std::filesystem::path ini = default_ini ? *default_ini : DefaultSettingsPath();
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
      out << kHelp;
      return kExitOk;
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
  Invocation inv{rest, ini, out, err};
  // The verbs tell a file too large for the memory as that file's failure;
  // anything else that runs out of memory still ends with a message.
  try {
    return RunVerb(verb, inv);
  } catch (const std::bad_alloc&) {
    err << "zvk: " << ToUtf8(msg::kOutOfMemory) << "\n";
    return kExitFailure;
  }
}

}  // namespace zvk::cli
