// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help/HelpWindow.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "common/Text.h"
#include "program/HelpFile.h"
#include "program/ProgramTexts.h"
#include "qt/QtText.h"

namespace zvk {

// Shows the help file, or a note with the path where it was expected, in a text browser that fills
// a window of its own. The constructor builds the parts once; ShowContents may be called
// repeatedly, whether the window is open or hidden, and Escape closes it.
HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName(help_control::kWindow);
  setWindowTitle(ToQString(msg::kHelpWindowTitle));
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(help_control::kBrowser);
  browser_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(640, 560);
  auto* close_on_escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close_on_escape, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::ShowContents(const std::optional<std::filesystem::path>& file,
                              const std::filesystem::path& path) {
  if (file) {
    browser_->setSource(QUrl::fromLocalFile(ToQString(FromPath(*file))));
    // Brings back a reader who has followed links to another page. A page without the anchor below
    // stays at its top.
    browser_->home();
    browser_->scrollToAnchor("contents");
  } else {
    browser_->setPlainText(ToQString(msg::kHelpFileMissing) + ToQString(FromPath(path)));
  }
  // Placed only when hidden, so an open window stays where the user moved it.
  if (!isVisible() && parentWidget()) {
    // Over the main window, not in a corner of the screen.
    const QRect owner = parentWidget()->window()->frameGeometry();
    // An owner at 100, 50 of 1600 by 800 puts the window at 300, 150.
    move(owner.topLeft() + QPoint(owner.width() / 8, owner.height() / 8));
  }
  show();
  // show() does nothing for a window that is already open, so it is raised and activated as well.
  raise();
  activateWindow();
}

}  // namespace zvk
