#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "boltset/core/abstract_thing.h"
#include "boltset/core/library_dir.h"
#include "boltset/core/number_text.h"
#include "hostapi/objects.h"

// What every single fastener shares: its whole stored block (the common part followed by the
// class's own part), the macro it writes it into, and the diameters its table offers.

namespace boltset {

// The library file a stored block names: the host runs it again to edit the macro.
inline std::string LibraryFile() { return GetLibraryDir() + "Boltset.dtw"; }

template <class Base, class OwnPart>
class TStoredThing : public Base {
 public:
  TStoredThing() { this->BindBlock(&block_.common); }

  std::int32_t GetParamSize() override {
    return this->GetBaseParamSize() + static_cast<std::int32_t>(sizeof(OwnPart));
  }
  std::int32_t StoreParams() override {
    return dt::SetMacroParam(this->MacroHandle, &block_, static_cast<int>(sizeof block_), LibraryFile(), "",
                             this->Common().command)
               ? 1
               : 0;
  }
  void WriteExtra(std::uint8_t*& cursor) override {
    std::memcpy(cursor, &block_.part, sizeof block_.part);
    cursor += sizeof block_.part;
  }
  void ReadExtra(const std::uint8_t*& cursor) override {
    std::memcpy(&block_.part, cursor, sizeof block_.part);
    cursor += sizeof block_.part;
  }
  void GetDiameterList(std::vector<std::string>& list) override { list = diameters_; }

  OwnPart& Part() { return block_.part; }
  const OwnPart& Part() const { return block_.part; }
  const std::vector<std::string>& Diameters() const { return diameters_; }

 protected:
  // Base Assign, the own part from a thing of the same size and its diameters. False when the
  // source's part is of another size (it then keeps its own).
  bool AssignStored(const TabstractThing& source) {
    Base::Assign(source);
    const bool copied = this->CopyOwnPart(source);
    const_cast<TabstractThing&>(source).GetDiameterList(diameters_);
    return copied;
  }
  void ClearOwnPart() { std::memset(&block_.part, 0, sizeof block_.part); }

  StoredBlock<OwnPart> block_{};
  std::vector<std::string> diameters_;
};

}  // namespace boltset
