// SPDX-License-Identifier: GPL-3.0-or-later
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
// encodings, or converted, while the processor's cache still holds it.
constexpr std::size_t kPiece = std::size_t{256} << 10;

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
  const OpenedFile opened = OpenRegularFile(path);
  if (!opened.status.ok()) return opened.status;
  return ReadFile(opened.fd.get(), path, static_cast<std::size_t>(opened.size));
}

void LogBytes::Take(std::string_view contents) {
  form_ = forced_ ? TextForm{*forced_, DetectLineEnd(contents)} : DetectTextForm(contents);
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

// While the pieces are kept as they are (CP932 CR LF, nearly every log),
// the file is read straight into log_, each piece where it stays. From the
// first piece to convert on, the bytes are read into raw_, a piece at a
// time, and converted into log_ behind the form so far.
FileStatus LogBytes::ReadFile(int fd, const std::filesystem::path& path, std::size_t size) {
  Cp932CrLfReading reading(forced_);
  // One byte more than the size, so that the end shows in one read.
  log_.Reserve(size + 1, 0);
  std::size_t out = 0;   // bytes of the form in log_
  std::size_t held = 0;  // bytes read and not yet taken, after `out` in log_ while in place
  bool in_place = true;
  off_t offset = 0;
  bool at_end = false;
  for (;;) {
    char* const unread = in_place ? log_.data() + out : raw_.data();
    if (!at_end) {
      const std::size_t room = in_place ? log_.capacity() - out - held : raw_.capacity() - held;
      if (room == 0) {  // a file that grew, a line that cannot be cut within a piece
        if (in_place) {
          log_.Reserve(2 * log_.capacity(), out + held);
        } else {
          raw_.Reserve(2 * raw_.capacity(), held);
        }
        continue;
      }
      const ssize_t got = ::pread(fd, unread + held, std::min(kPiece, room), offset);
      if (got < 0) {
        if (errno == EINTR) continue;
        return FileStatus::FromErrno(errno, path);
      }
      at_end = got == 0;
      held += static_cast<std::size_t>(got);
      offset += got;
    }
    const std::size_t taken = reading.NextPiece({unread, held}, at_end);
    if (taken == 0) {
      if (at_end) break;
      continue;
    }
    if (in_place && !reading.KeepsPiece()) {
      // The bytes read move out of the way of the converted form.
      raw_.Reserve(std::max(held, 2 * kPiece), 0);
      std::memcpy(raw_.data(), unread, held);
      in_place = false;
      // Room for the rest as the file's size tells it: pages are touched only as written.
      const auto read = static_cast<std::size_t>(offset);
      log_.Reserve(out + Cp932CrLfCapacity(held + (size > read ? size - read : 0)), out);
    }
    if (!in_place && log_.capacity() - out < Cp932CrLfCapacity(taken)) {
      log_.Reserve(std::max(2 * log_.capacity(), out + Cp932CrLfCapacity(taken)), out);
    }
    const char* const from = in_place ? log_.data() + out : raw_.data();
    const std::string_view piece = reading.Convert({from, taken}, log_.data() + out);
    if (reading.restart()) {
      // The log mixes encodings: read again from its start, by line.
      reading.Restart();
      out = held = 0;
      offset = 0;
      at_end = false;
      in_place = true;
      continue;
    }
    if (piece.data() != log_.data() + out)
      std::memmove(log_.data() + out, piece.data(), piece.size());
    out += piece.size();
    held -= taken;
    if (!in_place) std::memmove(raw_.data(), raw_.data() + taken, held);
  }
  form_ = reading.form();
  bytes_ = {log_.data(), out};
  return FileStatus::Ok();
}

}  // namespace zvk
