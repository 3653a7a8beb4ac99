#include "read_profiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

#include "platform/paths.h"

namespace platform {
namespace {

// Longer than any file system's step of file times (FAT's is two seconds): a write made after a read
// whose file times were this old gives the file other times.
constexpr long long kSettledNs = 3'000'000'000LL;

long long Nanoseconds(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec; }

bool ReadWhole(int fd, std::string& out) {
  char buf[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
}

// Closes the descriptor however the read ends.
struct OpenedFile {
  int fd;
  ~OpenedFile() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

ReadProfiles& ReadProfiles::Get() {
  static ReadProfiles profiles;
  return profiles;
}

std::shared_ptr<const IniFile> ReadProfiles::Read(const std::string& path) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  // A path that opens as written is its own resolution; only one that does not is looked up
  // ignoring case.
  std::string real = NormalizePath(path);
  OpenedFile file{real.empty() ? -1 : ::open(real.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) {
    real = ResolvePath(path);
    if (real.empty()) return nullptr;
    file.fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC);
    if (file.fd < 0) return nullptr;
  }
  struct stat st {};
  if (::fstat(file.fd, &st) != 0 || S_ISDIR(st.st_mode)) return nullptr;
  const bool keep = S_ISREG(st.st_mode);  // a pipe or device is read as it comes, never kept
  const Stamp stamp{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
                    static_cast<unsigned long long>(st.st_size), Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
  const auto find = [&] {
    auto it = entries_.begin();
    while (it != entries_.end() && it->path != real) ++it;
    return it;
  };
  std::unique_lock lock(mutex_);
  if (auto it = find(); keep && it != entries_.end() && it->settled && it->stamp == stamp) {
    entries_.splice(entries_.begin(), entries_, it);
    return it->ini;
  }
  lock.unlock();
  std::string bytes;
  if (keep) bytes.reserve(static_cast<std::size_t>(st.st_size));
  if (!ReadWhole(file.fd, bytes)) return nullptr;
  auto parsed = std::make_shared<IniFile>();
  parsed->path_ = path;
  if (!keep) {
    parsed->Parse(bytes);
    return parsed;
  }
  const bool settled = Nanoseconds(now) - std::max(stamp.modified, stamp.changed) > kSettledNs;
  lock.lock();
  auto it = find();
  if (it != entries_.end() && it->bytes == bytes) {
    it->stamp = stamp;
    it->settled = settled;
    entries_.splice(entries_.begin(), entries_, it);
    return it->ini;
  }
  if (it != entries_.end()) entries_.erase(it);
  lock.unlock();
  parsed->Parse(bytes);
  parsed->BuildIndex();  // before another thread can see it
  lock.lock();
  if (it = find(); it != entries_.end()) entries_.erase(it);
  entries_.push_front(Entry{real, stamp, settled, std::move(bytes), parsed});
  if (entries_.size() > kMostFiles) entries_.pop_back();
  return parsed;
}

}  // namespace platform
