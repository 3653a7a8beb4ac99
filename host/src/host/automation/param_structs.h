#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hostapi/automation_params.h"

namespace host {

// Dispatch ids of a leader text's (structure 60) lists, its text lines (structures 29) and its branches
// (each item a branch's end, a structure 14), and of a text item's font part.
inline constexpr int kLeaderTextLines = 11, kLeaderTextBranches = 13, kItemFontPart = 5;

// A new empty array of value items (the root's 39, kind 23).
std::shared_ptr<dt::automation::IValueArray> NewValueArray();
// A new parameter structure of the type; none for a type the host does not know.
std::shared_ptr<dt::automation::IParamStruct> NewParamStruct(std::int16_t type);

// Appends to a host array a value item (structure 108) holding a stored block's value: its text,
// 16/32-bit integer, long, single and real, typed by `kind` (the property set last; 0 reads as the
// real's). False for an array that is not the host's.
struct UserValue;
bool AppendValueItem(dt::automation::IValueArray& array, const UserValue& value);

// What a linear dimension's text part says: whether the host writes the value, the bits shown off,
// and the texts of its items in order. False for another structure.
struct DimensionTextPart {
  bool hostValue = true;
  int hidden = 0;
  std::vector<std::string> items;
};
bool ReadDimensionText(const dt::automation::IParamStruct& text, DimensionTextPart& out);

}  // namespace host
