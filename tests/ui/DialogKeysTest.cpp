// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of every dialog with an O K button, opened over the main window:
// Enter presses O K and Escape cancels, from where the focus stands when
// the dialog opens and after a click on one of its options.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <fstream>
#include <functional>
#include <memory>

#include "app/common/FindTextDialog.h"
#include "app/common/FontColorDialog.h"
#include "app/help/VersionDialog.h"
#include "app/history/ColumnOrderDialog.h"
#include "app/history/HistoryFindDialog.h"
#include "app/history/ReadHistoryDialog.h"
#include "app/history/SplitSaveDialog.h"
#include "app/logs/SearchDirDialog.h"
#include "app/settings/SaveDirDialog.h"
#include "app/viewer/ViewerChoiceDialog.h"
#include "common/FontChoice.h"
#include "common/Text.h"
#include "history/Columns.h"
#include "program/AppState.h"
#include "program/ColumnOrder.h"
#include "support/MainWindowTestCase.h"
#include "support/QtChecks.h"
#include "viewer/FindState.h"

using namespace zvk;

namespace {

// A dialog as a row opens it, and whether its O K has done its work.
struct Opened {
  // Owned here and destroyed with the struct. Moving the unique_ptr leaves the dialog at the same
  // address, so the raw pointers that ok_acted may have captured stay valid, but ok_acted may be
  // called only while this dialog lives.
  std::unique_ptr<QDialog> dialog;
  std::function<bool()> ok_acted;
};

struct DialogCase {
  // Serves both as the row's title and as the key that Open compares, so a new case needs a branch
  // there under the same spelling. A name without one falls through to the version dialog.
  const char* name;
  // An option to click before the key, or none.
  const char* option;
  // The Enters that reach O K: the split save's name box passes the first
  // one to O K without pressing it.
  int enters;
  // Whether O K closes the dialog; the column dialog's moves an entry and
  // the history search's finds, and both stay.
  bool ok_closes;
};

// Rows of the data table hold an index into this array. Five of the ten entries name an option and
// run twice, which makes 15 rows.
const DialogCase kCases[] = {
    {"split save", split_save_control::kAllRowsOption, 2, true},
    {"read history", nullptr, 1, true},
    {"column order", column_order_control::kAfterOption, 1, false},
    {"search directory", nullptr, 1, true},
    {"save directory", nullptr, 1, true},
    {"viewer choice", viewer_choice_control::kExternalOption, 1, true},
    {"search string", find_text_control::kPatternOption, 1, true},
    {"history search", history_find_control::kForumOption, 1, false},
    {"font", nullptr, 1, true},
    {"version", nullptr, 1, true},
};

}  // namespace

class DialogKeysTest : public test::MainWindowTestCase {
  Q_OBJECT

 private slots:
  void enterPressesOkAndEscapeCancels_data();
  void enterPressesOkAndEscapeCancels();

 private:
  Opened Open(const std::string& name);

  FindState find_;
  // Set by the callbacks handed to the dialogs and read through ok_acted. Those closures capture
  // this and look at the flag when called, so they see what happened after Open returned.
  bool acted_ = false;
};

// Builds the named dialog in a state where O K has something to do, and pairs it with a test of
// that work. Where O K calls back, the callback records into acted_; other branches look at the
// dialog's result, its column order or the search path. Clearing acted_ first keeps the Enter pass
// from leaking into the Escape pass.
Opened DialogKeysTest::Open(const std::string& name) {
  acted_ = false;
  QWidget* main = &window();
  // For dialogs without a callback the result is the evidence. A QDialog that was never finished
  // reports Rejected, so this is false until it is accepted.
  auto accepted = [](QDialog* dialog) {
    return [dialog] { return dialog->result() == QDialog::Accepted; };
  };
  if (name == "split save") {
    FillRecords(3);
    auto save = [this](const SplitSaveRequest& request) {
      // Compares the name as well as noting the call: a save under another name leaves the flag
      // false and fails the Enter pass.
      acted_ = request.name == u".DLO";
      return SplitSaveResult::kSaved;
    };
    auto dialog = std::make_unique<SplitSaveDialog>(1, 3, save, ui_, main);
    return {std::move(dialog), [this] { return acted_; }};
  }
  if (name == "read history") {
    auto read = [this](const std::optional<std::u16string>& file) {
      // An empty optional compares unequal to a string, so a call without a file does not count as
      // O K's work.
      acted_ = file == u"a.DLO";
      return ReadHistoryResult::kClose;
    };
    auto dialog = std::make_unique<ReadHistoryDialog>(
        std::vector<std::u16string>{u"a.DLO"}, read, [] {}, main);
    auto* files = test::Child<QListWidget>(dialog.get(), read_history_control::kFileList);
    files->setCurrentRow(0);
    files->setFocus();
    return {std::move(dialog), [this] { return acted_; }};
  }
  if (name == "column order") {
    const std::vector<std::u16string> order = ColumnOrderOf(table());
    auto dialog = std::make_unique<ColumnOrderDialog>(order, main);
    // Moving entry 0 to either side of entry 2 changes the order: a, b, c becomes b, a, c or b, c,
    // a. With entry 1 as the destination, a move to just before it would change nothing, and
    // ok_acted could not tell.
    test::Child<QListWidget>(dialog.get(), column_order_control::kToMoveList)->setCurrentRow(0);
    test::Child<QListWidget>(dialog.get(), column_order_control::kDestinationList)
        ->setCurrentRow(2);
    QDialog* shown = dialog.get();
    return {std::move(dialog),
            [shown, order] { return static_cast<ColumnOrderDialog*>(shown)->Order() != order; }};
  }
  if (name == "search directory") {
    // The temporary stream closes at the end of the statement, so the log is on disk before the
    // dialog looks into the directory.
    std::ofstream(dir() / "A.LOG") << "x";
    // A non-empty path is this case's sign that O K acted. The Enter pass fills it, so without
    // clearing it the Escape pass would look as if O K had been pressed.
    state().search_path.clear();
    auto dialog = std::make_unique<SearchDirDialog>(state(), ui_, main);
    dialog->SetDirectory(QString::fromStdString(dir().string()));
    auto* patterns = test::Child<QListWidget>(dialog.get(), search_dir_control::kPatternList);
    // The pattern must be in the list, since first() on an empty result is not allowed.
    patterns->findItems(QStringLiteral("*.LOG"), Qt::MatchExactly).first()->setSelected(true);
    return {std::move(dialog), [this] { return !state().search_path.empty(); }};
  }
  if (name == "save directory") {
    auto dialog = std::make_unique<SaveDirDialog>(QString::fromStdString(dir().string()), main);
    QDialog* shown = dialog.get();
    return {std::move(dialog), accepted(shown)};
  }
  if (name == "viewer choice") {
    auto dialog = std::make_unique<ViewerChoiceDialog>(main, state(), ui_);
    QDialog* shown = dialog.get();
    return {std::move(dialog), accepted(shown)};
  }
  if (name == "search string") {
    // Set afresh on each opening, so that both passes start from the same text and mode.
    find_ = {u"abc", FindMode::kAsTyped};
    auto dialog = std::make_unique<FindTextDialog>(main, find_, ui_);
    QDialog* shown = dialog.get();
    return {std::move(dialog), accepted(shown)};
  }
  if (name == "history search") {
    auto found = [this](std::u16string_view text, int, bool) { acted_ = text == u"abc"; };
    auto dialog = std::make_unique<HistoryFindDialog>(table().Columns(), found, main);
    // The unique_ptr owns the dialog. If closing deleted it as well, the checks after the key
    // would read a dead object and it would be deleted twice.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    test::Child<QLineEdit>(dialog.get(), history_find_control::kTextBox)->setText("abc");
    return {std::move(dialog), [this] { return acted_; }};
  }
  if (name == "font") {
    FontChoice font;
    font.name = u"ＭＳ Ｐゴシック";
    font.size = 9;
    auto dialog = std::make_unique<FontColorDialog>(font, main);
    QDialog* shown = dialog.get();
    return {std::move(dialog), accepted(shown)};
  }
  auto dialog = std::make_unique<VersionDialog>(main);
  QDialog* shown = dialog.get();
  return {std::move(dialog), accepted(shown)};
}

void DialogKeysTest::enterPressesOkAndEscapeCancels_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<bool>("click_option");
  for (int i = 0; i < static_cast<int>(std::size(kCases)); ++i) {
    QTest::addRow("%s", kCases[i].name) << i << false;
    if (kCases[i].option) QTest::addRow("%s, option clicked", kCases[i].name) << i << true;
  }
}

void DialogKeysTest::enterPressesOkAndEscapeCancels() {
  QFETCH(int, index);
  QFETCH(bool, click_option);
  const DialogCase& c = kCases[index];
  // Both keys run in one row, each on a newly opened dialog, while the main window behind them is
  // shared.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    const bool enter = key == Qt::Key_Return;
    QTest::qWait(0);
    Opened opened = Open(c.name);
    QDialog* dialog = opened.dialog.get();
    dialog->show();
    // Without an active window the application has no focus widget, and the keys would have no
    // target.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    if (click_option) {
      auto* option = test::Child<QRadioButton>(dialog, c.option);
      // On its button: the widget may reach further than its caption.
      const int middle = option->height() / 2;
      // The same offset is used for x and y, so the click lands near the left end: at a height of
      // 20 it is at (10, 10).
      QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(middle, middle));
      QVERIFY(option->isChecked());
    }
    QApplication::processEvents();
    // Focus is looked up again before each key because the first may move it: in the split save,
    // Enter 1 goes to the name box and Enter 2 to O K. The check on the focus's window also fails
    // if the first Enter already closed the dialog. Escape is sent once in all cases.
    for (int i = 0; i < (enter ? c.enters : 1); ++i) {
      QWidget* focus = QApplication::focusWidget();
      QVERIFY2(focus && focus->window() == dialog, enter ? "Enter" : "Escape");
      QTest::keyClick(focus, key);
      QApplication::processEvents();
    }
    // Must be true after Enter and false after Escape, so a cancel that still does O K's work
    // fails here.
    QCOMPARE(opened.ok_acted(), enter);
    if (enter && !c.ok_closes) {
      QVERIFY(dialog->isVisible());
    } else {
      QVERIFY(!dialog->isVisible());
      QCOMPARE(dialog->result(), enter ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }
    // Takes down the dialogs that Enter leaves open before the next pass opens its own; on one
    // already closed it does nothing.
    dialog->hide();
  }
}

QTEST_MAIN(DialogKeysTest)
#include "DialogKeysTest.moc"
