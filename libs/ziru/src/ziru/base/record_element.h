#pragma once

#include <cstdint>
#include <type_traits>

#include "ziru/base/table_element.h"

namespace ziru {

// A table element whose packed record follows the header. `Slot` holds the record under the name
// its family uses (`p` for the heads, `r` for the supports) and answers it as Record().
template <class Slot>
class TRecordElement : public CTableElement, public Slot {
 public:
  using RecordType = std::remove_cvref_t<decltype(std::declval<Slot&>().Record())>;

  int GetExtraSize() const override { return static_cast<int>(sizeof(RecordType)); }
  bool CanSpc() const override { return true; }

  // The dialog's working copy and the element taking it back: flags, record, the same tables.
  void Assign(const TRecordElement& other) {
    if (&other == this) return;
    CopyFrom(other);
    this->Record() = other.Record();
    ShareTables(other);
  }

 protected:
  std::uint8_t* ExtraData() override { return reinterpret_cast<std::uint8_t*>(&this->Record()); }
};

}  // namespace ziru
