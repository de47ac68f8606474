// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads and packs the files of an "a" command on worker threads, a few
// ahead of the writer, and hands the members back in order on the calling
// thread (so progress reports and the writing stay there).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "archive/ArchiveError.h"
#include "archive/FileVersion.h"

namespace zvk::lzh {

// A member ready to be written: its level-2 header, then its payload.
struct PackedMember {
  ArchiveError error;
  std::string header;
  std::string payload;  // -lh5- stream, or the file's bytes when stored
  std::string method;
  std::uint64_t size = 0;
  FileVersion source;  // the file just before its bytes were read
};

struct PackJob {
  std::filesystem::path file;
  std::string stored_name;  // CP932
};

// The bytes `file`'s member name is stored as, in CP932, the archive's own
// encoding of names: a name that is no UTF-8 but CP932 (a Shift-JIS name
// copied from an old disk) goes in as those very bytes, a UTF-8 name as its
// CP932 form. Nothing when the name has no CP932 form (a character
// Shift-JIS lacks, bytes that are neither UTF-8 nor CP932): such a file
// cannot be packed under its name.
std::optional<std::string> StoredNameFor(const std::filesystem::path& file);

// Reads a regular file (never blocking on a FIFO or device) and packs it
// with -lh5-, or stores it (-lh0-) when that is not smaller. `packed_so_far`
// is told now and then how many of the file's bytes are packed.
// A file too large for the memory is a kFileAccess error (ENOMEM).
PackedMember PackFile(const PackJob& job,
                      const std::function<void(std::uint64_t)>& packed_so_far = {});

class PackQueue {
 public:
  // Packs `jobs` with up to `workers` threads (0: as many as the machine
  // has cores, at most 4); with one, packing happens in Take.
  PackQueue(std::vector<PackJob> jobs, unsigned workers = 0);
  ~PackQueue();
  PackQueue(const PackQueue&) = delete;
  PackQueue& operator=(const PackQueue&) = delete;

  // The `index`-th member, called with index 0, 1, 2 ... in turn. While it
  // waits, `waiting` gets the bytes of that file packed so far.
  PackedMember Take(std::size_t index, const std::function<void(std::uint64_t)>& waiting);

 private:
  void Work();

  std::vector<PackJob> jobs_;
  std::unique_ptr<std::atomic<std::uint64_t>[]> done_;
  std::vector<std::optional<PackedMember>> results_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t next_ = 0;   // the next job to start
  std::size_t taken_ = 0;  // jobs handed back
  std::size_t ahead_ = 1;  // how far beyond taken_ the workers may run
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace zvk::lzh
