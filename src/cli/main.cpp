/*
 * Passes the words after the program name to Run, whose result becomes the exit status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/Zvk.h"

int main(int argc, char* argv[]) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return zvk::cli::Run(args, std::cout, std::cerr);
}
