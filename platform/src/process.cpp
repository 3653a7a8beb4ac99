#include "platform/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <thread>
#include <utility>

#include "platform/paths.h"

extern char** environ;

namespace platform {
namespace {

struct Child {
  bool finished = false;
  int exitCode = 0;
};

std::map<int, Child>& Children() {
  static std::map<int, Child> children;
  return children;
}

int ExitCode(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// Collects the child's status if it has ended; answers whether it has.
bool Reap(int id, Child& child, bool block) {
  if (child.finished) return true;
  int status = 0;
  pid_t r = 0;
  do {
    r = ::waitpid(id, &status, block ? 0 : WNOHANG);
  } while (r < 0 && errno == EINTR);
  if (r == 0) return false;
  child.finished = true;
  child.exitCode = r == id ? ExitCode(status) : -1;  // -1: reaped elsewhere, code unknown
  return true;
}

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

ProcessStartRecorder& RecorderSlot() {
  static ProcessStartRecorder recorder;
  return recorder;
}

}  // namespace

int StartProcess(std::string_view program, const std::vector<std::string>& arguments,
                 std::string_view workingFolder, std::string* error) {
  if (program.empty()) {
    SetError(error, "no program given");
    return 0;
  }
  const bool searchPath = program.find_first_of("/\\") == std::string_view::npos;
  std::string file = searchPath ? std::string(program) : ResolvePath(program);
  if (file.empty()) {
    SetError(error, "program not found: " + std::string(program));
    return 0;
  }
  std::string folder;
  if (!workingFolder.empty()) {
    folder = ResolvePath(workingFolder);
    if (folder.empty() || !DirectoryExists(folder)) {
      SetError(error, "working folder not found: " + std::string(workingFolder));
      return 0;
    }
  }
  if (const ProcessStartRecorder recorder = RecorderSlot()) {  // copied: it may replace itself
    const int id = recorder(ProcessStartRequest{file, arguments, folder});
    if (id == 0) SetError(error, "cannot start " + std::string(program));
    return id;
  }

  std::vector<char*> argv;
  argv.push_back(file.data());
  std::vector<std::string> args = arguments;  // posix_spawn wants non-const strings
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t pid = 0;
  const int rc = searchPath
                     ? ::posix_spawnp(&pid, file.c_str(), &actions, nullptr, argv.data(), environ)
                     : ::posix_spawn(&pid, file.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    SetError(error, "cannot start " + std::string(program) + ": " + std::strerror(rc));
    return 0;
  }
  Children()[pid] = Child{};
  return pid;
}

ProcessStartRecorder SetProcessStartRecorder(ProcessStartRecorder recorder) {
  return std::exchange(RecorderSlot(), std::move(recorder));
}

bool IsProcessRunning(int id) {
  const auto it = Children().find(id);
  if (it == Children().end()) return false;
  return !Reap(id, it->second, false);
}

std::optional<int> WaitForProcess(int id, int timeoutMs) {
  const auto it = Children().find(id);
  if (it == Children().end()) return std::nullopt;
  Child& child = it->second;
  if (timeoutMs < 0) {
    Reap(id, child, true);
    return child.exitCode;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!Reap(id, child, false)) {
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return child.exitCode;
}

bool TerminateProcess(int id) {
  if (!IsProcessRunning(id)) return false;
  return ::kill(id, SIGTERM) == 0;
}

}  // namespace platform
