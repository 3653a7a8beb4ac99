#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <set>
#include <string>

#include "platform/paths.h"

namespace platform {
namespace {

bool ReadAll(int fd, std::string& out) {
  char buf[65536];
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

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

bool ReadFile(std::string_view path, std::string& out) {
  out.clear();
  const std::string real = ResolvePath(path);
  if (real.empty()) return false;
  const int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
  if (ok) {
    if (S_ISREG(st.st_mode)) out.reserve(static_cast<std::size_t>(st.st_size));
    ok = ReadAll(fd, out);
  }
  ::close(fd);
  if (!ok) out.clear();
  return ok;
}

bool ReadFile(std::string_view path, std::vector<std::uint8_t>& out) {
  std::string bytes;
  const bool ok = ReadFile(path, bytes);
  out.assign(bytes.begin(), bytes.end());
  return ok;
}

int OpenNewFile(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

namespace {

constexpr std::string_view kTempMark = ".tmp";
constexpr std::size_t kTempLetters = 10;
// A temporary untouched this long belongs to a writer that was stopped: no write lasts so long.
constexpr std::chrono::minutes kStaleTemporaryAge{10};

// A name no folder is known to hold longer than (bytes), where the file system does not say.
constexpr long kLongestNameAnywhere = 255;

// The name a temporary of `name` is made under in the folder: the name itself, or for a name too long
// to take the marks beside it (the file system's limit), a short stand-in, so any name the folder
// takes can be written; the temporary lies in the same folder all the same.
std::string TemporaryStem(const std::string& folder, const std::string& name, std::string_view suffix) {
  long longest = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  if (longest <= 0) longest = kLongestNameAnywhere;
  const std::size_t marked = 1 + name.size() + kTempMark.size() + kTempLetters + suffix.size();
  return marked <= static_cast<std::size_t>(longest) ? name : std::string("long-name");
}

bool IsTempLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Whether `entry` is a temporary this layer names for `name`: "." name ".tmp" and ten letters, then
// nothing or `suffix`.
bool IsTemporaryOf(std::string_view entry, const std::string& name, std::string_view suffix) {
  const std::string head = "." + name + std::string(kTempMark);
  if (entry.substr(0, head.size()) != head) return false;
  entry.remove_prefix(head.size());
  if (entry.size() < kTempLetters) return false;
  for (std::size_t i = 0; i < kTempLetters; ++i) {
    if (!IsTempLetter(entry[i])) return false;
  }
  entry.remove_prefix(kTempLetters);
  return entry.empty() || entry == suffix;
}

}  // namespace

void RemoveStaleTemporaries(const std::string& folder, const std::string& name, std::string_view suffix) {
  // Once per folder and name in a process: a settings file written at every command scans once.
  static std::mutex mutex;
  static std::set<std::string> done;
  const std::string where = folder.empty() ? "." : folder;
  {
    const std::lock_guard<std::mutex> lock(mutex);
    if (!done.insert(where + '\0' + name + '\0' + std::string(suffix)).second) return;
  }
  DIR* dir = ::opendir(where.c_str());
  if (dir == nullptr) return;
  const auto now = std::chrono::system_clock::now();
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryOf(entry->d_name, name, suffix)) continue;
    const std::string path = JoinPath(where, entry->d_name);
    struct stat st {};
    // Only a plain file of this user's: never a link, a folder or somebody else's file.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
    const auto modified = std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec);
    if (now - modified >= kStaleTemporaryAge) ::unlink(path.c_str());
  }
  ::closedir(dir);
}

int OpenTemporaryBeside(const std::string& folder, const std::string& name, std::string& temp,
                        std::string_view suffix) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static constexpr int kTries = 100;
  const std::string stem = TemporaryStem(folder, name, suffix);
  RemoveStaleTemporaries(folder, stem, suffix);
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < kTries; ++attempt) {
    std::string letters;
    for (std::size_t i = 0; i < kTempLetters; ++i) letters.push_back(kLetters[pick(random)]);
    temp = JoinPath(folder.empty() ? "." : folder, "." + stem + std::string(kTempMark) + letters + std::string(suffix));
    const int fd = OpenNewFile(temp);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

AtomicFile::AtomicFile(std::string_view path) {
  // The name itself is replaced: a symbolic link standing there is never followed, so a link
  // planted at an output name cannot steer the write onto a file elsewhere.
  target_ = ResolvePathForWrite(path);
  if (target_.empty() || target_.back() == '/') return;
  folder_ = ExtractFileDir(target_);
  struct stat old {};
  const bool exists = ::lstat(target_.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return;
  mode_ = exists && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : (0666 & ~CurrentUmask());
  fd_ = OpenTemporaryBeside(folder_, ExtractFileName(target_), temp_, {});
  if (fd_ < 0) temp_.clear();  // the last name tried is somebody else's
}

AtomicFile::~AtomicFile() {
  if (stream_) std::fclose(stream_);
  else if (fd_ >= 0) ::close(fd_);
  if (!temp_.empty()) ::unlink(temp_.c_str());
}

std::FILE* AtomicFile::Stream() {
  if (!stream_ && fd_ >= 0) stream_ = ::fdopen(fd_, "wb");
  return stream_;
}

bool AtomicFile::Write(std::string_view bytes) {
  if (fd_ < 0) return false;
  if (stream_) return std::fwrite(bytes.data(), 1, bytes.size(), stream_) == bytes.size();
  return WriteAll(fd_, bytes.data(), bytes.size());
}

bool AtomicFile::Commit() {
  if (fd_ < 0) return false;
  bool ok = !stream_ || std::fflush(stream_) == 0;
  ok = ok && ::fchmod(fd_, static_cast<mode_t>(mode_)) == 0 && ::fsync(fd_) == 0;
  ok = (stream_ ? std::fclose(stream_) == 0 : ::close(fd_) == 0) && ok;
  stream_ = nullptr;
  fd_ = -1;
  if (!ok || ::rename(temp_.c_str(), target_.c_str()) != 0) return false;  // the destructor removes it
  temp_.clear();
  SyncFolder(folder_);
  return true;
}

bool WriteFileAtomic(std::string_view path, std::string_view bytes) {
  AtomicFile file(path);
  return file.Write(bytes) && file.Commit();
}

bool WriteFileAtomic(std::string_view path, std::span<const std::uint8_t> bytes) {
  return WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool WriteFileWhenChanged(std::string_view path, std::string_view bytes) {
  std::string held;
  if (ReadFile(path, held) && held == bytes) return true;
  return WriteFileAtomic(path, bytes);
}

bool WriteFileWhenChanged(std::string_view path, std::span<const std::uint8_t> bytes) {
  return WriteFileWhenChanged(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::chrono::system_clock::time_point> FileModificationTime(std::string_view path) {
  const std::string real = ResolvePath(path);
  struct stat st {};
  if (real.empty() || ::stat(real.c_str(), &st) != 0) return std::nullopt;
  const auto since = std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec);
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(since));
}

std::optional<std::uint64_t> FileSize(std::string_view path) {
  const std::string real = ResolvePath(path);
  struct stat st {};
  if (real.empty() || ::stat(real.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
}

bool DeleteFile(std::string_view path) {
  const std::string real = ResolvePath(path);
  struct stat st {};
  if (real.empty() || ::lstat(real.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return ::unlink(real.c_str()) == 0;
}

bool CopyFile(std::string_view from, std::string_view to, bool failIfExists) {
  if (failIfExists && !ResolvePath(to).empty()) return false;
  std::string bytes;
  if (!ReadFile(from, bytes)) return false;
  return WriteFileAtomic(to, bytes);
}

}  // namespace platform
