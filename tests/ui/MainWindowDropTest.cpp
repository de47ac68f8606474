// SPDX-License-Identifier: GPL-3.0-or-later
// Files dropped onto the main window: a log, a directory, a split file and
// an archive, each as the command it stands for would take it.
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QtTest>
#include <fstream>

#include "app/archive/ExtractDialog.h"
#include "app/viewer/LogViewerWindow.h"
#include "common/Cp932.h"
#include "common/Text.h"
#include "history/HistoryFile.h"
#include "history/SplitSave.h"
#include "program/AppState.h"
#include "program/ProgramTexts.h"
#include "qt/QtText.h"
#include "support/MainWindowTestCase.h"
#include "support/ModalDialog.h"

using namespace zvk;

// Sends the main window hand-made Qt drag events for one local path at a time and checks where the
// path ends up. Each slot first writes its files under dir(), then calls Drop(), which sends the
// drag enter and, if that is taken, the drop itself. The results are read from the shared program
// state, the history table, the window's viewer children and the messages recorded in ui_. The
// last two slots build their events themselves, because they need other data or other offered
// actions than Drop() gives.
class MainWindowDropTest : public test::MainWindowTestCase {
  Q_OBJECT

 private slots:
  void aLogOpensInTheViewerAndIsDesignated();
  void aDirectoryBecomesTheSearchDirectoryWithItsPattern();
  void aSplitFileOfTheSaveDirectoryIsRead();
  void aSplitFileFromElsewhereIsRefused();
  void anArchiveOpensTheExtractDialogOnIt();
  void somethingElseIsNotTaken();
  void answeredAsACopyWhateverWasProposed();

 private:
  // Drags `path` over the window and drops it; whether the window took the
  // drag.
  bool Drop(const std::filesystem::path& path) {
    // The events keep only a pointer to the data, so it has to outlive both of them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(ToQString(FromPath(path)))});
    const QPoint at = window().rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window(), &enter);
    // A window that refuses the drag gets no drop event, as in a real drag.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window(), &drop);
    // True means only that the window took the drop; a split file it then refuses with a message
    // gives true as well.
    return drop.isAccepted();
  }
  QList<LogViewerWindow*> Viewers() const {
    return window().findChildren<LogViewerWindow*>(QString(), Qt::FindDirectChildrenOnly);
  }
  static void WriteCp932(const std::filesystem::path& path, std::u16string_view text) {
    std::ofstream(path, std::ios::binary) << cp932::Encode(text).value();
  }
  // Each text ends with a bar, so no messages give an empty string and one extra message makes a
  // comparison fail.
  std::u16string Messages() const {
    std::u16string all;
    for (const auto& m : ui_.messages) all += m.text + u"|";
    return all;
  }
};

void MainWindowDropTest::aLogOpensInTheViewerAndIsDesignated() {
  const auto log = dir() / "0521.LOG";
  WriteCp932(log, u"ダウンロード開始\r\n");
  QVERIFY(Drop(log));
  // Polls the event loop, so the viewer may open after the drop event has returned.
  QTRY_COMPARE(Viewers().size(), 1);
  QCOMPARE(state().target_log_file, FromPath(log));
}

void MainWindowDropTest::aDirectoryBecomesTheSearchDirectoryWithItsPattern() {
  std::filesystem::create_directory(dir() / "logs");
  WriteCp932(dir() / "logs" / "a.TXT", u"x");
  WriteCp932(dir() / "logs" / "b.LOG", u"x");
  // The old pattern is *.TXT so that the drop can be seen to change the directory and keep the
  // pattern.
  state().search_path = FromPath(dir()) + u"/*.TXT";
  QVERIFY(Drop(dir() / "logs"));
  QCOMPARE(state().search_path, FromPath(dir() / "logs") + u"/*.TXT");
  // Of the two files only a.TXT matches *.TXT.
  QCOMPARE(state().log_lists.log_files.size(), std::size_t{1});
  QVERIFY(Viewers().isEmpty());
}

void MainWindowDropTest::aSplitFileOfTheSaveDirectoryIsRead() {
  FillRecords(3);
  WriteCp932(dir() / "X.DLO", SplitFileText(table(), 2, 3, SaveStyle::kTab));
  // Leaves one record in the table, so the two records found below, starting with r2c1, can only
  // come from the file holding records 2 to 3.
  FillRecords(1);
  QVERIFY(Drop(dir() / "X.DLO"));
  QCOMPARE(state().history.current_file, std::u16string(u"/X.DLO"));
  QCOMPARE(table().RecordCount(), 2);
  QCOMPARE(table().Cell(1, 1), u"r2c1");
}

void MainWindowDropTest::aSplitFileFromElsewhereIsRefused() {
  FillRecords(1);
  std::filesystem::create_directory(dir() / "other");
  WriteCp932(dir() / "other" / "X.DLO", SplitFileText(table(), 1, 1, SaveStyle::kTab));
  // The drag itself is taken; the refusal comes as a message, and the main history stays the
  // current file.
  QVERIFY(Drop(dir() / "other" / "X.DLO"));
  QCOMPARE(Messages(), std::u16string(msg::kDroppedSplitFileElsewhere) + u"|");
  QCOMPARE(state().history.current_file, std::u16string(kMainHistoryFile));
}

void MainWindowDropTest::anArchiveOpensTheExtractDialogOnIt() {
  std::filesystem::create_directory(dir() / "arcs");
  WriteCp932(dir() / "arcs" / "OLD.LZH", u"not read before O K");
  // NEW.LZH comes before OLD.LZH by name, so a dialog that merely chose its first entry would fail
  // the check.
  WriteCp932(dir() / "arcs" / "NEW.LZH", u"not read before O K");
  QString chosen;
  bool opened = false;
  // Set up before the drop: the modal dialog runs inside Drop(), which can return only once the
  // dialog is rejected.
  test::WhenModalOpens<ExtractDialog>([&](ExtractDialog* dialog) {
    opened = true;
    chosen = dialog->SelectedArchive();
    dialog->reject();
  });
  QVERIFY(Drop(dir() / "arcs" / "OLD.LZH"));
  QVERIFY(opened);
  QCOMPARE(chosen, ToQString(FromPath(dir() / "arcs" / "OLD.LZH")));
}

void MainWindowDropTest::somethingElseIsNotTaken() {
  QMimeData text;
  text.setText("just text");
  QDragEnterEvent enter(window().rect().center(), Qt::CopyAction, &text, Qt::LeftButton,
                        Qt::NoModifier);
  QApplication::sendEvent(&window(), &enter);
  QVERIFY(!enter.isAccepted());
  // A file that is gone by the drop opens nothing and says nothing.
  QVERIFY(Drop(dir() / "gone.LOG"));
  QVERIFY(Viewers().isEmpty());
  QVERIFY(ui_.messages.empty());
}

// A file manager proposes a move (Shift held, or a drag on one file
// system): the answer is still a copy, so the source keeps its file.
void MainWindowDropTest::answeredAsACopyWhateverWasProposed() {
  WriteCp932(dir() / "0521.LOG", u"log\r\n");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(ToQString(FromPath(dir() / "0521.LOG")))});
  const QPoint at = window().rect().center();
  const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
  QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
  // Makes sure that Qt really proposes a move here; otherwise the copy answers below would prove
  // nothing.
  QCOMPARE(enter.proposedAction(), Qt::MoveAction);
  QApplication::sendEvent(&window(), &enter);
  QVERIFY(enter.isAccepted());
  QCOMPARE(enter.dropAction(), Qt::CopyAction);
  // Each event starts again from the proposed move, so the window has to answer copy on enter, on
  // move and on drop.
  QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(&window(), &move);
  QCOMPARE(move.dropAction(), Qt::CopyAction);
  QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(&window(), &drop);
  QVERIFY(drop.isAccepted());
  QCOMPARE(drop.dropAction(), Qt::CopyAction);
  QCOMPARE(Viewers().size(), 1);
}

QTEST_MAIN(MainWindowDropTest)
#include "MainWindowDropTest.moc"
