#include "appbase/text/str_lists.h"

#include <algorithm>
#include <stdexcept>

#include "ui/combobox.h"

namespace appbase {
namespace {

const std::string& EmptyListText() {
  static const std::string empty;
  return empty;
}

const std::string& EmptyVecText() {
  static const std::string empty;
  return empty;
}

// The selection text that selects nothing unless an item has exactly that text.
constexpr const char* kNoSelection = "#$#$$$##0qw";

void CheckRow(int index, int count) {
  if (index < 0 || index >= count) throw std::out_of_range("no row " + std::to_string(index) + " in the table");
}

}  // namespace

CStrListBase::~CStrListBase() = default;

void CStrListBase::CopyFrom(const CStrListBase& source) {
  const int count = source.GetCount();
  SetSize(count);
  for (int i = 0; i < count; ++i) SetAt(i, source.GetAt(i));
}

bool CStrList::IsValidIndex(int index) const {
  // The shared array may have been emptied through another handle: never read past it.
  return texts_ && index >= 0 && index < count_ && static_cast<std::size_t>(index) < texts_->size();
}

int CStrList::Find(const std::string& text, int first) const {
  if (!texts_ || count_ <= 0 || first >= count_) return -1;
  for (int i = std::max(first, 0); i < count_; ++i) {
    if (IsValidIndex(i) && (*texts_)[static_cast<std::size_t>(i)] == text) return i;
  }
  return -1;
}

void CStrList::SetAt(int index, const std::string& text) {
  if (IsValidIndex(index)) (*texts_)[static_cast<std::size_t>(index)] = text;
}

const std::string& CStrList::GetAt(int index) const {
  return IsValidIndex(index) ? (*texts_)[static_cast<std::size_t>(index)] : EmptyListText();
}

void CStrList::SetSize(int count, bool clear) {
  if (clear) Reset();
  count_ = count;
  if (count > 0) texts_ = std::make_shared<std::vector<std::string>>(static_cast<std::size_t>(count));
}

void CStrList::RemoveAll() {
  if (texts_) texts_->clear();
  texts_.reset();
  count_ = 0;
}

bool CStrVec::IsValidIndex(int index) const {
  return index >= 0 && index < count_ && static_cast<std::size_t>(index) < texts_.size();
}

int CStrVec::Find(const std::string& text, int first) const {
  if (count_ <= 0 || first >= count_) return -1;
  for (int i = std::max(first, 0); i < count_; ++i) {
    if (IsValidIndex(i) && texts_[static_cast<std::size_t>(i)] == text) return i;
  }
  return -1;
}

void CStrVec::SetAt(int index, const std::string& text) {
  if (IsValidIndex(index)) texts_[static_cast<std::size_t>(index)] = text;
}

const std::string& CStrVec::GetAt(int index) const {
  return IsValidIndex(index) ? texts_[static_cast<std::size_t>(index)] : EmptyVecText();
}

void CStrVec::SetSize(int count, bool clear) {
  if (clear) count_ = 0;
  // One empty text appended for each step up from the old count; the vector keeps what it held.
  for (int i = std::max(count_, 0); i < count; ++i) texts_.emplace_back();
  count_ = count;
}

void CStrVec::Clear() {
  count_ = 0;
  texts_.clear();
}

void CStrVec::CopyFrom(const std::vector<std::string>& source) {
  texts_ = source;
  count_ = static_cast<std::int32_t>(source.size());
}

CStrList& CStrTable::GetRow(int index) {
  CheckRow(index, GetCount());
  return rows_[static_cast<std::size_t>(index)];
}

const CStrList& CStrTable::GetRow(int index) const {
  CheckRow(index, GetCount());
  return rows_[static_cast<std::size_t>(index)];
}

int CStrTable::AddRow(const CStrList& row) {
  rows_.push_back(row);
  return GetCount() - 1;
}

void CStrTable::RemoveRow(int index, bool freeTexts) {
  if (freeTexts) GetRow(index).RemoveAll();
  CheckRow(index, GetCount());
  rows_.erase(rows_.begin() + index);
}

void CStrTable::RemoveAll(bool freeTexts) {
  if (freeTexts) {
    for (CStrList& row : rows_) row.RemoveAll();
  }
  rows_.clear();
}

void CStrTable::CopyFrom(const CStrTable& other, bool freeTexts) {
  if (freeTexts) {
    for (CStrList& row : rows_) row.RemoveAll();
  }
  // A copy of itself appends what it held before the copy began.
  const std::vector<CStrList> source = other.rows_;
  for (const CStrList& row : source) {
    scratch_ = CStrList();
    scratch_.CopyFrom(row);
    rows_.push_back(scratch_);
  }
  scratch_ = CStrList();
}

int FindInStrArray(const CStringArray* array, const std::string& text) {
  if (!array) return -1;
  const auto it = std::find(array->begin(), array->end(), text);
  return it == array->end() ? -1 : static_cast<int>(it - array->begin());
}

void AddUniqueText(CStringArray& array, const std::string& text) {
  if (FindInStrArray(&array, text) < 0) array.push_back(text);
}

void SplitToArray(const std::string& text, CStringArray& array, char separator) {
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    array.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  if (start < text.size() || start == 0) array.push_back(text.substr(start));
}

void JoinStrArray(const CStringArray* array, std::string& out, const std::string& separator, bool trailing) {
  out.clear();
  if (!array) return;
  for (std::size_t i = 0; i < array->size(); ++i) {
    if (i > 0) out += separator;
    out += (*array)[i];
  }
  if (trailing && !array->empty()) out += separator;
}

int FindOrAddText(const std::string& text, std::vector<std::string>& vector, bool add) {
  const auto it = std::find(vector.begin(), vector.end(), text);
  if (it != vector.end()) return static_cast<int>(it - vector.begin());
  if (!add) return -1;
  vector.push_back(text);
  return static_cast<int>(vector.size()) - 1;
}

int FindOrAddInt(std::int32_t value, std::vector<std::int32_t>& vector, bool add) {
  const auto it = std::find(vector.begin(), vector.end(), value);
  if (it != vector.end()) return static_cast<int>(it - vector.begin());
  if (!add) return -1;
  vector.push_back(value);
  return static_cast<int>(vector.size()) - 1;
}

void SortInts(std::vector<std::int32_t>& vector) { std::sort(vector.begin(), vector.end()); }

void FillComboFromVector(ui::TComboBox* combo, const std::vector<std::string>& texts, const std::string& selection) {
  if (!combo) return;
  combo->Clear();
  for (const std::string& text : texts) combo->Items().Add(text);
  const int found = combo->Items().IndexOf(selection);
  if (found >= 0 && combo->Items()[found] == selection) combo->SetItemIndex(found);
}

void FillComboFromVector(ui::TComboBox* combo, const std::vector<std::string>& texts) {
  FillComboFromVector(combo, texts, kNoSelection);
}

void FillComboFromInts(ui::TComboBox* combo, const std::vector<std::int32_t>& values, std::int32_t value, int index,
                       bool add) {
  if (!combo) return;
  combo->Clear();
  for (const std::int32_t v : values) combo->Items().Add(std::to_string(v));
  const auto it = std::find(values.begin(), values.end(), value);
  if (it != values.end()) {
    combo->SetItemIndex(static_cast<int>(it - values.begin()));
  } else if (add && index == -1) {
    combo->Items().Add(std::to_string(value));
    combo->SetItemIndex(combo->Items().Count() - 1);
  } else if (!add && index == -1) {
    combo->SetText(std::to_string(value));
  } else {
    combo->SetItemIndex(index);
  }
}

}  // namespace appbase
