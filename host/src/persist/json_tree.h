#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "persist/json_text.h"

// A JSON text read into one flat table, for reading large documents: a node a value (a member's name
// is a node before its value), texts in one buffer, each array's items listed for direct access. Two
// allocations that grow, where a model of the text would allocate for every member.

namespace host::persist {

class DT_API JsonTree {
 public:
  enum class Kind : std::uint8_t { kNull, kBool, kInteger, kUnsigned, kDouble, kText, kName, kArray, kObject };
  using Index = std::uint32_t;

  // Throws JsonTextError, as ParseJsonText.
  explicit JsonTree(std::string_view text, int maxDepth = kMaxJsonDepth);

  static constexpr Index kRoot = 0;

  Kind KindOf(Index i) const { return nodes_[i].kind; }
  bool BoolOf(Index i) const { return nodes_[i].value.u != 0; }
  std::int64_t IntOf(Index i) const { return nodes_[i].value.i; }
  std::uint64_t UnsignedOf(Index i) const { return nodes_[i].value.u; }
  double DoubleOf(Index i) const { return nodes_[i].value.d; }
  std::string_view TextOf(Index i) const {
    return std::string_view(texts_).substr(nodes_[i].value.text.offset, nodes_[i].size);
  }
  // Items of an array, members of an object.
  std::uint32_t SizeOf(Index i) const { return nodes_[i].size; }
  Index Item(Index array, std::uint32_t k) const { return items_[nodes_[array].value.u + k]; }
  // The value of the member of that name (the last one when a name repeats), or 0.
  Index Find(Index object, std::string_view name) const;
  // Walking an object's members: the first name node, the one after a member, 0 past the last.
  Index FirstName(Index object) const { return nodes_[object].size == 0 ? 0 : object + 1; }
  Index NextName(Index object, Index name) const;
  // The container a value is in, and 0 for the root.
  Index ParentOf(Index i) const { return nodes_[i].parent; }
  // Where a value is: its member's name (kName) within an object, its position within an array.
  Index NameOf(Index value) const { return value - 1; }
  std::uint32_t PositionOf(Index value) const;

 private:
  friend class TreeBuilder;
  struct Node {
    Kind kind;
    std::uint32_t size = 0;  // text length, items or members
    Index end = 0;           // the node after this value and everything in it
    Index parent = 0;
    union {
      std::int64_t i;
      std::uint64_t u;  // also where an array's items are listed in items_
      double d;
      struct {
        std::uint32_t offset;
      } text;
    } value{};
  };
  std::vector<Node> nodes_;
  std::vector<Index> items_;
  std::string texts_;
};

}  // namespace host::persist
