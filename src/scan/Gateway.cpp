// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/Gateway.h"

#include <string>

#include "common/Text.h"
#include "scan/LogMarkers.h"

namespace zvk::extract {

std::size_t GatewayReader::PathLines::PathStart(std::size_t label) const {
  if (!BeginsLine(log_, label)) return kNone;
  const std::size_t cr = LineEndAt(log_, label);
  const std::size_t end = cr == kNone ? log_.size() : cr;
  const std::size_t colon = SkipBlanks(log_, label + kGatewayPath.bytes(), end);
  if (colon >= end || log_.bytes()[colon] != ':') return kNone;
  const std::size_t path = SkipBlanks(log_, colon + 1, end);
  return path < end ? path : kNone;
}

std::size_t GatewayReader::PathLines::UpTo(std::size_t limit) {
  // Read only as far as asked: a log without path lines is not read to its
  // end for them.
  while (from_ <= limit) {
    const std::size_t label = FindWord(log_, kGatewayPath, from_, limit);
    if (label == kNone) {
      from_ = limit + 1;
      break;
    }
    if (PathStart(label) != kNone) last_ = label;
    from_ = label + 1;
  }
  return last_;
}

std::u16string GatewayReader::PathLines::PathAt(std::size_t label) const {
  return std::u16string(TrimBlanks(RestOfLine(log_, PathStart(label))));
}

bool GatewayReader::Read(std::size_t window_start, std::size_t record_end,
                         ForumLibraryWalk& forum_library, RecordRow& row) {
  const std::size_t name = FindWordBackward(log_, kGatewayDataName, window_start, record_end);
  if (name == kNone || !BeginsLine(log_, name)) return false;
  // The line just above, trimmed, begins with the host's label.
  const std::size_t upper_end = LineEndBefore(log_, name);
  if (upper_end == kNone) return false;
  const std::size_t above = LineEndBefore(log_, upper_end);
  const std::size_t upper = above == kNone ? 0 : NextLineStart(log_, above);
  if (upper >= upper_end) return false;
  const std::size_t host = SkipBlanks(log_, upper, upper_end);
  if (host + kGatewayHost.bytes() > upper_end || !kGatewayHost.pattern().At(log_.bytes(), host)) {
    return false;
  }

  row.SetRowNumber();
  row.Set(kFieldDataName, TrimBlanks(RestOfLine(log_, name + kGatewayDataName.bytes())));
  // The gateway's file list is no library list: only the GO step is taken.
  const std::size_t go = forum_library.ReadGoCommand(record_end, row);

  // Path lines before the host line, from the GO command or the window's
  // start, whichever is earlier. Host lines only move forward from one
  // gateway download to the next: each lies above a data name of a later
  // window.
  std::u16string library(TrimBlanks(RestOfLine(log_, host + kGatewayHost.bytes())));
  const std::size_t from = go != kNone && go < window_start ? go : window_start;
  const std::size_t path = upper > 0 ? paths_.UpTo(upper - 1) : kNone;
  if (path != kNone && path >= from) {
    library = std::u16string(TrimBlanks(library + u" " + paths_.PathAt(path)));
  }
  row.Set(kFieldLibNo, library);
  row.LetEventsRun();
  return true;
}

}  // namespace zvk::extract
