#include "appbase/text/text_fields.h"

#include <algorithm>
#include <cmath>

#include "appbase/text/number_text.h"
#include "ui/combobox.h"

namespace appbase {

CTextFields::~CTextFields() = default;

int CTextFields::Scan(std::string& text, int mode, char separator) {
  position_ = 0;
  index_ = 0;
  return Engine(text, mode, separator);
}

int CTextFields::Engine(std::string& text, int mode, char separator) {
  if (text.empty()) return -1;
  if (position_ == 0 && text.find(separator) == std::string::npos && text == work_) return 0;
  int p = position_;
  int i = index_;
  const int total = static_cast<int>(text.size());
  while (p < total) {
    const auto sep = text.find(separator, static_cast<std::size_t>(p));
    const int end = sep == std::string::npos ? total : static_cast<int>(sep);
    const std::string field = text.substr(static_cast<std::size_t>(p), static_cast<std::size_t>(end - p));
    const bool last = sep == std::string::npos;
    const int hit = VisitField(field, text, i, mode, p, end - p);
    if (hit >= 0) {
      index_ = i + 1;
      position_ = last ? static_cast<int>(text.size()) + 1 : end + 1;
      return i;
    }
    if (last) break;
    p = end + 1;
    ++i;
    // A separator that ends the text is followed by no empty field.
  }
  index_ = i + 1;
  position_ = static_cast<int>(text.size()) + 1;
  return -1;
}

void CTextFields::RemoveAt(std::string& text, int position, int length) {
  const auto pos = static_cast<std::size_t>(position);
  const auto len = static_cast<std::size_t>(length);
  if (pos == 0 && len == text.size()) {
    text.clear();
  } else if (pos + len < text.size()) {
    text.erase(pos, len + 1);  // with the separator after it
  } else {
    text.erase(pos - 1, len + 1);  // the last field: with the separator before it
  }
}

int CTextFields::VisitField(const std::string& field, std::string& text, int index, int mode, int position,
                            int length) {
  switch (mode) {
    case kEqual: return field == work_ ? index : -1;
    case kNumber: return std::fabs(StrToReal(field) - StrToReal(work_)) < 0.001 ? index : -1;
    case kGet:
    case kGetNext:
      if (index != wanted_) return -1;
      work_ = field;
      return index;
    case kCount: wanted_ = index; return -1;
    case kRemoveAt:
      if (index != wanted_) return -1;
      RemoveAt(text, position, length);
      return index;
    case kRemoveEqual:
      if (field != work_) return -1;
      RemoveAt(text, position, length);
      return index;
    case kReplaceAt:
      if (index != wanted_) return -1;
      if (position == 0 && static_cast<std::size_t>(length) == text.size()) text = work_;
      else text.replace(static_cast<std::size_t>(position), static_cast<std::size_t>(length), work_);
      return index;
    case kCollect: collected_.push_back(field); return -1;
    case kFillCombo:
      if (fillTarget_) fillTarget_->Items().Add(field);
      return -1;
    default: return -1;
  }
}

int CTextFields::FindField(const std::string& search, const std::string& text, char separator) {
  work_ = search;
  std::string copy = text;
  return Scan(copy, kEqual, separator);
}

int CTextFields::FindNumberField(const std::string& search, const std::string& text, char separator) {
  work_ = search;
  std::string copy = text;
  // The whole-text shortcut compares texts, and a number field equal to the search text is a hit too.
  return Scan(copy, kNumber, separator);
}

int CTextFields::GetField(std::string& out, const std::string& text, int n, char separator) {
  wanted_ = n;
  work_.clear();
  std::string copy = text;
  // A lone field equal to the (empty) work text cannot be: the work text is emptied first.
  const int found = copy.empty() ? -1 : Scan(copy, kGet, separator);
  out = found >= 0 ? work_ : std::string();
  return found >= 0 ? n : -1;
}

int CTextFields::GetNextField(std::string& out, const std::string& text, int n, char separator) {
  if (n == 0) {
    position_ = 0;
    index_ = 0;
  }
  wanted_ = n;
  work_.clear();
  std::string copy = text;
  const int found = Engine(copy, kGetNext, separator);
  out = found >= 0 ? work_ : std::string();
  return found >= 0 ? n : -1;
}

int CTextFields::CountFields(const std::string& text, char separator) {
  if (text.empty()) return 0;
  wanted_ = -1;
  work_.clear();
  std::string copy = text;
  Scan(copy, kCount, separator);
  return wanted_ + 1;
}

int CTextFields::RemoveEqualField(const std::string& search, std::string& text, char separator) {
  work_ = search;
  if (text.find(separator) == std::string::npos && text == search) {
    text.clear();
    return 0;
  }
  return Scan(text, kRemoveEqual, separator);
}

int CTextFields::RemoveField(int n, std::string& text, char separator) {
  wanted_ = n;
  work_.clear();
  if (text.empty()) return -1;
  return Scan(text, kRemoveAt, separator) >= 0 ? n : -1;
}

int CTextFields::ReplaceField(const std::string& replacement, std::string& text, int n, char separator) {
  wanted_ = n;
  work_ = replacement.empty() ? std::string(" ") : replacement;
  if (text.empty()) return -1;
  // The whole-text shortcut would answer 0 for a lone field equal to the replacement: nothing to change.
  return Scan(text, kReplaceAt, separator) >= 0 ? n : -1;
}

void CTextFields::SortFields(std::string& text, bool byText, char separator) {
  if (text.find(separator) == std::string::npos) return;
  work_.clear();
  collected_.clear();
  Scan(text, kCollect, separator);
  if (byText) {
    std::sort(collected_.begin(), collected_.end());
  } else {
    std::sort(collected_.begin(), collected_.end(),
              [](const std::string& a, const std::string& b) { return StrToReal(a) < StrToReal(b); });
  }
  text.clear();
  for (std::size_t i = 0; i < collected_.size(); ++i) {
    if (i > 0) text += separator;
    text += collected_[i];
  }
  collected_.clear();
}

int CTextFields::AddField(const std::string& field, std::string& text, char separator, bool unique, bool returnIndex,
                          bool clearFirst) {
  if (clearFirst) text.clear();
  if (unique && !clearFirst) {
    const int found = FindField(field, text, separator);
    if (found >= 0) return found;
  }
  if (text.empty()) {
    text = field;
    return 0;
  }
  text += separator;
  text += field;
  return returnIndex ? CountFields(text, separator) - 1 : 1;
}

void CTextFields::FillComboFromFields(const std::string& text, ui::TComboBox* combo, std::string selection,
                                      bool setText, char separator) {
  fillTarget_ = combo;
  if (combo) combo->Clear();
  work_.clear();
  std::string copy = text;
  if (combo) Scan(copy, kFillCombo, separator);
  if (combo && combo->Items().Count() > 0) {
    if (selection.empty()) selection = combo->Items()[0];
    if (setText) {
      combo->SetText(selection);
    } else if (const int found = combo->Items().IndexOf(selection); found >= 0) {
      combo->SetItemIndex(found);
    }
  }
  fillTarget_ = nullptr;
}

int GetTextField(std::string& out, const std::string& text, int n, char separator) {
  CTextFields fields;
  return fields.GetField(out, text, n, separator);
}

int CountTextFields(const std::string& text, char separator) {
  CTextFields fields;
  return fields.CountFields(text, separator);
}

int FindTextField(const std::string& search, const std::string& text, char separator) {
  CTextFields fields;
  return fields.FindField(search, text, separator);
}

void TrimBlanks(std::string& text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
}

}  // namespace appbase
