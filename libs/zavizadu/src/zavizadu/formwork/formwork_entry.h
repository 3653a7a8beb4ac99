#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zavizadu/base/setup_records.h"
#include "hostapi/types.h"

namespace zavizadu {

inline constexpr int kViewTop = 0;
inline constexpr int kViewFront = 1;
inline constexpr int kViewSide = 2;
inline constexpr int kViewCount = 3;

using ViewRefs = std::array<dt::reference, kViewCount>;
// Whether a reference is a live object (the document's 87); the pure parts of the list take it as a
// function so that they work on any document.
using ExistsFn = std::function<bool(dt::reference)>;

// One formwork as a page holds it: its group in the user's drawing, its record (owned, or lent by the
// calling dialog) and its view objects there and in the preview.
class CFormworkEntry {
 public:
  CFormworkEntry() = default;
  CFormworkEntry(const CFormworkEntry& other) { *this = other; }
  // Copies every reference and gives this entry its own copy of the record (none when the source has
  // none).
  CFormworkEntry& operator=(const CFormworkEntry& other);

  CFormworkRecord* Record() const { return record_; }
  bool OwnsRecord() const { return owned_ != nullptr; }
  // A record of its own, defaults of a new formwork, when it has none.
  CFormworkRecord& EnsureRecord();
  // Takes the record of the calling dialog without owning it.
  void LendRecord(CFormworkRecord* record);
  // Lets go of the record without freeing a lent one (a list about to be emptied gives it up).
  void GiveUpRecord();
  // Clears every reference and the flags; the record stays.
  void ResetObjects();
  // Whether any of the three source views exists.
  bool HasSourceView(const ExistsFn& exists) const;

  dt::reference formwork = 0;
  std::string name;
  std::uint8_t flag1 = 0;
  std::uint8_t flag2 = 0;
  ViewRefs sourceViews{};
  ViewRefs drawnViews{};
  ViewRefs pointGroups{};
  ViewRefs armGroups{};
  ViewRefs dimGroups{};
  dt::reference outline = 0;

 private:
  std::unique_ptr<CFormworkRecord> owned_;
  CFormworkRecord* record_ = nullptr;
};

// The entries of a formwork page. The page always keeps at least one entry, and every index it is
// asked for is checked: a wrong index inside a message handler must not take the dialog down.
class CFormworkList {
 public:
  CFormworkList() { entries_.emplace_back(); }

  std::size_t Size() const { return entries_.size(); }
  CFormworkEntry& At(std::size_t index) { return entries_[index < entries_.size() ? index : 0]; }
  const std::vector<CFormworkEntry>& Entries() const { return entries_; }
  std::vector<CFormworkEntry>& Entries() { return entries_; }
  // Keeps one cleared entry when asked to leave none.
  void Replace(std::vector<CFormworkEntry> entries);

  // The current entry's index from the designation list (its item count, its selection or -1, and the
  // index it last selected): one entry is always current; with no items the first; with items but no
  // selection the remembered one; always within the list.
  std::size_t CurrentIndex(int itemCount, int selection, int remembered) const;

  // "Новая опалубка": the first entry whose three source views are all gone is reused; otherwise a new
  // entry is appended, sized like the last one when its length is above 1, else like the settings'
  // formwork, with an empty name and the given thin-lines flag. The index taken.
  std::size_t TakeEntryForNew(const ExistsFn& exists, const CFormworkRecord& settingsFormwork, int thinLines);

  // Rebuilds the list from the finder's names: `load` fills the entry for name i and answers whether
  // any view was found; names without views are dropped (and removed from `names`). When none is left,
  // the list is one entry: the single entry it held (named prefix + "1" when it had no top view), or
  // a new one so named.
  void RebuildFromNames(std::vector<std::string>& names, const std::string& prefix, const ExistsFn& exists,
                        const std::function<bool(std::size_t, CFormworkEntry&)>& load);

 private:
  std::vector<CFormworkEntry> entries_;
};

}  // namespace zavizadu
