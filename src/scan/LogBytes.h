#pragma once
// Whole logs read one after another into one buffer that is kept from log to
// log and never zero-filled, for searches that only look at the bytes.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

#include "common/FileStatus.h"

namespace zvk {

class LogBytes {
 public:
  // Reads the whole file; the bytes stay valid until the next Read. A file
  // that is no regular file (a directory, a FIFO, a device) is refused, as
  // ReadWholeFile refuses it; a file that grows while it is read is read to
  // where it ends then.
  FileStatus Read(const std::filesystem::path& path);
  std::string_view bytes() const { return {buffer_.get(), size_}; }

 private:
  void Reserve(std::size_t capacity);

  // Mapped memory of its own: large buffers ask for huge pages, so that a
  // log of many megabytes costs a few page faults rather than one per 4 KB
  // (where the system gives huge pages on request).
  struct Unmap {
    std::size_t length;
    void operator()(char* p) const;
  };
  std::unique_ptr<char, Unmap> buffer_{nullptr, Unmap{0}};
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
};

}  // namespace zvk
