// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/PackQueue.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <limits>
#include <new>

#include "archive/Crc16.h"
#include "archive/LhEncoder.h"
#include "archive/LzhHeader.h"
#include "common/Cp932.h"
#include "common/FileIo.h"
#include "common/Text.h"
#include "common/UniqueFd.h"

namespace zvk::lzh {

namespace {

// The header keeps both sizes in 32 bits, so 4294967295 bytes is the most a member can have.
constexpr std::uint64_t kMaxMemberSize = std::numeric_limits<std::uint32_t>::max();

// Clamps instead of letting the cast wrap: a time before 1970 becomes 0, one past 4294967295
// becomes that maximum.
std::uint32_t HeaderTime(time_t t) {
  if (t < 0) return 0;
  return static_cast<std::uint32_t>(
      std::min<std::int64_t>(t, std::numeric_limits<std::uint32_t>::max()));
}

// Failures of opening and reading come back in `error` with header and payload empty; only running
// out of memory leaves as an exception, which PackFile catches.
PackedMember PackFileOrThrow(const PackJob& job,
                             const std::function<void(std::uint64_t)>& packed_so_far) {
  PackedMember member;
  const std::u16string name = FromPath(job.file);
  OpenedFile opened = OpenRegularFile(job.file);
  if (opened.NotRegular()) {
    member.error = MakeError(ArchiveErrorKind::kNotRegularFile, name);
    return member;
  }
  if (!opened.status.ok()) {
    member.error = FileError(opened.status, name);
    return member;
  }
  UniqueFd& fd = opened.fd;
  const struct stat& st = opened.info;
  // Taken before the bytes are read, so any write from then on shows.
  member.source = VersionOf(st);
  std::string data;
  if (static_cast<std::uint64_t>(st.st_size) > kMaxMemberSize) {
    member.error = MakeError(ArchiveErrorKind::kFileTooLarge, name);
  } else {
    data.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    for (;;) {
      // A full buffer gets 64 KiB more, because a read of length 0 would return 0 and look like
      // the end. A file of 10 bytes is thus read twice: 10 bytes, then 0. An empty file starts
      // here too.
      if (got == data.size()) data.resize(got + 65536);  // it grew
      const ssize_t n = ::read(fd.get(), data.data() + got, data.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        member.error = FileError(FileStatus::FromErrno(errno, job.file), name);
        break;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
      if (got > kMaxMemberSize) {
        member.error = MakeError(ArchiveErrorKind::kFileTooLarge, name);
        break;
      }
    }
    // Drops the unused room, so that size and CRC cover exactly the bytes read.
    data.resize(got);
  }
  ::close(fd.release());
  if (!member.error.ok()) return member;

  std::string packed = PackLh(data, LhMethod::kLh5, [&](std::size_t n) {
    if (packed_so_far) packed_so_far(n);
  });
  // Stored when packing gains nothing; so is a stream under 8 bytes, which
  // some readers refuse.
  const bool store = packed.size() >= data.size() || packed.size() < 8;
  HeaderFields fields;
  fields.method = store ? "-lh0-" : MethodId(LhMethod::kLh5);
  // Neither cast can cut anything off: the loop above refused more than 32 bits can hold, and the
  // packed form is used only when smaller than the data.
  fields.packed_size = static_cast<std::uint32_t>(store ? data.size() : packed.size());
  fields.original_size = static_cast<std::uint32_t>(data.size());
  fields.mtime = HeaderTime(st.st_mtime);
  fields.crc = Crc16(data);
  fields.name = job.stored_name;
  member.header = LevelTwoHeader(fields);
  member.method = fields.method;
  // Taken before the move below empties `data`.
  member.size = data.size();
  member.payload = store ? std::move(data) : std::move(packed);
  return member;
}

}  // namespace

std::optional<std::string> StoredNameFor(const std::filesystem::path& file) {
  const std::string bytes = file.filename().native();
  const std::u16string name = PathTextFromBytes(bytes);
  if (!HoldsRawBytes(name)) return cp932::Encode(name);
  // U+FFFD in the decoded text means that some bytes are no CP932. Otherwise the original bytes
  // are stored unchanged, not encoded anew.
  if (cp932::Decode(bytes).find(u'\uFFFD') != std::u16string::npos) return std::nullopt;
  return bytes;
}

PackedMember PackFile(const PackJob& job, const std::function<void(std::uint64_t)>& packed_so_far) {
  // A file too large for the memory is told as a file that cannot be read,
  // also on a worker thread, where an exception would end the program.
  try {
    return PackFileOrThrow(job, packed_so_far);
  } catch (const std::bad_alloc&) {
    PackedMember member;
    member.error = FileError(FileStatus::FromErrno(ENOMEM, job.file), FromPath(job.file));
    return member;
  }
}

PackQueue::PackQueue(std::vector<PackJob> jobs, unsigned workers)
    : jobs_(std::move(jobs)),
      done_(std::make_unique<std::atomic<std::uint64_t>[]>(jobs_.size())),
      results_(jobs_.size()) {
  // hardware_concurrency() may return 0 when the count is unknown; the clamp makes that 1.
  if (workers == 0) workers = std::clamp(std::thread::hardware_concurrency(), 1U, 4U);
  workers = static_cast<unsigned>(std::min<std::size_t>(workers, jobs_.size()));
  if (workers <= 1) return;
  // Set before the first thread starts, since Work reads it. With 3 workers, jobs 0 to 2 may start
  // at once and job 3 only after Take(0), which bounds the packed members held in memory.
  ahead_ = workers;
  for (unsigned i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

PackQueue::~PackQueue() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so a worker about to sleep cannot miss it. A worker that is packing
    // finishes its file first, and join waits for that.
    stop_ = true;
  }
  changed_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void PackQueue::Work() {
  for (;;) {
    std::size_t index = 0;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock,
                    [this] { return stop_ || next_ >= jobs_.size() || next_ < taken_ + ahead_; });
      if (stop_ || next_ >= jobs_.size()) return;
      index = next_++;
    }
    // Packed without the lock, so the other workers and Take go on meanwhile. Relaxed order is
    // enough for a number that is only shown; the result itself passes under the mutex.
    PackedMember member = PackFile(jobs_[index], [this, index](std::uint64_t n) {
      done_[index].store(n, std::memory_order_relaxed);
    });
    {
      std::lock_guard lock(mutex_);
      results_[index] = std::move(member);
    }
    // Workers and Take wait on the same condition, so waking just one could wake the wrong one.
    changed_.notify_all();
  }
}

PackedMember PackQueue::Take(std::size_t index, const std::function<void(std::uint64_t)>& waiting) {
  if (threads_.empty()) {
    return PackFile(jobs_[index], waiting);  // no workers: here, in turn
  }
  std::unique_lock lock(mutex_);
  while (!results_[index]) {
    // Progress does not signal the condition; the timeout is what lets `waiting` be called about
    // every 100 ms.
    changed_.wait_for(lock, std::chrono::milliseconds(100));
    if (waiting && !results_[index]) {
      // The callback may be slow, and a worker needs this lock to deliver its result.
      lock.unlock();
      waiting(done_[index].load(std::memory_order_relaxed));
      lock.lock();
    }
  }
  PackedMember member = std::move(*results_[index]);
  // The slot is never filled again: taking the same index twice would wait forever.
  results_[index].reset();
  taken_ = index + 1;
  lock.unlock();
  changed_.notify_all();
  return member;
}

}  // namespace zvk::lzh
