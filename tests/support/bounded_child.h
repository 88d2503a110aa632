// Runs a piece of a test in a forked child with a time limit and a file-size
// limit, for calls that may block for ever (a fifo opened for reading) or
// run away (a copy from /dev/zero): a fault then fails the test instead of
// hanging it or filling the disk.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <string>

namespace pelktest {

struct BoundedOutcome {
  bool finished = false;  // the body returned; false: a signal (the alarm among them) ended the child
  std::string text;       // what the body answered
  int signal = 0;
  // The answer, or how the child ended, for comparing in the test.
  std::string Answer() const {
    if (finished) return text;
    return "(ended by signal " + std::to_string(signal) + (signal == SIGALRM ? ", the time limit)" : ")");
  }
};

// Runs body in a child that SIGALRM ends after seconds and answers the text
// it answered; files it writes stop at sizeLimit bytes (a write beyond fails,
// it does not kill the child). The body must not use the test's assertions:
// it answers what the parent then checks.
inline BoundedOutcome RunBounded(const std::function<std::string()>& body, unsigned seconds = 10,
                                 rlim_t sizeLimit = 1 << 20) {
  BoundedOutcome outcome;
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return outcome;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    std::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit limit = {sizeLimit, sizeLimit};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::alarm(seconds);
    const std::string text = body();
    const bool sent = ::write(pipeEnds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::_exit(sent ? 0 : 1);
  }
  ::close(pipeEnds[1]);
  if (child < 0) {
    ::close(pipeEnds[0]);
    return outcome;
  }
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
    if (got > 0) {
      outcome.text.append(buffer, static_cast<size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(pipeEnds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  outcome.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return outcome;
}

}  // namespace pelktest
