// SPDX-License-Identifier: GPL-3.0-or-later
// The open-file dialog as the program shows it (Qt's texts in Japanese):
// its detail view shows every name, size, type and date whole, and the
// places on the left show their names whole.
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QTreeView>
#include <QtTest>
#include <fstream>

#include "app/common/OpenFileDialog.h"
#include "app/common/Translations.h"
#include "app/settings/FontSetup.h"
#include "scan/LogFilesDialogs.h"
#include "support/ModalDialog.h"
#include "support/QtChecks.h"
#include "support/TempDir.h"

using namespace zvk;

class OpenFileDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Qt's dialog keeps its view and column widths in the user's settings:
    // this test starts from none.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config_.path().string()));
    SetUpJapaneseFonts();
    LoadQtTranslation(*QCoreApplication::instance());
  }
  void detailColumnsShowTheirTextsWhole();
  void executablesOnlyListsTheFilesThatMayRun_data();
  void executablesOnlyListsTheFilesThatMayRun();

 private:
  test::TempDir config_;
};

namespace {

// Room a cell needs beyond its text: the margins of the item's text.
constexpr int kCellMargins = 6;

// The texts of `view` that do not fit their column, "row/column: text".
QStringList CutTexts(QTreeView* view) {
  QStringList cut;
  const QAbstractItemModel* model = view->model();
  const QFontMetrics metrics(view->font());
  const int icon = view->iconSize().width() > 0 ? view->iconSize().width() : 16;
  for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
    for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
      const QString text = model->index(row, column, view->rootIndex()).data().toString();
      const int needed =
          metrics.horizontalAdvance(text) + kCellMargins + (column == 0 ? icon + 4 : 0);
      if (view->header()->sectionSize(column) < needed) {
        cut << QStringLiteral("%1/%2: %3 (%4 < %5)")
                   .arg(row)
                   .arg(column)
                   .arg(text)
                   .arg(view->header()->sectionSize(column))
                   .arg(needed);
      }
    }
  }
  return cut;
}

}  // namespace

void OpenFileDialogTest::detailColumnsShowTheirTextsWhole() {
  test::TempDir dir;
  std::filesystem::create_directory(dir / "old logs");
  for (const std::string name :
       {"0521.LOG", "a rather long name of a log of the forum.log", "memo.txt"}) {
    std::ofstream(dir / name) << std::string(1500, 'x');
  }
  OpenFileRequest request;
  request.title = "ファイルの指定";
  request.start = QString::fromStdString(dir.path().string()) + "/*.LOG";
  request.name_filters = NameFilters(TargetLogFilters());

  QStringList cut;
  QStringList cut_places;
  test::WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
    dialog->setViewMode(QFileDialog::Detail);
    auto* view = test::Child<QTreeView>(dialog, file_dialog_part::kDetailView);
    QVERIFY(view->model());
    QVERIFY(
        QTest::qWaitFor([view] { return view->model()->rowCount(view->rootIndex()) == 4; }, 3000));
    // The columns are fitted once the directory is read: give it the time.
    (void)QTest::qWaitFor([view] { return CutTexts(view).isEmpty(); }, 1000);
    cut = CutTexts(view);

    auto* places = test::Child<QListView>(dialog, file_dialog_part::kPlaces);
    const QFontMetrics metrics(places->font());
    for (int row = 0; row < places->model()->rowCount(); ++row) {
      const QModelIndex place = places->model()->index(row, 0);
      const int needed = metrics.horizontalAdvance(place.data().toString()) + 16 + kCellMargins;
      if (places->viewport()->width() < needed) cut_places << place.data().toString();
    }
    static_cast<QDialog*>(dialog)->reject();
  });
  ShowOpenFileDialog(nullptr, request);
  QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
  QVERIFY2(cut_places.isEmpty(), qPrintable(cut_places.join("; ")));
}

void OpenFileDialogTest::executablesOnlyListsTheFilesThatMayRun_data() {
  QTest::addColumn<bool>("executables_only");
  QTest::addColumn<QStringList>("listed");
  QTest::newRow("every file") << false << QStringList{"bin", "notes.txt", "VIEW.EXE", "viewer"};
  // A name that says .EXE does not make a program; the executable bit does.
  QTest::newRow("executables only") << true << QStringList{"bin", "viewer"};
}

void OpenFileDialogTest::executablesOnlyListsTheFilesThatMayRun() {
  QFETCH(bool, executables_only);
  QFETCH(QStringList, listed);
  test::TempDir dir;
  std::filesystem::create_directory(dir / "bin");
  for (const char* name : {"viewer", "notes.txt", "VIEW.EXE"})
    std::ofstream(dir / name) << "#!/bin/sh\n";
  std::filesystem::permissions(dir / "viewer", std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);
  OpenFileRequest request;
  request.start = QString::fromStdString((dir / "viewer").string());
  request.name_filters = {"EXE(*.EXE) (*)"};
  request.executables_only = executables_only;

  QStringList shown;
  test::WhenModalOpens<QFileDialog>([&](QFileDialog* dialog) {
    auto* view = test::Child<QListView>(dialog, file_dialog_part::kListView);
    QVERIFY(view->model());
    (void)QTest::qWaitFor(
        [&] { return view->model()->rowCount(view->rootIndex()) == listed.size(); }, 3000);
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
      shown << view->model()->index(row, 0, view->rootIndex()).data().toString();
    }
    static_cast<QDialog*>(dialog)->reject();
  });
  ShowOpenFileDialog(nullptr, request);
  shown.sort(Qt::CaseInsensitive);
  QCOMPARE(shown.join(QChar(0x7c)), listed.join(QChar(0x7c)));
}

QTEST_MAIN(OpenFileDialogTest)
#include "OpenFileDialogTest.moc"
