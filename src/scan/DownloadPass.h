// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// First pass over a log: where the completed downloads are.
#include <cstddef>
#include <vector>

#include "scan/LineReading.h"

namespace zvk::extract {

struct DownloadList {
  // Per accepted download, the byte just after its preparation marker, in
  // log order.
  std::vector<std::size_t> record_ends;
  // The log ended inside a candidate that had not shown both transfer lines
  // yet: the candidate is lost and the user is told.
  bool cut_off = false;
};

// Candidates are the preparation markers; counted line 4 must hold the start
// of the transfer, line 5 its end, and line 6 must not say the data was
// deleted. A candidate cut off by the end of the log after line 5 counts:
// the log simply ends with that download.
DownloadList FindDownloads(const Log& log);

}  // namespace zvk::extract
