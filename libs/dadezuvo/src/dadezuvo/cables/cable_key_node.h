#pragma once

#include <memory>
#include <vector>

namespace dadezuvo {

// One level of the continuous-current tree: keys in the order the file first names them, each with
// its own child.
template <typename Key, typename Child>
struct CCableKeyNode {
  std::vector<Key> keys;
  std::vector<std::unique_ptr<Child>> children;

  Child* Find(const Key& key) const {
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (keys[i] == key) return children[i].get();
    return nullptr;
  }
  Child& Get(const Key& key) {
    if (Child* child = Find(key)) return *child;
    keys.push_back(key);
    children.push_back(std::make_unique<Child>());
    return *children.back();
  }
};

}  // namespace dadezuvo
