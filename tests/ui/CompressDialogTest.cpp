// LZHform: its controls and what they start with, the file list, "参照",
// O K with and without a selection, deletion after packing, a failing
// archiver, and Enter in its two text boxes.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QtTest>
#include <memory>

#include "app/archive/CompressDialog.h"
#include "app/settings/FontSetup.h"
#include "archive/ArchiveTexts.h"
#include "archive/Extract.h"
#include "common/SettingKeys.h"
#include "common/Text.h"
#include "program/AppState.h"
#include "program/ArchivingTexts.h"
#include "scan/SearchedLogs.h"
#include "support/ArchiveFiles.h"
#include "support/FileBytes.h"
#include "support/QtChecks.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

using namespace zvk;

namespace {
// A log written long ago: today's logs would not count as unscanned.
void WriteOldLog(const std::filesystem::path& path, const std::string& bytes = "log\r\n") {
  test::PutFile(path, bytes);
  std::filesystem::last_write_time(
      path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400));
}
}  // namespace

class CompressDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpJapaneseFonts(); }
  void init();
  void cleanup();

  void captionsAndStoredSettings();
  void emptySearchPathStartsAtHome();
  void patternBoxFiltersTheFileList();
  void okWithoutASelectionSavesTheSettingsOnly();
  void packsTheSelectionAndDeletesIt();
  void failingArchiverKeepsTheDialogAndTheLogs();
  void browseCutsTheNameAndCancelKeepsTheLastOne();
  void enterInTheNameBoxIsOkButNotInTheThresholdBox();

 private:
  QString Logs() const { return QString::fromStdString(logs_.string()); }
  static QStringList Texts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
  }
  // Selects `names` as Ctrl+clicks would; the first becomes the current entry.
  static void Select(CompressDialog& dialog, const QStringList& names) {
    auto* files = test::Child<QListWidget>(&dialog, "File1");
    files->clearSelection();
    for (const QString& name : names) {
      QListWidgetItem* item = files->findItems(name, Qt::MatchExactly).first();
      if (name == names.first()) files->setCurrentItem(item, QItemSelectionModel::NoUpdate);
      item->setSelected(true);
    }
  }
  template <typename T>
  static T* Get(CompressDialog& dialog, const char* name) {
    return test::Child<T>(&dialog, name);
  }

  std::unique_ptr<test::TempDir> dir_;
  std::filesystem::path logs_;
  std::unique_ptr<AppState> state_;
  test::RecordingUserInterface ui_;
};

void CompressDialogTest::init() {
  dir_ = std::make_unique<test::TempDir>();
  logs_ = dir_->path() / "logs.1998";
  std::filesystem::create_directories(logs_);
  std::filesystem::create_directories(dir_->path() / "prog");
  WriteOldLog(logs_ / "0521.log", test::LogText(20000, 1));
  WriteOldLog(logs_ / "0522.LOG", test::LogText(5000, 2));
  WriteOldLog(logs_ / "0523 x.LOG", test::LogText(300, 3));
  WriteOldLog(logs_ / "memo.txt");
  state_ = std::make_unique<AppState>(dir_->path() / "PELUMIRA.INI", dir_->path() / "prog");
  state_->search_path = FromPath(logs_) + u"/*.LOG";
  ListLogFiles(state_->search_path, state_->log_lists, ui_);
  RecountUnscannedLogs(state_->log_lists, ui_);
  ui_ = {};
}

void CompressDialogTest::cleanup() {
  state_.reset();
  dir_.reset();
}

void CompressDialogTest::captionsAndStoredSettings() {
  QVERIFY(state_->settings.Write(setting::kLzhDispSet, u"ON,12").ok());
  QVERIFY(state_->settings.Write(setting::kLzhAfterLzh, u"ON").ok());
  CompressDialog dialog(*state_, ui_);
  QCOMPARE(dialog.objectName(), "LZHform");
  QCOMPARE(dialog.windowTitle(), "ファイルの圧縮");
  QVERIFY(dialog.isModal());
  QCOMPARE(Get<QLabel>(dialog, "Label3")->text(), "圧縮先のファイル名");
  QCOMPARE(Get<QLabel>(dialog, "Label1")->text(), "ログが");
  QCOMPARE(Get<QLabel>(dialog, "Label2")->text(), "個以上の時、メッセージの表示");
  QCOMPARE(Get<QRadioButton>(dialog, "Option2")->text(), "メッセージを表示しない");
  QCOMPARE(Get<QCheckBox>(dialog, "Check1")->text(), "圧縮後に元ファイルを消去する");
  QCOMPARE(Get<QPushButton>(dialog, "SSCommand1")->text(), "参照");
  QCOMPARE(Get<QPushButton>(dialog, "Command1")->text(), "O K");
  QCOMPARE(Get<QPushButton>(dialog, "Command2")->text(), "Canncel");
  QVERIFY(Get<QLabel>(dialog, "Label5")->isHidden());
  QVERIFY(Get<QProgressBar>(dialog, "ProgressBar1")->isHidden());

  QVERIFY(Get<QRadioButton>(dialog, "Option1")->isChecked());
  QCOMPARE(Get<QLineEdit>(dialog, "Text1")->text(), "12");
  QVERIFY(Get<QCheckBox>(dialog, "Check1")->isChecked());
  // A dot in the directory's name is no pattern's.
  QCOMPARE(dialog.CurrentDirectory(), Logs());
  QCOMPARE(Get<QTreeView>(dialog, "Dir1")->currentIndex().data().toString(), "logs.1998");
  QCOMPARE(Get<QLineEdit>(dialog, "Text3")->text(), "*.LOG");
  QCOMPARE(Texts(Get<QListWidget>(dialog, "File1")),
           (QStringList{"0521.log", "0522.LOG", "0523 x.LOG"}));
  QCOMPARE(Get<QListWidget>(dialog, "File1")->selectionMode(),
           QAbstractItemView::ExtendedSelection);

  // Option2 empties the threshold.
  Get<QRadioButton>(dialog, "Option2")->click();
  QCOMPARE(Get<QLineEdit>(dialog, "Text1")->text(), "");
}

void CompressDialogTest::emptySearchPathStartsAtHome() {
  const QByteArray old_home = qgetenv("HOME");
  const std::filesystem::path home = dir_->path() / "home";
  std::filesystem::create_directories(home);
  WriteOldLog(home / "A.LOG");
  qputenv("HOME", QByteArray::fromStdString(home.string()));
  state_->search_path.clear();
  {
    CompressDialog dialog(*state_, ui_);
    QCOMPARE(dialog.CurrentDirectory(), QString::fromStdString(home.string()));
    QCOMPARE(Get<QLineEdit>(dialog, "Text3")->text(), "*.LOG");
    QCOMPARE(Texts(Get<QListWidget>(dialog, "File1")), QStringList{"A.LOG"});
    QVERIFY(Get<QRadioButton>(dialog, "Option2")->isChecked());  // nothing stored
    QVERIFY(!Get<QCheckBox>(dialog, "Check1")->isChecked());
  }
  qputenv("HOME", old_home);
}

void CompressDialogTest::patternBoxFiltersTheFileList() {
  CompressDialog dialog(*state_, ui_);
  Get<QLineEdit>(dialog, "Text3")->setText("*.txt");
  QCOMPARE(Texts(Get<QListWidget>(dialog, "File1")), QStringList{"memo.txt"});
  Get<QLineEdit>(dialog, "Text3")->setText("0522*");
  QCOMPARE(Texts(Get<QListWidget>(dialog, "File1")), QStringList{"0522.LOG"});
}

void CompressDialogTest::okWithoutASelectionSavesTheSettingsOnly() {
  CompressDialog dialog(*state_, ui_);
  dialog.show();
  Get<QRadioButton>(dialog, "Option1")->click();
  Get<QLineEdit>(dialog, "Text1")->setText("");
  Get<QLineEdit>(dialog, "Text2")->setText("ARC");
  Get<QPushButton>(dialog, "Command1")->click();
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QVERIFY(!dialog.isVisible());
  QCOMPARE(Get<QLineEdit>(dialog, "Text2")->text(), "");
  QCOMPARE(state_->settings.Read(setting::kLzhDispSet), u"ON,30");
  QCOMPARE(state_->settings.Read(setting::kLzhAfterLzh), u"OFF");
  QVERIFY(!std::filesystem::exists(logs_ / "ARC.LZH"));
}

void CompressDialogTest::packsTheSelectionAndDeletesIt() {
  const std::string first = test::Slurp(logs_ / "0521.log");
  const std::string blank = test::Slurp(logs_ / "0523 x.LOG");
  CompressDialog dialog(*state_, ui_);
  dialog.show();
  Select(dialog, {"0521.log", "0523 x.LOG"});
  Get<QCheckBox>(dialog, "Check1")->setChecked(true);
  Get<QLineEdit>(dialog, "Text2")->setText("ARC.BAK");
  Get<QPushButton>(dialog, "Command1")->click();
  QVERIFY(ui_.messages.empty());
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QVERIFY(!Get<QLabel>(dialog, "Label5")->isHidden());  // shown for the recount

  QVERIFY(!std::filesystem::exists(logs_ / "0521.log"));
  QVERIFY(!std::filesystem::exists(logs_ / "0523 x.LOG"));
  QVERIFY(std::filesystem::exists(logs_ / "0522.LOG"));
  const std::filesystem::path out = dir_->path() / "out";
  QVERIFY(lzh::ExtractArchive(logs_ / "ARC.LZH", out).ok());
  QVERIFY(test::Slurp(out / "0521.log") == first);
  QVERIFY(test::Slurp(out / "0523 x.LOG") == blank);
  QCOMPARE(state_->log_lists.shown.logs, 1);
  QCOMPARE(state_->log_lists.shown.unscanned, 1);
  QCOMPARE(state_->settings.Read(setting::kLzhAfterLzh), u"ON");
}

void CompressDialogTest::failingArchiverKeepsTheDialogAndTheLogs() {
  test::PutFile(logs_ / "ARC.LZH", "this is no archive");
  CompressDialog dialog(*state_, ui_);
  dialog.show();
  Select(dialog, {"0522.LOG"});
  Get<QCheckBox>(dialog, "Check1")->setChecked(true);
  Get<QLineEdit>(dialog, "Text2")->setText("ARC");
  Get<QPushButton>(dialog, "Command1")->click();
  QCOMPARE(ui_.messages.size(), std::size_t{1});
  // The failure and, on a line of its own, why.
  QVERIFY(ui_.messages[0].text.starts_with(std::u16string(msg::kArchiverFailed) + u"\n"));
  QVERIFY(ui_.messages[0].text.ends_with(msg::kArchiveNotLzh));
  QVERIFY(dialog.isVisible());
  QVERIFY(std::filesystem::exists(logs_ / "0522.LOG"));
  QCOMPARE(state_->settings.Read(setting::kLzhDispSet), u"");
}

void CompressDialogTest::browseCutsTheNameAndCancelKeepsTheLastOne() {
  std::vector<std::optional<QString>> answers = {QString("/keep/ARC.BAK"), std::nullopt};
  std::vector<OpenFileRequest> requests;
  CompressDialog dialog(*state_, ui_, nullptr,
                        [&](QWidget*, const OpenFileRequest& request) -> std::optional<QString> {
                          requests.push_back(request);
                          const auto answer = answers.front();
                          answers.erase(answers.begin());
                          return answer;
                        });
  auto* browse = Get<QPushButton>(dialog, "SSCommand1");
  browse->click();
  QCOMPARE(Get<QLineEdit>(dialog, "Text2")->text(), "/keep/ARC.LZH");
  QCOMPARE(requests[0].title, "保存場所");
  QCOMPARE(requests[0].start, Logs() + "/");
  Get<QLineEdit>(dialog, "Text2")->setText("typed");
  browse->click();
  QCOMPARE(Get<QLineEdit>(dialog, "Text2")->text(), "/keep/ARC.LZH");
}

void CompressDialogTest::enterInTheNameBoxIsOkButNotInTheThresholdBox() {
  CompressDialog dialog(*state_, ui_);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  auto* threshold = Get<QLineEdit>(dialog, "Text1");
  threshold->setFocus();
  QTest::keyClick(threshold, Qt::Key_Return);
  QVERIFY(dialog.isVisible());
  auto* name = Get<QLineEdit>(dialog, "Text2");
  name->setFocus();
  QTest::keyClick(name, Qt::Key_Return);  // no selection: the settings are saved
  QVERIFY(!dialog.isVisible());
  QCOMPARE(state_->settings.Read(setting::kLzhDispSet), u"OFF");
}

QTEST_MAIN(CompressDialogTest)
#include "CompressDialogTest.moc"
