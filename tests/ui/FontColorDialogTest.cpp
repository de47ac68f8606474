// SPDX-License-Identifier: GPL-3.0-or-later
// The font dialog: what it shows of its preset, what comes back on OK (a
// name left alone as it was, the four styles with any font, sizes as typed,
// the colour) and nothing on Cancel; and through the main window's font
// command, the table's text colour and what the shut-down writes of it.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <cstdlib>
#include <functional>
#include <optional>

#include "app/common/FontColorDialog.h"
#include "app/mainwindow/HistoryGrid.h"
#include "app/settings/FontSetup.h"
#include "common/SettingKeys.h"
#include "common/Settings.h"
#include "program/ShutDown.h"
#include "support/MainWindowFixture.h"
#include "support/ModalDialog.h"
#include "support/QtChecks.h"
#include "support/RecordingUserInterface.h"

using namespace zvk;

namespace fd = zvk::font_dialog;

// The helpers find the dialog's controls by name and either read them into a Shown or work them
// with simulated clicks and keys. Ask joins this to a modal run: it registers a driver, opens the
// dialog and hands back the optional choice, so a test can compare what was displayed with what
// was returned. The last two tests go through the main window instead, running its font command
// and then looking at its appearance and grid, and in one case at the settings written on
// shut-down. A driver has to be registered before its dialog opens, and has to close it, or the
// call that opened it does not return.
Q_DECLARE_METATYPE(zvk::FontChoice)

namespace zvk {

// For the messages of failed comparisons.
char* toString(const FontChoice& c) {
  // Each arg fills the lowest place still open, so the calls must keep the order of the numbers.
  // The flags print as 0 or 1.
  return QTest::toString(
      QStringLiteral("{%1, %2, bold %3, italic %4, underline %5, strikeout %6, colour %7}")
          .arg(QString::fromStdU16String(c.name))
          .arg(c.size)
          .arg(c.bold)
          .arg(c.italic)
          .arg(c.underline)
          .arg(c.strikethru)
          .arg(c.color));
}
// The test library frees the returned string with delete[], so even the fixed word has to be a
// copy. QCOMPARE finds these overloads through zvk, the namespace of FontChoice, which also counts
// for an optional of it.
char* toString(const std::optional<FontChoice>& c) { return c ? toString(*c) : qstrdup("nothing"); }

}  // namespace zvk

namespace {

// What the dialog's controls show.
struct Shown {
  QString family_edit;
  QString family_item;
  QString style_edit;
  QString style_item;
  QString size_edit;
  QString size_item;  // empty when no size of the list is chosen
  bool strike_out = false;
  bool underline = false;
  QString color;
  // Invalid when the chosen entry has no icon.
  QColor swatch;
};

// Copies everything out, so the result can still be compared after the dialog is gone.
Shown ShownIn(QWidget* dialog) {
  Shown shown;
  auto current = [](QListWidget* list) {
    // A list can keep a current item with nothing selected, so the selection is asked for too.
    // Otherwise a size such as 10.5 could report a row that is no longer chosen.
    return list->currentItem() && list->currentItem()->isSelected() ? list->currentItem()->text()
                                                                    : QString();
  };
  shown.family_edit = test::Child<QLineEdit>(dialog, fd::kFamilyEdit)->text();
  shown.family_item = current(test::Child<QListWidget>(dialog, fd::kFamilyList));
  shown.style_edit = test::Child<QLineEdit>(dialog, fd::kStyleEdit)->text();
  shown.style_item = current(test::Child<QListWidget>(dialog, fd::kStyleList));
  shown.size_edit = test::Child<QLineEdit>(dialog, fd::kSizeEdit)->text();
  shown.size_item = current(test::Child<QListWidget>(dialog, fd::kSizeList));
  shown.strike_out = test::Child<QCheckBox>(dialog, fd::kStrikeOut)->isChecked();
  shown.underline = test::Child<QCheckBox>(dialog, fd::kUnderline)->isChecked();
  auto* combo = test::Child<QComboBox>(dialog, fd::kColorCombo);
  shown.color = combo->currentText();
  const QImage swatch = combo->itemIcon(combo->currentIndex()).pixmap(24, 12).toImage();
  // The middle of the 24 by 12 picture, away from any border drawn round the swatch.
  shown.swatch = swatch.isNull() ? QColor() : swatch.pixelColor(12, 6);
  return shown;
}

// Clicks the item with `text` as the user would.
void ClickItem(QWidget* dialog, const char* list_name, const QString& text) {
  auto* list = test::Child<QListWidget>(dialog, list_name);
  // Exact matching keeps "太字" from also finding "太字 斜体".
  const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
  if (items.isEmpty())
    QFAIL(qPrintable(QStringLiteral("no item \"%1\" in %2").arg(text, list_name)));
  // A row scrolled out of view has its rectangle outside the viewport, and the click would miss
  // it.
  list->scrollToItem(items.first());
  // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to the
  // list itself.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(items.first()).center());
}

void TypeSize(QWidget* dialog, const QString& text) {
  auto* edit = test::Child<QLineEdit>(dialog, fd::kSizeEdit);
  edit->selectAll();
  // Deletes the old size as a step of its own: with an empty `text` no key follows, and the box
  // still has to end up empty.
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

void ChooseColor(QWidget* dialog, const QString& name) {
  auto* combo = test::Child<QComboBox>(dialog, fd::kColorCombo);
  const int index = combo->findText(name);
  // findText gives -1 for an unknown name, and setting that index would clear the choice instead
  // of failing.
  QVERIFY2(index >= 0, qPrintable(name));
  // Setting the index from code emits currentIndexChanged but not activated, so the dialog has to
  // follow the former for this to have an effect.
  combo->setCurrentIndex(index);
}

// Clicks the box of a check box: its middle may be past its short text.
void Check(QWidget* dialog, const char* name) {
  auto* box = test::Child<QCheckBox>(dialog, name);
  // The click toggles, so callers start from a preset in which the effect is off.
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

void ClickButton(QWidget* dialog, const char* name) {
  QTest::mouseClick(test::Child<QPushButton>(dialog, name), Qt::LeftButton);
}

// Runs the dialog modally over `preset` with `drive` working its controls;
// what it gives back.
std::optional<FontChoice> Ask(const FontChoice& preset,
                              const std::function<void(FontColorDialog*)>& drive) {
  test::WhenModalOpens<FontColorDialog>(drive);
  return FontColorDialog::Ask(preset, nullptr);
}

QImage SampleImage(QWidget* dialog) {
  // Renders the label as it looks now, so the sample has to be taken after the changes and before
  // the dialog closes.
  return test::Child<QLabel>(dialog, fd::kSample)->grab().toImage();
}

// Smoothed glyph edges mix the text colour with the background, so each channel may differ by up
// to 39. Against red (255, 0, 0), a pixel (230, 30, 30) counts and (215, 0, 0) does not, its red
// being exactly 40 off.
bool HasPixelNear(const QImage& image, const QColor& color) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (std::abs(pixel.red() - color.red()) < 40 &&
          std::abs(pixel.green() - color.green()) < 40 &&
          std::abs(pixel.blue() - color.blue()) < 40) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

// QObject has to be the first base class, as moc requires.
class FontColorDialogTest : public QObject, private test::MainWindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpJapaneseFonts(); }
  // Runs after every test, including those that never call SetUp, so TearDown has to cope with a
  // fixture that was not set up.
  void cleanup() { TearDown(); }

  void controlsAndLists();
  void presetShownAndOkGivesItBackUnchanged_data();
  void presetShownAndOkGivesItBackUnchanged();
  void everyStyleWithTheDefaultFontIsDrawnAndComesBack();
  void changesComeBackOnOk();
  void typedSizes_data();
  void typedSizes();
  void cancelGivesNothing();

  void fontCommandSetsTheTextColourThatShutDownWrites();
  void fontCommandKeepsTheStoredNameAndTheBackground();
};

void FontColorDialogTest::controlsAndLists() {
  // Built but never run: the texts and lists are complete as soon as the constructor returns.
  FontColorDialog dialog(FontChoice{});
  QCOMPARE(dialog.windowTitle(), "フォント");
  QCOMPARE(test::Child<QPushButton>(&dialog, fd::kOk)->text(), "OK");
  QCOMPARE(test::Child<QPushButton>(&dialog, fd::kCancel)->text(), "キャンセル");
  QCOMPARE(test::Child<QCheckBox>(&dialog, fd::kStrikeOut)->text(), "取り消し線(&K)");
  QCOMPARE(test::Child<QCheckBox>(&dialog, fd::kUnderline)->text(), "下線(&U)");
  QCOMPARE(test::Child<QLabel>(&dialog, fd::kSample)->text(), "Aaあぁアァ亜宇");

  auto texts = [](QListWidget* list) {
    QStringList out;
    for (int row = 0; row < list->count(); ++row) out << list->item(row)->text();
    return out;
  };
  QCOMPARE(texts(test::Child<QListWidget>(&dialog, fd::kStyleList)),
           (QStringList{"標準", "斜体", "太字", "太字 斜体"}));
  // Only the start of the size list is fixed here; its later entries are left open.
  QCOMPARE(texts(test::Child<QListWidget>(&dialog, fd::kSizeList)).mid(0, 3),
           (QStringList{"8", "9", "10"}));
  const QStringList families = texts(test::Child<QListWidget>(&dialog, fd::kFamilyList));
  QVERIFY(families.contains("IPAGothic"));
  // Listed beside the installed families because it is the preset's own name.
  QVERIFY(families.contains("ＭＳ Ｐゴシック"));

  // The sixteen colours by their names, each with its swatch.
  auto* combo = test::Child<QComboBox>(&dialog, fd::kColorCombo);
  const QList<std::pair<QString, QColor>> colors{
      {"黒", Qt::black},           {"栗色", {128, 0, 0}},     {"緑", {0, 128, 0}},
      {"オリーブ", {128, 128, 0}}, {"紺", {0, 0, 128}},       {"紫", {128, 0, 128}},
      {"緑青", {0, 128, 128}},     {"灰色", {128, 128, 128}}, {"銀色", {192, 192, 192}},
      {"赤", {255, 0, 0}},         {"黄緑", {0, 255, 0}},     {"黄", {255, 255, 0}},
      {"青", {0, 0, 255}},         {"赤紫", {255, 0, 255}},   {"水色", {0, 255, 255}},
      {"白", {255, 255, 255}}};
  // Has to hold before the loop, which uses the combo's index on `colors`. It also shows that a
  // black preset adds no entry of its own: "カスタム" is not among the sixteen.
  QCOMPARE(combo->count(), colors.size());
  for (int i = 0; i < combo->count(); ++i) {
    QCOMPARE(combo->itemText(i), colors[i].first);
    QCOMPARE(combo->itemIcon(i).pixmap(24, 12).toImage().pixelColor(12, 6), colors[i].second);
  }
}

void FontColorDialogTest::presetShownAndOkGivesItBackUnchanged_data() {
  QTest::addColumn<FontChoice>("preset");
  QTest::addColumn<QString>("style");
  QTest::addColumn<QString>("size_text");
  QTest::addColumn<QString>("size_item");
  QTest::addColumn<QString>("color");
  QTest::addColumn<QColor>("swatch");

  // The stored name of the default font is no installed family: it is
  // listed all the same, chosen, and kept.
  QTest::newRow("default font") << FontChoice{} << "標準"
                                << "9"
                                << "9"
                                << "黒" << QColor(Qt::black);
  // 10.5 is shown in the edit box but matches no row, so no size is selected. Colour 128 is red
  // 128 alone, which is "栗色".
  QTest::newRow("installed, bold italic, effects, a size off the list")
      << FontChoice{u"IPAMincho", 10.5, true, true, true, true, 128} << "太字 斜体"
      << "10.5"
      << ""
      << "栗色" << QColor(128, 0, 0);
  // Red is the lowest byte of the number, then green, then blue: 10 + 256 * 20 + 65536 * 30 =
  // 1971210 is (10, 20, 30). None of the sixteen has that value, so the combo shows "カスタム".
  QTest::newRow("italic, a colour of no name")
      << FontChoice{u"ＭＳ Ｐ明朝", 14, false, true, false, false, 10 + 256 * 20 + 65536 * 30}
      << "斜体"
      << "14"
      << "14"
      << "カスタム" << QColor(10, 20, 30);
  // A system colour number stays as it is; its swatch is the palette's.
  QTest::newRow("bold, the window-text system colour")
      << FontChoice{u"IPAGothic", 72, true, false, false, false, -2147483640} << "太字"
      << "72"
      << "72"
      << "カスタム" << QApplication::palette().color(QPalette::Text);
  // Bits above the colour bits name the same colour; the number comes back whole.
  QTest::newRow("a named colour with bits above it")
      << FontChoice{u"IPAGothic", 9, false, false, false, false, 0x1000000 + 255} << "標準"
      << "9"
      << "9"
      << "赤" << QColor(255, 0, 0);
}

void FontColorDialogTest::presetShownAndOkGivesItBackUnchanged() {
  QFETCH(FontChoice, preset);
  QFETCH(QString, style);
  QFETCH(QString, size_text);
  QFETCH(QString, size_item);
  QFETCH(QString, color);
  QFETCH(QColor, swatch);
  // Stays empty if the dialog never opened, which the first check below then reports before
  // anything is read from it.
  std::optional<Shown> shown;
  const std::optional<FontChoice> chosen = Ask(preset, [&shown](FontColorDialog* dialog) {
    shown = ShownIn(dialog);
    // OK is clicked with nothing touched, so any difference in the result is the dialog's own
    // doing.
    ClickButton(dialog, fd::kOk);
  });
  QVERIFY(shown);
  const QString family = QString::fromStdU16String(preset.name);
  QCOMPARE(shown->family_edit, family);
  QCOMPARE(shown->family_item, family);
  QCOMPARE(shown->style_edit, style);
  QCOMPARE(shown->style_item, style);
  QCOMPARE(shown->size_edit, size_text);
  QCOMPARE(shown->size_item, size_item);
  QCOMPARE(shown->strike_out, preset.strikethru);
  QCOMPARE(shown->underline, preset.underline);
  QCOMPARE(shown->color, color);
  QCOMPARE(shown->swatch, swatch);
  // Compares every field, with the colour as the raw number: 0x1000000 + 255 has to come back as
  // 16777471, not cut down to the 255 that its swatch shows.
  QCOMPARE(chosen, std::optional<FontChoice>(preset));
}

void FontColorDialogTest::everyStyleWithTheDefaultFontIsDrawnAndComesBack() {
  // The IPA fonts behind "ＭＳ Ｐゴシック" have a regular face only; the
  // other three styles are made from it, and each looks different.
  QList<QImage> samples;
  // Bold and italic of each result, in the order the styles are clicked.
  QList<std::pair<bool, bool>> returned;
  for (const QString style : {"標準", "斜体", "太字", "太字 斜体"}) {
    const std::optional<FontChoice> chosen = Ask({}, [&](FontColorDialog* dialog) {
      ClickItem(dialog, fd::kStyleList, style);
      QCOMPARE(test::Child<QLineEdit>(dialog, fd::kStyleEdit)->text(), style);
      // Taken after the click on the style and before OK, while the label still exists.
      samples << SampleImage(dialog);
      ClickButton(dialog, fd::kOk);
    });
    QVERIFY2(chosen, qPrintable(style));
    QCOMPARE(chosen->name, u"ＭＳ Ｐゴシック");
    returned << std::pair{chosen->bold, chosen->italic};
  }
  QCOMPARE(returned, (QList<std::pair<bool, bool>>{
                         {false, false}, {false, true}, {true, false}, {true, true}}));
  // Without four pictures the loop below would compare fewer pairs, or none, and still pass.
  QCOMPARE(samples.size(), 4);
  for (int i = 0; i < samples.size(); ++i) {
    // Starting at i + 1 compares each pair once, six in all, and never a picture with itself.
    for (int j = i + 1; j < samples.size(); ++j) {
      QVERIFY2(samples[i] != samples[j],
               qPrintable(QStringLiteral("styles %1 and %2").arg(i).arg(j)));
    }
  }
}

void FontColorDialogTest::changesComeBackOnOk() {
  QImage sample;
  const std::optional<FontChoice> chosen = Ask({}, [&sample](FontColorDialog* dialog) {
    ClickItem(dialog, fd::kFamilyList, "IPAMincho");
    QCOMPARE(test::Child<QLineEdit>(dialog, fd::kFamilyEdit)->text(), "IPAMincho");
    ClickItem(dialog, fd::kStyleList, "太字");
    ClickItem(dialog, fd::kSizeList, "16");
    QCOMPARE(test::Child<QLineEdit>(dialog, fd::kSizeEdit)->text(), "16");
    // Both effects are off in the default preset, so one click each turns them on.
    Check(dialog, fd::kStrikeOut);
    Check(dialog, fd::kUnderline);
    ChooseColor(dialog, "青");
    // Taken last, so the picture holds all the changes made above.
    sample = SampleImage(dialog);
    ClickButton(dialog, fd::kOk);
  });
  // Blue is the third byte, so (0, 0, 255) is 65536 * 255 = 16711680.
  const FontChoice expected{u"IPAMincho", 16, true, false, true, true, 65536 * 255};
  QCOMPARE(chosen, std::optional<FontChoice>(expected));
  // The sample shows the text in the chosen colour.
  QVERIFY(HasPixelNear(sample, QColor(0, 0, 255)));
}

void FontColorDialogTest::typedSizes_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<double>("size");  // 0: OK stays disabled
  // The row expected to be selected after typing. It is matched by value, not by text: "12.0"
  // selects "12" and " 20 " selects "20". The sizes 1 and 1638 are accepted although they have no
  // row.
  QTest::addColumn<QString>("size_item");

  QTest::newRow("a size of the list") << "12" << 12.0 << "12";
  QTest::newRow("the same with a point") << "12.0" << 12.0 << "12";
  QTest::newRow("a fraction") << "10.5" << 10.5 << "";
  QTest::newRow("blanks around it") << " 20 " << 20.0 << "20";
  QTest::newRow("smallest") << "1" << 1.0 << "";
  // The upper limit is itself allowed: 1638 is taken and 1639 disables OK.
  QTest::newRow("largest") << "1638" << 1638.0 << "";
  QTest::newRow("too large") << "1639" << 0.0 << "";
  QTest::newRow("zero") << "0" << 0.0 << "";
  QTest::newRow("empty") << "" << 0.0 << "";
  QTest::newRow("letters") << "12pt" << 0.0 << "";
  QTest::newRow("two points") << "1.2.3" << 0.0 << "";
  QTest::newRow("negative") << "-9" << 0.0 << "";
}

void FontColorDialogTest::typedSizes() {
  QFETCH(QString, typed);
  QFETCH(double, size);
  QFETCH(QString, size_item);
  // Starts as true, so the rows that expect a disabled OK cannot pass without the driver having
  // run.
  bool ok_enabled = true;
  QString shown_item;
  const std::optional<FontChoice> chosen = Ask({}, [&](FontColorDialog* dialog) {
    TypeSize(dialog, typed);
    // Read before Enter is pressed, since with a valid size Enter closes the dialog.
    ok_enabled = test::Child<QPushButton>(dialog, fd::kOk)->isEnabled();
    shown_item = ShownIn(dialog).size_item;
    // Enter is OK, and does nothing while OK is disabled.
    QTest::keyClick(test::Child<QLineEdit>(dialog, fd::kSizeEdit), Qt::Key_Return);
    // After a valid size the dialog has already gone. Otherwise it is still open, and Cancel is
    // what lets Ask return, with no choice.
    if (dialog->isVisible()) ClickButton(dialog, fd::kCancel);
  });
  QCOMPARE(ok_enabled, size > 0);
  QCOMPARE(shown_item, size_item);
  if (size > 0) {
    QVERIFY(chosen);
    QCOMPARE(chosen->size, size);
  } else {
    QVERIFY(!chosen);
  }
}

void FontColorDialogTest::cancelGivesNothing() {
  const FontChoice preset{u"IPAGothic", 12, false, false, false, false, 128};
  for (const bool escape : {false, true}) {
    const std::optional<FontChoice> chosen = Ask(preset, [escape](FontColorDialog* dialog) {
      // Style, size and colour are all changed first, so the test shows that edits are dropped and
      // not merely that an untouched dialog gives nothing.
      ClickItem(dialog, fd::kStyleList, "太字");
      TypeSize(dialog, "20");
      ChooseColor(dialog, "赤");
      if (escape) {
        QTest::keyClick(dialog, Qt::Key_Escape);
      } else {
        ClickButton(dialog, fd::kCancel);
      }
    });
    QVERIFY2(!chosen, escape ? "Escape" : "Cancel");
  }
}

void FontColorDialogTest::fontCommandSetsTheTextColourThatShutDownWrites() {
  QVERIFY(SetUp());
  // Gives the grid rows to draw, since the text colour can only be seen in cells that have text.
  FillRecords(30);
  const QImage before = window().grid()->grab().toImage();
  // No red beforehand, so red found later comes from the font command.
  QVERIFY(!HasPixelNear(before, QColor(255, 0, 0)));

  bool opened = false;
  test::WhenModalOpens<FontColorDialog>([&opened](FontColorDialog* dialog) {
    // Tells a command that opened no dialog from one whose result went astray.
    opened = true;
    QCOMPARE(ShownIn(dialog).color, "黒");
    ChooseColor(dialog, "赤");
    ClickButton(dialog, fd::kOk);
  });
  window().RunCommand(Command::kChooseFont);
  QVERIFY(opened);
  // Pure red is the lowest byte alone, hence 255.
  QCOMPARE(window().Appearance().font.color, 255);
  QCOMPARE(window().grid()->palette().color(QPalette::Text), QColor(255, 0, 0));
  // The cells are drawn in it.
  QVERIFY(HasPixelNear(window().grid()->grab().toImage(), QColor(255, 0, 0)));
  // The colour dialog, which shares the colour, starts on it.
  QColor start;
  test::WhenModalOpens<QColorDialog>([&start](QColorDialog* dialog) {
    start = dialog->currentColor();
    // Rejected, so the red chosen above is still the colour when the shut-down writes it.
    dialog->reject();
  });
  window().RunCommand(Command::kChooseBackgroundColor);
  QCOMPARE(start, QColor(255, 0, 0));

  state().read.window = true;
  // A recorder of its own, so the check for no messages covers the shut-down alone.
  test::RecordingUserInterface ui;
  RunShutDown(state(), window(), ui, ShutDownMode::kUnattended);
  QVERIFY(ui.messages.empty());
  // A second Settings over the same path, so the checks read what was written and not what the
  // window still holds in memory.
  const Settings written(state().settings.Path());
  // The colour is stored as a decimal number, the same value the appearance holds.
  QCOMPARE(written.Read(setting::kFontForeColor), u"255");
  QCOMPARE(written.Read(setting::kFontName), u"ＭＳ Ｐゴシック");
}

void FontColorDialogTest::fontCommandKeepsTheStoredNameAndTheBackground() {
  QVERIFY(SetUp());
  TableAppearance look;
  look.font.name = u"ＭＳ Ｐ明朝";
  look.font.size = 11;
  look.font.color = 128;
  // Pure blue, 16711680. The font dialog has no control for it, so it has to pass through the
  // command untouched.
  look.back_color = 65536 * 255;
  window().ApplyAppearance(look);
  test::WhenModalOpens<FontColorDialog>([](FontColorDialog* dialog) {
    QCOMPARE(ShownIn(dialog).family_item, "ＭＳ Ｐ明朝");
    QCOMPARE(ShownIn(dialog).color, "栗色");
    // The only change made, so `expected` differs from `look` in that one flag.
    Check(dialog, fd::kUnderline);
    ClickButton(dialog, fd::kOk);
  });
  window().RunCommand(Command::kChooseFont);
  TableAppearance expected = look;
  expected.font.underline = true;
  // Comparing the whole appearance would also catch a name replaced by that of the font actually
  // drawn, or a background reset by the command.
  QCOMPARE(window().Appearance(), expected);
  // The change has to reach the grid's own font too, not only the stored appearance.
  QVERIFY(window().grid()->font().underline());
}

QTEST_MAIN(FontColorDialogTest)
#include "FontColorDialogTest.moc"
