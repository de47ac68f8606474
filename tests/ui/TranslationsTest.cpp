// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in Japanese: the standard buttons and Qt's file dialog read
// in Japanese once Qt's translation is loaded; without the file they stay
// English.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "app/common/Translations.h"
#include "support/QtChecks.h"
#include "support/TempDir.h"

using namespace zvk;

class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  // In this order: the missing file first, while nothing is loaded.
  void withoutTheFileQtStaysEnglish();
  void standardButtonsAndTheFileDialogInJapanese();

 private:
  static QString ButtonText(QDialogButtonBox::StandardButton which) {
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    return box.button(which)->text().remove('&');
  }
};

void TranslationsTest::withoutTheFileQtStaysEnglish() {
  test::TempDir empty;
  QVERIFY(!LoadQtTranslation(*QCoreApplication::instance(),
                             QString::fromStdString(empty.path().string())));
  QCOMPARE(ButtonText(QDialogButtonBox::Cancel), "Cancel");
}

void TranslationsTest::standardButtonsAndTheFileDialogInJapanese() {
  QVERIFY2(LoadQtTranslation(*QCoreApplication::instance()),
           qPrintable("no qtbase_ja.qm in " + QtTranslationsDirectory()));
  QCOMPARE(ButtonText(QDialogButtonBox::Cancel), "キャンセル");
  QCOMPARE(ButtonText(QDialogButtonBox::Ok), "OK");

  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // "Look in:", "File name:" and "Files of type:" are Qt's.
  for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
    const QString text = test::Child<QLabel>(&dialog, name)->text();
    QVERIFY2(!text.contains(QRegularExpression("[A-Za-z]{3}")), qPrintable(name + (": " + text)));
  }
}

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
