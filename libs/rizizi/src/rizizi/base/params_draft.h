#pragma once

#include <cstdint>
#include <span>

#include "rizizi/base/dialog_hooks.h"
#include "rizizi/base/draft.h"
#include "rizizi/base/draft_copy.h"
#include "rizizi/base/laid_out_views.h"

namespace rizizi {

// A development whose own stored fields are one packed parameter record `p`: its size, its bytes,
// its copy and the form on a working copy come from the record. `Self` is the development itself;
// `ExtraSize` is what the stored record holds of it (the record's size unless it is stored short).
template <class Self, class Params, int ExtraSize = sizeof(Params)>
class CParamsDraft : public CDraft {
 public:
  static constexpr int kExtraSize = ExtraSize;

  bool Check() override { return true; }
  int GetMode() const override { return 0; }
  int GetExtraSize() const override { return kExtraSize; }
  bool EditParams() override { return EditWorkingCopy(static_cast<Self&>(*this), ShowEditDialog<Self>); }
  void CopyFrom(const CDraft& other) override { CopyDraft(static_cast<Self&>(*this), other); }

  Params p;
  double mass = 0;   // kg, from the last development drawn (of a development of one part)
  double scale = 1;  // chosen for the views

 protected:
  // Takes the layout's scale and fills the record for the view where the layout places it; false for a
  // view the layout has no place for.
  template <class Layout>
  bool PlaceLaidOutView(int view, const Layout& layout, dt::ViewRecord& record) {
    scale = layout.scale;
    const std::optional<ViewPlace> place = LaidOutPlace(view, layout);
    if (!place) return false;
    FillViewRecord(record, place->x, place->y, scale, place->titleId);
    return true;
  }

  std::span<std::uint8_t> OwnBytes() override { return {reinterpret_cast<std::uint8_t*>(&p), sizeof p}; }
};

}  // namespace rizizi
