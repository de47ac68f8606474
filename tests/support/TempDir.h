// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh directory under the system's temporary directory, removed at the
// end of the test.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zvk::test {

class TempDir {
 public:
  TempDir() : TempDir(std::filesystem::temp_directory_path()) {}
  // Under `base` instead.
  explicit TempDir(const std::filesystem::path& base) {
    std::string tmpl = (base / "zvk-test-XXXXXX").string();
    path_ = ::mkdtemp(tmpl.data());
  }

  // Memory (/dev/shm) where the system has it, else the usual place: for
  // tests that write and flush many small files.
  static TempDir InMemory() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) {
      return TempDir(std::filesystem::path("/dev/shm"));
    }
    return TempDir();
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace zvk::test
