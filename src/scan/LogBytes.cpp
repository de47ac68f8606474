#include "scan/LogBytes.h"

#include <sys/mman.h>
#include <unistd.h>
#include <cerrno>

#include <algorithm>
#include <cstring>
#include <new>

#include "common/FileIo.h"

namespace zvk {

namespace {

constexpr std::size_t kPage = 4096;
constexpr std::size_t kHugePage = std::size_t{2} << 20;
// From this size on the buffer is made of huge pages: the rounding up costs
// at most 2 MB, a few per cent of such a log.
constexpr std::size_t kHugeFrom = std::size_t{32} << 20;
// A log is read in pieces of this size, each looked at for other
// encodings while the processor's cache still holds it.
constexpr std::size_t kPiece = std::size_t{256} << 10;
// What a start of another encoding spans at most, less one.
constexpr std::size_t kSuspectSpan = 3;

}  // namespace

void LogBytes::Buffer::Unmap::operator()(char* p) const { ::munmap(p, length); }

void LogBytes::Buffer::Reserve(std::size_t capacity, std::size_t keep) {
  if (capacity <= capacity_) return;
  // Pages are touched only as the file is read in.
  const std::size_t page = capacity >= kHugeFrom ? kHugePage : kPage;
  capacity = (capacity + page - 1) / page * page;
  void* p = ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  if (page == kHugePage) ::madvise(p, capacity, MADV_HUGEPAGE);
  std::unique_ptr<char, Unmap> bigger(static_cast<char*>(p), Unmap{capacity});
  if (keep != 0) std::memcpy(bigger.get(), memory_.get(), keep);
  memory_ = std::move(bigger);
  capacity_ = capacity;
}

FileStatus LogBytes::Read(const std::filesystem::path& path) {
  bytes_ = {};
  form_ = {};
  FileStatus status = ReadFile(path);
  if (!status.ok()) return status;
  TakeRead(std::string_view(file_.data(), size_), may_hold_other_encodings_);
  return status;
}

void LogBytes::Take(std::string_view contents) { TakeRead(contents, true); }

void LogBytes::TakeRead(std::string_view contents, bool may_hold_other_encodings) {
  if (forced_) {
    form_ = {*forced_, DetectLineEnd(contents)};
  } else {
    form_ = DetectTextForm(contents, may_hold_other_encodings);
  }
  if (form_.IsCp932CrLf()) {
    bytes_ = contents;
    return;
  }
  converted_.Reserve(Cp932CrLfCapacity(contents.size()), 0);
  // A forced encoding is taken as given throughout; a detected one gives way
  // to the encodings of the parts where the log stops decoding in it.
  bytes_ = {converted_.data(),
            forced_ ? ConvertToCp932CrLf(contents, form_, converted_.data())
                    : ConvertDetectedToCp932CrLf(contents, form_, converted_.data())};
}

FileStatus LogBytes::ReadFile(const std::filesystem::path& path) {
  size_ = 0;
  may_hold_other_encodings_ = false;
  const OpenedFile opened = OpenRegularFile(path);
  if (!opened.status.ok()) return opened.status;
  const int fd = opened.fd.get();
  // One byte more than the size, so that the end shows in one read.
  file_.Reserve(static_cast<std::size_t>(opened.size) + 1, 0);
  for (;;) {
    if (size_ == file_.capacity()) file_.Reserve(file_.capacity() * 2, size_);
    const ssize_t got =
        ::read(fd, file_.data() + size_, std::min(kPiece, file_.capacity() - size_));
    if (got < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      size_ = 0;
      return FileStatus::FromErrno(err, path);
    }
    if (got == 0) return FileStatus::Ok();
    if (!may_hold_other_encodings_ && !forced_) {
      const std::size_t from = size_ - std::min(size_, kSuspectSpan);
      may_hold_other_encodings_ = MayHoldOtherEncodings(
          {file_.data() + from, size_ + static_cast<std::size_t>(got) - from});
    }
    size_ += static_cast<std::size_t>(got);
  }
}

}  // namespace zvk
