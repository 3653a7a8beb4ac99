#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "host/model/object.h"

namespace host {

// Objects in creation order. Each object keeps its address for as long as it is in a list (or moves
// whole to another list), so the host's index from reference to object stays valid while lists grow.
class ObjectList {
  using Slots = std::vector<std::unique_ptr<Object>>;

  template <typename Value, typename Base>
  class Iter {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Object;
    using difference_type = std::ptrdiff_t;
    using pointer = Value*;
    using reference = Value&;

    Iter() = default;
    explicit Iter(Base it) : it_(it) {}
    Value& operator*() const { return **it_; }
    Value* operator->() const { return it_->get(); }
    Iter& operator++() {
      ++it_;
      return *this;
    }
    Iter operator++(int) { return Iter(it_++); }
    bool operator==(const Iter& other) const { return it_ == other.it_; }

   private:
    Base it_{};
  };

 public:
  using iterator = Iter<Object, Slots::iterator>;
  using const_iterator = Iter<const Object, Slots::const_iterator>;

  ObjectList() = default;
  ObjectList(ObjectList&&) noexcept = default;
  ObjectList& operator=(ObjectList&&) noexcept = default;
  // A deep copy: documents are copied whole (a document read back for comparison, a copy to save).
  ObjectList(const ObjectList& other) { *this = other; }
  ObjectList& operator=(const ObjectList& other) {
    if (this == &other) return *this;
    slots_.clear();
    slots_.reserve(other.slots_.size());
    for (const auto& o : other.slots_) slots_.push_back(std::make_unique<Object>(*o));
    return *this;
  }

  iterator begin() { return iterator(slots_.begin()); }
  iterator end() { return iterator(slots_.end()); }
  const_iterator begin() const { return const_iterator(slots_.begin()); }
  const_iterator end() const { return const_iterator(slots_.end()); }
  std::size_t size() const { return slots_.size(); }
  bool empty() const { return slots_.empty(); }
  const Object& operator[](std::size_t i) const { return *slots_[i]; }
  Object& operator[](std::size_t i) { return *slots_[i]; }
  const Object& back() const { return *slots_.back(); }
  Object& back() { return *slots_.back(); }

  Object& Append(Object object) { return Append(std::make_unique<Object>(std::move(object))); }
  Object& Append(std::unique_ptr<Object> object) {
    slots_.push_back(std::move(object));
    return *slots_.back();
  }
  // Removes the objects the predicate picks, keeping the order of the rest; the removed objects are
  // handed back.
  template <typename Pred>
  std::vector<std::unique_ptr<Object>> Extract(Pred pred) {
    std::vector<std::unique_ptr<Object>> out;
    Slots kept;
    kept.reserve(slots_.size());
    for (auto& o : slots_) (pred(static_cast<const Object&>(*o)) ? out : kept).push_back(std::move(o));
    slots_ = std::move(kept);
    return out;
  }
  // Every object, the list left empty.
  std::vector<std::unique_ptr<Object>> TakeAll() {
    Slots out = std::move(slots_);
    slots_.clear();
    return out;
  }

  friend bool operator==(const ObjectList& a, const ObjectList& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!(a[i] == b[i])) return false;
    }
    return true;
  }

 private:
  Slots slots_;
};

}  // namespace host
