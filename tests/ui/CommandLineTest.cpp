// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of ZOVEKA and VESKORA, read before any window: what
// ends the program there (help, version, a wrong option or argument) and
// with which status, what goes through to QApplication (Qt's own options),
// and the FILE arguments as the system gave them.
#include <QtTest>
#include <sstream>

#include "qt/CommandLine.h"

using namespace zvk;

namespace {

const CommandLineForm kZoveka{"ZOVEKA", "Keeps the history.", "a file to open"};
const CommandLineForm kVeskora{"VESKORA", "Sits in the notification area.", {}};

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void endsOrGoesOn_data();
  void endsOrGoesOn();
  void filesAsGiven();
};

void CommandLineTest::endsOrGoesOn_data() {
  QTest::addColumn<bool>("zoveka");
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<int>("exit");  // -1: the program goes on
  QTest::addColumn<QString>("out");
  QTest::addColumn<QString>("err");
  const QString version =
      "ZOVEKA 2.6\nCopyright (C) the ZOVEKA developers\nLicense GPL-3.0-or-later";
  QTest::newRow("nothing") << true << QStringList{} << -1 << ""
                           << "";
  QTest::newRow("--help") << true << QStringList{"--help"} << 0
                          << "Usage: ZOVEKA [options] [FILE...]"
                          << "";
  QTest::newRow("-h") << true << QStringList{"-h"} << 0 << "Usage: ZOVEKA"
                      << "";
  QTest::newRow("--version") << true << QStringList{"--version"} << 0 << version << "";
  QTest::newRow("-V") << true << QStringList{"-V"} << 0 << version << "";
  QTest::newRow("help before a file") << true << QStringList{"a.LOG", "--help"} << 0 << "Usage:"
                                      << "";
  QTest::newRow("unknown option") << true << QStringList{"--bogus"} << 2 << ""
                                  << "ZOVEKA: Unknown option 'bogus'.";
  QTest::newRow("Qt's -platform") << true << QStringList{"-platform", "offscreen"} << -1 << ""
                                  << "";
  QTest::newRow("Qt's -style, a file")
      << true << QStringList{"-style", "fusion", "a.LOG"} << -1 << ""
      << "";
  QTest::newRow("VESKORA --version") << false << QStringList{"-V"} << 0 << "VESKORA 2.6\n"
                                     << "";
  QTest::newRow("VESKORA --help, no FILE")
      << false << QStringList{"--help"} << 0 << "Usage: VESKORA [options]\n"
      << "";
  QTest::newRow("VESKORA takes no file") << false << QStringList{"a.LOG"} << 2 << ""
                                         << "VESKORA: takes no arguments: a.LOG";
}

void CommandLineTest::endsOrGoesOn() {
  QFETCH(bool, zoveka);
  QFETCH(QStringList, args);
  QFETCH(int, exit);
  QFETCH(QString, out);
  QFETCH(QString, err);
  const CommandLineForm& form = zoveka ? kZoveka : kVeskora;
  std::vector<std::string> argv{form.program};
  for (const QString& arg : args) argv.push_back(arg.toStdString());
  std::ostringstream o;
  std::ostringstream e;
  const CommandLine line = ParseCommandLine(argv, form, o, e);
  QCOMPARE(line.exit_code.value_or(-1), exit);
  QVERIFY2(QString::fromStdString(o.str()).startsWith(out), o.str().c_str());
  QVERIFY2(QString::fromStdString(e.str()).startsWith(err), e.str().c_str());
  if (out.isEmpty()) QCOMPARE(o.str(), "");
  if (err.isEmpty()) QCOMPARE(e.str(), "");
}

// Names in their order, "--" before a name that starts with "-", and a
// name that is no UTF-8 handed on byte for byte.
void CommandLineTest::filesAsGiven() {
  const std::string latin1 = "caf\xe9.LOG";
  std::ostringstream o;
  std::ostringstream e;
  const CommandLine line = ParseCommandLine(
      {"ZOVEKA", "b.LOG", "-platform", "offscreen", "a dir", latin1, "--", "-x.LZH"}, kZoveka, o,
      e);
  QVERIFY(!line.exit_code);
  const std::vector<std::filesystem::path> expected{"b.LOG", "a dir", latin1, "-x.LZH"};
  QCOMPARE(line.files, expected);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
