// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/ProgressFrame.h"

#include "app/common/Contrast.h"

#include <QLabel>

#include "app/common/ScreenUnits.h"
#include "app/mainwindow/MainWindowControls.h"
#include "app/mainwindow/SearchPanels.h"
#include "app/mainwindow/StatusPanels.h"
#include "common/ColorNumber.h"
#include "qt/QtText.h"
#include "scan/LogFiles.h"
#include "scan/ScanTexts.h"

namespace zvk {
namespace {

// Inside the frame, in twips.
constexpr TwipsRect kReadingLampRect{120, 300, 1140, 270};
// The reading lamp ends at 120 + 1140 = 1260, so the gap between the lamps is 120; this one ends
// at 2520, again 120 short of the frame's width of 2640.
constexpr TwipsRect kSearchingLampRect{1380, 300, 1140, 270};
// Starts where the lamps end (300 + 270 = 570), is as wide as both with their gap, and ends at 810
// of the frame's 840.
constexpr TwipsRect kLogSizeRect{120, 570, 2400, 240};

// The geometry is fixed here and does not grow with the text, so a longer text set later is cut
// off at the rectangle.
QLabel* MakeLabel(QWidget* parent, const char* name, std::u16string_view text,
                  const TwipsRect& rect) {
  auto* label = new QLabel(ToQString(text), parent);
  label->setObjectName(name);
  label->setGeometry(ToPixels(rect));
  return label;
}

// Background and text colour change together, since a text colour that reads well on the lit lamp
// need not do so on the unlit one.
void Light(QLabel* lamp, bool lit) {
  const Rgb rgb = lit ? kLampLit : kLampUnlit;
  QPalette palette = lamp->palette();
  const QColor colour(rgb.red, rgb.green, rgb.blue);
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::WindowText,
                   ReadableAgainst(colour, palette.color(QPalette::WindowText)));
  lamp->setPalette(palette);
}

}  // namespace

// The panels, the status bar and the counts are kept by reference and must outlive the frame's use
// of them.
ProgressFrame::ProgressFrame(SearchPanels& panels, StatusPanels& status, LogCounts& shown_counts,
                             QWidget* parent)
    : QGroupBox(ToQString(msg::kProgressCaption), parent),
      panels_(panels),
      status_(status),
      shown_counts_(shown_counts),
      reading_lamp_(
          MakeLabel(this, control::kReadingLamp, msg::kReadingLampText, kReadingLampRect)),
      searching_lamp_(
          MakeLabel(this, control::kSearchingLamp, msg::kSearchingLampText, kSearchingLampRect)),
      log_size_label_(MakeLabel(this, control::kLogSizeLabel, {}, kLogSizeRect)) {
  setObjectName(control::kProgressFrame);
  resize(ToPixels(TwipsRect{0, 0, kSize.width, kSize.height}).size());
  for (QLabel* lamp : {reading_lamp_, searching_lamp_}) {
    lamp->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lamp->setAlignment(Qt::AlignCenter);
    // A label paints no background by default; without this the colour set by Light would not
    // show.
    lamp->setAutoFillBackground(true);
    Light(lamp, false);
  }
  // An explicit hide keeps the frame out of sight when its parent is shown; only ShowProgressFrame
  // brings it up.
  hide();
}

void ProgressFrame::ShowProgressFrame(bool shown) {
  // Set before the signal, because ApplyLayout asks ShownForRun while the signal is being handled.
  shown_for_run_ = shown;
  // Placed before it appears, hidden before the panels take its room back.
  if (!shown) hide();
  emit placementChanged();
  if (shown) show();
}

void ProgressFrame::SetFrameCaption(std::u16string_view caption) { setTitle(ToQString(caption)); }

// A lamp value other than kReading switches the searching lamp.
void ProgressFrame::SetLamp(ScanLamp lamp, bool lit) {
  Light(lamp == ScanLamp::kReading ? reading_lamp_ : searching_lamp_, lit);
}

// The grid follows the table's top row by itself; nothing more to show.
void ProgressFrame::RecordAdded(int /*row*/, const FoundFields& /*fields*/) {}

void ProgressFrame::SetLogSizeText(std::u16string_view text) {
  log_size_label_->setText(ToQString(text));
}

// Overwrites whatever the target file panel showed; the former text is not kept here.
void ProgressFrame::SetScanningLogText(std::u16string_view text) {
  panels_.SetTargetFileText(text);
}

void ProgressFrame::ShowUnscannedCount(int count) {
  // Recorded as shown, so that a later refresh of the panels keeps it.
  shown_counts_.unscanned = count;
  status_.SetText(StatusPanel::kUnscannedCount, UnscannedCountText(count));
}

// Display only: unlike ShowUnscannedCount, this leaves shown_counts_ untouched.
void ProgressFrame::ShowLogCounts(const LogCounts& shown) { status_.ShowCounts(shown); }

void ProgressFrame::ShowRunNote(std::u16string_view text) { status_.SetRunNote(text); }

}  // namespace zvk
