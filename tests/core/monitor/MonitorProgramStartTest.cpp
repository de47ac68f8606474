// SPDX-License-Identifier: GPL-3.0-or-later
// Starting ZOVEKA: the file runs as it is, with no shell in between, in a
// session of its own, and the reasons it cannot run come back.
#include "monitor/ProgramStart.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace zvk {
namespace {

void WriteProgram(const std::filesystem::path& path, const std::string& text,
                  std::filesystem::perms perms = std::filesystem::perms::owner_all) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
  std::filesystem::permissions(path, perms);
}

// The file's text once it is complete (ends in a line break), or "".
std::string WaitForLine(const std::filesystem::path& path) {
  for (int i = 0; i < 100; ++i) {
    const std::string text = test::Slurp(path);
    if (!text.empty() && text.back() == '\n') return text;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return "";
}

TEST(MonitorProgramStart, RunsTheFileItselfInASessionOfItsOwn) {
  test::TempDir dir;
  // A shell would split this name and run what is in it.
  const auto program = dir / "my programs; $(touch pwned) `touch pwned`" / "ZOVEKA";
  const auto out = dir / "out";
  // Arguments, and whether the program leads its own session.
  WriteProgram(program,
               "#!/bin/sh\nsid=$(cut -d' ' -f6 /proc/$$/stat)\n"
               "echo \"$#|$([ \"$sid\" = $$ ] && echo leader)\" > '" +
                   out.string() + "'\n");
  DetachedProgramStarter starter;
  ASSERT_EQ(starter.Start(program), 0);
  EXPECT_EQ(WaitForLine(out), "0|leader\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(MonitorProgramStart, ReasonsAFileCannotRun) {
  test::TempDir dir;
  WriteProgram(dir / "not-executable", "#!/bin/sh\n", std::filesystem::perms::owner_read);
  // No "#!" line and no program: a shell would run it as a script.
  WriteProgram(dir / "no-format", "touch ran\n");
  std::filesystem::create_directories(dir / "a-directory");
  WriteProgram(dir / "file", "x");
  const std::pair<std::string, int> cases[] = {
      {"missing", ENOENT},     {"not-executable", EACCES},     {"no-format", ENOEXEC},
      {"a-directory", EACCES}, {"file/below-a-file", ENOTDIR},
  };
  DetachedProgramStarter starter;
  for (const auto& [name, error] : cases) {
    SCOPED_TRACE(name);
    const int got = starter.Start(dir / name);
    EXPECT_EQ(got, error);
    EXPECT_TRUE(IsFileStartError(got));
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "ran"));
  EXPECT_FALSE(IsFileStartError(0));
  EXPECT_FALSE(IsFileStartError(EAGAIN));
}

// A started program that ends leaves no zombie behind, and gets the
// default disposition of SIGCHLD for its own children.
TEST(MonitorProgramStart, StartedProgramsEndWithoutBeingWaitedFor) {
  test::TempDir dir;
  const auto program = dir / "child";
  const auto out = dir / "out";
  WriteProgram(program, "#!/bin/sh\n(exit 3) & wait $!; echo \"$?\" > '" + out.string() + "'\n");
  const pid_t monitor = ::fork();
  ASSERT_GE(monitor, 0);
  if (monitor == 0) {
    LetStartedProgramsEndUnwaited();
    DetachedProgramStarter starter;
    if (starter.Start(program) != 0) ::_exit(2);
    if (WaitForLine(out) != "3\n") ::_exit(3);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Nothing is left to collect.
    const bool none = ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
    ::_exit(none ? 0 : 4);
  }
  int status = 0;
  ::waitpid(monitor, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace zvk
