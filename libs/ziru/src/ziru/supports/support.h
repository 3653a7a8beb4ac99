#pragma once

#include "ziru/base/record_element.h"

namespace ziru {

template <class T>
struct SupportRecordSlot {
  alignas(4) T r{};
  T& Record() { return r; }
  const T& Record() const { return r; }
};

// What the supports share: the packed record after the header, any base point, a specification
// object, a drawn preview, the table and the copy taken for the dialog.
template <class T>
class TSupport : public TRecordElement<SupportRecordSlot<T>> {
 public:
  bool CanBase(int) const override { return true; }
  int GetPreviewKind() const override { return kPreviewGroup; }
};

}  // namespace ziru
