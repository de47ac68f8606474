// SPDX-License-Identifier: GPL-3.0-or-later
// Under English, every text of VESKORA's interval dialog fits its widget at
// the default font, and the dialog is no larger than under Japanese.
#include <QApplication>
#include <QtTest>

#include "support/EnglishInForce.h"
#include "support/TextFit.h"
#include "veskora/IntervalDialog.h"

using namespace zvk;

class VeskoraEnglishTextFitTest : public QObject {
  Q_OBJECT

 private slots:
  void everyTextOfTheIntervalDialogFits();
};

void VeskoraEnglishTextFitTest::everyTextOfTheIntervalDialogFits() {
  QSize japanese;
  {
    IntervalDialog dialog("7", false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    japanese = dialog.size();
  }
  const test::EnglishInForce english(ZVK_PROGRAM_DIR);
  QVERIFY2(english.read(), "zoveka_en.qm is built into the program's directory");
  for (const bool login_start : {false, true}) {
    IntervalDialog dialog("7", login_start);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QApplication::processEvents();
    const QStringList cut = test::TextsThatDoNotFit(dialog);
    QVERIFY2(cut.isEmpty(), qPrintable("\n" + cut.join('\n')));
    const QString grown = test::LargerThanItsJapanese(dialog.size(), japanese);
    QVERIFY2(grown.isEmpty(), qPrintable(grown));
  }
}

QTEST_MAIN(VeskoraEnglishTextFitTest)
#include "VeskoraEnglishTextFitTest.moc"
