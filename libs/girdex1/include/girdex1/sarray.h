#pragma once

#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

// A growable array of plain values, copied byte for byte (no constructor or destructor runs on an
// element). Insertions grow it by the creator's step; Append, Reserve, SetCapacity and Fill allocate
// exactly what they are asked. Search compares elements byte for byte.

namespace girdex1 {

template <class T>
class SArray {
  static_assert(std::is_trivially_copyable_v<T>, "SArray holds plain values only");

 public:
  SArray() = default;
  explicit SArray(std::uint32_t capacity, std::uint16_t delta = 1) : delta_(delta == 0 ? 1 : delta) {
    SetCapacity(capacity, true);
  }
  SArray(const SArray& other) : count_(other.count_), delta_(other.delta_) {
    Reallocate(other.capacity_, 0);
    if (count_ > capacity_) count_ = capacity_;
    if (count_ > 0) std::memcpy(items_, other.items_, count_ * sizeof(T));
  }
  SArray& operator=(const SArray& other) {
    if (&other == this) return *this;
    if (capacity_ < other.count_) Reallocate(other.count_, 0);
    count_ = other.count_;
    if (count_ > 0) std::memcpy(items_, other.items_, count_ * sizeof(T));
    return *this;
  }
  ~SArray() { std::free(items_); }

  std::uint32_t Count() const { return count_; }
  std::uint32_t Capacity() const { return capacity_; }
  std::uint16_t Delta() const { return delta_; }
  bool HasBlock() const { return items_ != nullptr; }

  // index < Count() is the caller's duty.
  T& operator[](std::uint32_t index) {
    assert(index < count_ && "SArray index past its count");
    return items_[index];
  }
  const T& operator[](std::uint32_t index) const {
    assert(index < count_ && "SArray index past its count");
    return items_[index];
  }

  // A block of exactly n elements (none for 0). With clear the count becomes 0, else the first
  // min(count, n) elements stay.
  void SetCapacity(std::uint32_t n, bool clear) {
    if (n != capacity_) {
      const std::uint32_t keep = clear ? 0 : (count_ < n ? count_ : n);
      Reallocate(n, keep);
      count_ = keep;
    } else if (clear) {
      count_ = 0;
    }
  }

  void Reserve(std::uint32_t n) {
    if (capacity_ - count_ < n) Reallocate(count_ + n, count_);
  }

  void ShrinkToFit() {
    if (count_ < capacity_) SetCapacity(count_, false);
  }

  // The address of a new last element, for the caller to fill.
  T* Add() {
    GrowByStep();
    return &items_[count_++];
  }
  void Add(const T& value) {
    const T copy = value;  // the value may live in the block that grows
    *Add() = copy;
  }

  // n new elements at the end (not filled); none for 0.
  T* AddN(std::uint32_t n) {
    if (n == 0) return nullptr;
    const std::uint32_t first = count_;
    std::uint32_t capacity = capacity_;
    while (capacity < count_ + n) capacity += delta_;
    if (capacity != capacity_) Reallocate(capacity, count_);
    count_ += n;
    return &items_[first];
  }

  // index <= Count() is the caller's duty.
  void InsertAt(std::uint32_t index, const T& value) {
    assert(index <= count_ && "SArray insertion past its count");
    const T copy = value;
    GrowByStep();
    std::memmove(items_ + index + 1, items_ + index, (count_ - index) * sizeof(T));
    items_[index] = copy;
    ++count_;
  }
  // index < Count() is the caller's duty.
  void InsertAfter(const T& value, std::uint32_t index) {
    assert(index < count_ && "SArray insertion past its count");
    InsertAt(index + 1, value);
  }
  void InsertBefore(const T& existing, const T& value) {
    const int index = IndexOf(existing);
    if (index >= 0) InsertAt(static_cast<std::uint32_t>(index), value);
  }

  int IndexOf(const T& value) const {
    for (std::uint32_t i = 0; i < count_; ++i)
      if (std::memcmp(&items_[i], &value, sizeof(T)) == 0) return static_cast<int>(i);
    return -1;
  }
  bool Contains(const T& value) const { return IndexOf(value) != -1; }

  // Removes the first equal element; its index, -1 when none.
  int Remove(const T& value) {
    const int index = IndexOf(value);
    if (index < 0) return -1;
    std::memmove(items_ + index, items_ + index + 1, (count_ - index - 1) * sizeof(T));
    --count_;
    return index;
  }

  // n copies of the value; a block too small is replaced by one of exactly n.
  void Fill(std::uint32_t n, const T& value) {
    const T copy = value;
    if (capacity_ < n) Reallocate(n, 0);
    count_ = n;
    for (std::uint32_t i = 0; i < n; ++i) items_[i] = copy;
  }

  void Append(const SArray& other) {
    if (other.count_ == 0) return;
    const std::uint32_t n = other.count_;
    if (&other == this) {
      Reallocate(count_ + n, count_);
      std::memcpy(items_ + count_, items_, n * sizeof(T));
    } else {
      if (capacity_ < count_ + n) Reallocate(count_ + n, count_);
      std::memcpy(items_ + count_, other.items_, n * sizeof(T));
    }
    count_ += n;
  }

  void Sort(int (*compare)(const void*, const void*)) {
    if (count_ > 1) std::qsort(items_, count_, sizeof(T), compare);
  }

 private:
  void Reallocate(std::uint32_t capacity, std::uint32_t keep) {
    T* block = capacity == 0 ? nullptr : static_cast<T*>(std::calloc(capacity, sizeof(T)));
    if (capacity != 0 && block == nullptr) std::abort();
    if (block && keep > 0) std::memcpy(block, items_, keep * sizeof(T));
    std::free(items_);
    items_ = block;
    capacity_ = capacity;
  }
  void GrowByStep() {
    if (count_ == capacity_) Reallocate(capacity_ + delta_, count_);
  }

  std::uint32_t count_ = 0;
  std::uint32_t capacity_ = 0;
  std::uint16_t delta_ = 1;
  T* items_ = nullptr;
};

}  // namespace girdex1
