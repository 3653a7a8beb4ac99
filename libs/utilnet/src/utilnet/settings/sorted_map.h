#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

// A map kept as a vector sorted by key: the catalogue parameters of every system and item, read
// and written whole far more often than changed one by one, in one allocation each.

namespace utilnet {

template <typename K, typename V>
class SortedMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void clear() { items_.clear(); }
  void reserve(std::size_t n) { items_.reserve(n); }

  iterator find(const K& key) {
    const auto it = LowerBound(key);
    return it != items_.end() && it->first == key ? it : items_.end();
  }
  const_iterator find(const K& key) const {
    const auto it = std::lower_bound(items_.begin(), items_.end(), key, Less);
    return it != items_.end() && it->first == key ? it : items_.end();
  }
  bool contains(const K& key) const { return find(key) != end(); }
  const V& at(const K& key) const {
    const auto it = find(key);
    if (it == end()) throw std::out_of_range("no such key");
    return it->second;
  }
  V& operator[](const K& key) {
    auto it = LowerBound(key);
    if (it == items_.end() || it->first != key) it = items_.emplace(it, key, V());
    return it->second;
  }
  // The value of the key becomes `value`; a key that sorts after the last one is appended at once.
  V& InsertOrAssign(K key, V value) {
    if (items_.empty() || items_.back().first < key)
      return items_.emplace_back(std::move(key), std::move(value)).second;
    auto it = LowerBound(key);
    if (it != items_.end() && it->first == key) {
      it->second = std::move(value);
    } else {
      it = items_.emplace(it, std::move(key), std::move(value));
    }
    return it->second;
  }
  // Takes the entries in any order; of a key given more than once the later value stays.
  void Assign(std::vector<value_type> entries) {
    const auto strictlyIncreasing = std::adjacent_find(entries.begin(), entries.end(), [](const value_type& a,
                                                       const value_type& b) { return !(a.first < b.first); });
    if (strictlyIncreasing == entries.end()) {
      items_ = std::move(entries);  // as this library writes them
      return;
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const value_type& a, const value_type& b) { return a.first < b.first; });
    items_.clear();
    items_.reserve(entries.size());
    for (auto& e : entries) {
      if (!items_.empty() && items_.back().first == e.first) {
        items_.back().second = std::move(e.second);
      } else {
        items_.push_back(std::move(e));
      }
    }
  }
  bool operator==(const SortedMap&) const = default;

 private:
  static bool Less(const value_type& item, const K& key) { return item.first < key; }
  iterator LowerBound(const K& key) { return std::lower_bound(items_.begin(), items_.end(), key, Less); }
  std::vector<value_type> items_;
};

}  // namespace utilnet
