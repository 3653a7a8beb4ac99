#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/export.h"

namespace ui {

// The item list of combo boxes, list boxes, radio groups and memos. A sorted list keeps its items in
// CompareText order; Insert into a sorted list adds in order.
class UI_API TStrings {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& operator[](int index) const { return Strings(index); }
  const std::string& Strings(int index) const;
  void SetStrings(int index, const std::string& text);
  std::intptr_t Objects(int index) const;
  void SetObjects(int index, std::intptr_t data);

  int Add(const std::string& text);
  int AddObject(const std::string& text, std::intptr_t data);
  void Insert(int index, const std::string& text);
  void Delete(int index);
  void Clear();
  int IndexOf(std::string_view text) const;  // exact text; -1 when absent
  void Assign(const TStrings& other);
  // Many items at once, in the order adding them one by one would give, told as one change.
  void AddStrings(const std::vector<std::string>& texts);
  void AddObjects(const std::vector<std::pair<std::string, std::intptr_t>>& items);

  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);
  // Lines joined by CR LF, as the VCL's Text.
  std::string Text() const;
  void SetText(std::string_view text);

  // Told after every change, with the index touched (-1: the list as a whole).
  std::function<void(int index)> OnChange;

 private:
  struct Item {
    std::string text;
    std::intptr_t data = 0;
  };
  void CheckIndex(int index) const;
  void Append(std::vector<Item> added);
  void Changed(int index);
  std::vector<Item> items_;
  bool sorted_ = false;
};

}  // namespace ui
