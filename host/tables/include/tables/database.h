#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tables/relation.h"
#include "tables/table.h"
#include "tables/table_cache.h"

namespace tables {

// A text database: one connected table file and the relations declared over it.
// Not thread-safe; one caller at a time (the cache it uses is shared safely).
class Database {
 public:
  explicit Database(TableCache& cache = TableCache::Shared());
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Connects to the table file at `path` (UTF-8; Windows spelling and letter case are resolved).
  // A database already connected is disconnected first. False with LastError() when the file is
  // missing or damaged.
  bool Connect(std::string_view path);
  // Detaches every relation (they stay valid objects until released, but every call on them
  // fails) and drops the table.
  void Disconnect();
  bool Connected() const { return table_ != nullptr; }
  const std::string& Path() const { return path_; }  // the real path connected to
  const std::shared_ptr<const Table>& GetTable() const { return table_; }

  // A new relation over the connected table, owned by the database; null when not connected.
  Relation* NewRelation();
  // Frees a relation of this database; false for one it does not own.
  bool ReleaseRelation(Relation* relation);
  bool Owns(const Relation* relation) const;

  const std::string& LastError() const { return error_; }

 private:
  TableCache& cache_;
  std::shared_ptr<const Table> table_;
  std::string path_;
  std::vector<std::unique_ptr<Relation>> relations_;
  std::string error_;
};

}  // namespace tables
