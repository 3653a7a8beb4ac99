#pragma once

#include "base/record_element.h"

namespace ziru {

template <class Params>
struct HeadParamsSlot {
  alignas(4) Params p{};  // aligned, so its fields can be read in place
  Params& Record() { return p; }
  const Params& Record() const { return p; }
};

// What every head shares: its packed parameters after the header, the two base points (0 the rim,
// 1 the bottom face), a specification object, its table and the copy taken for the dialog.
template <class Params>
class THead : public TRecordElement<HeadParamsSlot<Params>> {
 public:
  bool CanBase(int base) const override { return base == 0 || base == 1; }

 protected:
  bool inPreview_ = false;  // the dialog's preview: sizes show their letters, not measured values
};

}  // namespace ziru
