#include "tables/table_cache.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "large_buffer.h"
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

struct FileBytes {
  std::unique_ptr<char[]> data;  // one byte more than `size`, for the parser's end mark
  std::size_t size = 0;
};

// Reads the whole file into a buffer that is not cleared first (clearing a large table's buffer
// cost as much as reading it). The size is only a hint, as the file may grow or shrink meanwhile.
bool ReadAll(std::FILE* in, std::uintmax_t expected, FileBytes& out) {
  constexpr std::size_t kMinBlock = 64 * 1024;
  std::size_t capacity = std::max(static_cast<std::size_t>(expected) + 1, kMinBlock);
  out.data = std::make_unique_for_overwrite<char[]>(capacity + 1);
  PrepareLargeBuffer(out.data.get(), capacity + 1);
  out.size = 0;
  for (;;) {
    out.size += std::fread(out.data.get() + out.size, 1, capacity - out.size, in);
    if (std::ferror(in)) return false;
    if (out.size < capacity) return true;  // end of file reached
    auto grown = std::make_unique_for_overwrite<char[]>(2 * capacity + 1);
    std::memcpy(grown.get(), out.data.get(), out.size);
    out.data = std::move(grown);
    capacity *= 2;
  }
}

struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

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

  const std::unique_ptr<std::FILE, CloseFile> in(std::fopen(path.c_str(), "rb"));
  if (!in) {
    if (error) *error = path + ": cannot be opened";
    return nullptr;
  }
  FileBytes bytes;
  if (!ReadAll(in.get(), stamp.size, bytes)) {
    if (error) *error = path + ": cannot be read";
    return nullptr;
  }
  LoaError parseError;
  std::shared_ptr<const Table> table = ParseLoaOwned(std::move(bytes.data), bytes.size, &parseError);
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
