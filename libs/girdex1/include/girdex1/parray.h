#pragma once

#include <cassert>
#include <cstdint>
#include <cstring>

// A growable array of pointers that may own what they point to. It grows by a fixed step chosen by
// its creator and never shrinks on its own. Ownership moves with the pointers: an owning array that
// takes another's pointers makes the other forget it owned them, so nothing is deleted twice.

namespace girdex1 {

// How RemoveAt and Remove treat the element they take out, and Clear the elements it forgets.
enum RemoveMode : int {
  kRemoveDefault = 0,  // deleted when the array owns its elements
  kRemoveDetach = 1,   // only taken out
  kRemoveDelete = 2,   // always deleted
};

template <class T>
class PArray {
 public:
  PArray() = default;
  PArray(std::uint32_t capacity, std::uint16_t delta, bool owns)
      : owns_(owns ? 1 : 0), delta_(delta == 0 ? 1 : delta) {
    Reallocate(capacity);
  }
  ~PArray() {
    if (owns_) DeleteAll();
    delete[] items_;
  }
  PArray(const PArray&) = delete;
  PArray& operator=(const PArray&) = delete;

  std::uint32_t Count() const { return count_; }
  std::uint32_t Capacity() const { return capacity_; }
  std::uint16_t Delta() const { return delta_; }
  bool Owns() const { return owns_ != 0; }
  void SetOwns(bool owns) { owns_ = owns ? 1 : 0; }

  // The pointer in a slot; index < Count() is the caller's duty.
  T* operator[](std::uint32_t index) const {
    assert(index < count_ && "PArray index past its count");
    return items_[index];
  }

  void Add(T* item) { InsertSlot(count_, item); }

  // Inserts before the slot (index clamped to the count).
  void InsertAt(std::uint32_t index, T* item) { InsertSlot(index > count_ ? count_ : index, item); }

  // Inserts after the slot (index clamped to the last one; an empty array appends).
  void InsertAfter(T* item, std::uint32_t index) {
    if (count_ == 0) {
      Add(item);
      return;
    }
    InsertSlot((index >= count_ ? count_ - 1 : index) + 1, item);
  }

  void Append(PArray& other) { InsertArray(other, count_); }

  void InsertArray(PArray& other, std::uint32_t index) {
    if (&other == this || other.count_ == 0) return;
    if (index > count_) index = count_;
    GrowFor(count_ + other.count_);
    std::memmove(items_ + index + other.count_, items_ + index, (count_ - index) * sizeof(T*));
    std::memcpy(items_ + index, other.items_, other.count_ * sizeof(T*));
    count_ += other.count_;
    if (owns_) other.owns_ = 0;
  }

  void Take(PArray& other) {
    Append(other);
    if (&other != this) other.count_ = 0;
  }
  void TakeAt(PArray& other, std::uint32_t index) {
    InsertArray(other, index);
    if (&other != this) other.count_ = 0;
  }

  PArray& operator+=(PArray& other) {
    Append(other);
    return *this;
  }

  int IndexOf(const T* item) const {
    for (std::uint32_t i = 0; i < count_; ++i)
      if (items_[i] == item) return static_cast<int>(i);
    return -1;
  }
  bool Contains(const T* item) const { return IndexOf(item) != -1; }

  // Takes the slot out; the pointer when the element was not deleted, else none.
  T* RemoveAt(std::uint32_t index, RemoveMode mode = kRemoveDefault) {
    assert(index < count_ && "PArray index past its count");
    if (index >= count_) return nullptr;
    T* item = items_[index];
    std::memmove(items_ + index, items_ + index + 1, (count_ - index - 1) * sizeof(T*));
    --count_;
    if (mode == kRemoveDelete || (mode == kRemoveDefault && owns_)) {
      delete item;
      return nullptr;
    }
    return item;
  }

  T* Remove(const T* item, RemoveMode mode = kRemoveDefault) {
    const int index = IndexOf(item);
    return index < 0 ? nullptr : RemoveAt(static_cast<std::uint32_t>(index), mode);
  }

  T* DetachAt(std::uint32_t index) { return RemoveAt(index, kRemoveDetach); }
  void Detach(const T* item) { Remove(item, kRemoveDetach); }

  void DeleteAll() {
    for (std::uint32_t i = 0; i < count_; ++i) {
      delete items_[i];
      items_[i] = nullptr;
    }
    count_ = 0;
  }

  void Clear(RemoveMode mode = kRemoveDefault) {
    if (mode == kRemoveDelete || (mode == kRemoveDefault && owns_)) DeleteAll();
    else count_ = 0;
  }

  void ShrinkToFit() {
    if (count_ < capacity_) Reallocate(count_);
  }

 private:
  void Reallocate(std::uint32_t capacity) {
    T** block = capacity == 0 ? nullptr : new T*[capacity]();
    if (block && count_ > 0) std::memcpy(block, items_, count_ * sizeof(T*));
    delete[] items_;
    items_ = block;
    capacity_ = capacity;
  }
  // Adds the step as many times as needed to hold `needed` slots.
  void GrowFor(std::uint32_t needed) {
    if (needed <= capacity_) return;
    std::uint32_t capacity = capacity_;
    while (capacity < needed) capacity += delta_;
    Reallocate(capacity);
  }
  void InsertSlot(std::uint32_t index, T* item) {
    GrowFor(count_ + 1);
    std::memmove(items_ + index + 1, items_ + index, (count_ - index) * sizeof(T*));
    items_[index] = item;
    ++count_;
  }

  std::uint8_t owns_ = 1;
  std::uint32_t count_ = 0;
  std::uint32_t capacity_ = 0;
  std::uint16_t delta_ = 1;
  T** items_ = nullptr;
};

}  // namespace girdex1
