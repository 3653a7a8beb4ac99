/*
 * Allows one holder per id and run folder by an exclusive flock on "<id>.instance", which the
 * system drops with its last descriptor, so a crash leaves no stale claim. ClaimInstance takes the
 * lock and keeps the descriptor in a process-wide map, ReleaseInstance gives it back and
 * IsInstanceRunning probes it. Another process can add lines to "<id>.raise" through
 * RequestRestoreAndRaise, and TakeRestoreRequests collects and counts them. The mutex guards the
 * map, not the request file.
 */
#include "platform/instance_registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/files.h"
#include "platform/paths.h"

namespace platform {
namespace {

std::mutex& Lock() {
  static std::mutex m;
  return m;
}

// Lock files this process holds, by path: the descriptor keeps the lock.
std::map<std::string, int>& Held() {
  static std::map<std::string, int> held;
  return held;
}

std::string LockPath(const std::string& folder, const std::string& id) { return JoinPath(folder, id + ".instance"); }
std::string RequestPath(const std::string& folder, const std::string& id) { return JoinPath(folder, id + ".raise"); }

}  // namespace

bool ClaimInstance(const std::string& runFolder, const std::string& id) {
  std::lock_guard<std::mutex> guard(Lock());
  const std::string path = LockPath(runFolder, id);
  // A repeated claim must stop here: flock belongs to the opened file, so a second descriptor
  // would conflict with this process's own lock.
  if (Held().contains(path)) return true;
  // A link planted at the lock's name is not followed (no file elsewhere gets created).
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return true;  // no lock can be kept here: run rather than refuse to start
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  Held()[path] = fd;
  return true;
}

void ReleaseInstance(const std::string& runFolder, const std::string& id) {
  std::lock_guard<std::mutex> guard(Lock());
  const std::string path = LockPath(runFolder, id);
  const auto at = Held().find(path);
  // The file stays on disk after a release: were it deleted, two processes could hold locks on
  // different files of the same name.
  if (at == Held().end()) return;
  ::flock(at->second, LOCK_UN);
  ::close(at->second);
  Held().erase(at);
}

bool RequestRestoreAndRaise(const std::string& runFolder, const std::string& id) {
  std::string text;
  ReadFile(RequestPath(runFolder, id), text);
  return WriteFileAtomic(RequestPath(runFolder, id), text + "restore\n");
}

bool IsInstanceRunning(const std::string& runFolder, const std::string& id) {
  std::lock_guard<std::mutex> guard(Lock());
  const std::string path = LockPath(runFolder, id);
  if (Held().contains(path)) return true;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // A shared lock is refused while an exclusive one is held, and two probes at once do not refuse
  // each other. If granted, it goes with the close below.
  const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
  ::close(fd);
  return held;
}

std::string UserInstanceFolder() {
  namespace fs = std::filesystem;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  // The temporary folder is shared between users, so the user id in the name keeps their instances
  // apart.
  fs::path folder = runtime != nullptr && *runtime != '\0'
                        ? fs::path(runtime) / "drafton"
                        : fs::temp_directory_path(ec) / ("drafton-" + std::to_string(::getuid()));
  fs::create_directories(folder, ec);
  return folder.string();
}

int TakeRestoreRequests(const std::string& runFolder, const std::string& id) {
  std::string text;
  if (!ReadFile(RequestPath(runFolder, id), text)) return 0;
  DeleteFile(RequestPath(runFolder, id));
  int n = 0;
  // Each request is one line: "restore\nrestore\n" counts as 2.
  for (const char c : text) n += c == '\n' ? 1 : 0;
  return n;
}

}  // namespace platform
