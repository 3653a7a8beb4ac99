#pragma once

#include "valvia/element/record_element.h"
#include "valvia/fittings/fitting_table.h"
#include "valvia/fittings/steep_bend_common.h"

namespace valvia {

// What the steep bends share: views 0 and 1 and the side views 4 and 6, base points 0 and 1, docking
// by bore, wall and inner diameter, and the table relation the record is read from.
template <class Params>
class TSteepBend : public TRecordElement<Params> {
 public:
  bool CanView(int view) const override { return view == 0 || view == 1 || view == 4 || view == 6; }
  bool CanBasePoint(int index) const override { return index == 0 || index == 1; }
  bool GetDockParams(int, PipeParams& params, bool) override {
    SteepBendDockParams(rec_, params);
    return true;
  }
  bool CanTrend(bool value) override {
    // In the side views the direction chooses which end is seen.
    if (value && this->GetView() == 4) CElement::SetView(6);
    if (!value && this->GetView() == 6) CElement::SetView(4);
    return true;
  }
  bool FlipTrend() override { return this->SetTrend(!this->GetTrend()); }
  dt::reference Db() const { return table_.Db(); }
  dt::reference Relation() const { return rel_; }

 protected:
  using TRecordElement<Params>::rec_;
  FittingTable table_;
  dt::reference rel_ = 0;
};

}  // namespace valvia
