#pragma once
// One running instance per user: a lock held for the program's life. A
// second start finds it taken and ends without touching any file.
//
// The lock lives in the user's runtime directory: $XDG_RUNTIME_DIR, or,
// without one, a private directory /tmp/zoveka-UID that only its user may
// enter. Its name carries the user id, so that users who share a runtime
// directory never share a lock.
#include <filesystem>
#include <string>
#include <string_view>

#include "common/FileStatus.h"

namespace zvk {

class InstanceLock {
 public:
  enum class State {
    kAcquired,  // this process is the instance
    kHeld,      // another process holds it
    kFailed,    // it could not be tried: see FailureText
  };

  // Tries to take the lock named `name`.
  explicit InstanceLock(std::string_view name);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  State state() const { return state_; }
  bool Acquired() const { return state_ == State::kAcquired; }
  bool Failed() const { return state_ == State::kFailed; }
  // Which file or directory failed and why, for the user.
  std::u16string FailureText() const;

  // <runtime directory>/<name>-<uid>.lock. Empty when there is no runtime
  // directory this user can safely use.
  static std::filesystem::path PathFor(std::string_view name);

  // The private directory `base`/zoveka-UID, made with mode 0700 when it is
  // missing. Refused (not ok) unless it is a real directory (not a link)
  // owned by this user that no group or other user may use: anyone can make
  // a name in /tmp first.
  static FileStatus PrivateRuntimeDirectory(const std::filesystem::path& base,
                                            std::filesystem::path& dir);

 private:
  State state_ = State::kFailed;
  // The failure, and whether it is an unsafe place rather than a failed call.
  FileStatus failure_;
  bool unsafe_ = false;
  int fd_ = -1;
};

}  // namespace zvk
