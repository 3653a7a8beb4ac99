#include "tables/table_cache.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "tables/loa_parser.h"

namespace tables {
namespace {

namespace fs = std::filesystem;

struct Stamp {
  std::int64_t modified = 0;
  std::uintmax_t size = 0;
};

bool StampOf(const std::string& path, Stamp& out, std::string* error) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ec || !fs::is_regular_file(status)) {
    if (error) *error = path + ": no such file";
    return false;
  }
  const auto time = fs::last_write_time(path, ec);
  if (!ec) out.size = fs::file_size(path, ec);
  if (ec) {
    if (error) *error = path + ": " + ec.message();
    return false;
  }
  out.modified =
      std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
  return true;
}

// Reads in large blocks: the size is only a hint, as the file may grow or shrink meanwhile.
bool ReadAll(std::ifstream& in, std::uintmax_t expected, std::string& out) {
  constexpr std::size_t kMinBlock = 64 * 1024;
  std::size_t used = 0;
  std::size_t block = static_cast<std::size_t>(expected) + 1;
  for (;;) {
    block = std::max(block, kMinBlock);
    out.resize(used + block);
    in.read(out.data() + used, static_cast<std::streamsize>(block));
    used += static_cast<std::size_t>(in.gcount());
    if (in.bad()) return false;
    if (!in) break;  // end of file reached
    block = used;
  }
  out.resize(used);
  return true;
}

}  // namespace

TableCache& TableCache::Shared() {
  static TableCache cache;
  return cache;
}

std::shared_ptr<const Table> TableCache::Load(const std::string& path, std::string* error) {
  // The stamp is taken before reading: a file changed while being read gets another stamp and
  // is read again next time.
  Stamp stamp;
  if (!StampOf(path, stamp, error)) return nullptr;
  {
    std::lock_guard lock(mutex_);
    const auto it = entries_.find(path);
    if (it != entries_.end() && it->second.modified == stamp.modified &&
        it->second.size == stamp.size)
      return it->second.table;
  }

  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) {
    if (error) *error = path + ": cannot be opened";
    return nullptr;
  }
  std::string bytes;
  if (!ReadAll(in, stamp.size, bytes)) {
    if (error) *error = path + ": cannot be read";
    return nullptr;
  }
  LoaError parseError;
  std::shared_ptr<const Table> table = ParseLoaOwned(std::move(bytes), &parseError);
  if (!table) {
    if (error) *error = path + ": " + parseError.Text();
    return nullptr;
  }
  std::lock_guard lock(mutex_);
  entries_[path] = Entry{stamp.modified, stamp.size, table};
  return table;
}

void TableCache::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

std::size_t TableCache::Size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace tables
