#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "hostapi/automation.h"

namespace roda {

// Types of the items of a parameter block: the variant property set last before the item was added.
enum class ItemType : int { kText = 2, kInteger = 4, kLong = 5, kDouble = 7 };

// The item array of an element's user-parameter structure, read and written through one variant
// item (the host's structure 108).
class ParamBlock {
 public:
  explicit ParamBlock(dt::automation::IParamStruct& params);
  bool Valid() const { return values_ && item_; }
  int Count() const { return values_ ? values_->Count() : 0; }

  void AppendText(const std::string& value);
  void AppendInt(std::int32_t value, ItemType type = ItemType::kInteger);
  void AppendDouble(double value);

  void SetText(int index, const std::string& value);
  void SetInt(int index, std::int32_t value, ItemType type = ItemType::kInteger);
  void SetDouble(int index, double value);

  // False past the end of the array.
  bool GetText(int index, std::string& value) const;
  bool GetInt(int index, std::int32_t& value, ItemType type = ItemType::kInteger) const;
  bool GetDouble(int index, double& value) const;

 private:
  void Put(int index, ItemType type, const dt::automation::PropertyValue& value);
  bool Get(int index, ItemType type, dt::automation::PropertyValue& value) const;
  std::shared_ptr<dt::automation::IValueArray> values_;
  std::shared_ptr<dt::automation::IParamStruct> item_;
};

}  // namespace roda
