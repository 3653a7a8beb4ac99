/*
 * Reads and writes a structure's item array through one reusable host item. Appends and indexed
 * writes all funnel into Put, typed reads into Get, and both give up early unless the array and
 * the item are present. A value sits under the property numbered by its ItemType, so a reader
 * names the type the item was written with.
 */
#include "roda/elements/param_block.h"

#include "appbase/binding/host_binding.h"

namespace roda {

namespace param = dt::automation::param;
using dt::automation::PropertyValue;

ParamBlock::ParamBlock(dt::automation::IParamStruct& params) : values_(params.Values()) {
  // Without a host object item_ stays null: Valid() is then false, though Count() still reports
  // the array's length.
  if (auto& host = appbase::GetDraftonObject()) item_ = host->NewParamStruct(param::kVariant);
}

void ParamBlock::Put(int index, ItemType type, const PropertyValue& value) {
  if (!Valid()) return;
  // The same item serves successive calls, so it is initialised anew before the value is set.
  item_->Init();
  item_->SetProperty(static_cast<int>(type), value);
  // A negative index appends: SetInt(-1, 5) does the same as AppendInt(5).
  if (index < 0) {
    values_->Add(-1, *item_);
  } else {
    values_->Replace(index, *item_);
  }
}

bool ParamBlock::Get(int index, ItemType type, PropertyValue& value) const {
  // A failed read leaves `value` untouched.
  if (!Valid() || !values_->Read(index, *item_)) return false;
  value = item_->Property(static_cast<int>(type));
  return true;
}

void ParamBlock::AppendText(const std::string& value) { Put(-1, ItemType::kText, value); }
void ParamBlock::AppendInt(std::int32_t value, ItemType type) { Put(-1, type, value); }
void ParamBlock::AppendDouble(double value) { Put(-1, ItemType::kDouble, value); }
void ParamBlock::SetText(int index, const std::string& value) { Put(index, ItemType::kText, value); }
void ParamBlock::SetInt(int index, std::int32_t value, ItemType type) { Put(index, type, value); }
void ParamBlock::SetDouble(int index, double value) { Put(index, ItemType::kDouble, value); }

bool ParamBlock::GetText(int index, std::string& value) const {
  PropertyValue v;
  if (!Get(index, ItemType::kText, v)) return false;
  const auto* t = std::get_if<std::string>(&v);
  // An item that was read but holds no string gives an empty text and still true.
  value = t ? *t : std::string();
  return true;
}

bool ParamBlock::GetInt(int index, std::int32_t& value, ItemType type) const {
  PropertyValue v;
  if (!Get(index, type, v)) return false;
  const auto* i = std::get_if<std::int32_t>(&v);
  value = i ? *i : 0;
  return true;
}

bool ParamBlock::GetDouble(int index, double& value) const {
  PropertyValue v;
  if (!Get(index, ItemType::kDouble, v)) return false;
  const auto* d = std::get_if<double>(&v);
  value = d ? *d : 0.0;
  return true;
}

}  // namespace roda
