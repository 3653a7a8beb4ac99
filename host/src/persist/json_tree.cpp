#include "persist/json_tree.h"

#include <limits>

#include "persist/json_parser.h"

namespace host::persist {

class TreeBuilder {
 public:
  explicit TreeBuilder(JsonTree& tree) : tree_(tree) {}

  std::string& Texts() { return tree_.texts_; }
  void Text(std::size_t from, bool name) {
    auto& node = Add(name ? JsonTree::Kind::kName : JsonTree::Kind::kText, !name);
    node.size = Count(tree_.texts_.size() - from);
    node.value.text.offset = Count(from);
  }
  void Null() { Add(JsonTree::Kind::kNull); }
  void Bool(bool v) { Add(JsonTree::Kind::kBool).value.u = v ? 1 : 0; }
  void Int(std::int64_t v) { Add(JsonTree::Kind::kInteger).value.i = v; }
  void Unsigned(std::uint64_t v) { Add(JsonTree::Kind::kUnsigned).value.u = v; }
  void Double(double v) { Add(JsonTree::Kind::kDouble).value.d = v; }
  void BeginObject() { Open(JsonTree::Kind::kObject); }
  void BeginArray() { Open(JsonTree::Kind::kArray); }
  void EndObject() { Close(); }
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
    JsonTree::Node& node = tree_.nodes_.emplace_back();
    node.kind = kind;
    node.end = index + 1;
    if (!open_.empty()) {
      const OpenContainer& parent = open_.back();
      node.parent = parent.node;
      if (value) {
        ++tree_.nodes_[parent.node].size;
        if (tree_.nodes_[parent.node].kind == JsonTree::Kind::kArray) pending_.push_back(index);
      }
    }
    return node;
  }

  void Open(JsonTree::Kind kind) {
    const auto index = Count(tree_.nodes_.size());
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
    if (TextOf(n) == name) found = n + 1;
  }
  return found;
}

JsonTree::Index JsonTree::NextName(Index object, Index name) const {
  const Index next = nodes_[name + 1].end;
  return next < nodes_[object].end ? next : 0;
}

std::uint32_t JsonTree::PositionOf(Index value) const {
  const Node& array = nodes_[nodes_[value].parent];
  for (std::uint32_t k = 0; k < array.size; ++k) {
    if (items_[array.value.u + k] == value) return k;
  }
  return 0;
}

}  // namespace host::persist
