/*
 * Hands the arguments after the program name to RunCommandLine, whose result becomes the exit
 * status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "suite/CommandLine.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return taxsuite::RunCommandLine(args, std::cout, std::cerr);
}
