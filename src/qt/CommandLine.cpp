// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>
#include <iostream>

#include "common/Version.h"

namespace zvk {
namespace {

// The options QApplication takes off the command line itself; they are
// known here so that they are not refused, and left to it.
constexpr const char* kQtOptionsWithValue[] = {
    "platform",     "platformpluginpath", "platformtheme", "plugin",     "qwindowgeometry",
    "qwindowtitle", "qwindowicon",        "style",         "stylesheet", "session",
    "display",      "geometry",           "name",          "title",      "qmljsdebugger"};
// Kept apart from the options above because these take no value; declared with one, they would
// swallow the next word.
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Decoding may not keep every byte of a name, so the result serves for parsing and comparing, not
// for opening files.
QString FromLocal(const std::string& text) { return QString::fromLocal8Bit(text); }

}  // namespace

// Sets exit_code when the program should end at once: 0 after help or version, 2 after a wrong
// command line. Otherwise it is left alone and the caller goes on with the language and files.
// Help and version are answered before the language and the files are checked, so --help with a
// bad --language still shows the help.
CommandLine ParseCommandLine(const std::vector<std::string>& args, const CommandLineForm& form,
                             std::ostream& out, std::ostream& err) {
  CommandLine line;
  QCommandLineParser parser;
  // Single-dash words are Qt's options ("-platform"); -h and -V stay letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QString::fromStdString(form.description));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and end."));
  const QCommandLineOption version({QStringLiteral("V"), QStringLiteral("version")},
                                   QStringLiteral("Show the version and the licence and end."));
  const QCommandLineOption language(
      QStringLiteral("language"),
      QStringLiteral("Speak LANGUAGE: ja (Japanese) or en (English); without it [File] Language "
                     "of the settings file, else the locale decides."),
      QStringLiteral("LANGUAGE"));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(language);
  for (const char* name : kQtOptionsWithValue) {
    // The value name makes the parser take the following word as the option's value and not as a
    // FILE.
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kQtFlags) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  // This only shapes the help text. The parser accepts positional words either way, so they are
  // refused further down.
  if (!form.files_description.empty()) {
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QString::fromStdString(form.files_description),
                                 QStringLiteral("[FILE...]"));
  }

  QStringList words;
  for (const std::string& arg : args) words << FromLocal(arg);
  // The parser takes the first word as the program's name and needs at least that one.
  if (words.isEmpty()) words << QString::fromStdString(form.program);
  // Unlike process(), parse() only reports an error and does not end the program, so the message
  // and exit code are decided here.
  if (!parser.parse(words)) {
    err << form.program << ": " << parser.errorText().toStdString() << "\n(see " << form.program
        << " --help)\n";
    line.exit_code = 2;
    return line;
  }
  if (parser.isSet(help)) {
    // The usage line names the program as users call it (the parser would
    // take the application's path, or without one no name at all).
    QString text = parser.helpText();
    const QString usage = QStringLiteral("Usage: ");
    if (text.startsWith(usage)) {
      // Replaces just the word between "Usage: " and the next space; a help text that starts
      // differently is printed unchanged.
      const qsizetype end = text.indexOf(QLatin1Char(' '), usage.size());
      text.replace(usage.size(), end - usage.size(), QString::fromStdString(form.program));
    }
    out << text.toStdString();
    line.exit_code = 0;
    return line;
  }
  if (parser.isSet(version)) {
    out << VersionText(form.program);
    line.exit_code = 0;
    return line;
  }
  if (parser.isSet(language)) {
    line.language = LanguageFromWord(parser.value(language).toStdU16String());
    // An unknown word is an error and does not fall back to the settings or the locale.
    if (!line.language) {
      err << form.program << ": --language takes ja or en, not "
          << parser.value(language).toStdString() << "\n(see " << form.program << " --help)\n";
      line.exit_code = 2;
      return line;
    }
  }
  const QStringList files = parser.positionalArguments();
  if (form.files_description.empty() && !files.isEmpty()) {
    err << form.program << ": takes no arguments: " << files.first().toStdString() << "\n(see "
        << form.program << " --help)\n";
    line.exit_code = 2;
    return line;
  }
  // File names as the system gave them, whatever their encoding: the
  // arguments that gave the parser's FILEs, in their order.
  qsizetype next = 0;
  // Walks both lists in step and skips the program's name at index 0. For "zvk --style fusion
  // a.txt" the parser's only file is a.txt, so the first two words after the name match nothing
  // and the third is stored with its original bytes.
  for (std::size_t i = 1; i < args.size() && next < files.size(); ++i) {
    if (FromLocal(args[i]) == files[next]) {
      line.files.emplace_back(args[i]);
      ++next;
    }
  }
  return line;
}

// An argc of 0 gives an empty list, for which the function above puts in form.program.
CommandLine ParseCommandLine(int argc, char** argv, const CommandLineForm& form) {
  return ParseCommandLine(std::vector<std::string>(argv, argv + argc), form, std::cout, std::cerr);
}

}  // namespace zvk
