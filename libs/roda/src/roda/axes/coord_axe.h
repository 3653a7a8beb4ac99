#pragma once

#include "roda/elements/axis_records.h"
#include "roda/axes/axis_element.h"

namespace roda {

class RodaContext;

// A coordination axis: straight (command 3) or an arc about the placement point (command 4), with
// markers holding the label. Marker sizes are paper millimetres, divided by the view scale.
class CCoordAxe final : public TAxisElement<CCoordAxeData> {
 public:
  explicit CCoordAxe(RodaContext& context);
  // From a record, as the rebuild redraws stored axes.
  CCoordAxe(RodaContext& context, const CCoordAxeData& record, int cmd);

  bool GetHotPoint(HotPointRecord* record, int index) override;
  bool SetHotPoint(const double* point, int index) override;
  bool GetHotPointHint(int index, const char** text) override;
  bool PrepareDraw() override;
  void DrawBody() override;

  CCoordAxeData& Axis() { return Record(); }
  bool RunDialog() override;

  double markerTextHeight = 0.0;
  double markerTextWidth = 0.0;

 private:
  CCoordAxeData& Defaults() override;
  void DrawStraight();
  void DrawConcentric();
  void DrawMarker(double cx, double cy, double narrowing);
};

// A marker radius the axes draw: 3 to 6 mm.
bool IsValidMarkerRadius(double r);

}  // namespace roda
