#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>

#include "host_command-posix.h"

namespace testsupport {

const char* const kLineEnd = "\n";

namespace {

// The longest argument Linux passes, MAX_ARG_STRLEN: 32 pages, its
// terminator included. All the arguments and the environment together may
// take a quarter of the stack's limit, 2 MiB by the default 8 MiB, in which
// two of these and a program's path fit; under a limit below 1 MiB (ulimit
// -s) the system refuses them, and the tests fail rather than pass less.
std::size_t longest_argument() {
  return 32 * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) - 1;
}

[[noreturn]] void fail(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

// A pipe whose ends are closed in every child that does not take them as
// one of its standard streams.
void make_pipe(int (&fds)[2]) {
  if (pipe(fds) != 0)
    fail("pipe");
  for (int fd : fds) {
    if (fcntl(fd, F_SETFD, FD_CLOEXEC) != 0)
      fail("fcntl");
  }
}

// Ignores SIGPIPE for as long as it lives. A child inherits an ignored
// signal, so a child started meanwhile gets a failing write, not the
// signal, from a pipe without a reader.
class SigpipeIgnored {
 public:
  SigpipeIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (sigaction(SIGPIPE, &ignore, &saved_) != 0)
      fail("sigaction");
  }
  ~SigpipeIgnored() { sigaction(SIGPIPE, &saved_, nullptr); }
  SigpipeIgnored(const SigpipeIgnored&) = delete;
  SigpipeIgnored& operator=(const SigpipeIgnored&) = delete;

 private:
  struct sigaction saved_ {};
};

std::vector<char*> c_strings(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  pointers.reserve(strings.size() + 1);
  for (std::string& s : strings)
    pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Reads both outputs until each reaches its end, so that neither can fill
// up and stall the child. A terminal's master end, once the child has gone,
// may give an error (EIO on Linux) after the last byte, where a pipe gives
// the end of the file.
void drain(int out_fd, int err_fd, ProgramRun& run) {
  pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
  std::string* sinks[2] = {&run.out, &run.err};
  int open_fds = 0;
  for (const pollfd& p : fds) {
    if (p.fd >= 0)
      ++open_fds;
  }
  while (open_fds > 0) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR)
        continue;
      fail("poll");
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0)
        continue;
      char buffer[65536];
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_fds;
      }
    }
  }
}

// A pseudo-terminal: fds[0] its master end, which the test reads, fds[1]
// the terminal itself. It passes the child's output on as written; by
// default its line discipline would write each line feed as CR LF.
void make_terminal(int (&fds)[2]) {
  fds[0] = posix_openpt(O_RDWR | O_NOCTTY);
  if (fds[0] < 0 || fcntl(fds[0], F_SETFD, FD_CLOEXEC) != 0)
    fail("posix_openpt");
  if (grantpt(fds[0]) != 0 || unlockpt(fds[0]) != 0)
    fail("grantpt");
  const char* const name = ptsname(fds[0]);
  if (name == nullptr)
    fail("ptsname");
  fds[1] = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fds[1] < 0)
    fail(name);
  termios settings{};
  if (tcgetattr(fds[1], &settings) != 0)
    fail("tcgetattr");
  settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  if (tcsetattr(fds[1], TCSANOW, &settings) != 0)
    fail("tcsetattr");
}

// Runs `command` with `env` and its standard output on out[1] (closed when
// -1), collects what arrives on out[0] (when there is one) and on standard
// error, and waits for the child. Takes over both ends.
ProgramRun run_to_end(const std::vector<std::string>& command,
                      const std::vector<std::string>& env, int (&out)[2]) {
  std::vector<std::string> argv_strings = command;
  std::vector<std::string> env_strings = env;
  std::vector<char*> argv = c_strings(argv_strings);
  std::vector<char*> envp = c_strings(env_strings);

  int err_pipe[2];
  make_pipe(err_pipe);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (out[1] < 0)
    posix_spawn_file_actions_addclose(&actions, 1);
  else
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);

  pid_t pid = 0;
  int spawn_error = 0;
  {
    const SigpipeIgnored for_the_child;
    spawn_error =
        posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  }
  posix_spawn_file_actions_destroy(&actions);
  if (out[1] >= 0)
    close(out[1]);
  close(err_pipe[1]);
  if (spawn_error != 0) {
    errno = spawn_error;
    fail(argv[0]);
  }

  ProgramRun run;
  drain(out[0], err_pipe[0], run);
  int wait_status = 0;
  while (waitpid(pid, &wait_status, 0) < 0) {
    if (errno != EINTR)
      fail("waitpid");
  }
  run.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status)
                                      : -WTERMSIG(wait_status);
  return run;
}

}  // namespace

const std::size_t kLongArgument = longest_argument();

std::vector<std::string> program_command(const std::string& program,
                                         const std::vector<std::string>& args) {
#ifdef PROGRAM_EMULATOR
  std::vector<std::string> command{PROGRAM_EMULATOR};
#else
  std::vector<std::string> command;
#endif
  command.push_back(program);
  command.insert(command.end(), args.begin(), args.end());
  return command;
}

ProgramRun run_command(const std::vector<std::string>& command,
                       const std::vector<std::string>& env, Stdout stdout_to) {
  int out_pipe[2] = {-1, -1};
  if (stdout_to != Stdout::kClosed)
    make_pipe(out_pipe);
  if (stdout_to == Stdout::kWriteFails) {
    close(out_pipe[0]);
    out_pipe[0] = -1;
  }
  return run_to_end(command, env, out_pipe);
}

ProgramRun run_command_on_terminal(const std::vector<std::string>& command,
                                   const std::vector<std::string>& env) {
  int terminal[2];
  make_terminal(terminal);
  return run_to_end(command, env, terminal);
}

ProgramRun run_program(const std::string& program,
                       const std::vector<std::string>& args,
                       const std::vector<std::string>& env, Stdout stdout_to) {
#ifdef EMULATOR_REVERSES_ENVIRONMENT
  // The emulator reverses it again, so the program sees the test's order.
  const std::vector<std::string> handed_over(env.rbegin(), env.rend());
#else
  const std::vector<std::string>& handed_over = env;
#endif
  return run_command(program_command(program, args), handed_over, stdout_to);
}

std::int64_t exit_status_seen(int main_result) {
  return main_result & 0xFF;
}

std::optional<std::string> own_env(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr)
    return std::nullopt;
  return value;
}

void set_own_env(const char* name, const char* value) {
  if ((value != nullptr ? setenv(name, value, 1) : unsetenv(name)) != 0)
    fail(name);
}

}  // namespace testsupport
