// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting another program: its file is run directly, without a shell, in a
// session of its own, and left to run on its own; or passing a request to
// the instance of it that runs already.
#include <filesystem>
#include <string_view>

#include "common/ProcessStart.h"

namespace zvk {

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Starts `program` with no arguments. 0 once it runs; otherwise the
  // errno that tells why it could not (ENOENT, EACCES, ENOEXEC, ...).
  virtual int Start(const std::filesystem::path& program) = 0;
  // Passes `request` (a word of common/InstanceRequests.h) to the running
  // instance `name` of a program. True when it took it; false when none
  // runs, it does not answer or it does not know the word. This one
  // reaches no running program.
  virtual bool PassToRunning(std::string_view name, std::string_view request) {
    (void)name;
    (void)request;
    return false;
  }
};

// The real thing: StartDetached, no PATH search.
class DetachedProgramStarter : public ProgramStarter {
 public:
  int Start(const std::filesystem::path& program) override;
  // Over the instance's channel, waiting a second at most.
  bool PassToRunning(std::string_view name, std::string_view request) override;
};

// Lets the programs this process starts end without being waited for: it
// never collects them, and none lingers as a zombie. Process-wide; the
// started programs themselves get the default back.
void LetStartedProgramsEndUnwaited();

}  // namespace zvk
