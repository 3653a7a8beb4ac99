#pragma once

#include "valvia/valves/table_valve.h"
#include "valvia/valves/valve_record.h"

namespace valvia {

// The brass socket shut-off valve (command 6): full main, top and left views of the Dy 15 and Dy 20
// outlines, simplified views from L and H (views 0, 2, 3, 4, 6, 12; view 1 draws as 12).
class CValve : public TTableValve<ValveParams> {
 public:
  static constexpr int kSimpleMain = 12;

  CValve();

  bool CanView(int view) const override;
  bool CanBasePoint(int index) const override;
  bool GetBasePos(int index, BasePosition& position) override;
  bool GetDockParams(int index, PipeParams& params, bool byOuterDiameter) override;
  bool CanTrend(bool) override { return GetView() != 1; }
  int GetMenuId() const override;
  bool Edit() override;
  bool FitToPipeLine(float dy, float s, float p, int environment, float ds, float d, float dnTolerance,
                     std::uint8_t chosen, std::uint8_t byOuterDiameter) override;
  void Draw(int view) override;
  void DrawPreview(int view) override;
  bool FillSpcObject() override;

 private:
  void DrawSimplified(int view);
};

}  // namespace valvia
