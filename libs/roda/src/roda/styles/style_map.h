#pragma once

#include <cstdint>
#include <forward_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace roda {

// The bucket of a style name: h = 33h + c over its Windows-1251 bytes, c read as a signed byte.
std::size_t StyleBucket(std::string_view utf8Name);
inline constexpr std::size_t kStyleBuckets = 17;

// A map from style name to style in the order the styles were always kept: 17 buckets, a new name at
// the front of its chain, storing under a taken name replaces in place. That order decides the order of
// the style files, of the document's attributes and which style comes first; names compare byte for
// byte. Names are also indexed, so that a file of many styles reads in linear time.
template <class T>
class StyleMap {
 public:
  using Style = T;
  using Entry = std::pair<std::string, T>;

  StyleMap() = default;
  StyleMap(const StyleMap& other) { *this = other; }
  StyleMap& operator=(const StyleMap& other) {
    if (this == &other) return *this;
    for (std::size_t b = 0; b < kStyleBuckets; ++b) buckets_[b] = other.buckets_[b];
    Reindex();
    return *this;
  }
  // Moved chains keep their nodes, so the index stays valid.
  StyleMap(StyleMap&&) noexcept = default;
  StyleMap& operator=(StyleMap&&) noexcept = default;

  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  const T* Find(std::string_view name) const {
    const auto it = index_.find(std::string(name));
    return it == index_.end() ? nullptr : &it->second->second;
  }
  T* Find(std::string_view name) { return const_cast<T*>(std::as_const(*this).Find(name)); }
  void Set(const std::string& name, const T& style) {
    if (T* found = Find(name)) {
      *found = style;
      return;
    }
    auto& chain = buckets_[StyleBucket(name)];
    chain.emplace_front(name, style);
    index_.emplace(name, &chain.front());
  }
  bool Remove(std::string_view name) {
    const auto it = index_.find(std::string(name));
    if (it == index_.end()) return false;
    const Entry* entry = it->second;
    index_.erase(it);
    buckets_[StyleBucket(name)].remove_if([&](const Entry& e) { return &e == entry; });
    return true;
  }
  void Clear() {
    for (auto& chain : buckets_) chain.clear();
    index_.clear();
  }
  std::size_t Size() const { return index_.size(); }
  bool Empty() const { return index_.empty(); }

  // Calls f(name, style) bucket by bucket, each chain front to back.
  template <class F>
  void ForEach(F&& f) const {
    for (const auto& chain : buckets_) {
      for (const Entry& e : chain) f(e.first, e.second);
    }
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    ForEach([&](const std::string& name, const T&) { names.push_back(name); });
    return names;
  }
  // The first name in that order; "" for an empty map.
  std::string First() const {
    for (const auto& chain : buckets_) {
      if (!chain.empty()) return chain.front().first;
    }
    return {};
  }

 private:
  void Reindex() {
    index_.clear();
    for (auto& chain : buckets_)
      for (Entry& e : chain) index_.emplace(e.first, &e);
  }
  std::forward_list<Entry> buckets_[kStyleBuckets];
  std::unordered_map<std::string, Entry*> index_;
};

}  // namespace roda
