#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace host {

// A set of references of one kind as bits laid out by the reference's number. References are handed
// out in sequence, so what a command deletes or moves at once clusters in a few pages: marking and
// asking is a bit in the page last used, with no node to allocate or hash to follow. References below
// 1 are never marked.
template <typename Ref>
class RefMarks {
  static constexpr unsigned kPageBits = 12;
  static constexpr std::size_t kWords = (std::size_t{1} << kPageBits) / 64;
  using Page = std::array<std::uint64_t, kWords>;

 public:
  // True when the reference was not marked before.
  bool Insert(Ref ref) {
    if (ref.value() <= 0) return false;
    Page* page = Find(PageNumber(ref));
    if (!page) page = Make(PageNumber(ref));
    std::uint64_t& word = (*page)[Word(ref)];
    const std::uint64_t bit = Bit(ref);
    if (word & bit) return false;
    word |= bit;
    return true;
  }

  bool Contains(Ref ref) const {
    if (ref.value() <= 0) return false;
    const Page* page = Find(PageNumber(ref));
    return page && ((*page)[Word(ref)] & Bit(ref)) != 0;
  }
  std::size_t count(Ref ref) const { return Contains(ref) ? 1 : 0; }

 private:
  static std::uint32_t PageNumber(Ref ref) { return static_cast<std::uint32_t>(ref.value()) >> kPageBits; }
  static std::size_t Word(Ref ref) { return (static_cast<std::uint32_t>(ref.value()) >> 6) & (kWords - 1); }
  static std::uint64_t Bit(Ref ref) { return std::uint64_t{1} << (static_cast<std::uint32_t>(ref.value()) & 63); }

  Page* Find(std::uint32_t number) const {
    if (last_ && lastNumber_ == number) return last_;
    const auto it = pages_.find(number);
    if (it == pages_.end()) return nullptr;
    last_ = it->second.get();
    lastNumber_ = number;
    return last_;
  }
  Page* Make(std::uint32_t number) {
    last_ = pages_.emplace(number, std::make_unique<Page>()).first->second.get();
    lastNumber_ = number;
    return last_;
  }

  std::unordered_map<std::uint32_t, std::unique_ptr<Page>> pages_;
  // The page asked for last: marks made or asked for together mostly share one.
  mutable Page* last_ = nullptr;
  mutable std::uint32_t lastNumber_ = 0;
};

}  // namespace host
