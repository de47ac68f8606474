#pragma once
// Starting another program: its file is run directly, without a shell, in a
// session of its own, and left to run on its own.
#include <filesystem>

namespace zvk {

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Starts `program` with no arguments. 0 once it runs; otherwise the
  // errno that tells why it could not (ENOENT, EACCES, ENOEXEC, ...).
  virtual int Start(const std::filesystem::path& program) = 0;
};

// The real thing: posix_spawn with the program's own name as argv[0], the
// environment and working directory of this process, a signal mask and
// signal dispositions reset to the defaults, and a new session, so that the
// program does not end with this one's terminal or process group.
class DetachedProgramStarter : public ProgramStarter {
 public:
  int Start(const std::filesystem::path& program) override;
};

// Whether a start failed on the file itself (missing, a bad name, not
// allowed, not a program) rather than on the system's resources.
bool IsFileStartError(int error);

// Lets the programs this process starts end without being waited for: it
// never collects them, and none lingers as a zombie. Process-wide; the
// started programs themselves get the default back.
void LetStartedProgramsEndUnwaited();

}  // namespace zvk
