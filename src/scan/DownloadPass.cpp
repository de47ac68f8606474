// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/DownloadPass.h"

#include "scan/LineReading.h"
#include "scan/LogMarkers.h"

namespace zvk::extract {

namespace {

enum class Verdict { kAccepted, kRejected, kCutAfterEnd, kCutOff };

// `cr` ends the line that holds the marker.
Verdict Judge(const Log& log, std::size_t cr) {
  CountedLines lines(log, cr);
  for (int number = 1; number <= 6; ++number) {
    const auto line = lines.Next();
    if (!line) return number == 6 ? Verdict::kCutAfterEnd : Verdict::kCutOff;
    if (number == 4 && !LineHas(log, *line, kTransferStart)) return Verdict::kRejected;
    if (number == 5 && !LineHas(log, *line, kTransferEnd)) return Verdict::kRejected;
    if (number == 6 && LineHas(log, *line, kDeleted)) return Verdict::kRejected;
  }
  return Verdict::kAccepted;
}

}  // namespace

DownloadList FindDownloads(const Log& log) {
  DownloadList list;
  std::size_t start = 0;
  // Markers on one line share their counted lines, so one judgement serves
  // them all; a line packed with markers is read once.
  std::size_t line_cr = kNone;
  Verdict verdict = Verdict::kRejected;
  bool judged = false;
  std::size_t at = 0;
  while ((at = FindWord(log, kPreparation, start)) != kNone) {
    const std::size_t end = at + kPreparation.bytes();
    if (!judged || line_cr == kNone || end > line_cr) {
      line_cr = LineEndAt(log, end);
      verdict = Judge(log, line_cr);
      judged = true;
    }
    if (verdict == Verdict::kAccepted || verdict == Verdict::kCutAfterEnd) {
      list.record_ends.push_back(end);
    }
    if (verdict == Verdict::kCutOff) list.cut_off = true;
    if (verdict == Verdict::kCutOff || verdict == Verdict::kCutAfterEnd) break;
    start = end;
  }
  return list;
}

}  // namespace zvk::extract
