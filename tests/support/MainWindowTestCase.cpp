// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainWindowTestCase.h"

#include <QtTest>

#include "app/settings/FontSetup.h"

namespace zvk::test {

// Empties the recording before SetUp hands its address to the window, so calls made while the
// window comes up are kept.
bool MainWindowTestCase::SetUpRecorded(QSize size) {
  ui_ = {};
  return SetUp(&ui_, size);
}

void MainWindowTestCase::initTestCase() { SetUpJapaneseFonts(); }

void MainWindowTestCase::init() { QVERIFY(SetUpRecorded()); }

void MainWindowTestCase::cleanup() { TearDown(); }

}  // namespace zvk::test
