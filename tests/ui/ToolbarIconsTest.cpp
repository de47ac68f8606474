// The toolbar's pictures: one for every button, no two alike (the packing
// and unpacking buttons were once drawn pixel for pixel the same).
#include <QImage>
#include <QtTest>

#include "app/ToolbarIcons.h"
#include "program/Commands.h"

using namespace zvk;

class ToolbarIconsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyButtonHasItsOwnPicture() {
    std::vector<std::pair<const char*, QImage>> pictures;
    for (const ToolButtonEntry& entry : kToolButtonEntries) {
      const QIcon icon = ToolbarIcon(entry.button);
      QVERIFY2(!icon.isNull(), entry.object_name);
      const QImage image = icon.pixmap(32, 32).toImage();
      for (const auto& [name, other] : pictures) {
        QVERIFY2(image != other,
                 qPrintable(QString("%1 looks like %2").arg(entry.object_name, name)));
      }
      pictures.emplace_back(entry.object_name, image);
    }
    QCOMPARE(pictures.size(), std::size(kToolButtonEntries));
  }
};

QTEST_MAIN(ToolbarIconsTest)
#include "ToolbarIconsTest.moc"
