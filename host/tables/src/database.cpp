#include "tables/database.h"

#include <algorithm>

#include "tables/path_resolver.h"

namespace tables {

Database::Database(TableCache& cache) : cache_(cache) {}

Database::~Database() = default;

bool Database::Connect(std::string_view path) {
  Disconnect();
  const std::string real = ResolvePath(path);
  if (real.empty()) {
    error_ = std::string(path) + ": no such file";
    return false;
  }
  std::string error;
  auto table = cache_.Load(real, &error);
  if (!table) {
    error_ = std::move(error);
    return false;
  }
  table_ = std::move(table);
  path_ = real;
  error_.clear();
  return true;
}

void Database::Disconnect() {
  for (auto& r : relations_) r->Detach();
  table_.reset();
  path_.clear();
}

Relation* Database::NewRelation() {
  if (!table_) {
    error_ = "the database is not connected";
    return nullptr;
  }
  relations_.push_back(std::make_unique<Relation>(table_));
  return relations_.back().get();
}

bool Database::ReleaseRelation(Relation* relation) {
  const auto it = std::find_if(relations_.begin(), relations_.end(),
                               [relation](const auto& r) { return r.get() == relation; });
  if (it == relations_.end()) return false;
  relations_.erase(it);
  return true;
}

bool Database::Owns(const Relation* relation) const {
  return std::any_of(relations_.begin(), relations_.end(),
                     [relation](const auto& r) { return r.get() == relation; });
}

}  // namespace tables
