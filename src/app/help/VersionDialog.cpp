// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help/VersionDialog.h"

#include "app/common/DialogFlags.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/common/ScreenPlacement.h"
#include "app/mainwindow/ToolbarIcons.h"
#include "program/ProgramTexts.h"
#include "qt/QtText.h"

namespace zvk {
namespace {

// Builds a fixed-size modal dialog that shows an icon, two sunken text panels, a licence text and
// one button. The constructor makes the controls children of the dialog, so Qt deletes them with
// it, and arranges them in a grid. The show and resize handlers both call PlaceOnScreen with the
// same argument, so the dialog is placed again when its size changes.
QLabel* MakePanel(const char* name, const QString& text, QWidget* parent) {
  auto* panel = new QLabel(text, parent);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setMargin(6);
  return panel;
}

}  // namespace

VersionDialog::VersionDialog(QWidget* parent) : QDialog(parent, FixedDialogFlags()) {
  using namespace version_control;
  setObjectName(kDialog);
  setWindowTitle(ToQString(msg::kVersionWindowTitle));
  setModal(true);

  auto* icon = new QLabel(this);
  icon->setObjectName(kIcon);
  icon->setPixmap(ProgramIcon().pixmap(32, 32));
  QLabel* version = MakePanel(kVersionPanel, ToQString(msg::kVersionText), this);
  QLabel* credit = MakePanel(kCreditPanel, ToQString(msg::kCredit), this);
  auto* licence = new QLabel(ToQString(msg::kLicenceNotice), this);
  licence->setObjectName(kLicenceLabel);
  // A QLabel with plain text cannot be selected by default; with this flag the licence can be
  // marked and copied.
  licence->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* ok = new QPushButton(QStringLiteral("O K"), this);
  ok->setObjectName(kOkButton);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QGridLayout(this);
  layout->addWidget(icon, 0, 0, Qt::AlignTop);
  layout->addWidget(version, 0, 1);
  layout->addWidget(credit, 1, 1);
  layout->addWidget(licence, 2, 1);
  layout->addWidget(ok, 3, 1, Qt::AlignRight);
  // The layout holds the dialog at its size hint, so the window follows the length of the texts
  // and the font.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void VersionDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PlaceOnScreen(this, 3);
}

void VersionDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // A minimized or maximized window gets its geometry from the window system, so it is not moved.
  if (!isMinimized() && !isMaximized()) PlaceOnScreen(this, 3);
}

}  // namespace zvk
