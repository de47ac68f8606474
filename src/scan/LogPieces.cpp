// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/LogPieces.h"

#include <unistd.h>
#include <cerrno>

#include <algorithm>
#include <cstring>

#include "common/FileIo.h"
#include "scan/ByteSearch.h"

namespace zvk {

LogPieces::LogPieces(std::optional<TextEncoding> encoding, std::size_t piece)
    : forced_(encoding), piece_(std::max<std::size_t>(piece, 64)) {}

bool LogPieces::FoundInNext(std::string_view bytes, const TextSearch& search) {
  // An occurrence takes at most two bytes a character, so one that begins
  // in what is kept ends within that many bytes of `bytes`.
  const std::size_t span = search.LongestSpan();
  bool found = false;
  if (!kept_.empty() && !bytes.empty()) {
    CharStarts starts(bytes);
    const std::size_t head = starts.AtOrBefore(std::min(bytes.size(), span + 1));
    joint_.assign(kept_);
    joint_.append(bytes.substr(0, head));
    found = search.FoundIn(joint_);
  }
  found = found || search.FoundIn(bytes);
  // What is kept begins where an occurrence that does not end in these
  // bytes may begin.
  if (bytes.size() >= span) {
    CharStarts starts(bytes);
    kept_.assign(bytes.substr(starts.AtOrBefore(bytes.size() - span)));
  } else {
    kept_.append(bytes);
    CharStarts starts(kept_);
    if (kept_.size() > span) kept_.erase(0, starts.AtOrBefore(kept_.size() - span));
  }
  return found;
}

FileStatus LogPieces::Holds(const std::filesystem::path& path, const TextSearch& search,
                            bool& found) {
  found = false;
  const OpenedFile opened = OpenRegularFile(path);
  if (!opened.status.ok()) return opened.status;
  const int fd = opened.fd.get();
  if (raw_capacity_ < piece_) {
    raw_ = std::make_unique_for_overwrite<char[]>(piece_);
    raw_capacity_ = piece_;
  }
  Cp932CrLfReading reading(forced_);
  kept_.clear();
  std::size_t held = 0;  // bytes of raw_ not yet taken
  off_t offset = 0;
  bool at_end = false;
  for (;;) {
    if (!at_end && held < raw_capacity_) {
      const ssize_t got = ::pread(fd, raw_.get() + held, raw_capacity_ - held, offset);
      if (got < 0) {
        if (errno == EINTR) continue;
        const int err = errno;
        found = false;
        return FileStatus::FromErrno(err, path);
      }
      at_end = got == 0;
      held += static_cast<std::size_t>(got);
      offset += got;
      if (!at_end && held < raw_capacity_) continue;
    }
    const std::size_t taken = reading.NextPiece({raw_.get(), held}, at_end);
    if (taken == 0) {
      if (at_end) return FileStatus::Ok();
      if (held == raw_capacity_) {  // a line that cannot be cut within what is read
        auto bigger = std::make_unique_for_overwrite<char[]>(2 * raw_capacity_);
        std::memcpy(bigger.get(), raw_.get(), held);
        raw_ = std::move(bigger);
        raw_capacity_ *= 2;
      }
      continue;
    }
    if (room_capacity_ < Cp932CrLfCapacity(taken)) {
      room_capacity_ = Cp932CrLfCapacity(std::max(taken, raw_capacity_));
      room_ = std::make_unique_for_overwrite<char[]>(room_capacity_);
    }
    const std::string_view piece = reading.Convert({raw_.get(), taken}, room_.get());
    if (reading.restart()) {
      // The log mixes encodings: read it again from its start, by line.
      reading.Restart();
      kept_.clear();
      found = false;
      held = 0;
      offset = 0;
      at_end = false;
      continue;
    }
    // Once found, the rest is still read: a part in another encoding
    // further on would change how all of it reads.
    if (!found) found = FoundInNext(piece, search);
    held -= taken;
    std::memmove(raw_.get(), raw_.get() + taken, held);
  }
}

}  // namespace zvk
