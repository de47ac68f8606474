// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbars' pictures: one for every button of the main window and of the
// string-search window, no two alike (the packing and unpacking buttons were
// once drawn pixel for pixel the same).
#include <QImage>
#include <QtTest>

#include "app/mainwindow/ToolbarIcons.h"
#include "program/Commands.h"

using namespace zvk;

class ToolbarIconsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyButtonHasItsOwnPicture() {
    std::vector<std::pair<const char*, QIcon>> icons;
    for (const ToolButtonEntry& entry : kToolButtonEntries) {
      icons.emplace_back(entry.object_name, ToolbarIcon(entry.button));
    }
    icons.emplace_back("MojiSet", ToolbarIcon(LogSearchButton::kSetText));
    icons.emplace_back("Kaishi", ToolbarIcon(LogSearchButton::kStart));
    QCOMPARE(icons.size(), std::size(kToolButtonEntries) + std::size(kLogSearchButtons));
    std::vector<std::pair<const char*, QImage>> pictures;
    for (const auto& [button, icon] : icons) {
      QVERIFY2(!icon.isNull(), button);
      const QImage image = icon.pixmap(32, 32).toImage();
      for (const auto& [name, other] : pictures) {
        QVERIFY2(image != other, qPrintable(QString("%1 looks like %2").arg(button, name)));
      }
      pictures.emplace_back(button, image);
    }
  }
};

QTEST_MAIN(ToolbarIconsTest)
#include "ToolbarIconsTest.moc"
