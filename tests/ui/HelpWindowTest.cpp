// The help window opens over the main window, not in a corner of the
// screen, and Escape closes it.
#include <QtTest>

#include "app/HelpWindow.h"

using namespace zvk;

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensOverItsOwnerAndClosesOnEscape() {
    QWidget owner;
    owner.setGeometry(300, 200, 800, 600);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    HelpWindow help(&owner);
    help.ShowContents(std::nullopt, "/nowhere/ZOVEKA.html");
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QVERIFY2(owner.frameGeometry().contains(help.frameGeometry().topLeft()),
             "the help window's corner lies outside the main window");
    QTest::keyClick(&help, Qt::Key_Escape);
    QTRY_VERIFY(!help.isVisible());
  }
};

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
