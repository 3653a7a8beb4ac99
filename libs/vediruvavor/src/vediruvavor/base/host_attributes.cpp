#include "vediruvavor/base/host_attributes.h"

#include <vector>

#include "hostapi/binary_attributes.h"

namespace vent {
namespace {

dt::BinaryAttrKeys KeysOf(const AttributeSpec& spec) { return {spec.keys[0], spec.keys[1], spec.keys[2]}; }

}  // namespace

std::int32_t HostAttributes::Find(const AttributeSpec& spec) const {
  return dt::FindBinaryAttr(owner_, spec.typeNumber, KeysOf(spec));
}

bool HostAttributes::Exists(const AttributeSpec& spec) const { return Find(spec) != 0; }

bool HostAttributes::Create(const AttributeSpec& spec, const std::string& library) {
  const std::vector<std::uint8_t> flags(static_cast<std::size_t>(spec.columns), 1);
  return dt::CreateBinaryAttr(owner_, spec.typeNumber, KeysOf(spec), library, flags.data(), spec.columns,
                              spec.rowSize) != 0;
}

int HostAttributes::RowCount(const AttributeSpec& spec) const { return dt::BinaryAttrRowCount(Find(spec)); }

bool HostAttributes::ReadRow(const AttributeSpec& spec, int row, void* buffer) const {
  return dt::ReadBinaryAttrRow(Find(spec), row, buffer, spec.rowSize);
}

bool HostAttributes::WriteRow(const AttributeSpec& spec, int row, const void* buffer) {
  return dt::WriteBinaryAttrRow(Find(spec), row, buffer, spec.rowSize, {});
}

bool HostAttributes::AppendRow(const AttributeSpec& spec, const void* buffer) {
  return dt::InsertBinaryAttrRow(Find(spec), -1, buffer, spec.rowSize, {});
}

}  // namespace vent
