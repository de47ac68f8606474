#pragma once
// One running instance per user: a lock held for the program's life. A
// second start finds it taken and ends without touching any file.
#include <filesystem>
#include <string_view>

namespace zvk {

class InstanceLock {
 public:
  // Tries to take the lock named `name` in the user's runtime directory
  // ($XDG_RUNTIME_DIR, else /tmp with the user id in the name).
  explicit InstanceLock(std::string_view name);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // False when another instance holds it.
  bool Acquired() const { return fd_ >= 0; }

  static std::filesystem::path PathFor(std::string_view name);

 private:
  int fd_ = -1;
};

}  // namespace zvk
