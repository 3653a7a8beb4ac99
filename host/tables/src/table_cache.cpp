#include "tables/table_cache.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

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
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    if (error) *error = path + ": cannot be read";
    return nullptr;
  }
  LoaError parseError;
  std::shared_ptr<const Table> table = ParseLoa(bytes, &parseError);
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
