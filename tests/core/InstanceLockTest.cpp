/*
 * Tests that an instance lock held by one process refuses a second process until the first lock
 * object is destroyed.
 */
#include "common/InstanceLock.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace zvk {
namespace {

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstLetsGo) {
  test::TempDir dir;
  ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
  {
    InstanceLock first("zvk-test");
    ASSERT_TRUE(first.Acquired());
    // Another process (a second start) is refused.
    pid_t child = ::fork();
    // Exit status 0 means refused. _exit ends the child at once, without running the parent's
    // remaining tests or exit handlers.
    if (child == 0) ::_exit(InstanceLock("zvk-test").Acquired() ? 1 : 0);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  InstanceLock again("zvk-test");
  EXPECT_TRUE(again.Acquired());
}

}  // namespace
}  // namespace zvk
