// What a search run shows in the main window: the progress frame, its
// lamps and size label, the log being scanned and the unscanned count.
#include <QGroupBox>
#include <QLabel>

#include "program/AppState.h"
#include "program/ColorNumber.h"
#include "app/MainWindow.h"
#include "app/QtText.h"

namespace zvk {
namespace {

void Light(QLabel* lamp, bool lit) {
  const Rgb rgb = lit ? kLampLit : kLampUnlit;
  QPalette palette = lamp->palette();
  palette.setColor(QPalette::Window, QColor(rgb.red, rgb.green, rgb.blue));
  lamp->setPalette(palette);
}

}  // namespace

void MainWindow::ShowProgressFrame(bool shown) {
  progress_frame_shown_ = shown;
  // Placed before it appears, hidden before the panels take its room back.
  if (!shown) frame2_->hide();
  ApplyLayout();
  if (shown) frame2_->show();
}

void MainWindow::SetFrameCaption(std::u16string_view caption) {
  frame2_->setTitle(ToQString(caption));
}

void MainWindow::SetLamp(ScanLamp lamp, bool lit) {
  Light(lamp == ScanLamp::kReading ? reading_lamp_ : searching_lamp_, lit);
}

// The grid follows the table's top row by itself; nothing more to show.
void MainWindow::RecordAdded(int, const FoundFields&) {}

void MainWindow::SetLogSizeText(std::u16string_view text) { size_label_->setText(ToQString(text)); }

void MainWindow::SetScanningLogText(std::u16string_view text) { SetTargetFileText(text); }

void MainWindow::ShowUnscannedCount(int count) {
  // Recorded as shown, so that a later refresh of the panels keeps it.
  state_.log_lists.shown.unscanned = count;
  SetStatusText(2, UnscannedCountText(count));
}

}  // namespace zvk
