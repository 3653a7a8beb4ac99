#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "tables/table.h"

namespace tables {

// Parsed tables by file path. A file is parsed once and shared until its modification time or
// size changes; then the next load parses it again. Safe to use from several threads.
class TableCache {
 public:
  // The cache that connections use unless given their own.
  static TableCache& Shared();

  // The table of the file at `path` (a real path, already resolved). Null and a message in
  // `error` when the file cannot be read or is damaged; a failure is not cached.
  std::shared_ptr<const Table> Load(const std::string& path, std::string* error);

  void Clear();
  std::size_t Size() const;

 private:
  struct Entry {
    std::int64_t modified = 0;  // nanoseconds of the file clock
    std::uintmax_t size = 0;
    std::shared_ptr<const Table> table;
  };

  mutable std::mutex mutex_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace tables
