/*
 * Holds the formworks of a page as entries that either own their record or borrow it from a
 * dialog. In an entry, record_ is what callers read, and owned_ is set only when the entry must
 * free that record. CFormworkList builds on this: copying an entry always yields an independent
 * record, which lets RebuildFromNames save the single entry before it empties the list. The list's
 * methods keep at least one entry, since At and TakeEntryForNew rely on it.
 */
#include "zavizadu/formwork/formwork_entry.h"

#include <algorithm>

namespace zavizadu {

CFormworkEntry& CFormworkEntry::operator=(const CFormworkEntry& other) {
  if (this == &other) return *this;
  formwork = other.formwork;
  name = other.name;
  flag1 = other.flag1;
  flag2 = other.flag2;
  sourceViews = other.sourceViews;
  drawnViews = other.drawnViews;
  pointGroups = other.pointGroups;
  armGroups = other.armGroups;
  dimGroups = other.dimGroups;
  outline = other.outline;
  if (other.record_) {
    // A lent record is copied into an owned one as well, so changes made through the copy do not
    // reach the dialog's record.
    owned_ = std::make_unique<CFormworkRecord>(*other.record_);
    record_ = owned_.get();
  } else {
    owned_.reset();
    record_ = nullptr;
  }
  return *this;
}

CFormworkRecord& CFormworkEntry::EnsureRecord() {
  if (!record_) {
    owned_ = std::make_unique<CFormworkRecord>();
    record_ = owned_.get();
  }
  return *record_;
}

void CFormworkEntry::LendRecord(CFormworkRecord* record) {
  // The owned record is freed first, so the pointer passed in must not be this entry's own record.
  owned_.reset();
  record_ = record;
}

void CFormworkEntry::GiveUpRecord() {
  owned_.reset();  // a lent record is not owned and is left alone
  record_ = nullptr;
}

void CFormworkEntry::ResetObjects() {
  formwork = 0;
  flag1 = flag2 = 0;
  sourceViews = drawnViews = pointGroups = armGroups = dimGroups = ViewRefs{};
  outline = 0;
}

bool CFormworkEntry::HasSourceView(const ExistsFn& exists) const {
  return std::any_of(sourceViews.begin(), sourceViews.end(),
                     [&exists](dt::reference view) { return view != 0 && exists(view); });
}

void CFormworkList::Replace(std::vector<CFormworkEntry> entries) {
  entries_ = std::move(entries);
  if (entries_.empty()) entries_.emplace_back();
}

std::size_t CFormworkList::CurrentIndex(int itemCount, int selection, int remembered) const {
  if (entries_.size() == 1) return 0;
  int index = 0;
  if (itemCount <= 0) {
    index = 0;
  } else if (selection >= 0) {
    index = selection;
  } else {
    index = std::max(remembered, 0);
  }
  // An index beyond the list falls back to the first entry: with three entries and no selection, a
  // remembered 2 stays 2 but a remembered 5 gives 0.
  return static_cast<std::size_t>(index) < entries_.size() ? static_cast<std::size_t>(index) : 0;
}

std::size_t CFormworkList::TakeEntryForNew(const ExistsFn& exists, const CFormworkRecord& settingsFormwork,
                                           int thinLines) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // The entry is handed back as it stands, with its old record and references; only the appended
    // one below starts fresh.
    if (!entries_[i].HasSourceView(exists)) return i;
  }
  const CFormworkRecord* previous = entries_.back().Record();
  CFormworkEntry fresh;
  CFormworkRecord& record = fresh.EnsureRecord();
  // The whole record is copied, not just the sizes, so the name and line style that come with it
  // are replaced next.
  record = previous && previous->nWxf > 1 ? *previous : settingsFormwork;
  record.strName.clear();
  record.nLineStyle = thinLines;
  entries_.push_back(std::move(fresh));
  return entries_.size() - 1;
}

void CFormworkList::RebuildFromNames(std::vector<std::string>& names, const std::string& prefix,
                                     const ExistsFn& exists,
                                     const std::function<bool(std::size_t, CFormworkEntry&)>& load) {
  CFormworkEntry fallback;
  bool useFallback = entries_.empty();
  if (entries_.size() == 1) {
    // Copied before the list is refilled; the original then gives up its record, which leaves a
    // lent one untouched.
    fallback = entries_.front();
    const dt::reference top = entries_.front().sourceViews[kViewTop];
    useFallback = top == 0 || !exists(top);
    entries_.front().GiveUpRecord();
  }
  if (useFallback) fallback.EnsureRecord().strName = prefix + "1";

  entries_.assign(names.size(), CFormworkEntry());
  // Runs backwards so that erasing does not shift names still to be loaded. If B of A, B, C has no
  // views, C moves from 2 to 1, but A is still at 0 when its turn comes. Both lists are erased
  // together to stay parallel.
  for (std::size_t i = names.size(); i-- > 0;) {
    CFormworkEntry loaded;
    if (load(i, loaded)) {
      entries_[i] = loaded;
    } else {
      names.erase(names.begin() + static_cast<std::ptrdiff_t>(i));
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // The drawing's formworks stay listed, so a new one is named beside them; the fallback stands in
  // only for a drawing without any.
  if (entries_.empty()) {
    entries_.clear();
    entries_.push_back(fallback);
  }
}

}  // namespace zavizadu
