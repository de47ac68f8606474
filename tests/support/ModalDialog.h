// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives a modal dialog from a test: the action is queued before the
// dialog opens and runs on it once it is the active modal widget, so no
// test blocks on a dialog.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace zvk::test {

// Runs `action` on the next modal widget of type T. When the action failed
// the test (a control it looked for is missing, say), the dialog is closed so
// that the test ends instead of waiting on it. Gives up after about five
// seconds; the dialog then stays open and the test times out.
template <typename T>
void WhenModalOpens(std::function<void(T*)> action, int tries_left = 500) {
  QTimer::singleShot(tries_left == 500 ? 0 : 10, [action, tries_left] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      action(dialog);
      if (QTest::currentTestFailed() && dialog->isVisible()) dialog->close();
    } else if (tries_left > 0) {
      WhenModalOpens<T>(action, tries_left - 1);
    }
  });
}

}  // namespace zvk::test
