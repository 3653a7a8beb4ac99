#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/model/object.h"
#include "host/persist/json_tree.h"

// Reading a document's JSON strictly: every field must be there with its type, and an error names the
// field by its path ("objects[3].data.points[1]") so a damaged file can be found and mended by hand.
// A reader is a place in a JsonTree (which must outlive it); the path is made only for a message.

namespace host::persist {

class Reader {
 public:
  explicit Reader(const JsonTree& tree, JsonTree::Index at = JsonTree::kRoot) : tree_(&tree), at_(at) {}

  Reader operator[](const char* key) const;  // a member that must exist
  Reader At(std::size_t index) const;
  bool Has(const char* key) const;

  std::size_t ArraySize() const;  // the value must be an array
  void ExpectObject() const;
  bool IsNull() const { return tree_->KindOf(at_) == JsonTree::Kind::kNull; }
  bool IsText() const { return tree_->KindOf(at_) == JsonTree::Kind::kText; }
  bool IsInteger() const;

  double Number() const;  // a number, or one of the texts written for non-finite values
  int Int() const;
  std::int64_t Int64() const;
  int Byte() const;  // 0..255
  bool Bool() const;
  std::string Text() const;
  std::string_view TextView() const;
  Pt Point() const;  // [x, y]

  // Each member of an object in the file's order: visit(name, value).
  template <typename Visit>
  void ForEachMember(Visit visit) const {
    ExpectObject();
    for (JsonTree::Index n = tree_->FirstName(at_); n != 0; n = tree_->NextName(at_, n))
      visit(tree_->TextOf(n), Reader(*tree_, n + 1));
  }

  // The value as a message shows it: scalars as written in JSON, containers by their kind.
  std::string Shown() const;
  [[noreturn]] void Fail(const std::string& what) const;
  std::string path() const;

 private:
  const JsonTree* tree_;
  JsonTree::Index at_;
};

}  // namespace host::persist
