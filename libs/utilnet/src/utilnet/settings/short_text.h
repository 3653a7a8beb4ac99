#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

// A UTF-8 text of the size of a std::string that holds up to kInline bytes in itself, twice what a
// std::string does: the names and text values of catalogue parameters, of which a settings tree
// holds hundreds of thousands, nearly all short (fifteen Cyrillic letters are thirty bytes), so that
// reading a tree allocates for its maps, not for every name. Longer texts go to the heap. Ordered and
// compared as std::string is.

namespace utilnet {

class ShortText {
 public:
  static constexpr std::size_t kInline = 30;

  ShortText() { inline_[0] = '\0'; }
  ShortText(std::string_view text) : ShortText() { Assign(text); }  // NOLINT: stands in for a string
  ShortText(const std::string& text) : ShortText(std::string_view(text)) {}  // NOLINT
  ShortText(const char* text) : ShortText(std::string_view(text)) {}  // NOLINT
  ShortText(const ShortText& other) : ShortText() { Assign(other.view()); }
  ShortText(ShortText&& other) noexcept { Take(other); }
  ShortText& operator=(const ShortText& other) {
    if (this != &other) Assign(other.view());
    return *this;
  }
  ShortText& operator=(ShortText&& other) noexcept {
    if (this != &other) {
      Free();
      Take(other);
    }
    return *this;
  }
  ShortText& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  ~ShortText() { Free(); }

  std::string_view view() const { return {data(), size()}; }
  operator std::string_view() const { return view(); }  // NOLINT
  std::string str() const { return std::string(view()); }
  const char* data() const { return tag_ == kHeap ? HeapOf().ptr : inline_; }
  const char* c_str() const { return data(); }
  std::size_t size() const { return tag_ == kHeap ? HeapOf().size : tag_; }
  bool empty() const { return size() == 0; }

  void Assign(std::string_view text) {
    if (text.size() <= kInline) {
      // `text` may lie inside this very object: copy it out before the heap goes.
      char copy[kInline];
      std::memcpy(copy, text.data(), text.size());
      Free();
      std::memcpy(inline_, copy, text.size());
      inline_[text.size()] = '\0';
      tag_ = static_cast<std::uint8_t>(text.size());
      return;
    }
    char* p = new char[text.size() + 1];
    std::memcpy(p, text.data(), text.size());
    p[text.size()] = '\0';
    Free();
    const Heap heap{p, text.size()};
    std::memcpy(inline_, &heap, sizeof heap);
    tag_ = kHeap;
  }

  friend bool operator==(const ShortText& a, const ShortText& b) { return a.view() == b.view(); }
  friend std::strong_ordering operator<=>(const ShortText& a, const ShortText& b) {
    return a.view() <=> b.view();
  }
  friend std::ostream& operator<<(std::ostream& out, const ShortText& t) { return out << t.view(); }

 private:
  static constexpr std::uint8_t kHeap = 0xFF;
  struct Heap {
    char* ptr;
    std::size_t size;
  };

  // The heap form keeps its pointer and size in the bytes of the inline text.
  Heap HeapOf() const {
    Heap heap;
    std::memcpy(&heap, inline_, sizeof heap);
    return heap;
  }
  void Free() {
    if (tag_ == kHeap) delete[] HeapOf().ptr;
    tag_ = 0;
    inline_[0] = '\0';
  }
  // Leaves `other` empty.
  void Take(ShortText& other) {
    std::memcpy(inline_, other.inline_, sizeof inline_);
    tag_ = other.tag_;
    other.tag_ = 0;
    other.inline_[0] = '\0';
  }

  char inline_[kInline + 1];
  std::uint8_t tag_ = 0;  // the inline length, or kHeap
};

static_assert(sizeof(ShortText) == 32);

}  // namespace utilnet
