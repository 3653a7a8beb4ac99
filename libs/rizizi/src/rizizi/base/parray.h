#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rizizi {

// Growable array of pointers. With the owns flag set, clearing or destroying the array deletes the
// items. Capacity grows by the step, as the stored arrays of the developments expect.
template <typename T>
class PArray {
 public:
  explicit PArray(bool owns = true, std::uint16_t step = 1, int capacity = 0) : owns_(owns), step_(step ? step : 1) {
    if (capacity > 0) items_.reserve(static_cast<std::size_t>(capacity));
  }
  ~PArray() { Clear(); }
  PArray(const PArray&) = delete;
  PArray& operator=(const PArray&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  int Capacity() const { return static_cast<int>(items_.capacity()); }
  bool OwnsItems() const { return owns_; }

  // Appends an item (taken over when the array owns its items); returns its index.
  int Add(T* item) {
    if (items_.size() == items_.capacity()) items_.reserve(items_.capacity() + step_);
    items_.push_back(item);
    return Count() - 1;
  }
  T* operator[](int index) const { return Valid(index) ? items_[static_cast<std::size_t>(index)] : nullptr; }
  T* At(int index) const { return (*this)[index]; }

  // Removes the item at index (deleting it when owned).
  void Remove(int index) {
    if (!Valid(index)) return;
    if (owns_) delete items_[static_cast<std::size_t>(index)];
    items_.erase(items_.begin() + index);
  }
  void Clear() {
    if (owns_) {
      for (T* item : items_) delete item;
    }
    items_.clear();
  }

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  bool Valid(int index) const { return index >= 0 && index < Count(); }
  bool owns_;
  std::uint16_t step_;
  std::vector<T*> items_;
};

}  // namespace rizizi
