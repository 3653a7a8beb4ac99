#pragma once

#include <cstdint>
#include <type_traits>

#include "valvia/element/element.h"

namespace valvia {

// An element whose packed record follows the header, drawn into a preview group, with an axis and
// specification objects; its dialog runs on a working copy. `Base` is the family's own base where
// the element has one (it derives from `CElement`).
template <class Params, class Base = CElement>
class TRecordElement : public Base {
 public:
  using Base::Base;
  bool CanAxis() const override { return true; }
  bool CanSpc() const override { return true; }
  int GetPreviewKind() const override { return kPreviewGroup; }
  int GetParamSize() const override { return sizeof(Params); }
  std::uint8_t* ParamData() override { return reinterpret_cast<std::uint8_t*>(&rec_); }
  void CopyFrom(const TRecordElement& other) {
    Base::CopyFrom(other);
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

  // The same on the copy the element's `Clone` makes (one that shares its tables).
  template <class Element>
  static bool EditOnClone(Element& element, bool (*run)(Element&)) {
    if (!element.IsValid()) return false;
    const auto copy = element.Clone();
    const bool ok = run(*copy);
    if (ok) element.CopyFrom(*copy);
    return ok;
  }

  // Runs `draw` on the default record, then puts the element's own back. `defaults(rec)` fills the
  // defaults; `defaults(rec, kept)` may carry a few of the element's own fields over.
  template <class Defaults, class Draw>
  void DrawOnDefaults(Defaults defaults, Draw draw) {
    const Params kept = rec_;
    if constexpr (std::is_invocable_v<Defaults, Params&, const Params&>) {
      defaults(rec_, kept);
    } else {
      defaults(rec_);
    }
    draw();
    rec_ = kept;
  }

  alignas(4) Params rec_{};  // aligned: fields are bound by reference
};

}  // namespace valvia
