// SPDX-License-Identifier: GPL-3.0-or-later
// frmVuwer, the choice of the log viewer: what it shows at opening, the two
// options, browsing, the Label1 click, O K and Canncel.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "app/settings/FontSetup.h"
#include "app/viewer/ViewerChoiceDialog.h"
#include "common/SettingKeys.h"
#include "program/AppState.h"
#include "support/QtChecks.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

using namespace zvk;

// Opens the dialog over a fresh AppState, works it by clicking widgets found by object name, and
// checks three places: the label, the choice in state_ and the stored kEditor setting. A test
// first sets state_->external_viewer, then calls Make, because the dialog takes its opening state
// from there. Browsing opens no file dialog; a callback answers from the answers_ queue and
// records what it was asked. Qt Test runs init and cleanup around each test function and each data
// row, so no choice carries over.
class ViewerChoiceDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpJapaneseFonts(); }
  void init();
  void cleanup();

  void openingShowsTheChoiceInUse_data();
  void openingShowsTheChoiceInUse();
  void optionsShowAndHideTheBrowseButton();
  void browseThenOkStoresTheProgram();
  void cancelledBrowseKeepsWhatTheLabelShows();
  void label1ClickBringsBackTheAcceptedPath();
  void okWithStandardOrAnEmptyPathEmptiesTheChoice_data();
  void okWithStandardOrAnEmptyPathEmptiesTheChoice();
  void cancelChangesNothing();

 private:
  // The dialog, its browse dialog answering from `answers` (nothing: cancelled).
  ViewerChoiceDialog* Make();
  // Looks inside dialog_, so Make must have run first.
  template <typename T>
  T* Get(const char* name) {
    return test::Child<T>(dialog_, name);
  }
  // QLabel has no click(), so a mouse event is sent to it instead.
  void ClickLabel() {
    QTest::mouseClick(Get<QLabel>(viewer_choice_control::kProgramLabel), Qt::LeftButton);
  }

  // Declared before state_ and so destroyed after it: the settings file of state_ lies in this
  // directory.
  std::unique_ptr<test::TempDir> dir_;
  std::unique_ptr<AppState> state_;
  test::RecordingUserInterface ui_;
  // One entry per browse, taken from the front; nullopt, or a queue run empty, counts as
  // cancelled.
  std::vector<std::optional<QString>> answers_;
  // The start path of each browse in order, cancelled ones included.
  std::vector<QString> browse_starts_;
  // Holds the latest browse only, so read it after a browse in the same test.
  OpenFileRequest last_request_;
  // Made without a parent, so no widget deletes it; cleanup does.
  ViewerChoiceDialog* dialog_ = nullptr;
};

void ViewerChoiceDialogTest::init() {
  dir_ = std::make_unique<test::TempDir>();
  state_ = std::make_unique<AppState>(dir_->path() / "PELUMIRA.INI", dir_->path());
  ui_ = {};
  answers_.clear();
  browse_starts_.clear();
}

// Runs after a failed test too, where dialog_ may still be null, which delete accepts. The dialog
// goes before the next init replaces the state_ it was built on.
void ViewerChoiceDialogTest::cleanup() {
  delete dialog_;
  dialog_ = nullptr;
}

// Uses show(), not exec(), so control returns to the test with the dialog open. The callback reads
// answers_ when a browse happens, so a test may fill the queue after this call.
ViewerChoiceDialog* ViewerChoiceDialogTest::Make() {
  dialog_ = new ViewerChoiceDialog(nullptr, *state_, ui_,
                                   [this](QWidget*, const OpenFileRequest& request) {
                                     browse_starts_.push_back(request.start);
                                     last_request_ = request;
                                     std::optional<QString> answer;
                                     if (!answers_.empty()) {
                                       answer = answers_.front();
                                       answers_.erase(answers_.begin());
                                     }
                                     return answer;
                                   });
  dialog_->show();
  return dialog_;
}

void ViewerChoiceDialogTest::openingShowsTheChoiceInUse_data() {
  QTest::addColumn<QString>("viewer");
  QTest::newRow("built-in") << "";
  QTest::newRow("a program") << "/usr/bin/mousepad";
}

void ViewerChoiceDialogTest::openingShowsTheChoiceInUse() {
  QFETCH(QString, viewer);
  state_->external_viewer = viewer.toStdU16String();
  Make();
  QCOMPARE(dialog_->windowTitle(), "ログビュワーの設定");
  QCOMPARE(Get<QRadioButton>(viewer_choice_control::kStandardOption)->isChecked(),
           viewer.isEmpty());
  QCOMPARE(Get<QRadioButton>(viewer_choice_control::kExternalOption)->isChecked(),
           !viewer.isEmpty());
  // isVisible() is true only when the parent window is shown as well, so this check relies on the
  // show() in Make.
  QCOMPARE(Get<QPushButton>(viewer_choice_control::kBrowseButton)->isVisible(), !viewer.isEmpty());
  QCOMPARE(Get<QLabel>(viewer_choice_control::kProgramLabel)->text(), viewer);
  QCOMPARE(Get<QPushButton>(viewer_choice_control::kOkButton)->text(), "O     K");
  QCOMPARE(Get<QPushButton>(viewer_choice_control::kCancelButton)->text(), "Canncel");
}

void ViewerChoiceDialogTest::optionsShowAndHideTheBrowseButton() {
  state_->external_viewer = u"/usr/bin/view";
  Make();
  Get<QRadioButton>(viewer_choice_control::kStandardOption)->click();
  QVERIFY(!Get<QPushButton>(viewer_choice_control::kBrowseButton)->isVisible());
  // The standard option clears only the label. The path stays in state_, which is how the external
  // option can bring it back below.
  QCOMPARE(Get<QLabel>(viewer_choice_control::kProgramLabel)->text(), "");
  Get<QRadioButton>(viewer_choice_control::kExternalOption)->click();
  QVERIFY(Get<QPushButton>(viewer_choice_control::kBrowseButton)->isVisible());
  QCOMPARE(Get<QLabel>(viewer_choice_control::kProgramLabel)->text(), "/usr/bin/view");
}

void ViewerChoiceDialogTest::browseThenOkStoresTheProgram() {
  Make();
  Get<QRadioButton>(viewer_choice_control::kExternalOption)->click();
  // The blanks in the directory and file name check that the path is shown and stored whole, with
  // no quoting or splitting.
  answers_ = {QString("/opt/my tools/view er")};
  Get<QPushButton>(viewer_choice_control::kBrowseButton)->click();
  QCOMPARE(Get<QLabel>(viewer_choice_control::kProgramLabel)->text(), "/opt/my tools/view er");
  // The design's caption, over the files that may run.
  QCOMPARE(last_request_.name_filters, QStringList{"EXE(*.EXE) (*)"});
  QVERIFY(last_request_.executables_only);
  Get<QPushButton>(viewer_choice_control::kOkButton)->click();
  QCOMPARE(dialog_->result(), QDialog::Accepted);
  // O K must reach both the running state and the settings file; the two are checked apart.
  QCOMPARE(state_->external_viewer, u"/opt/my tools/view er");
  QCOMPARE(state_->settings.Read(setting::kEditor), u"/opt/my tools/view er");
}

void ViewerChoiceDialogTest::cancelledBrowseKeepsWhatTheLabelShows() {
  state_->external_viewer = u"/usr/bin/view";
  Make();
  // Traced through the three browses: the first is cancelled and leaves /usr/bin/view, the second
  // puts /bin/a on the label, the third is cancelled and leaves /bin/a. The third therefore starts
  // at /bin/a, although O K has not accepted it.
  answers_ = {std::nullopt, QString("/bin/a"), std::nullopt};
  Get<QPushButton>(viewer_choice_control::kBrowseButton)->click();
  QCOMPARE(Get<QLabel>(viewer_choice_control::kProgramLabel)->text(), "/usr/bin/view");
  Get<QPushButton>(viewer_choice_control::kBrowseButton)->click();
  QCOMPARE(Get<QLabel>(viewer_choice_control::kProgramLabel)->text(), "/bin/a");
  Get<QPushButton>(viewer_choice_control::kBrowseButton)->click();
  QCOMPARE(Get<QLabel>(viewer_choice_control::kProgramLabel)->text(), "/bin/a");
  // Each browse starts at the program shown.
  QCOMPARE(browse_starts_, (std::vector<QString>{"/usr/bin/view", "/usr/bin/view", "/bin/a"}));
}

void ViewerChoiceDialogTest::label1ClickBringsBackTheAcceptedPath() {
  state_->external_viewer = u"/usr/bin/view";
  Make();
  answers_ = {QString("/bin/other")};
  Get<QPushButton>(viewer_choice_control::kBrowseButton)->click();
  QCOMPARE(Get<QLabel>(viewer_choice_control::kProgramLabel)->text(), "/bin/other");
  // Browsing changed the label alone; the click fetches the accepted path from state_ again,
  // dropping /bin/other.
  ClickLabel();
  QCOMPARE(Get<QLabel>(viewer_choice_control::kProgramLabel)->text(), "/usr/bin/view");
}

void ViewerChoiceDialogTest::okWithStandardOrAnEmptyPathEmptiesTheChoice_data() {
  QTest::addColumn<bool>("external");
  QTest::newRow("standard") << false;
  QTest::newRow("external with an empty path") << true;
}

void ViewerChoiceDialogTest::okWithStandardOrAnEmptyPathEmptiesTheChoice() {
  QFETCH(bool, external);
  // Opened on the standard viewer, "外部を使用" shows the empty choice in use.
  if (!external) state_->external_viewer = u"/usr/bin/view";
  // Stores a viewer first, so that the empty text read at the end shows that O K overwrote it. In
  // the external row state_ stays empty, and the stored value differs from it on purpose.
  QVERIFY(state_->settings.Write(setting::kEditor, u"/usr/bin/view").ok());
  Make();
  Get<QRadioButton>(external ? viewer_choice_control::kExternalOption
                             : viewer_choice_control::kStandardOption)
      ->click();
  if (external) QCOMPARE(Get<QLabel>(viewer_choice_control::kProgramLabel)->text(), "");
  Get<QPushButton>(viewer_choice_control::kOkButton)->click();
  QCOMPARE(state_->external_viewer, u"");
  QCOMPARE(state_->settings.Read(setting::kEditor), u"");
}

void ViewerChoiceDialogTest::cancelChangesNothing() {
  state_->external_viewer = u"/usr/bin/view";
  Make();
  answers_ = {QString("/bin/other")};
  Get<QPushButton>(viewer_choice_control::kBrowseButton)->click();
  Get<QPushButton>(viewer_choice_control::kCancelButton)->click();
  QCOMPARE(dialog_->result(), QDialog::Rejected);
  QCOMPARE(state_->external_viewer, u"/usr/bin/view");
  // The viewer was set in memory only, so the setting was empty from the start; /bin/other, or any
  // other text here, would mean that cancelling had written.
  QCOMPARE(state_->settings.Read(setting::kEditor), u"");
}

// Supplies main() with an application object and runs the private slots in the order declared.
QTEST_MAIN(ViewerChoiceDialogTest)
#include "ViewerChoiceDialogTest.moc"
