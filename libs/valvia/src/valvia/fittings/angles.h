#pragma once

#include <memory>

#include "valvia/fittings/angles_records.h"
#include "valvia/fittings/hp_bend_fitting.h"

namespace valvia {

// The forged elbow of the 1983 standard (command 34): an L-shaped body of square section with two
// plain ends prepared for welding. Views 0, 1 (section), 4 (left) and 6 (right).
class CAngles : public THpBendFitting<AnglesParams, kAnglesRowFloats> {
 public:
  CAngles();
  bool CanView(int view) const override { return view == 0 || view == 1 || view == 4 || view == 6; }
  bool CanBasePoint(int index) const override { return index == 0 || index == 1; }
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool value) override;
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  void Draw(int view) override;

 private:
  void SetEndPrepType(std::int32_t type) override { rec_.t = type; }
  void PreviewRecord(const AnglesParams& kept) override;
  void DrawPreviewMarks(int view) override;
};

std::unique_ptr<CElement> NewAngles();

}  // namespace valvia
