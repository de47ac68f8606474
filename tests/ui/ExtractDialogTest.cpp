// SPDX-License-Identifier: GPL-3.0-or-later
// UNLZHform: its controls and where it starts, the destination without a
// search path, the archive last clicked, O K without a click, extraction
// into the chosen destination, a file already there, a bad archive.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>
#include <functional>
#include <memory>
#include <utility>

#include "app/archive/ExtractDialog.h"
#include "app/common/DirectoryTree.h"
#include "app/settings/FontSetup.h"
#include "archive/ArchiveTexts.h"
#include "archive/ArchiveWriter.h"
#include "common/CommonTexts.h"
#include "common/Text.h"
#include "program/AppState.h"
#include "program/ArchivingTexts.h"
#include "support/ArchiveFiles.h"
#include "support/FileBytes.h"
#include "support/QtChecks.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

using namespace zvk;

class ExtractDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, before the first test builds a dialog, so all of them are laid out with the same
  // fonts.
  void initTestCase() { SetUpJapaneseFonts(); }
  void init();
  void cleanup();

  void captionsAndWhereItStarts();
  void withoutSearchPathTheDestinationFollowsTheClickedArchive();
  void aLogAlreadyThereIsAskedAbout();
  void okWithoutAnArchiveSaysSoAndCloses();
  void extractsTheArchiveClickedLastIntoTheDestination();
  void clicksWhileExtractingDoNothing();
  void enterIsOkAndEscapeIsCanncel();
  void badArchiveSaysSoAndCloses();

 private:
  QString Path(const std::filesystem::path& path) const {
    return QString::fromStdString(path.string());
  }
  static QStringList Texts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
  }
  // Sends a real mouse click to the viewport, since visualItemRect gives viewport coordinates. The
  // dialog should be on screen and laid out by then, and the name must be in the list, as first()
  // on an empty result is not allowed.
  static void Click(ExtractDialog& dialog, const QString& name) {
    auto* list = test::Child<QListWidget>(&dialog, extract_control::kArchiveList);
    QListWidgetItem* item = list->findItems(name, Qt::MatchExactly).first();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
  }

  // Held by pointer so that each test gets a new directory. The state is built on paths inside it.
  std::unique_ptr<test::TempDir> dir_;
  std::filesystem::path logs_;
  std::unique_ptr<AppState> state_;
  test::RecordingUserInterface ui_;
};

// Lays out the same ground for each test: two logs, each packed into an archive of its own, and a
// file that has the archive extension but not the contents. If a QVERIFY here fails, Qt Test does
// not run the test function.
void ExtractDialogTest::init() {
  dir_ = std::make_unique<test::TempDir>();
  // The space and the dot are part of the test: the trees must show this name whole.
  logs_ = dir_->path() / "my logs.1998";
  std::filesystem::create_directories(logs_);
  std::filesystem::create_directories(dir_->path() / "prog");
  test::PutFile(logs_ / "0521.LOG", "first log\r\n");
  test::PutFile(logs_ / "0522.LOG", "second log\r\n");
  // The packed logs stay where they are, so extracting MAY.LZH into this directory meets an
  // existing 0521.LOG. Two tests below rely on that.
  QVERIFY(lzh::AddToArchive(logs_ / "MAY.LZH", {logs_ / "0521.LOG"}).ok());
  QVERIFY(lzh::AddToArchive(logs_ / "june.lzh", {logs_ / "0522.LOG"}).ok());
  test::PutFile(logs_ / "BAD.LZH", "no archive");
  state_ = std::make_unique<AppState>(dir_->path() / "PELUMIRA.INI", dir_->path() / "prog");
  // The dialog takes its starting directory from this path without the pattern, and lists *.LZH
  // there whatever the pattern says.
  state_->search_path = FromPath(logs_) + u"/*.LOG";
  // Clears recorded messages and questions, so a test may count from zero.
  ui_ = {};
}

void ExtractDialogTest::cleanup() {
  // The state goes before the directory its paths point into.
  state_.reset();
  dir_.reset();
}

void ExtractDialogTest::captionsAndWhereItStarts() {
  // Looks at the dialog as constructed, without showing it, so what is checked here has to be set
  // up by the constructor.
  ExtractDialog dialog(*state_, ui_);
  QCOMPARE(dialog.objectName(), extract_control::kDialog);
  QCOMPARE(dialog.windowTitle(), "圧縮ファイルの解凍");
  QVERIFY(dialog.isModal());
  QCOMPARE(test::Child<QGroupBox>(&dialog, extract_control::kSourceFrame)->title(),
           "解凍ファイルの指定");
  QCOMPARE(test::Child<QGroupBox>(&dialog, extract_control::kDestinationFrame)->title(),
           "解凍先の指定");
  QCOMPARE(test::Child<QPushButton>(&dialog, extract_control::kOkButton)->text(), "O     K");
  QCOMPARE(test::Child<QPushButton>(&dialog, extract_control::kCancelButton)->text(), "Canncel");
  QCOMPARE(test::Child<QLabel>(&dialog, extract_control::kPatternLabel)->text(), "  種類： *.LZH");
  QCOMPARE(test::Child<QLabel>(&dialog, extract_control::kDestinationLabel)->text(), Path(logs_));
  QCOMPARE(test::Child<QTreeView>(&dialog, directory_tree_control::kTree)
               ->currentIndex()
               .data()
               .toString(),
           "my logs.1998");
  QCOMPARE(test::Child<QTreeView>(&dialog, extract_control::kDestinationTree)
               ->currentIndex()
               .data()
               .toString(),
           "my logs.1998");
  // Case is ignored in the order: by character code "MAY.LZH" would come before "june.lzh". The
  // logs in the same directory are not listed.
  QCOMPARE(Texts(test::Child<QListWidget>(&dialog, extract_control::kArchiveList)),
           (QStringList{"BAD.LZH", "june.lzh", "MAY.LZH"}));
  QVERIFY(dialog.SelectedArchive().isEmpty());
}

// Without a search path the trees start at home; an archive clicked
// elsewhere takes the destination to its own directory (an archive
// holding ".bashrc" does not land in home), until the user picks a
// destination.
void ExtractDialogTest::withoutSearchPathTheDestinationFollowsTheClickedArchive() {
  const std::filesystem::path home = dir_->path() / "home";
  const std::filesystem::path dest = dir_->path() / "work dir";
  std::filesystem::create_directories(home);
  std::filesystem::create_directories(dest);
  const QByteArray old_home = qgetenv("HOME");
  // Must happen before the dialog is built, because the home directory is looked up through this
  // variable. A directory of the test's own also makes it possible to check at the end that
  // nothing landed in home.
  qputenv("HOME", QByteArray::fromStdString(home.string()));
  state_->search_path.clear();
  {
    // The inner scope destroys the dialog before HOME is put back.
    ExtractDialog dialog(*state_, ui_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.ArchiveDirectory(), Path(home));
    QCOMPARE(test::Child<QLabel>(&dialog, extract_control::kPatternLabel)->text(),
             "  種類： *.LZH");
    QCOMPARE(test::Child<QLabel>(&dialog, extract_control::kDestinationLabel)->text(), Path(home));

    dialog.SetArchiveDirectory(Path(logs_));
    QCOMPARE(test::Child<QLabel>(&dialog, extract_control::kDestinationLabel)->text(),
             Path(home));  // not yet
    // Here the destination moves from home to the logs' directory; changing the archive directory
    // alone did not do it.
    Click(dialog, "june.lzh");
    QCOMPARE(dialog.Destination(), Path(logs_));
    QCOMPARE(test::Child<QLabel>(&dialog, extract_control::kDestinationLabel)->text(), Path(logs_));
    QCOMPARE(test::Child<QTreeView>(&dialog, extract_control::kDestinationTree)
                 ->currentIndex()
                 .data()
                 .toString(),
             "my logs.1998");

    // Counts as the user's own choice, so the click on MAY.LZH, which lies in another directory,
    // no longer moves the destination.
    dialog.SetDestination(Path(dest));
    Click(dialog, "MAY.LZH");
    QCOMPARE(dialog.Destination(), Path(dest));
    test::Child<QPushButton>(&dialog, extract_control::kOkButton)->click();
    QCOMPARE(ui_.messages.size(), std::size_t{1});
    QCOMPARE(ui_.messages[0].text, msg::FilesExtracted(1, 0, FromPath(dest)));
  }
  qputenv("HOME", old_home);
  // june.lzh was clicked as well, but 0522.LOG is absent: the last click replaces the earlier one
  // and does not add to it.
  QCOMPARE(test::DirectoryNames(dest), (std::set<std::string>{"0521.LOG"}));
  QCOMPARE(test::DirectoryNames(home), std::set<std::string>{});
}

// Unpacked into the logs' own directory, the archived copy of a log does
// not replace the log unasked: スキップ keeps it byte for byte.
void ExtractDialogTest::aLogAlreadyThereIsAskedAbout() {
  // Makes the file on disk differ from the archived copy, so the comparison at the end can tell a
  // kept file from a replaced one.
  test::PutFile(logs_ / "0521.LOG", "first log\r\nand a newer line\r\n");
  ExtractDialog dialog(*state_, ui_);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  Click(dialog, "MAY.LZH");
  QCOMPARE(dialog.Destination(), Path(logs_));
  // The answer has to be ready before the click, because click() returns after the extraction has
  // finished and asked its question.
  ui_.overwrite_answers = {OverwriteAnswer::kSkip};
  test::Child<QPushButton>(&dialog, extract_control::kOkButton)->click();
  QCOMPARE(ui_.overwrite_questions.size(), std::size_t{1});
  QVERIFY(ui_.overwrite_questions[0].text.find(u"0521.LOG") != std::u16string::npos);
  QCOMPARE(ui_.messages.size(), std::size_t{1});
  // The skipped file is not counted as extracted: 0 extracted, then a second line that says 1 was
  // kept.
  QCOMPARE(ui_.messages[0].text,
           msg::FilesExtracted(0, 0, FromPath(logs_)) + u"\n" + msg::FilesKept(1));
  QVERIFY(!dialog.isVisible());
  QVERIFY(test::Slurp(logs_ / "0521.LOG") == "first log\r\nand a newer line\r\n");
}

void ExtractDialogTest::okWithoutAnArchiveSaysSoAndCloses() {
  ExtractDialog dialog(*state_, ui_);
  dialog.show();
  // click() calls the button directly and needs no mouse position, so this test does not wait for
  // the window to appear.
  test::Child<QPushButton>(&dialog, extract_control::kOkButton)->click();
  QCOMPARE(ui_.messages.size(), std::size_t{1});
  QCOMPARE(ui_.messages[0].text, msg::kNoArchiveChosen);
  QCOMPARE(ui_.messages[0].title, msg::kTitleCaution);
  QVERIFY(!dialog.isVisible());
}

void ExtractDialogTest::extractsTheArchiveClickedLastIntoTheDestination() {
  const std::filesystem::path dest = dir_->path() / "work dir";
  std::filesystem::create_directories(dest);
  ExtractDialog dialog(*state_, ui_);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  Click(dialog, "june.lzh");
  Click(dialog, "MAY.LZH");
  QCOMPARE(dialog.SelectedArchive(), Path(logs_ / "MAY.LZH"));
  // The archive stays chosen when the first tree moves on.
  dialog.SetArchiveDirectory(Path(dir_->path()));
  // The parent directory holds sub-directories but no archive of its own, so the list becomes
  // empty while the choice made in it stands.
  QCOMPARE(test::Child<QListWidget>(&dialog, extract_control::kArchiveList)->count(), 0);
  dialog.SetDestination(Path(dest));
  QCOMPARE(test::Child<QLabel>(&dialog, extract_control::kDestinationLabel)->text(), Path(dest));
  test::Child<QPushButton>(&dialog, extract_control::kOkButton)->click();
  QCOMPARE(ui_.messages.size(), std::size_t{1});
  QCOMPARE(ui_.messages[0].text, msg::FilesExtracted(1, 0, FromPath(dest)));
  QCOMPARE(ui_.messages[0].title, msg::kTitleMessage);
  QVERIFY(!dialog.isVisible());
  QCOMPARE(test::DirectoryNames(dest), (std::set<std::string>{"0521.LOG"}));
  QVERIFY(test::Slurp(dest / "0521.LOG") == "first log\r\n");
}

// Clicks and keys that come while the extraction lets events run: no
// second extraction (it would ask about 0521.LOG again), no closing
// half-way. The
// busy pointer is on meanwhile and off after.
void ExtractDialogTest::clicksWhileExtractingDoNothing() {
  // Gives the test a way into the middle of the extraction: the dialog calls LetEventsRun while it
  // works, and the hook plays the impatient user there.
  class ClickingUserInterface : public test::RecordingUserInterface {
   public:
    std::function<void()> on_events;
    void LetEventsRun() override {
      RecordingUserInterface::LetEventsRun();
      // The hook is cleared before it is called, so it runs once. If its clicks led to another
      // LetEventsRun, it would not call itself again.
      if (on_events) std::exchange(on_events, nullptr)();
    }
  } ui;
  ExtractDialog dialog(*state_, ui);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  Click(dialog, "MAY.LZH");
  bool stayed_open = false;
  bool busy_meanwhile = false;
  // Runs inside the O K click further down. What it sees is kept in variables, since the dialog
  // has closed and the busy pointer is off by the time that click returns.
  ui.on_events = [&] {
    busy_meanwhile = ui.busy;
    test::Child<QPushButton>(&dialog, extract_control::kOkButton)->click();
    test::Child<QPushButton>(&dialog, extract_control::kCancelButton)->click();
    QTest::keyClick(&dialog, Qt::Key_Return);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    stayed_open = dialog.isVisible();
  };
  test::Child<QPushButton>(&dialog, extract_control::kOkButton)->click();
  // Both flags start as false, so these checks also prove that the hook ran at all.
  QVERIFY(stayed_open);
  QVERIFY(busy_meanwhile);
  QVERIFY(!ui.busy);
  // The destination is the logs' own directory, where 0521.LOG exists. One run asks once; a second
  // would bring the count to 2.
  QCOMPARE(ui.overwrite_questions.size(), std::size_t{1});
  // The Canncel click, Escape and close() sent meanwhile must not be kept and applied later: the
  // result is that of the first O K.
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Enter is O K, after a click on an archive too; on Canncel it is Canncel.
// Escape is Canncel wherever the focus is.
void ExtractDialogTest::enterIsOkAndEscapeIsCanncel() {
  struct Case {
    const char* control;
    Qt::Key key;
    bool extracts;  // else Canncel
  };
  using namespace extract_control;
  // Covers both Enter keys, Return and the keypad's Enter, and starts Escape from the list as well
  // as from a tree.
  const Case cases[] = {
      {kArchiveList, Qt::Key_Return, true},      {kDestinationTree, Qt::Key_Enter, true},
      {kCancelButton, Qt::Key_Return, false},    {kArchiveList, Qt::Key_Escape, false},
      {kDestinationTree, Qt::Key_Escape, false},
  };
  const std::filesystem::path dest = dir_->path() / "work dir";
  for (const Case& c : cases) {
    const QByteArray what = QByteArray(c.control) + " " + QKeySequence(c.key).toString().toUtf8();
    // An emptied destination for each case: otherwise the 0521.LOG from the first one would make
    // the Canncel cases look as if they had extracted.
    std::filesystem::remove_all(dest);
    std::filesystem::create_directories(dest);
    ExtractDialog dialog(*state_, ui_);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.SetDestination(Path(dest));
    Click(dialog, "MAY.LZH");
    auto* control = dialog.findChild<QWidget*>(c.control);
    // Comes after the click on the archive, which may itself take the focus. The check that
    // follows makes sure the key goes to the control the case names.
    control->setFocus();
    QVERIFY2(QApplication::focusWidget() == control, what);
    QTest::keyClick(control, c.key);
    QVERIFY2(!dialog.isVisible(), what);
    QVERIFY2(dialog.result() == (c.extracts ? QDialog::Accepted : QDialog::Rejected), what);
    // The file exists exactly when the case says so, which catches a Canncel that still extracts
    // as well as an O K that does not.
    QVERIFY2(std::filesystem::exists(dest / "0521.LOG") == c.extracts, what);
  }
}

// BAD.LZH can be chosen like the others, as the list goes by the file name; that it is no archive
// comes out on O K. The dialog closes after the error just as it does after success.
void ExtractDialogTest::badArchiveSaysSoAndCloses() {
  ExtractDialog dialog(*state_, ui_);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  Click(dialog, "BAD.LZH");
  test::Child<QPushButton>(&dialog, extract_control::kOkButton)->click();
  QCOMPARE(ui_.messages.size(), std::size_t{1});
  // The failure and, on a line of its own, why.
  QVERIFY(ui_.messages[0].text.starts_with(std::u16string(msg::kArchiverFailed) + u"\n"));
  // Start and end are checked apart, so text between the first line and the reason would not fail
  // the test.
  QVERIFY(ui_.messages[0].text.ends_with(msg::kArchiveNotLzh));
  QCOMPARE(ui_.messages[0].title, msg::kTitleError);
  QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(ExtractDialogTest)
#include "ExtractDialogTest.moc"
