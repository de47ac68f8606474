// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/StatusPanels.h"

#include <QLabel>

#include "app/mainwindow/MainWindowControls.h"
#include "qt/QtText.h"
#include "scan/LogFiles.h"
#include "scan/ScanTexts.h"

namespace zvk {

// Shows two counts and a run note as sunken labels in a status bar. The count labels sit in an
// array indexed by the StatusPanel value, and ShowCounts writes to them through SetText, passing
// over a count that has no value. The note's label takes up room only while its text is not empty.
StatusPanels::StatusPanels(QWidget* parent) : QStatusBar(parent) {
  setObjectName(control::kStatusBar);
  setSizeGripEnabled(false);
  // Names and captions follow the order of StatusPanel (kLogCount is 0, kUnscannedCount is 1),
  // because SetText uses the value as the index. Both lists need as many entries as panels_ has.
  const char* const names[] = {control::kLogCountPanel, control::kUnscannedCountPanel};
  const std::u16string_view captions[] = {msg::kLogCountLabel, msg::kUnscannedCountLabel};
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    // The caption alone until the first count is known.
    panels_[i] = new QLabel(ToQString(Format(captions[i], {u""})), this);
    panels_[i]->setObjectName(names[i]);
    panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    addWidget(panels_[i]);
  }
  run_note_ = new QLabel(this);
  run_note_->setObjectName(control::kRunNotePanel);
  run_note_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  addWidget(run_note_);
  run_note_->hide();
}

void StatusPanels::SetRunNote(std::u16string_view text) {
  run_note_->setText(ToQString(text));
  run_note_->setVisible(!text.empty());
}

void StatusPanels::SetText(StatusPanel panel, std::u16string_view text) {
  panels_[static_cast<std::size_t>(panel)]->setText(ToQString(text));
}

void StatusPanels::ShowCounts(const LogCounts& shown) {
  if (shown.logs) SetText(StatusPanel::kLogCount, LogCountText(*shown.logs));
  if (shown.unscanned) SetText(StatusPanel::kUnscannedCount, UnscannedCountText(*shown.unscanned));
}

}  // namespace zvk
