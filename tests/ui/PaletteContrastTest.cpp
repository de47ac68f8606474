// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the main window stands at least 4.5:1 against its own
// background under a light and a dark palette: the design's grey keeps
// black text whatever the palette says, the edit box and an unstored grid
// follow the palette whole, and a stored colour (the viewer's black text,
// a grid background) gets a partner it can be read against.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QtTest>

#include "app/Features.h"
#include "app/common/Contrast.h"
#include "app/mainwindow/HistoryGrid.h"
#include "app/mainwindow/MainWindow.h"
#include "app/settings/FontSetup.h"
#include "common/ColorNumber.h"
#include "program/AppState.h"
#include "program/TableAppearance.h"
#include "support/TempDir.h"

using namespace zvk;

namespace {

// Fusion's dark palette as desktops set it.
QPalette DarkPalette() {
  QPalette dark;
  // Called without a colour group, setColor sets the active, inactive and disabled colours alike,
  // so a ratio does not depend on whether the window under test happens to be active.
  dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
  dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::ButtonText, Qt::white);
  dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  return dark;
}

// Adding 2147483648 to either number leaves its index: -2147483640 gives 8 and -2147483643 gives
// 5. The tests expect such a number to follow the palette in use instead of naming a fixed colour.
constexpr qint64 kSystemWindowText = -2147483640;  // index 8
constexpr qint64 kSystemWindow = -2147483643;      // index 5

}  // namespace

// The application's palette is global, so a row that sets the dark one would leak into the next;
// the light palette is kept here and put back between rows.
class PaletteContrastTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetUpJapaneseFonts();
    light_ = QApplication::style()->standardPalette();
  }
  // QtTest runs this after each data row, also after one that failed and returned early.
  void cleanup() { QApplication::setPalette(light_); }

  void mainWindowTexts_data();
  void mainWindowTexts();
  void storedColoursKeepAReadablePartner_data();
  void storedColoursKeepAReadablePartner();

 private:
  QPalette light_;
};

// Two palettes times four pairs of stored numbers make eight rows. Within a palette the pairs
// cover both colours fixed, the text alone from the palette, the background alone from it, and
// both from it.
void PaletteContrastTest::mainWindowTexts_data() {
  QTest::addColumn<bool>("dark");
  QTest::addColumn<qint64>("text");
  QTest::addColumn<qint64>("back");
  const qint64 black = ColorNumber({0, 0, 0});
  const qint64 white = ColorNumber({255, 255, 255});
  for (const bool dark : {false, true}) {
    const char* name = dark ? "dark" : "light";
    QTest::addRow("%s, stored black on white", name) << dark << black << white;
    QTest::addRow("%s, palette's text on white", name) << dark << kSystemWindowText << white;
    // The hard case under the dark palette: black on its base 0x2a2a2a reaches only about 1.5:1 by
    // the WCAG formula, so the grid passes only if the background gives way to the stored text.
    QTest::addRow("%s, black on palette's base", name) << dark << black << kSystemWindow;
    QTest::addRow("%s, palette's whole", name) << dark << kSystemWindowText << kSystemWindow;
  }
}

void PaletteContrastTest::mainWindowTexts() {
  QFETCH(bool, dark);
  QFETCH(qint64, text);
  QFETCH(qint64, back);
  // Set before the window is built, so that its constructor and the widgets it creates already
  // meet the palette of this row.
  QApplication::setPalette(dark ? DarkPalette() : light_);
  // Declared before the state and the window, so the directory is removed only after both are
  // gone.
  test::TempDir dir;
  AppState state(dir / "PELUMIRA.INI", dir.path());
  MainWindow window(state, MakeFeatures);
  TableAppearance appearance;
  appearance.font.color = text;
  appearance.back_color = back;
  window.ApplyAppearance(appearance);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  // Texts on the window's grey: labels, panels, the status bar, the menus.
  QList<QWidget*> on_window;
  for (QLabel* label : window.findChildren<QLabel*>()) on_window << label;
  on_window << window.menuBar() << window.statusBar();
  // The menu bar and the status bar make two, so at least four labels must have been found;
  // without this check the loop below could pass with hardly anything to measure.
  QVERIFY(on_window.size() > 5);
  for (QWidget* widget : on_window) {
    // A widget's palette is the resolved one, with what it inherits from its parents and the
    // application, so this measures the colours in effect and not just those set on the widget
    // itself.
    const QPalette& p = widget->palette();
    const double ratio = ContrastRatio(p.color(QPalette::WindowText), p.color(QPalette::Window));
    QVERIFY2(ratio >= kReadableContrast,
             qPrintable(widget->objectName() + ": " + QString::number(ratio)));
  }
  // The design's grey stays.
  QCOMPARE(window.palette().color(QPalette::Window), QColor(192, 192, 192));

  auto* edit = window.findChild<QLineEdit*>();
  QVERIFY(edit);
  QVERIFY(ContrastRatio(edit->palette().color(QPalette::Text),
                        edit->palette().color(QPalette::Base)) >= kReadableContrast);
  const QPalette& grid = window.grid()->palette();
  const double grid_ratio = ContrastRatio(grid.color(QPalette::Text), grid.color(QPalette::Base));
  QVERIFY2(grid_ratio >= kReadableContrast, qPrintable(QString::number(grid_ratio)));
  // The header row and column sit on the buttons' grey.
  QVERIFY(ContrastRatio(grid.color(QPalette::ButtonText), grid.color(QPalette::Button)) >=
          kReadableContrast);
}

// What a stored pair comes out as: the palette's colour where it reads,
// the stored one always kept.
void PaletteContrastTest::storedColoursKeepAReadablePartner_data() {
  QTest::addColumn<bool>("dark");
  QTest::addColumn<qint64>("text");
  QTest::addColumn<bool>("has_back");
  QTest::addColumn<qint64>("back");
  QTest::addColumn<QColor>("expected_text");
  QTest::addColumn<QColor>("expected_back");
  const qint64 black = ColorNumber({0, 0, 0});
  const qint64 yellow = ColorNumber({255, 255, 0});
  const qint64 navy = ColorNumber({0, 0, 128});
  const QColor dark_base(0x2a, 0x2a, 0x2a);
  // With has_back false the zero in the background column is never used. It is still written as
  // qint64 because QtTest checks a value's type against its column.
  QTest::newRow("viewer's black, no background, dark")
      << true << black << false << qint64{0} << QColor(Qt::black) << QColor(Qt::white);
  QTest::newRow("viewer's black, no background, light")
      << false << black << false << qint64{0} << QColor(Qt::black) << QColor(Qt::white);
  // Yellow on 0x2a2a2a reaches about 13:1, so the palette's base can stay; compare the row for
  // black above, where the background becomes white.
  QTest::newRow("yellow text stays on a dark base")
      << true << yellow << false << qint64{0} << QColor(Qt::yellow) << dark_base;
  QTest::newRow("palette text on a stored navy")
      << true << kSystemWindowText << true << navy << QColor(Qt::white) << QColor(0, 0, 128);
  // The light palette's black text would reach only about 1.3:1 on navy, so white is expected
  // although neither the palette's text nor a stored number says white.
  QTest::newRow("palette text on a stored navy, light")
      << false << kSystemWindowText << true << navy << QColor(Qt::white) << QColor(0, 0, 128);
  // Black on navy is about 1.3:1 as well, yet nothing is corrected: with two fixed colours stored
  // there is no partner left to choose.
  QTest::newRow("both stored: the user's own")
      << true << black << true << navy << QColor(Qt::black) << QColor(0, 0, 128);
  QTest::newRow("both the palette's, dark")
      << true << kSystemWindowText << true << kSystemWindow << QColor(Qt::white) << dark_base;
}

void PaletteContrastTest::storedColoursKeepAReadablePartner() {
  QFETCH(bool, dark);
  QFETCH(qint64, text);
  QFETCH(bool, has_back);
  QFETCH(qint64, back);
  QFETCH(QColor, expected_text);
  QFETCH(QColor, expected_back);
  // The palette is handed over as an argument and not set on the application, so no window is
  // needed here.
  const QPalette palette = dark ? DarkPalette() : light_;
  const TextColours colours =
      StoredTextColours(text, has_back ? std::optional<std::int64_t>(back) : std::nullopt, palette);
  // Exact colours are compared, not ratios, so another readable choice would fail too.
  QCOMPARE(colours.text, expected_text);
  QCOMPARE(colours.background, expected_back);
}

QTEST_MAIN(PaletteContrastTest)
#include "PaletteContrastTest.moc"
