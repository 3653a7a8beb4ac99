/*
 * Collects a JSON parser's events into a flat table of nodes in document order and answers lookups
 * on it. The JsonTree constructor runs JsonParser over the text with a TreeBuilder as its target;
 * a value gets its node when it begins, and a container's end index is filled in when it closes.
 * Lookups then step over a whole value by that end index. Index 0 is the root, and since the root
 * is no member's value, 0 also stands for nothing found.
 */
#include "host/persist/json_tree.h"

#include <limits>

#include "host/persist/json_parser.h"

namespace host::persist {

class TreeBuilder {
  static_assert(sizeof(JsonTree::Node) == 16);

 public:
  explicit TreeBuilder(JsonTree& tree) : tree_(tree) {}

  std::string& Texts() { return tree_.texts_; }
  // The characters already stand in texts_ from `from` to its end. With 10 bytes there and from 7
  // the length is 3, and the head of a text value becomes 3 << 4 | 5 = 53.
  void Text(std::size_t from, bool name) {
    const std::uint32_t length = Count(tree_.texts_.size() - from);
    const std::uint32_t offset = Count(from);
    if (length > JsonTree::kLargestSize) throw JsonTextError("a text of the file is too long to read");
    auto& node = Add(name ? JsonTree::Kind::kName : JsonTree::Kind::kText, !name);
    node.head |= length << JsonTree::kKindBits;
    node.value.text.offset = offset;
  }
  void Null() { Add(JsonTree::Kind::kNull); }
  void Bool(bool v) { Add(JsonTree::Kind::kBool).value.u = v ? 1 : 0; }
  void Int(std::int64_t v) { Add(JsonTree::Kind::kInteger).value.i = v; }
  void Unsigned(std::uint64_t v) { Add(JsonTree::Kind::kUnsigned).value.u = v; }
  void Double(double v) { Add(JsonTree::Kind::kDouble).value.d = v; }
  void BeginObject() { Open(JsonTree::Kind::kObject); }
  void BeginArray() { Open(JsonTree::Kind::kArray); }
  void EndObject() { Close(); }
  // Nested arrays share pending_, the innermost on top. For [1,[2,3]] it holds nodes 1, 2, 3, 4
  // when the inner array closes: 3 and 4 move to items_, and the outer array later puts 1 and 2
  // after them.
  void EndArray() {
    // The array's items, gathered while it was open, go to the list in one block.
    const OpenContainer& a = open_.back();
    auto& node = tree_.nodes_[a.node];
    node.value.u = tree_.items_.size();
    tree_.items_.insert(tree_.items_.end(), pending_.begin() + static_cast<std::ptrdiff_t>(a.pending), pending_.end());
    pending_.resize(a.pending);
    Close();
  }

 private:
  struct OpenContainer {
    JsonTree::Index node;
    std::size_t pending;  // where this array's items start in pending_
  };

  static std::uint32_t Count(std::size_t n) {
    if (n > std::numeric_limits<std::uint32_t>::max()) throw JsonTextError("the text is too large to read");
    return static_cast<std::uint32_t>(n);
  }

  // A value (or a name: `value` false) in the open container.
  JsonTree::Node& Add(JsonTree::Kind kind, bool value = true) {
    const auto index = Count(tree_.nodes_.size());
    if (value && !open_.empty()) {
      JsonTree::Node& parent = tree_.nodes_[open_.back().node];
      if ((parent.head >> JsonTree::kKindBits) == JsonTree::kLargestSize)
        throw JsonTextError("an array or object of the file is too large to read");
      parent.head += 1u << JsonTree::kKindBits;
      if (tree_.KindOf(open_.back().node) == JsonTree::Kind::kArray) pending_.push_back(index);
    }
    // This may move the table, so the parent reference is not used past here, and the returned one
    // holds only until the next node is added.
    JsonTree::Node& node = tree_.nodes_.emplace_back();
    node.head = static_cast<std::uint32_t>(kind);
    node.end = index + 1;
    return node;
  }

  void Open(JsonTree::Kind kind) {
    const auto index = Count(tree_.nodes_.size());
    // Added before the push, so the container counts in its parent and its own index lies below
    // the start noted for its items.
    Add(kind);
    open_.push_back({index, pending_.size()});
  }

  void Close() {
    tree_.nodes_[open_.back().node].end = Count(tree_.nodes_.size());
    open_.pop_back();
  }

  JsonTree& tree_;
  std::vector<OpenContainer> open_;
  std::vector<JsonTree::Index> pending_;
};

JsonTree::JsonTree(std::string_view text, int maxDepth) {
  // About one node for every eight bytes of a document's text, so the table seldom moves.
  nodes_.reserve(text.size() / 8 + 1);
  TreeBuilder builder(*this);
  JsonParser<TreeBuilder>(text, maxDepth, builder).Parse();
}

JsonTree::Index JsonTree::Find(Index object, std::string_view name) const {
  Index found = 0;
  for (Index n = FirstName(object); n != 0; n = NextName(object, n)) {
    // No early exit: a later member of the same name replaces the earlier one.
    if (TextOf(n) == name) found = n + 1;
  }
  return found;
}

// Everything inside a value lies between its index and its end, so each step descends into the one
// child whose range holds `value`. In {"a":[5,{"b":7}]} the 7 is node 6, and the path grows from
// "a" to "a[1]" to "a[1].b".
std::string JsonTree::PathOf(Index value) const {
  std::string path;
  for (Index at = kRoot; at != value;) {
    const Index from = at;
    if (KindOf(at) == Kind::kArray) {
      for (std::uint32_t k = 0; k < SizeOf(at); ++k) {
        const Index item = Item(at, k);
        if (item <= value && value < nodes_[item].end) {
          path += "[" + std::to_string(k) + "]";
          at = item;
          break;
        }
      }
    } else if (KindOf(at) == Kind::kObject) {
      for (Index n = FirstName(at); n != 0; n = NextName(at, n)) {
        if (n + 1 <= value && value < nodes_[n + 1].end) {
          path += (at == kRoot ? "" : ".") + std::string(TextOf(n));
          at = n + 1;
          break;
        }
      }
    }
    if (at == from) break;  // not a value of this table
  }
  return path;
}

JsonTree::Index JsonTree::NextName(Index object, Index name) const {
  // In {"a":[1,2],"b":3} the value of "a" is node 2 with end 5, which is the name "b"; the end
  // after "b" is 7, the object's own end, so the walk stops.
  const Index next = nodes_[name + 1].end;
  return next < nodes_[object].end ? next : 0;
}

}  // namespace host::persist
