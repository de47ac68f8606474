// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole logs read one after another into one buffer that is kept from log to
// log and never zero-filled, for searches that only look at the bytes. A log
// in another Japanese encoding or with other line ends is read as its CP932
// CR LF form, converted piece by piece as it is read: only the converted
// form is held, never the file's bytes beside it.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "common/FileStatus.h"
#include "common/TextEncoding.h"

namespace zvk {

class LogBytes {
 public:
  // `encoding`: every log is taken to be in it instead of having its
  // encoding detected (its line ends still are).
  explicit LogBytes(std::optional<TextEncoding> encoding = std::nullopt) : forced_(encoding) {}

  // Reads the whole file; the bytes stay valid until the next Read. A file
  // that is no regular file (a directory, a FIFO, a device) is refused, as
  // ReadWholeFile refuses it; a file that grows while it is read is read to
  // where it ends then.
  FileStatus Read(const std::filesystem::path& path);
  // Takes bytes already in memory (a member of an archive) as Read takes a
  // file's: when they need no conversion, bytes() is `contents` itself,
  // which must then outlive its use.
  void Take(std::string_view contents);
  // The log as CP932 with CR LF line ends: for a log written so (nearly
  // all), the file's bytes themselves.
  std::string_view bytes() const { return bytes_; }
  // How the file was written.
  TextForm form() const { return form_; }

 private:
  // Mapped memory of its own: large buffers ask for huge pages, so that a
  // log of many megabytes costs a few page faults rather than one per 4 KB
  // (where the system gives huge pages on request).
  class Buffer {
   public:
    // Room for `capacity` bytes; the first `keep` bytes stay.
    void Reserve(std::size_t capacity, std::size_t keep);
    char* data() const { return memory_.get(); }
    std::size_t capacity() const { return capacity_; }

   private:
    struct Unmap {
      std::size_t length;
      void operator()(char* p) const;
    };
    std::unique_ptr<char, Unmap> memory_{nullptr, Unmap{0}};
    std::size_t capacity_ = 0;
  };

  FileStatus ReadFile(int fd, const std::filesystem::path& path, std::size_t size);

  std::optional<TextEncoding> forced_;
  Buffer log_;  // the log's CP932 CR LF form: the file's bytes read in place where they are so
  Buffer raw_;  // a converted log's bytes read and not yet converted
  Buffer converted_;  // the CP932 CR LF form of bytes taken, when it differs
  std::string_view bytes_;
  TextForm form_;
};

}  // namespace zvk
