#pragma once

#include <cstdint>

#include "vediruvavor/base/vent_host.h"

namespace vent {

// The attributes of one owner (an object, or 0 for the active document) through the host's
// attributes of binary rows. Rows are written with the empty password.
class HostAttributes : public DocAttributes {
 public:
  explicit HostAttributes(std::int32_t owner = 0) : owner_(owner) {}
  bool Exists(const AttributeSpec& spec) const override;
  bool Create(const AttributeSpec& spec, const std::string& library) override;
  int RowCount(const AttributeSpec& spec) const override;
  bool ReadRow(const AttributeSpec& spec, int row, void* buffer) const override;
  bool WriteRow(const AttributeSpec& spec, int row, const void* buffer) override;
  bool AppendRow(const AttributeSpec& spec, const void* buffer) override;

 private:
  std::int32_t Find(const AttributeSpec& spec) const;
  std::int32_t owner_;
};

}  // namespace vent
