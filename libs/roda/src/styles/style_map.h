#pragma once

#include <cstdint>
#include <forward_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace roda {

// The bucket of a style name: h = 33h + c over its Windows-1251 bytes, c read as a signed byte.
std::size_t StyleBucket(std::string_view utf8Name);
inline constexpr std::size_t kStyleBuckets = 17;

// A map from style name to style in the order the styles were always kept: 17 buckets, a new name at
// the front of its chain, storing under a taken name replaces in place. That order decides the order of
// the style files, of the document's attributes and which style comes first; names compare byte for
// byte.
template <class T>
class StyleMap {
 public:
  using Style = T;
  using Entry = std::pair<std::string, T>;

  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  const T* Find(std::string_view name) const {
    for (const Entry& e : buckets_[StyleBucket(name)]) {
      if (e.first == name) return &e.second;
    }
    return nullptr;
  }
  T* Find(std::string_view name) { return const_cast<T*>(std::as_const(*this).Find(name)); }
  void Set(const std::string& name, const T& style) {
    if (T* found = Find(name)) {
      *found = style;
      return;
    }
    buckets_[StyleBucket(name)].emplace_front(name, style);
    ++size_;
  }
  bool Remove(std::string_view name) {
    auto& chain = buckets_[StyleBucket(name)];
    const bool removed = chain.remove_if([&](const Entry& e) { return e.first == name; }) > 0;
    if (removed) --size_;
    return removed;
  }
  void Clear() {
    for (auto& chain : buckets_) chain.clear();
    size_ = 0;
  }
  std::size_t Size() const { return size_; }
  bool Empty() const { return size_ == 0; }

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
  std::forward_list<Entry> buckets_[kStyleBuckets];
  std::size_t size_ = 0;
};

}  // namespace roda
