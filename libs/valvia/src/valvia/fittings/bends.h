#pragma once

#include <memory>

#include "valvia/fittings/bends_records.h"
#include "valvia/fittings/hp_bend_fitting.h"

namespace valvia {

// The double bend of the 1983 standard (command 31): a pipe bent through 180 degrees, its legs
// parallel, the ends prepared for welding. Views 0, 1 (section), 2 (top), 4 (side).
class CBends : public THpBendFitting<BendsParams, kBendsRowFloats> {
 public:
  CBends();
  bool CanView(int view) const override { return view == 0 || view == 1 || view == 2 || view == 4; }
  bool CanBasePoint(int index) const override { return index == 0 || (index == 1 && GetView() != 4); }
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool) override { return true; }
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  void Draw(int view) override;
  bool Simplified() const { return (rec_.flags & kBendsSimplified) != 0; }

 private:
  void SetEndPrepType(std::int32_t type) override { rec_.kind = type; }
  void PreviewRecord(const BendsParams& kept) override;
  void DrawPreviewMarks(int view) override;
};

std::unique_ptr<CElement> NewBends();

}  // namespace valvia
