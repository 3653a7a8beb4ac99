#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace geom {

// A short list of solutions held in place: the count comes first and the order of the items is
// the documented order of the function that filled it.
template <class T, std::size_t N>
class Solutions {
 public:
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  static constexpr std::size_t capacity() { return N; }
  const T& operator[](std::size_t i) const {
    assert(i < count_);
    return items_[i];
  }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + count_; }
  void push_back(const T& v) {
    assert(count_ < N);
    if (count_ < N) items_[count_++] = v;
  }

 private:
  std::array<T, N> items_{};
  std::size_t count_ = 0;
};

}  // namespace geom
