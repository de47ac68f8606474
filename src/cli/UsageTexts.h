// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// zvk's own texts for the command line, in one place: its help (usage lines,
// what each verb does, its options and operands) and its usage errors. They
// are written in English and stay English under either language (they are
// no catalogue texts and go through no translation); the messages about
// files come from the catalogues and follow the language.
// The help is wrapped to 80 columns where it is printed: a "\n" here is a
// line break of its own, an empty line a new paragraph.
#include <string_view>

namespace zvk::cli::usage {

// --- zvk itself ---
inline constexpr std::string_view kZvkUsage =
    "zvk [--ini PATH] VERB [ARGS]\n"
    "zvk VERB --help";  // a line of its own: another form
// Adjacent literals are joined with nothing between them, so each piece that goes on ends in its
// own blank; dropping it runs two words together.
inline constexpr std::string_view kZvkAbout =
    "Reads and writes the files of ZOVEKA without a window. zvk VERB --help shows the help of "
    "one verb.";
// Run falls back on a default_ini from its caller first and on DefaultSettingsPath() only when
// there is none. Given twice, the last --ini counts.
inline constexpr std::string_view kIniOption =
    "use PATH as the settings file instead of ~/.config/PELUMIRA.INI";
inline constexpr std::string_view kLanguageOption =
    "write messages in ja (Japanese) or en (English); without it [File] Language of the "
    "settings file, else the locale decides";
// Run checks the word before it looks at --version or the verb, so a wrong language is a usage
// error even in a call that would only print the version.
inline constexpr std::string_view kLanguageWords = "--language takes ja or en, not '{}'";
inline constexpr std::string_view kHelpOption = "show this text";
// Run answers this before it asks for a verb, so zvk --version is complete by itself.
inline constexpr std::string_view kVersionOption = "show the version and the licence";
// The escapes named here have to match TerminalText, and the numbers the kExit constants. Each
// backslash is doubled for C++: "\\x1b" puts the four characters \x1b into the help, where "\x1b"
// would put a real ESC. The grep help gives status 1 a further meaning, no hits.
inline constexpr std::string_view kZvkFooter =
    "Text from files (names, fields, cells, values, file names in messages) never reaches the "
    "terminal raw: a backslash is printed as \\\\, TAB as \\t, LF as \\n, CR as \\r and any "
    "other control character (U+0000-U+001F, U+007F-U+009F) as \\xHH (e.g. ESC as \\x1b); so "
    "TABs and line ends in the output are always zvk's own. JSON output escapes them as JSON "
    "does (\\u001b).\n"
    "\n"
    "Exit status: 0 on success, 1 when a file cannot be read or written (standard output too; "
    "scan: also when the search did not run to its end; lzh: also when an archive is damaged or "
    "a member cannot be extracted or was kept), 2 on a usage error.";

// Headings of the help.
inline constexpr std::string_view kUsageHeading = "Usage: ";
// Both are seven characters wide, so a second usage form lines up under the first; a change to one
// heading's width needs the same in the other.
inline constexpr std::string_view kUsageOr = "   or: ";  // as wide as the heading
inline constexpr std::string_view kOptionsHeading = "Options:";
inline constexpr std::string_view kVerbsHeading = "Verbs:";
inline constexpr std::string_view kActionsHeading = "Actions:";

// What "-" is called where a file's name would be shown.
inline constexpr std::string_view kStandardInput = "(standard input)";

// --- history ---
inline constexpr std::string_view kHistoryUsage =
    "zvk history [--json | --csv [--raw] [--captions]] [--where] [FILE | -]";
// The stats help refers to this description for its default file, so a change to the default
// concerns both verbs.
inline constexpr std::string_view kHistoryAbout =
    "Print the records of a history file, one TAB-separated line each: FILE, - for standard "
    "input, or by default the main history file of the save directory in the settings (none "
    "there yet, as in a new user's empty data directory: nothing is printed). A split file "
    "(.DLO) comes out under the current column captions.";
inline constexpr std::string_view kHistoryJson = "one {\"fields\": [...]} object per record";
// The added ' makes such a cell differ from the stored text: -5 comes out as '-5. A reader that
// needs the exact contents has to use --raw.
inline constexpr std::string_view kHistoryCsv =
    "CSV (UTF-8, RFC 4180) with a header row of the column captions; a cell that starts with "
    "= + - @ TAB or CR gets a ' in front so that a spreadsheet does not run it as a formula";
// This --raw concerns CSV cells only; settings set has a --raw of its own with a different
// meaning, described by kSettingsRaw.
inline constexpr std::string_view kHistoryRaw = "with --csv: no ' in front of such cells";
inline constexpr std::string_view kHistoryCaptions =
    "with --csv: the header row in the captions as the windows show them, in the language in "
    "force, instead of the stored Japanese captions (a caption of no column stays as stored)";
// "Ninth" counts on eight fields in a record's line, so it has to change if a column is added to
// or taken from the output.
inline constexpr std::string_view kHistoryWhere =
    "each record followed by a ninth TAB-separated field: where a double-click on it opens its "
    "log, as PATH:LINE (DIR/ARC.LZH:MEMBER:LINE for a log packed into an archive of the search "
    "directory in the settings), LINE the 1-based line of the selected text; empty when no log "
    "of its date holds it. The log is the first of the record's date whose downloads give the "
    "record (listed logs, then archived ones), else the first holding its data name; the data "
    "name is selected where that download happened (its data-name line). With --json: "
    "\"where\": {\"log\": PATH, \"line\": LINE} or null";
// The stats verb describes its FILE operand with this too, so the wording has to fit both verbs.
inline constexpr std::string_view kHistoryFile = "a history file, or - for standard input";
// It names no verb because the caller puts that in front: RunStats and UsageError together make
// "zvk: stats: more than one file given".
inline constexpr std::string_view kMoreThanOneFile = "more than one file given";

// --- stats ---
inline constexpr std::string_view kStatsUsage = "zvk stats [--json] [FILE | -]";
// The 15 is plain text here. RunStats passes no limit to CountDownloads and the printers write
// every forum they are handed, so a different limit has to be entered here by hand.
inline constexpr std::string_view kStatsAbout =
    "Count a history file (the default as for history): records, forums, total File Size, "
    "downloads per month over the span of the DL dates and of the 15 busiest forums; dates and "
    "sizes that do not read are counted apart.";
// One object, but not one line: PrintJson breaks it before "per_month" and before "top_forums", so
// it cannot be read line by line as the JSON of extract can.
inline constexpr std::string_view kStatsJson = "the counts as one JSON object";

// --- extract ---
inline constexpr std::string_view kExtractUsage = "zvk extract [--json] [--encoding NAME] LOG...";
// ReadStandardInput sets a timestamp only when descriptor 0 is a regular file. With zvk extract -
// < X.LOG there is a date to take, while the pipe from cat X.LOG has none.
inline constexpr std::string_view kExtractAbout =
    "Print the download records found in communication logs, one TAB-separated line each, "
    "each log as if into an empty table; messages go to stderr as LOG: TITLE: TEXT. A LOG of - "
    "is standard input (cat X.LOG | zvk extract -); its records take their DL date from the "
    "file when standard input is one, else it stays empty.";
// Without --json the messages go to stderr; with it, a reader of stdout has to tell records and
// messages apart.
inline constexpr std::string_view kExtractJson =
    "records and messages as JSON lines, both on stdout";
// AddEncodingOption gives this text to each verb that calls it. The names are written out here,
// while the error texts take theirs from kEncodingNames, so a new encoding has to be added in both
// places.
inline constexpr std::string_view kEncodingOption =
    "read every log given as NAME (CP932, UTF-8, EUC-JP or ISO-2022-JP; also Shift_JIS, SJIS, "
    "JIS, any letter case) instead of detecting its encoding; line ends are still detected";
inline constexpr std::string_view kExtractLogs = "communication logs, - for standard input";
inline constexpr std::string_view kNoLogGiven = "no log given";

// --- scan ---
inline constexpr std::string_view kScanUsage = "zvk scan [--forced] [--yes]";
inline constexpr std::string_view kScanAbout =
    "Run ZOVEKA's search on its search directory and write the history, ReadFile.zvk and the "
    "date of the search; refused while ZOVEKA runs.";
inline constexpr std::string_view kScanForced = "read every log again";
// The default is the cautious answer: a run with nobody to ask gets Cancel unless --yes is given.
inline constexpr std::string_view kScanYes =
    "answer questions with OK (without it, they are answered Cancel)";

// --- grep ---
inline constexpr std::string_view kGrepUsage =
    "zvk grep [--pattern-mode] [--encoding NAME] [--no-archives] TEXT\n"
    "  [DIR | DIR/PATTERN | LOG... | -]";  // a blank first: the same line goes on
// The exit status is explained again because it departs from the general footer: here 1 means that
// nothing was found, and a file that cannot be read gives 2.
inline constexpr std::string_view kGrepAbout =
    "Print the logs whose text holds TEXT, one path a line, sorted by name: the logs of the "
    "search directory in the settings (when none is set, the current directory's files, and "
    "stderr says so), or every file of DIR, or DIR's files matching PATTERN (letter case "
    "ignored); then the members of the directory's LZH archives (*.LZH, any letter case) whose "
    "names match PATTERN, read in memory, each printed as DIR/ARC.LZH:MEMBER.LOG. More than one "
    "LOG (as the shell expands DIR/*.LOG) are searched themselves in the order given, then the "
    "members of the LZH archives among them; a - alone is standard input, printed as (standard "
    "input). "
    "Exit status 0 with hits, 1 without, 2 on an error (an unreadable log, damaged archive or "
    "member is reported and passed over).\n"
    "\n"
    "A log's encoding (Shift-JIS/CP932, UTF-8 with or without BOM, EUC-JP, ISO-2022-JP) and line "
    "ends (CR LF, LF, CR) are detected and it is read as its CP932 CR LF form.";
// Only the search text changes: abc is looked for as ABC, and the text of the logs keeps its
// letter case.
inline constexpr std::string_view kGrepPatternMode =
    "upper-case TEXT (a-z and full-width ａ-ｚ), never the logs";
inline constexpr std::string_view kGrepNoArchives =
    "leave the archives out (an archive PATTERN matches, or one given, is then searched as a "
    "file)";
inline constexpr std::string_view kGrepOperands =
    "TEXT, then DIR, DIR/PATTERN, LOGs or - for standard input";
inline constexpr std::string_view kGrepOperandCount =
    "give TEXT and at most one DIR or DIR/PATTERN, or LOGs";
inline constexpr std::string_view kGrepStandardInputAlone =
    "- (standard input) is searched alone, without other LOGs";
inline constexpr std::string_view kGrepEmptyText = "the search text is empty";
// A notice, not a usage error: the search goes on in the current directory. It belongs on stderr
// because stdout holds one path a line.
inline constexpr std::string_view kGrepNoSearchDirectory =
    "no search directory in the settings (File SearchFile): searching the current directory's "
    "files";

// --- settings ---
inline constexpr std::string_view kSettingsUsage = "zvk settings get | set ...";
// The verb does nothing by itself: when no action follows, Run answers with kNoAction and the
// names of the actions.
inline constexpr std::string_view kSettingsAbout = "Read or write a setting of the settings file.";
inline constexpr std::string_view kSettingsGetUsage =
    "zvk settings get SECTION ENTRY\n"
    "zvk settings get File SaveDir --resolved";
inline constexpr std::string_view kSettingsGetAbout = "Print a setting as the programs read it.";
// "Original" is a word stored in the setting, not a path, so a plain get prints the word and
// --resolved the directory it stands for.
inline constexpr std::string_view kSettingsResolved =
    "print the directory the history files are in: \"Original\" is the program's directory, or "
    "~/.local/share/zoveka ($XDG_DATA_HOME/zoveka) for installed programs and when the user "
    "cannot write there";
inline constexpr std::string_view kSettingsGetWords = "settings get SECTION ENTRY";
inline constexpr std::string_view kResolvedIsForSaveDir = "--resolved is for File SaveDir only";
inline constexpr std::string_view kSettingsSetUsage =
    "zvk settings set [--raw] SECTION ENTRY VALUE";
// Without the -- a value such as -x would be taken for an option; after it, the parser reads what
// follows as operands. A negative number needs no --.
inline constexpr std::string_view kSettingsSetAbout =
    "Write a setting as the programs write it; an entry the programs do not use, or a value they "
    "would not read as the entry's (a number where one is due, one of its words), is refused "
    "(exit status 2) unless --raw is given. A VALUE that starts with - (other than a number) "
    "follows a --.";
// Turns off both checks named above, the one for a known entry and the one for a readable value.
inline constexpr std::string_view kSettingsRaw = "write the entry and value all the same";
inline constexpr std::string_view kSettingsSetWords = "settings set [--raw] SECTION ENTRY VALUE";

// --- lzh ---
inline constexpr std::string_view kLzhUsage = "zvk lzh a | e | l ...";
inline constexpr std::string_view kLzhAbout = "Pack, extract or list LZH archives.";
inline constexpr std::string_view kLzhAddUsage = "zvk lzh a ARCHIVE FILE...";
// Leaving out one FILE does not stop the others from being packed, so status 1 can come with a
// written archive.
inline constexpr std::string_view kLzhAddAbout =
    "Pack FILEs into the LZH archive ARCHIVE (\".LZH\" is added when it has no extension); a "
    "member of the same name is replaced. Names are stored in Shift-JIS (a Shift-JIS name as its "
    "bytes): a FILE whose name has no Shift-JIS form is named on stderr and left out (exit "
    "status 1).";
inline constexpr std::string_view kLzhAddWords = "lzh a: ARCHIVE and at least one FILE expected";
inline constexpr std::string_view kLzhExtractUsage =
    "zvk lzh e [--overwrite] [--force] ARCHIVE DESTDIR";
// Since stored directories are dropped, A/X.LOG and B/X.LOG both lead to DESTDIR/X.LOG; the first
// one extracted is kept and the second reported.
inline constexpr std::string_view kLzhExtractAbout =
    "Extract every file of ARCHIVE into DESTDIR, without the directories stored with them; a "
    "file already in DESTDIR under a member's name (or written by an earlier member of that "
    "name) is kept, named on stderr, and the exit status is 1.";
inline constexpr std::string_view kLzhOverwrite =
    "replace such files (a symbolic link there is replaced by the file, never followed)";
// The limit is a ratio: a member packed to 100 bytes is held back when it would unpack to more
// than 1000000 bytes.
inline constexpr std::string_view kLzhForce =
    "also extract a member that would unpack to more than 10000 times its packed size "
    "(without it, that member is not extracted and the exit status is 1)";
inline constexpr std::string_view kLzhExtractWords = "lzh e: ARCHIVE and DESTDIR expected";
inline constexpr std::string_view kLzhListUsage = "zvk lzh l ARCHIVE";
inline constexpr std::string_view kLzhListAbout =
    "List ARCHIVE: name, size, packed size, method, time, CRC (TAB-separated).";
inline constexpr std::string_view kLzhListWords = "lzh l: one ARCHIVE expected";

// --- usage errors ("zvk: COMMAND: TEXT"); {} stands for an argument ---
inline constexpr std::string_view kNoVerb = "no verb given";
// {} takes the word as it was typed; UsageError escapes the finished line, so a control character
// in it does not reach the terminal raw.
inline constexpr std::string_view kUnknownVerb = "unknown verb '{}'";
// Run fills in the names of all subcommands of the verb, joined by ", ", so a new action appears
// here without a change to the text.
inline constexpr std::string_view kNoAction = "no action given (one of: {})";
inline constexpr std::string_view kUnknownAction = "unknown action '{}' (one of: {})";
inline constexpr std::string_view kUnknownOption = "unknown option '{}'";
inline constexpr std::string_view kUnexpectedArgument = "unexpected argument '{}'";
// The leading blank is part of the text because it is joined to the end of another message.
inline constexpr std::string_view kDidYouMean = " (did you mean {}?)";
inline constexpr std::string_view kNotTogether = "{} and {} cannot be given together";
inline constexpr std::string_view kGoesWith = "{} goes with {}";
inline constexpr std::string_view kNeedsValue = "{} needs {}";
// Chosen by ParseErrorText when the parser's message, cut at its first colon, leaves "--encoding";
// {} receives kEncodingNames.
inline constexpr std::string_view kEncodingNeedsName = "--encoding needs a name ({})";
// The order of the two {} matters: ReadEncodingOption passes the name given first and the list of
// known names second.
inline constexpr std::string_view kUnknownEncoding = "unknown encoding '{}' ({})";
// --ini and --encoding have their own text for a missing value; --language without one falls
// through to kBadArguments.
inline constexpr std::string_view kIniNeedsPath = "--ini needs a path";
// The last resort of ParseErrorText, used when no more specific text was found. The command's path
// still goes in front.
inline constexpr std::string_view kBadArguments = "{}";  // the parser's own words
// UsageError prints this on a line of its own after each message, so the messages need no pointer
// to the help themselves.
inline constexpr std::string_view kSeeHelp = "(see zvk --help)";

}  // namespace zvk::cli::usage
