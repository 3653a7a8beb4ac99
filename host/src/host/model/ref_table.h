#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace host {

// A table from references of one kind to entries, laid out by the reference's number: one counter
// hands references out in sequence, so live ones cluster and a lookup is a single indexed read. The
// table is paged; a page whose entries are all gone is freed, so memory follows what lives, not how
// many references a run has handed out. An entry is empty when it converts to false.
template <typename Ref, typename Entry>
class RefTable {
  static constexpr unsigned kPageBits = 10;
  static constexpr std::size_t kPageSize = std::size_t{1} << kPageBits;

  struct Page {
    std::array<Entry, kPageSize> slots{};
    std::size_t live = 0;
  };

 public:
  Entry* Find(Ref ref) const {
    Page* page = PageOf(ref);
    if (!page) return nullptr;
    Entry& e = page->slots[Slot(ref)];
    return e ? &e : nullptr;
  }

  // Sets the entry of a reference (a new one or a replacement); references below 1 are ignored.
  void Set(Ref ref, Entry entry) {
    if (ref.value() <= 0 || !entry) return;
    const std::size_t p = static_cast<std::size_t>(ref.value()) >> kPageBits;
    if (p >= pages_.size()) pages_.resize(p + 1);
    if (!pages_[p]) pages_[p] = std::make_unique<Page>();
    Entry& e = pages_[p]->slots[Slot(ref)];
    if (!e) ++pages_[p]->live;
    e = entry;
  }

  void Erase(Ref ref) {
    Page* page = PageOf(ref);
    if (!page) return;
    Entry& e = page->slots[Slot(ref)];
    if (!e) return;
    e = Entry{};
    if (--page->live == 0) pages_[static_cast<std::size_t>(ref.value()) >> kPageBits].reset();
  }

  void Clear() { pages_.clear(); }

 private:
  static std::size_t Slot(Ref ref) { return static_cast<std::size_t>(ref.value()) & (kPageSize - 1); }
  Page* PageOf(Ref ref) const {
    if (ref.value() <= 0) return nullptr;
    const std::size_t p = static_cast<std::size_t>(ref.value()) >> kPageBits;
    return p < pages_.size() ? pages_[p].get() : nullptr;
  }

  std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace host
