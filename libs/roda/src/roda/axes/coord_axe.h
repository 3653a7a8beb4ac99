#pragma once

#include "roda/elements/axis_records.h"
#include "roda/elements/draw_element.h"

namespace roda {

class RodaContext;

// A coordination axis: straight (command 3) or an arc about the placement point (command 4), with
// markers holding the label. Marker sizes are paper millimetres, divided by the view scale.
class CCoordAxe final : public CDrawElement {
 public:
  explicit CCoordAxe(RodaContext& context);
  // From a record, as the rebuild redraws stored axes.
  CCoordAxe(RodaContext& context, const CCoordAxeData& record, int cmd);

  bool Run(int cmd, int runMode) override;
  bool GetHotPoint(HotPointRecord* record, int index) override;
  bool SetHotPoint(const double* point, int index) override;
  bool GetHotPointHint(int index, const char** text) override;
  bool PrepareDraw() override;
  void DrawBody() override;

  CCoordAxeData& Axis() { return static_cast<CCoordAxeData&>(*data); }
  // The dialog step; false when cancelled.
  bool RunDialog();

  double markerTextHeight = 0.0;
  double markerTextWidth = 0.0;

 private:
  void DrawStraight();
  void DrawConcentric();
  void DrawMarker(double cx, double cy, double narrowing);
};

// A marker radius the axes draw: 3 to 6 mm.
bool IsValidMarkerRadius(double r);

}  // namespace roda
