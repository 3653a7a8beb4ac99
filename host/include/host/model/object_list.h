#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/model/object.h"

namespace host {

// Objects in creation order. Each object keeps its address for as long as it is in a list (or moves
// whole to another list), so the host's index from reference to object stays valid while lists grow.
//
// Removing named objects costs what they are, not what the list holds: a removed object leaves an
// empty slot that walks skip, and the list is packed once the empty slots outnumber the objects.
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
    Iter(Base it, Base end) : it_(it), end_(end) { Skip(); }
    Value& operator*() const { return **it_; }
    Value* operator->() const { return it_->get(); }
    Iter& operator++() {
      ++it_;
      Skip();
      return *this;
    }
    Iter operator++(int) {
      Iter was = *this;
      ++*this;
      return was;
    }
    bool operator==(const Iter& other) const { return it_ == other.it_; }

   private:
    void Skip() {
      while (it_ != end_ && !*it_) ++it_;
    }

    Base it_{};
    Base end_{};
  };

 public:
  using iterator = Iter<Object, Slots::iterator>;
  using const_iterator = Iter<const Object, Slots::const_iterator>;

  ObjectList() = default;
  ObjectList(ObjectList&& other) noexcept { *this = std::move(other); }
  ObjectList& operator=(ObjectList&& other) noexcept {
    slots_ = std::move(other.slots_);
    slotOf_ = std::move(other.slotOf_);
    live_ = std::exchange(other.live_, 0);
    other.Clear();
    return *this;
  }
  // A deep copy: documents are copied whole (a document read back for comparison, a copy to save).
  ObjectList(const ObjectList& other) { *this = other; }
  ObjectList& operator=(const ObjectList& other) {
    if (this == &other) return *this;
    Clear();
    Reserve(other.live_);
    for (const Object& o : other) Append(std::make_unique<Object>(o));
    return *this;
  }

  iterator begin() { return iterator(slots_.begin(), slots_.end()); }
  iterator end() { return iterator(slots_.end(), slots_.end()); }
  const_iterator begin() const { return const_iterator(slots_.begin(), slots_.end()); }
  const_iterator end() const { return const_iterator(slots_.end(), slots_.end()); }
  std::size_t size() const { return live_; }
  bool empty() const { return live_ == 0; }
  const Object& operator[](std::size_t i) const { return *std::next(begin(), static_cast<std::ptrdiff_t>(i)); }
  Object& operator[](std::size_t i) { return *std::next(begin(), static_cast<std::ptrdiff_t>(i)); }
  const Object& back() const { return const_cast<ObjectList&>(*this).back(); }
  Object& back() {
    auto it = slots_.rbegin();
    while (!*it) ++it;
    return **it;
  }

  // Every object in order, reading a few ahead: each object is an allocation of its own, and a walk
  // over a large list otherwise waits on memory at every one.
  template <typename F>
  void ForEach(F f) const {
    constexpr std::size_t kAhead = 8;
    const std::size_t n = slots_.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (i + kAhead < n && slots_[i + kAhead]) __builtin_prefetch(slots_[i + kAhead].get());
      if (const Object* o = slots_[i].get()) f(*o);
    }
  }
  // Room for `n` objects, so that a document read from a file grows neither list nor index on the way.
  void Reserve(std::size_t n) {
    slots_.reserve(n);
    slotOf_.reserve(n);
  }
  Object& Append(Object object) { return Append(std::make_unique<Object>(std::move(object))); }
  Object& Append(std::unique_ptr<Object> object) {
    slotOf_[object.get()] = slots_.size();
    slots_.push_back(std::move(object));
    ++live_;
    return *slots_.back();
  }
  // Removes the objects the predicate picks, keeping the order of the rest; the removed objects are
  // handed back in list order.
  template <typename Pred>
  std::vector<std::unique_ptr<Object>> Extract(Pred pred) {
    std::vector<std::unique_ptr<Object>> out;
    for (auto& o : slots_) {
      if (o && pred(static_cast<const Object&>(*o))) out.push_back(Release(o));
    }
    PackIfSparse();
    return out;
  }
  // Removes the objects given (objects of this list; others are passed by); the removed objects are
  // handed back. Costs what is removed, whatever the list holds.
  std::vector<std::unique_ptr<Object>> ExtractObjects(const std::vector<const Object*>& objects) {
    std::vector<std::unique_ptr<Object>> out;
    for (const Object* o : objects) {
      const auto at = slotOf_.find(o);
      if (at != slotOf_.end()) out.push_back(Release(slots_[at->second]));
    }
    PackIfSparse();
    return out;
  }
  // Moves objects of this list to just before `anchor`, keeping their order among themselves, so
  // that they are drawn beneath it. Objects of other lists and the anchor itself are passed by;
  // false when the anchor is not in this list.
  bool MoveBefore(std::vector<const Object*> objects, const Object& anchor) { return MoveBeside(std::move(objects), anchor, 0); }
  // The same, just after `anchor`, drawn over it.
  bool MoveAfter(std::vector<const Object*> objects, const Object& anchor) { return MoveBeside(std::move(objects), anchor, 1); }
  // Two objects of this list trade places; false when either is not in it.
  bool Swap(const Object& a, const Object& b) {
    const auto at = slotOf_.find(&a), bt = slotOf_.find(&b);
    if (at == slotOf_.end() || bt == slotOf_.end()) return false;
    const std::size_t i = at->second, j = bt->second;
    std::swap(slots_[i], slots_[j]);
    slotOf_[slots_[i].get()] = i;
    slotOf_[slots_[j].get()] = j;
    return true;
  }
  // An order key of an object of this list: objects earlier in the list have smaller keys. Valid
  // until the list changes.
  std::size_t OrderOf(const Object& object) const {
    const auto at = slotOf_.find(&object);
    return at == slotOf_.end() ? slots_.size() : at->second;
  }
  // Every object, the list left empty.
  std::vector<std::unique_ptr<Object>> TakeAll() {
    Slots out;
    out.reserve(live_);
    for (auto& o : slots_) {
      if (o) out.push_back(std::move(o));
    }
    Clear();
    return out;
  }

  friend bool operator==(const ObjectList& a, const ObjectList& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
  }

 private:
  bool MoveBeside(std::vector<const Object*> objects, const Object& anchor, std::size_t after) {
    if (!slotOf_.contains(&anchor)) return false;
    std::erase_if(objects, [&](const Object* o) { return o == &anchor || !slotOf_.contains(o); });
    std::ranges::sort(objects, {}, [&](const Object* o) { return slotOf_.at(o); });
    objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
    Slots moved;
    for (const Object* o : objects) moved.push_back(Release(slots_[slotOf_.at(o)]));
    if (moved.empty()) return true;
    // Released slots stay empty until packed, so the anchor's slot is still where it was.
    const std::size_t to = slotOf_.at(&anchor) + after;
    live_ += moved.size();
    slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(to), std::make_move_iterator(moved.begin()),
                  std::make_move_iterator(moved.end()));
    for (std::size_t i = to; i < slots_.size(); ++i) {
      if (slots_[i]) slotOf_[slots_[i].get()] = i;
    }
    return true;
  }
  std::unique_ptr<Object> Release(std::unique_ptr<Object>& slot) {
    slotOf_.erase(slot.get());
    --live_;
    return std::move(slot);
  }
  void PackIfSparse() {
    const std::size_t empty = slots_.size() - live_;
    if (empty <= kPackAfter || empty <= live_) return;
    std::erase_if(slots_, [](const std::unique_ptr<Object>& o) { return !o; });
    for (std::size_t i = 0; i < slots_.size(); ++i) slotOf_[slots_[i].get()] = i;
  }
  void Clear() {
    slots_.clear();
    slotOf_.clear();
    live_ = 0;
  }

  static constexpr std::size_t kPackAfter = 64;

  Slots slots_;  // empty where an object was removed, until the list is packed
  std::unordered_map<const Object*, std::size_t> slotOf_;
  std::size_t live_ = 0;
};

}  // namespace host
