#pragma once
// Starting another program: its file is run directly, without a shell, in a
// session of its own, and left to run on its own.
#include <filesystem>

#include "common/ProcessStart.h"

namespace zvk {

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Starts `program` with no arguments. 0 once it runs; otherwise the
  // errno that tells why it could not (ENOENT, EACCES, ENOEXEC, ...).
  virtual int Start(const std::filesystem::path& program) = 0;
};

// The real thing: StartDetached, no PATH search.
class DetachedProgramStarter : public ProgramStarter {
 public:
  int Start(const std::filesystem::path& program) override;
};

// Lets the programs this process starts end without being waited for: it
// never collects them, and none lingers as a zombie. Process-wide; the
// started programs themselves get the default back.
void LetStartedProgramsEndUnwaited();

}  // namespace zvk
