// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The work of the compression dialog's O K that needs no user: the logs
// written into the archive and, with deletion asked for, the archive read
// back and the logs deleted that it holds as they still are. It calls no
// UserInterface and touches no program state, so a window may run it on a
// thread of its own (program/LogCompression.h prepares it and finishes
// after it).
//
// Packed logs are deleted only after the archive was written, renamed into
// place and read back with every packed member equal to its log byte for
// byte, all under the archive's lock (archive/ArchiveWriter.h), so no other
// writer replaces the archive meanwhile; a process killed at any point
// therefore leaves each log either in place or in an archive on disk. A log
// written to after it was packed is kept and named; the others go.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "archive/ArchiveError.h"
#include "archive/Progress.h"
#include "common/FileStatus.h"

namespace zvk {

struct LogPacking {
  std::filesystem::path archive;
  std::vector<std::filesystem::path> logs;  // in list order
  bool delete_after = false;
};

// Called on the thread that packs. `progress` hears the whole work in
// percent, rising, 100 at its end; with deletion asked for, the read-back
// is its last three quarters.
struct PackingCallbacks {
  std::function<void(int percent)> progress;
  // Once, when another writer has held the archive for a while; the
  // packing waits on (up to a minute) and then fails as kBusy.
  std::function<void()> waiting_for_archive;
  lzh::ProgressFn check_progress;         // test seam: each member read back
  std::function<void()> before_deleting;  // test seam: after the read-back, before any unlink
};

struct PackingResult {
  lzh::ArchiveError packing;  // the archive was not written: nothing else happened
  lzh::ArchiveError check;    // it did not hold every log as it is: nothing deleted
  // The first log that could not be deleted; the deletion stopped there.
  FileStatus deletion;
  std::size_t deleted = 0;  // logs deleted (or gone already) after the read-back
  std::vector<std::filesystem::path> deleted_logs;  // those logs, in list order
  std::vector<std::u16string> kept;                 // names of logs changed after they were packed
  // Names (as shown) of logs whose names the archive cannot hold: left out
  // and kept; the others are packed. When every log is such, `packing`
  // says so and nothing is packed.
  std::vector<std::u16string> unnamed;
  bool ok() const { return packing.ok() && check.ok() && deletion.ok(); }
};

PackingResult PackLogs(const LogPacking& asked, const PackingCallbacks& callbacks = {});

}  // namespace zvk
