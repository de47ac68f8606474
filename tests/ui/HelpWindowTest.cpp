// SPDX-License-Identifier: GPL-3.0-or-later
// The help window opens over the main window, not in a corner of the
// screen, and Escape closes it; the help beside the program shows every one
// of its pictures, the wide ones narrowed without being squeezed.
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QtTest>

#include "common/Text.h"

#include "app/help/HelpWindow.h"
#include "support/QtChecks.h"

using namespace zvk;

// Both tests open a HelpWindow through ShowContents. The first gives it no page and looks only at
// its place and at Escape. The second loads the program's own page and walks the resulting text
// document, block by block and fragment by fragment, setting the size each picture is laid out at
// against the size of the image behind it.
class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensOverItsOwnerAndClosesOnEscape() {
    QWidget owner;
    // Well away from the screen's corner, so a help window left at (0, 0) would lie outside the
    // owner.
    owner.setGeometry(300, 200, 800, 600);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    HelpWindow help(&owner);
    // With no file to show, the window still has to open.
    help.ShowContents(std::nullopt, "/nowhere/ZOVEKA.html");
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QVERIFY2(owner.frameGeometry().contains(help.frameGeometry().topLeft()),
             "the help window's corner lies outside the main window");
    QTest::keyClick(&help, Qt::Key_Escape);
    QTRY_VERIFY(!help.isVisible());
  }

  void showsEveryPictureInItsProportions() {
    const std::filesystem::path file = std::filesystem::path(ZVK_PROGRAM_DIR) / "ZOVEKA.html";
    HelpWindow help(nullptr);
    help.ShowContents(file, file);
    auto* browser = test::Child<QTextBrowser>(&help, help_control::kBrowser);
    QVERIFY(browser);
    QTextDocument* document = browser->document();
    int pictures = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.charFormat().isImageFormat()) continue;
        ++pictures;
        const QTextImageFormat format = fragment.charFormat().toImageFormat();
        const QImage image =
            document->resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
        QVERIFY2(!image.isNull(), qPrintable("not shown: " + format.name()));
        // Asks the layout's own image handler, so this is the size the picture is drawn at, not
        // the size of its file.
        const QSizeF shown = document->documentLayout()
                                 ->handlerForObject(QTextFormat::ImageObject)
                                 ->intrinsicSize(document, fragment.position(), format);
        // A width set on the picture has to be the width it gets.
        if (format.hasProperty(QTextFormat::ImageWidth)) {
          QCOMPARE(shown.width(), format.width());
        }
        QVERIFY2(shown.width() <= 620, qPrintable("wider than the window: " + format.name()));
        const double ratio = shown.width() / shown.height();
        const double original = double(image.width()) / image.height();
        // The allowance is 2 percent of the true ratio. An image of 1240 by 400 has 3.1, so 620 by
        // 200 passes, while 620 by 400, at 1.55, fails.
        QVERIFY2(qAbs(ratio - original) < 0.02 * original,
                 qPrintable("out of proportion: " + format.name()));
      }
    }
    // A page that failed to load would have no pictures, and the loop would pass without checking
    // anything.
    QVERIFY(pictures > 0);
  }
};

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
