// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main-window test class: the Japanese fonts set up once, and before each
// test function a fresh window (MainWindowFixture) whose commands reach the
// user through `ui_`, a recording user interface emptied for every test;
// the window goes after each. A test class derives from it and declares
// only its test functions. One that needs more before each test declares
// its own init(), which Qt Test then runs instead of this one, and starts
// it with QVERIFY(SetUpRecorded()).
#include <QObject>
#include <QSize>

#include "support/MainWindowFixture.h"
#include "support/RecordingUserInterface.h"

namespace zvk::test {

class MainWindowTestCase : public QObject, protected MainWindowFixture {
  Q_OBJECT

 protected:
  // A fresh recording and a fresh window over it; false when the window
  // does not come up.
  [[nodiscard]] bool SetUpRecorded(QSize size = {});

  RecordingUserInterface ui_;

 private slots:
  void initTestCase();
  void init();
  void cleanup();
};

}  // namespace zvk::test
