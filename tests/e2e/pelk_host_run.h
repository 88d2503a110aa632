// pelk-host of the ready tree run as a person runs it from a shell, in a
// test's own folder.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "../support/temp_dir.h"

namespace pelktest {

struct HostResult {
  int status = -1;  // -1 when pelk-host did not exit
  std::string out;
  std::string err;
};

// text in single quotes, for a shell command.
inline std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// pelk-host with the chip's library and arguments (shell words the caller
// quotes), run in folder and bounded in time; its standard output and error
// are kept in files of the folder.
inline HostResult RunPelkHost(const TempDir& folder, const std::string& chip, const std::string& arguments) {
  const std::string tree = PELK_TREE_DIR;
  const std::string out = folder.File("stdout.txt");
  const std::string err = folder.File("stderr.txt");
  const std::string command = "cd " + Quoted(folder.path()) + " && timeout 300 " +
                              Quoted(tree + "/bin/pelk-host") + " --plugin " +
                              Quoted(tree + "/plugins/PelkVrlCpu" + chip + ".so") + " " + arguments + " >" +
                              Quoted(out) + " 2>" + Quoted(err);
  HostResult run;
  const int status = std::system(command.c_str());
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadFile(out);
  run.err = ReadFile(err);
  return run;
}

}  // namespace pelktest
