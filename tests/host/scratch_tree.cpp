/*
 * Copies the plug-in, its scripts and the configuration into a temporary folder and runs pelk-host
 * there as a child process. The constructor makes the copies, edits and added scripts change them,
 * and a run sees whatever they hold at that moment. The child's output comes back through a file
 * in the same folder, read once the child has ended.
 */
#include "scratch_tree.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace pelktest {

namespace fs = std::filesystem;

ScratchTree::ScratchTree() {
  const fs::path tree = PELK_TREE_DIR;
  // copy_file does not create missing folders, so this comes first.
  fs::create_directories(m_dir.File("plugins"));
  fs::copy_file(tree / "plugins/PelkVrlCpuTZ2100.so", PluginPath());
  fs::copy(tree / "plugins/script", m_dir.File("plugins/script"), fs::copy_options::recursive);
  fs::copy(tree / "cfg", ConfigDir(), fs::copy_options::recursive);
}

void ScratchTree::EditSettings(const std::string& text, const std::string& replacement) const {
  std::string content = ReadFile(SettingsPath());
  const size_t at = content.find(text);
  // The failure is recorded but does not end the test, and the file stays as it was.
  if (at == std::string::npos) {
    ADD_FAILURE() << "the settings file has no " << text;
    return;
  }
  content.replace(at, text.size(), replacement);
  m_dir.Write("cfg/Vorel/Cpu/TZ2100/TZ2100.ormel.xml", content);
}

void ScratchTree::WriteScript(const std::string& name, const std::string& text) const {
  m_dir.Write("plugins/script/" + name, text);
}

ProcessResult ScratchTree::RunHost(const std::vector<std::string>& verbs, int limitSeconds,
                                   size_t addressSpace) const {
  std::vector<std::string> args{std::string(PELK_TREE_DIR) + "/bin/pelk-host",
                                "--plugin",
                                PluginPath(),
                                "--root",
                                m_dir.path(),
                                "--config",
                                ConfigDir()};
  args.insert(args.end(), verbs.begin(), verbs.end());
  // execv needs a null-terminated array of writable strings. The pointers lead into args, which
  // must not change from here on.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string outputFile = m_dir.File("pelk-host.out");

  ProcessResult result;
  const auto started = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    const int out = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // _exit skips the exit handlers and stream buffers inherited from the test process.
    if (out < 0 || ::chdir(m_dir.path().c_str()) != 0) ::_exit(126);
    ::dup2(out, 1);
    ::dup2(out, 2);
    if (addressSpace) {
      rlimit limit{};
      ::getrlimit(RLIMIT_AS, &limit);
      // Lowers the soft limit only, in the child only; it stays in force across execv.
      limit.rlim_cur = addressSpace;
      ::setrlimit(RLIMIT_AS, &limit);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  // WNOHANG answers 0 while the child runs, so the time limit is checked about every 10 ms.
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() - started > std::chrono::seconds(limitSeconds)) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      result.output = "(killed after " + std::to_string(limitSeconds) + " s)\n";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // The output is still empty here unless the kill note was written, so the child's own text must
  // be added afterwards.
  result.exited = WIFEXITED(status) && result.output.empty();
  // An exit with 3 gives 3; a child ended by SIGKILL gives 9, with exited false.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? WTERMSIG(status) : -1;
  result.output += ReadFile(outputFile);
  return result;
}

}  // namespace pelktest
