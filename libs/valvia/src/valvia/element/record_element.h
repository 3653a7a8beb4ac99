#pragma once

#include <cstdint>

#include "valvia/element/element.h"

namespace valvia {

// An element whose packed record follows the header, drawn into a preview group, with an axis and
// specification objects; its dialog runs on a working copy.
template <class Params>
class TRecordElement : public CElement {
 public:
  bool CanAxis() const override { return true; }
  bool CanSpc() const override { return true; }
  int GetPreviewKind() const override { return kPreviewGroup; }
  int GetParamSize() const override { return sizeof(Params); }
  std::uint8_t* ParamData() override { return reinterpret_cast<std::uint8_t*>(&rec_); }
  void CopyFrom(const TRecordElement& other) {
    CElement::CopyFrom(other);
    rec_ = other.rec_;
  }

  Params& Rec() { return rec_; }
  const Params& Rec() const { return rec_; }

 protected:
  // Runs the dialog on a working copy (made with `made`, e.g. the kind); the element takes the copy
  // back on OK.
  template <class Element, class... Made>
  static bool EditOnCopy(Element& element, bool (*run)(Element&), Made... made) {
    if (!element.IsValid()) return false;
    Element copy(made...);
    copy.CopyFrom(element);
    const bool ok = run(copy);
    if (ok) element.CopyFrom(copy);
    return ok;
  }

  alignas(4) Params rec_{};  // aligned: fields are bound by reference
};

}  // namespace valvia
