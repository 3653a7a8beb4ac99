#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <string>

namespace libkit::testing {

// Counts how often files of one folder are written whole while it watches: a writer that replaces a
// file through a temporary renames it over the name (one "moved to"), one that writes in place
// closes it (one "closed after writing"). Events queue in the kernel until Count reads them.
class FolderWrites {
 public:
  explicit FolderWrites(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
    if (fd_ >= 0) watch_ = inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
  }
  ~FolderWrites() {
    if (fd_ >= 0) close(fd_);
  }
  FolderWrites(const FolderWrites&) = delete;
  FolderWrites& operator=(const FolderWrites&) = delete;

  bool Watching() const { return watch_ >= 0; }

  // The writes of the file of this name since the watch began (or the last count).
  int Count(const std::string& name) {
    int count = 0;
    alignas(inotify_event) std::array<char, 4096> buffer{};
    for (;;) {
      const ssize_t n = read(fd_, buffer.data(), buffer.size());
      if (n <= 0) break;
      for (ssize_t at = 0; at < n;) {
        inotify_event event{};
        std::memcpy(&event, buffer.data() + at, sizeof event);
        const char* eventName = buffer.data() + at + sizeof(inotify_event);
        if (event.len > 0 && name == eventName) ++count;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
      }
    }
    return count;
  }

 private:
  int fd_ = -1;
  int watch_ = -1;
};

}  // namespace libkit::testing
