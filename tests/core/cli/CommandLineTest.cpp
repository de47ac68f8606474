// SPDX-License-Identifier: GPL-3.0-or-later
// zvk's command line as a user types it: the version, the help of one verb,
// options that cannot go together, a slip of the keyboard, "-" for standard
// input, a shell-expanded list of logs, a history not written yet; and the
// help that fits 80 columns and the completion that knows every option.
#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "cli/CommandLine.h"
#include "cli/Zvk.h"
#include "common/FileIo.h"
#include "support/EnglishInForce.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

// Runs the program inside the test process: Zvk() hands the arguments to cli::Run with string
// streams for both outputs and a lambda for standard input, so a test can check the exit status
// and each stream on its own. googletest builds a new fixture object for each test, so no test
// sees the files of another.
class ZvkCommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    // A settings file whose save directory is empty, as a new user's is.
    std::filesystem::create_directory(dir_.path() / "save");
    std::filesystem::create_directory(dir_.path() / "logs");
    // SaveDir is the one entry written. GrepWithoutASearchDirectorySaysSo relies on that, so an
    // entry added here can change what it sees.
    Write(dir_.path() / "zvk.ini", "[File]\r\nSaveDir=" + (dir_.path() / "save").string() + "\r\n");
    // A.LOG and B.LOG hold "hello" and C.LOG does not, so a grep through all three has to name
    // exactly two.
    Write(dir_.path() / "logs/A.LOG", "hello\r\n");
    Write(dir_.path() / "logs/B.LOG", "hello there\r\n");
    Write(dir_.path() / "logs/C.LOG", "nothing\r\n");
  }
  // ASSERT_TRUE can stand only in a function that returns void. A failure leaves just this
  // function and SetUp goes on, but googletest does not run the test body after a fatal failure in
  // SetUp.
  static void Write(const std::filesystem::path& path, std::string_view bytes) {
    ASSERT_TRUE(WriteFileAtomically(path, bytes).ok()) << path;
  }
  // The full path as one argument. The grep cases build their expected output with it as well,
  // because grep prints a log's name as it was given.
  std::string Log(const char* name) const { return (dir_.path() / "logs" / name).string(); }

  struct Result {
    int status;
    std::string out;
    std::string err;
  };
  // Without an input a "-" reads as an empty text. The status and both streams come back together,
  // so that a failed check can print the error text beside the status.
  Result Zvk(const std::vector<std::string>& args, std::string input = {}) const {
    std::ostringstream out, err;
    // The lambda refers to this call's own input, so the reader must not be used after Zvk
    // returns. It hands over a copy, so each read within the call gives the whole text again.
    const cli::InputReader reader = [&input] {
      cli::InputRead read;
      read.bytes = input;
      return read;
    };
    const int status = cli::Run(args, out, err, dir_.path() / "zvk.ini", reader);
    return {status, out.str(), err.str()};
  }

  test::TempDir dir_;
};

// Each invocation: what zvk exits with, and what its output and its error
// stream hold (an empty text: nothing at all; else a part of it).
TEST_F(ZvkCommandLine, Invocations) {
  const std::string worked_log = ZVK_FIXTURES_DIR "/extract/worked_example.log";
  std::string worked;
  {
    // Opened as binary so that the CP932 bytes and the CR LF ends reach the extractor unchanged.
    // The same bytes serve as standard input, while worked_log names the file for the case that
    // mixes both.
    std::ifstream in(worked_log, std::ios::binary);
    worked.assign(std::istreambuf_iterator<char>(in), {});
  }
  // One record as the history file stores it: a quoted line of eight fields parted by tabs, ended
  // by CR LF. The sixth field is a single blank, and the JSON case expects it back as " ".
  const std::string history = "\"98/05/21\tA\tF\t1\tQZX01234\t \tA.LZH\t41230\"\r\n";
  // The table is built inside the test because Log() needs this test's directory. In its rows 2
  // stands for wrong usage and for a grep with a log missing, even when another log had a hit; 1
  // stands for a grep without a hit and for a named history that is not there.
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string out;  // "" : empty
    std::string err;  // "" : empty
  } cases[] = {
      {"version", {"--version"}, "", 0, "GPL-3.0-or-later", ""},
      {"version, short", {"-V"}, "", 0, "GPL-3.0-or-later", ""},
      {"a verb's help", {"history", "--help"}, "", 0, "Usage: zvk history [--json", ""},
      {"an action's help", {"lzh", "e", "-h"}, "", 0, "Usage: zvk lzh e [--overwrite]", ""},
      {"help after the operands", {"grep", "x", "--help"}, "", 0, "Usage: zvk grep", ""},
      {"help of all", {"--help"}, "", 0, "zvk settings set [--raw] SECTION ENTRY VALUE", ""},
      {"--csv with --json",
       {"history", "--csv", "--json"},
       "",
       2,
       "",
       "zvk: history: --csv and --json cannot be given together\n"},
      {"--where with --csv",
       {"history", "--where", "--csv"},
       "",
       2,
       "",
       "cannot be given together"},
      {"--raw without --csv", {"history", "--raw"}, "", 2, "", "--raw goes with --csv"},
      {"--captions without --csv",
       {"history", "--captions", "-"},
       "",
       2,
       "",
       "--captions goes with --csv"},
      {"a slip in an option",
       {"history", "--jsn"},
       "",
       2,
       "",
       "history: unknown option '--jsn' (did you mean --json?)"},
      {"a slip in an action's option",
       {"lzh", "e", "--forse", "A", "B"},
       "",
       2,
       "",
       "did you mean --force?"},
      {"an option cut short",
       {"grep", "--no-arch", "x", "y"},
       "",
       2,
       "",
       "did you mean --no-archives?"},
      {"a slip in a verb",
       {"hisotry"},
       "",
       2,
       "",
       "unknown verb 'hisotry' (did you mean history?)"},
      {"nothing near", {"stats", "--zzzzzz"}, "", 2, "", "unknown option '--zzzzzz'\n"},
      {"no verb", {}, "", 2, "", "no verb given"},
      {"no action", {"settings"}, "", 2, "", "settings: no action given (one of: get, set)"},
      {"an argument where none goes", {"scan", "now"}, "", 2, "", "unexpected argument 'now'"},
      {"--encoding without its name",
       {"extract", "x", "--encoding"},
       "",
       2,
       "",
       "--encoding needs a name"},
      {"extract -", {"extract", "-"}, worked, 0, "\tSAMPLE TOOL V1.0\t", ""},
      {"extract - between logs", {"extract", worked_log, "-"}, worked, 0, "27/01/05\tSAMPLE", ""},
      {"history -",
       {"history", "--json", "-"},
       history,
       0,
       "{\"fields\": [\"98/05/21\", \"A\", \"F\", \"1\", \"QZX01234\", \" \", \"A.LZH\", "
       "\"41230\"]}\n",
       ""},
      {"history --csv -", {"history", "--csv", "-"}, history, 0, "98/05/21,A,F,1", ""},
      {"history --csv: the stored captions head it",
       {"history", "--csv", "-"},
       history,
       0,
       "DL年月日,データ名,フォーラム名,Lib No,製作者 ID,備　考,DL FileName,File Size\r\n98/05/21",
       ""},
      {"history --csv --captions: under Japanese the shown ones are the stored ones",
       {"history", "--csv", "--captions", "-"},
       history,
       0,
       "DL年月日,データ名,フォーラム名,Lib No,製作者 ID,備　考,DL FileName,File Size\r\n98/05/21",
       ""},
      {"grep TEXT -", {"grep", "there", "-"}, "over there\r\n", 0, "(standard input)\n", ""},
      {"grep TEXT - without a hit", {"grep", "there", "-"}, "nothing\r\n", 1, "", ""},
      {"grep, several logs",
       {"grep", "hello", Log("C.LOG"), Log("A.LOG"), Log("B.LOG")},
       "",
       0,
       Log("A.LOG") + "\n" + Log("B.LOG") + "\n",
       ""},
      {"grep, several logs, one missing",
       {"grep", "hello", Log("A.LOG"), Log("none.LOG")},
       "",
       2,
       Log("A.LOG") + "\n",
       "none.LOG"},
      {"grep, - among logs", {"grep", "hello", Log("A.LOG"), "-"}, "", 2, "", "searched alone"},
      {"grep, one log without the text", {"grep", "x", Log("C.LOG")}, "", 1, "", ""},
      {"an empty history", {"history"}, "", 0, "", ""},
      {"an empty history as JSON", {"history", "--json"}, "", 0, "", ""},
      {"an empty history counted", {"stats"}, "", 0, "records\t0\n", ""},
      {"a history named that is not there", {"history", "none.zvk"}, "", 1, "", "none.zvk"},
  };
  // The cases run one after another in the same directory, so one that wrote to the save directory
  // would spoil the empty-history cases after it. EXPECT rather than ASSERT lets the rest run
  // after a failure.
  for (const Case& c : cases) {
    const Result r = Zvk(c.args, c.input);
    EXPECT_EQ(r.status, c.status) << c.what << "\n" << r.err;
    // Searching for an empty text succeeds at position 0 whatever the output holds, so "nothing at
    // all" needs a comparison of its own.
    if (c.out.empty()) {
      EXPECT_EQ(r.out, "") << c.what;
    } else {
      EXPECT_NE(r.out.find(c.out), std::string::npos) << c.what << "\n" << r.out;
    }
    if (c.err.empty()) {
      EXPECT_EQ(r.err, "") << c.what;
    } else {
      EXPECT_NE(r.err.find(c.err), std::string::npos) << c.what << "\n" << r.err;
    }
  }
}

// Under English the CSV header stays the stored Japanese captions, which a
// reader of the file matches, unless --captions asks for the shown ones;
// JSON has no captions to translate.
TEST_F(ZvkCommandLine, CsvCaptionsAreTheStoredOnesUnlessTheShownAreAskedFor) {
  const std::string history = "\"98/05/21\tA\tF\t1\tQZX01234\t \tA.LZH\t41230\"\r\n";
  // Held to the end of the test, so that all three runs below happen while it exists.
  const test::EnglishInForce english(ZVK_PROGRAM_DIR);
  ASSERT_TRUE(english.read());
  const Result stored = Zvk({"history", "--csv", "-"}, history);
  // The header goes up to the first CR; the LF and the records come after it.
  EXPECT_EQ(stored.out.substr(0, stored.out.find('\r')),
            "DL年月日,データ名,フォーラム名,Lib No,製作者 ID,備　考,DL FileName,File Size");
  const Result shown = Zvk({"history", "--csv", "--captions", "-"}, history);
  ASSERT_EQ(shown.status, cli::kExitOk) << shown.err;
  const std::string header = shown.out.substr(0, shown.out.find('\r'));
  // rfind with position 0 tries only the very start, so this asks whether the header begins with
  // the text.
  EXPECT_EQ(header.rfind("DL date,Data name,", 0), 0U) << header;
  EXPECT_NE(header.find(",DL file name,"), std::string::npos) << header;
  // In UTF-8 every byte of a character outside ASCII has its top bit set, so a count of 0 means
  // that no Japanese character is left.
  EXPECT_EQ(std::count_if(header.begin(), header.end(), [](char c) { return c & 0x80; }), 0)
      << "a caption left in Japanese: " << header;
  // From the first LF on, both outputs must agree byte for byte: --captions may change the header
  // and nothing else.
  EXPECT_EQ(shown.out.substr(shown.out.find('\n') + 1),
            stored.out.substr(stored.out.find('\n') + 1));
  const Result json = Zvk({"history", "--json", "-"}, history);
  EXPECT_EQ(json.out.rfind("{\"fields\": [\"98/05/21\"", 0), 0U) << json.out;
}

TEST_F(ZvkCommandLine, GrepWithoutASearchDirectorySaysSo) {
  // With no log named after the text, grep turns to the search directory, and the settings file of
  // SetUp names none.
  const Result r = Zvk({"grep", "nothing-of-the-kind"});
  EXPECT_NE(r.err.find("no search directory"), std::string::npos) << r.err;
}

// The help of the verbs, by verb; every option a verb takes is in it.
std::map<std::string, std::string> HelpOfVerbs(const std::vector<std::string>& verbs) {
  std::map<std::string, std::string> helps;
  for (const std::string& verb : verbs) {
    std::ostringstream out, err;
    std::vector<std::string> args;
    // Splits at the blank, so "lzh a" becomes the arguments lzh, a and --help. An empty verb
    // leaves --help alone, which asks for the whole page.
    std::istringstream words(verb);
    for (std::string w; words >> w;) args.push_back(w);
    args.push_back("--help");
    // EXPECT because ASSERT cannot be used in a function that returns a value. After a failure the
    // help is stored all the same, and the callers' checks go on with it.
    EXPECT_EQ(cli::Run(args, out, err), cli::kExitOk) << verb;
    helps[verb] = out.str();
  }
  return helps;
}

// Kept by hand: a new verb or action gets its help checked only once it is listed here. An action
// is written after its verb with a blank between.
const std::vector<std::string> kVerbs = {"history", "stats",    "extract",      "scan",
                                         "grep",    "settings", "lzh",          "lzh a",
                                         "lzh e",   "lzh l",    "settings get", "settings set"};

TEST(ZvkHelp, EveryLineFitsEightyColumnsAndEachVerbHasItsOwn) {
  std::map<std::string, std::string> helps = HelpOfVerbs(kVerbs);
  // The whole page goes under the empty key, so it passes through the same width check as the
  // others.
  helps[""] = HelpOfVerbs({""}).begin()->second;
  for (const auto& [verb, help] : helps) {
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
      // The width is counted in columns, not bytes, since a full-width character takes two columns
      // on the screen.
      EXPECT_LE(cli::TextColumns(line), cli::kHelpWidth) << verb << ": " << line;
    }
    // The checks below are for the help of a single verb; the whole page has neither to start with
    // a verb's usage nor to leave out the exit statuses.
    if (verb.empty()) continue;
    EXPECT_EQ(help.rfind("Usage: zvk " + verb, 0), 0U) << help;
    // Not the whole page.
    EXPECT_EQ(help.find("Exit status: 0 on success"), std::string::npos) << verb;
  }
  // Two full-width letters of two columns each and a hyphen of one make 5, where the UTF-8 text
  // has 3 + 1 + 3 = 7 bytes.
  EXPECT_EQ(cli::TextColumns("ａ-ｚ"), 5U);
}

// The bash completion offers each verb's options, as its help lists them.
TEST(ZvkHelp, TheCompletionKnowsEveryOption) {
  std::ifstream in(ZVK_FIXTURES_DIR "/../../data/completion/zvk.bash");
  ASSERT_TRUE(in);
  const std::string script{std::istreambuf_iterator<char>(in), {}};
  // Takes an option only where it starts a help line after two to four blanks, so one named within
  // a description does not count. The match ends before a blank, "=" or "[".
  const std::regex option(R"(^ {2,4}(--[a-z-]+))");
  // Reads a branch of the script such as history) options='--csv --json' into the verb and its
  // list of options.
  const std::regex offered(R"((\w+)\) options='([^']*)')");
  std::map<std::string, std::set<std::string>> completed;
  for (auto m = std::sregex_iterator(script.begin(), script.end(), offered);
       m != std::sregex_iterator(); ++m) {
    std::istringstream words((*m)[2].str());
    for (std::string w; words >> w;) completed[(*m)[1].str()].insert(w);
  }
  for (const std::string verb : {"history", "stats", "extract", "scan", "grep"}) {
    std::set<std::string> listed;
    std::istringstream lines(HelpOfVerbs({verb})[verb]);
    for (std::string line; std::getline(lines, line);) {
      std::smatch m;
      // --help is left out here and erased from the script's set below, so it makes no difference
      // whether either side lists it.
      if (std::regex_search(line, m, option) && m[1] != "--help") listed.insert(m[1]);
    }
    // Without this, a change in the help's layout that defeats the pattern could leave two empty
    // sets, which compare equal.
    EXPECT_FALSE(listed.empty()) << verb;
    completed[verb].erase("--help");
    // Equality works both ways: an option missing from the script fails, and so does one that the
    // help no longer lists. A verb the script lacks gives an empty set here and fails too.
    EXPECT_EQ(completed[verb], listed) << verb;
  }
}

}  // namespace
}  // namespace zvk
