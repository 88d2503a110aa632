// pelk-host: drives one CPU plug-in library the way the host configurator
// does. Verbs run in the order given; see --help.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "host/cli.h"

int main(int argc, char** argv) {
  // A file-size limit makes a write fail with a reason instead of ending the
  // process: the save then reports it and leaves the project as it was.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  return pelkhost::RunCommandLine(args, std::cout, std::cerr);
}
