// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of ZOVEKA and VESKORA, read before any window or display
// is opened: --help and --version print and end the program, a wrong option
// ends it with a usage message; Qt's own options (-platform, -style, ...)
// are let through for QApplication.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/Language.h"

namespace zvk {

struct CommandLineForm {
  std::string program;      // "ZOVEKA"
  std::string description;  // the first lines of --help
  // The FILE arguments the program takes and what they do; none when empty.
  std::string files_description;
};

struct CommandLine {
  // Set when the program ends here (0 after --help or --version, 2 after a
  // usage error), with what it had to say already written.
  std::optional<int> exit_code;
  std::vector<std::filesystem::path> files;
  // --language ja|en: the language chosen before the settings and the locale.
  std::optional<Language> language;
};

// `args` is argv whole, the program's name first.
CommandLine ParseCommandLine(const std::vector<std::string>& args, const CommandLineForm& form,
                             std::ostream& out, std::ostream& err);
CommandLine ParseCommandLine(int argc, char** argv, const CommandLineForm& form);

}  // namespace zvk
