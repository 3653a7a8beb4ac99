#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "host/refs.h"
#include "hostapi/export.h"
#include "host/model/ref_source.h"

namespace tables {
class Database;
class Relation;
}  // namespace tables

namespace host {

struct HostArray {
  int itemType = 0;
  int itemSize = 0;
  std::vector<std::vector<std::uint8_t>> items;
  // An array of user records hands each item, as a copy of its own, to the library's deleter when
  // it is deleted.
  void (*deleter)(void*) = nullptr;
  // Item arrays the host copied for the lines of a dimension's text (see AddArrayItem): they go with
  // this array or with the line that names them.
  std::vector<ArrayRef> owned;
};

// What an iterator hands out: the objects or views of a document, or attributes.
using IteratorItem = std::variant<ObjectRef, ViewRef, AttributeRef>;

struct Iterator {
  // Fixed when the iterator is made, in creation order; one kind per iterator.
  std::variant<std::vector<ObjectRef>, std::vector<ViewRef>, std::vector<AttributeRef>> items;
  std::size_t next = 0;
};

// A text database with the relations declared over it.
struct TableDatabase {
  TableDatabase();
  ~TableDatabase();
  std::unique_ptr<tables::Database> db;
  std::map<RelationRef, tables::Relation*> relations;
};

// What a library makes beside documents: arrays, iterators and text tables. They belong to the
// library that made them, not to a document, and live until deleted or the host is reset.
class DT_API Registries {
 public:
  explicit Registries(RefSource& refs) : refs_(refs) {}
  Registries(const Registries&) = delete;
  Registries& operator=(const Registries&) = delete;
  ~Registries();

  void Clear();

  ArrayRef NewArray(int itemType, int itemSize);
  HostArray* FindArray(ArrayRef array);
  bool DeleteArray(ArrayRef array) { return arrays_.erase(array) > 0; }

  template <typename R>
  IteratorRef NewIterator(std::vector<R> items) {
    const IteratorRef ref = refs_.New<IteratorRef>();
    iterators_[ref] = Iterator{std::move(items), 0};
    return ref;
  }
  // One step: first (restart) or next; items for which `exists` (called with the typed reference)
  // says no are skipped. The item's reference number, 0 at the end and for an unknown iterator. A
  // plain number, not an optional variant: a walk steps once per object and copying such a result
  // through the stack stalled every step.
  template <typename Exists>
  dt::reference Step(IteratorRef iterator, bool restart, Exists exists) {
    Iterator* it = FindIterator(iterator);
    if (!it) return 0;
    if (restart) it->next = 0;
    return std::visit(
        [&](const auto& items) -> dt::reference {
          const std::size_t count = items.size();
          std::size_t next = it->next;
          while (next < count) {
            const auto item = items[next++];
            if (exists(item)) {
              it->next = next;
              return item.value();
            }
          }
          it->next = next;
          return 0;
        },
        it->items);
  }
  bool DeleteIterator(IteratorRef iterator) {
    if (iterator == lastIterator_) lastIterator_ = {};
    return iterators_.erase(iterator) > 0;
  }

  TableRef NewTable();
  TableDatabase* FindTable(TableRef table);
  bool DeleteTable(TableRef table);
  // Registers a relation of a database; it is the one being declared until the declaration ends.
  RelationRef AddRelation(TableDatabase& db, tables::Relation* relation);
  tables::Relation* FindRelation(TableRef table, RelationRef relation);
  // Frees a relation; false when the database does not hold it.
  bool FreeRelation(TableRef table, RelationRef relation);
  // Forgets every relation of a database (it connects anew).
  void ForgetRelations(TableDatabase& db);
  tables::Relation* Declaring() const { return declaring_; }
  void EndDeclaring() { declaring_ = nullptr; }

  std::size_t Count() const { return arrays_.size() + iterators_.size() + tables_.size(); }

 private:
  RefSource& refs_;
  std::map<ArrayRef, HostArray> arrays_;
  // A walk steps one iterator many times: the last one found is kept (map nodes do not move).
  Iterator* FindIterator(IteratorRef iterator) {
    if (iterator == lastIterator_ && lastFound_) return lastFound_;
    const auto found = iterators_.find(iterator);
    if (found == iterators_.end()) return nullptr;
    lastIterator_ = iterator;
    lastFound_ = &found->second;
    return lastFound_;
  }
  std::map<IteratorRef, Iterator> iterators_;
  IteratorRef lastIterator_;
  Iterator* lastFound_ = nullptr;
  std::map<TableRef, std::unique_ptr<TableDatabase>> tables_;
  tables::Relation* declaring_ = nullptr;
};

}  // namespace host
