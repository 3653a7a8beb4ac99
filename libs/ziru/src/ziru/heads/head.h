#pragma once

#include "ziru/base/record_element.h"
#include "ziru/base/working_copy.h"

namespace ziru {

template <class Params>
struct HeadParamsSlot {
  alignas(4) Params p{};  // aligned, so its fields can be read in place
  Params& Record() { return p; }
  const Params& Record() const { return p; }
};

// What every head shares: its packed parameters after the header, the two base points (0 the rim,
// 1 the bottom face), a specification object, its table, the clone and the dialog on a working copy.
// `Self` is the head.
template <class Self, class Params>
class THead : public TRecordElement<HeadParamsSlot<Params>> {
 public:
  bool CanBase(int base) const override { return base == 0 || base == 1; }
  bool Edit() override { return EditOnWorkingCopy(static_cast<Self&>(*this)); }
  std::unique_ptr<CElement> Clone() const override { return CloneByAssign(static_cast<const Self&>(*this)); }

 protected:
  // Draws the dialog's sample: `makeSample` sets the sizes, which are then shown by their letters;
  // the head's own parameters are back afterwards.
  template <class MakeSample>
  void DrawSample(Canvas& canvas, int view, MakeSample makeSample, bool onlyDrawable = false) {
    const Params saved = this->p;
    makeSample();
    inPreview_ = true;
    if (!onlyDrawable || this->SizesDrawable()) this->Draw(canvas, view);
    inPreview_ = false;
    this->p = saved;
  }

  bool inPreview_ = false;  // the dialog's preview: sizes show their letters, not measured values
};

}  // namespace ziru
