// SPDX-License-Identifier: GPL-3.0-or-later
// Under English, every text of the main window and of each dialog and
// window it opens fits its widget at the default font, and no dialog
// grows past its Japanese size: the layouts are those of the Japanese
// texts, so an English wording must be as short.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <fstream>
#include <memory>

#include "app/Features.h"
#include "app/archive/CompressDialog.h"
#include "app/archive/ExtractDialog.h"
#include "app/common/FindTextDialog.h"
#include "app/common/FontColorDialog.h"
#include "app/help/VersionDialog.h"
#include "app/history/ColumnOrderDialog.h"
#include "app/history/HistoryFindDialog.h"
#include "app/history/ReadHistoryDialog.h"
#include "app/history/SplitSaveDialog.h"
#include "app/history/StatisticsWindow.h"
#include "app/logs/LogTextSearchWindow.h"
#include "app/logs/SearchDirDialog.h"
#include "app/settings/SaveDirDialog.h"
#include "app/viewer/LogViewerWindow.h"
#include "app/viewer/ViewerChoiceDialog.h"
#include "common/FontChoice.h"
#include "common/Text.h"
#include "program/ColumnOrder.h"
#include "support/EnglishInForce.h"
#include "support/MainWindowTestCase.h"
#include "support/TextFit.h"
#include "viewer/FindState.h"

using namespace zvk;

class EnglishTextFitTest : public test::MainWindowTestCase {
  Q_OBJECT

 private slots:
  void everyTextFitsItsWidget_data();
  void everyTextFitsItsWidget();
  void theCheckNamesEachKindOfCutText();

 private:
  // The window or dialog `name` opened over the main window; owned by
  // `owned` when the test made it, else by the main window.
  QWidget* Open(const QString& name, std::unique_ptr<QWidget>& owned);
  // Shows `widget` and waits until it is on screen and laid out.
  static bool Exposed(QWidget& widget);

  const test::EnglishInForce english_{ZVK_PROGRAM_DIR};
  FindState find_;
};

void EnglishTextFitTest::everyTextFitsItsWidget_data() {
  QTest::addColumn<QString>("name");
  for (const char* name :
       {"main window", "compress", "extract", "split save", "read history", "history find",
        "column order", "font and colour", "save directory", "search directory", "viewer choice",
        "version", "statistics", "viewer", "string search", "search string"}) {
    QTest::newRow(name) << QString(name);
  }
}

QWidget* EnglishTextFitTest::Open(const QString& name, std::unique_ptr<QWidget>& owned) {
  QWidget* main = &window();
  auto made = [&owned](std::unique_ptr<QWidget> widget) {
    owned = std::move(widget);
    return owned.get();
  };
  if (name == "main window") return main;
  if (name == "compress") return made(std::make_unique<CompressDialog>(state(), ui_, main));
  if (name == "extract") return made(std::make_unique<ExtractDialog>(state(), ui_, main));
  if (name == "split save") {
    FillRecords(3);
    auto save = [](const SplitSaveRequest&) { return SplitSaveResult::kSaved; };
    return made(std::make_unique<SplitSaveDialog>(1, 3, save, ui_, main));
  }
  if (name == "read history") {
    auto read = [](const std::optional<std::u16string>&) { return ReadHistoryResult::kClose; };
    return made(std::make_unique<ReadHistoryDialog>(
        std::vector<std::u16string>{u"a.DLO"}, read, [] {}, main));
  }
  if (name == "history find") {
    auto found = [](std::u16string_view, int, bool) {};
    auto dialog = std::make_unique<HistoryFindDialog>(table().Columns(), found, main);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    return made(std::move(dialog));
  }
  if (name == "column order") {
    return made(std::make_unique<ColumnOrderDialog>(ColumnOrderOf(table()), main));
  }
  if (name == "font and colour") {
    FontChoice font;
    font.name = u"ＭＳ Ｐゴシック";
    font.size = 9;
    return made(std::make_unique<FontColorDialog>(font, main));
  }
  if (name == "save directory") {
    return made(std::make_unique<SaveDirDialog>(QString::fromStdString(dir().string()), main));
  }
  if (name == "search directory") {
    return made(std::make_unique<SearchDirDialog>(state(), ui_, main));
  }
  if (name == "viewer choice") {
    return made(std::make_unique<ViewerChoiceDialog>(main, state(), ui_));
  }
  if (name == "version") return made(std::make_unique<VersionDialog>(main));
  if (name == "search string") {
    find_ = {u"abc", FindMode::kAsTyped};
    return made(std::make_unique<FindTextDialog>(main, find_, ui_));
  }
  if (name == "statistics") {
    Click(Command::kShowStatistics);
    return window().features().statistics.window();
  }
  if (name == "string search") {
    state().search_path = FromPath(dir()) + u"/*.LOG";
    window().features().text_search.hooks().ask_find_text = [this] {
      window().features().find.text = u"abc";
    };
    Click(Command::kSearchLogsForText);
    return window().features().text_search.window();
  }
  // The built-in viewer over a small log.
  const std::filesystem::path log = dir() / "0521.log";
  std::ofstream(log, std::ios::binary) << "\r\n>GO FGAL\r\nabc\r\n";
  window().features().viewer.OpenLog(log);
  const auto viewers =
      window().findChildren<LogViewerWindow*>(QString(), Qt::FindDirectChildrenOnly);
  return viewers.size() == 1 ? viewers.front() : nullptr;
}

void EnglishTextFitTest::everyTextFitsItsWidget() {
  QFETCH(QString, name);
  QVERIFY2(english_.read(), "zoveka_en.qm is built into the program's directory");
  std::unique_ptr<QWidget> owned;
  QWidget* shown = Open(name, owned);
  QVERIFY(shown);
  QVERIFY(Exposed(*shown));
  const QStringList cut = test::TextsThatDoNotFit(*shown);
  QVERIFY2(cut.isEmpty(), qPrintable("\n" + cut.join('\n')));
  if (!owned) return;
  // A dialog the test made, made again under Japanese: English may not
  // make it larger than its Japanese layout.
  const QSize english = shown->size();
  owned.reset();
  UseLanguage(Language::kJapanese);
  Open(name, owned);
  QVERIFY(UseLanguageFrom(Language::kEnglish, ZVK_PROGRAM_DIR));
  QVERIFY(Exposed(*owned));
  const QSize japanese = owned->size();
  const QString grown = test::LargerThanItsJapanese(english, japanese);
  QVERIFY2(grown.isEmpty(), qPrintable(grown));
}

bool EnglishTextFitTest::Exposed(QWidget& widget) {
  widget.show();
  if (!QTest::qWaitForWindowExposed(&widget)) return false;
  QApplication::processEvents();
  return true;
}

// The check itself, on widgets of a fixed width: each kind is named when
// its text is cut, and passes with a text that fits.
void EnglishTextFitTest::theCheckNamesEachKindOfCutText() {
  const QString long_text = QStringLiteral("A text far too long for the widget it is in");
  QWidget top;
  top.resize(400, 300);
  auto* label = new QLabel(&top);
  auto* button = new QPushButton(&top);
  auto* check = new QCheckBox(&top);
  auto* option = new QRadioButton(&top);
  auto* box = new QGroupBox(&top);
  QList<QWidget*> widgets{label, button, check, option, box};
  for (int i = 0; i < widgets.size(); ++i) {
    widgets[i]->setObjectName(QStringLiteral("w%1").arg(i));
    widgets[i]->setGeometry(10, 10 + 50 * i, 90, 40);
  }
  // A label reaching past its parent shows only what lies inside it.
  auto* frame = new QWidget(&top);
  frame->setGeometry(200, 10, 60, 30);
  auto* inside = new QLabel(QStringLiteral("Inside a frame"), frame);
  inside->setObjectName(QStringLiteral("inside"));
  inside->setGeometry(0, 0, 200, 20);
  auto set = [&](const QString& text) {
    label->setText(text);
    button->setText(text);
    check->setText(text);
    option->setText(text);
    box->setTitle(text);
  };
  set(QStringLiteral("&Fits"));
  QVERIFY(Exposed(top));
  const QStringList whole = test::TextsThatDoNotFit(top);
  QCOMPARE(whole.size(), 1);
  QVERIFY2(whole.front().startsWith("inside (QLabel)"), qPrintable(whole.front()));
  inside->setText(QStringLiteral("In"));
  QCOMPARE(test::TextsThatDoNotFit(top), QStringList());
  set(long_text);
  QApplication::processEvents();
  const QStringList cut = test::TextsThatDoNotFit(top);
  QCOMPARE(cut.size(), widgets.size());
  for (int i = 0; i < widgets.size(); ++i) {
    QVERIFY2(cut[i].startsWith(QStringLiteral("w%1 (").arg(i)), qPrintable(cut.join('\n')));
  }
  // Word-wrapped labels and hidden widgets are not checked.
  label->setWordWrap(true);
  for (int i = 1; i < widgets.size(); ++i) widgets[i]->hide();
  QCOMPARE(test::TextsThatDoNotFit(top), QStringList());
}

QTEST_MAIN(EnglishTextFitTest)
#include "EnglishTextFitTest.moc"
