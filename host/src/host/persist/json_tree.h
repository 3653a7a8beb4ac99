#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/persist/json_text.h"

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

  Kind KindOf(Index i) const { return static_cast<Kind>(nodes_[i].head & kKindMask); }
  bool BoolOf(Index i) const { return nodes_[i].value.u != 0; }
  std::int64_t IntOf(Index i) const { return nodes_[i].value.i; }
  std::uint64_t UnsignedOf(Index i) const { return nodes_[i].value.u; }
  double DoubleOf(Index i) const { return nodes_[i].value.d; }
  std::string_view TextOf(Index i) const {
    return std::string_view(texts_).substr(nodes_[i].value.text.offset, SizeOf(i));
  }
  // Items of an array, members of an object.
  std::uint32_t SizeOf(Index i) const { return nodes_[i].head >> kKindBits; }
  Index Item(Index array, std::uint32_t k) const { return items_[nodes_[array].value.u + k]; }
  // The value of the member of that name (the last one when a name repeats), or 0.
  Index Find(Index object, std::string_view name) const;
  // Walking an object's members: the first name node, the one after a member, 0 past the last.
  Index FirstName(Index object) const { return SizeOf(object) == 0 ? 0 : object + 1; }
  Index NextName(Index object, Index name) const;
  // Where a value is, for a message: "objects[3].data", empty for the root. Found from the root down
  // (the table keeps no way up), so it is for errors only.
  std::string PathOf(Index value) const;

 private:
  friend class TreeBuilder;
  // Sixteen bytes a node: the table is most of the memory a large document takes to read.
  static constexpr unsigned kKindBits = 4;
  static constexpr std::uint32_t kKindMask = (1u << kKindBits) - 1;
  static constexpr std::uint32_t kLargestSize = ~0u >> kKindBits;
  struct Node {
    std::uint32_t head = 0;  // the kind, and above it the text length, items or members
    Index end = 0;           // the node after this value and everything in it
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
