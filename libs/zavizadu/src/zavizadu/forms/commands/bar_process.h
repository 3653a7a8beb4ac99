#pragma once

#include "zavizadu/api7/cursor_obj.h"
#include "zavizadu/objects/bar_model.h"

namespace zavizadu {

// The process of command 112: the bar drawn point by point, its panel (the segment's length and
// angle, the layout angle button) shown beside the drawing. The panel's values do not change the bar.
class CBarProcess final : public api7::CCursorObj {
 public:
  void OnPanelPage(int pageId) override;
  dt::reference DrawPhantom(double x, double y, double angle) override;
  int OnPoint(api7::IParamStruct& request, api7::IParamStruct& group, double x, double y, double angle) override;
  int OnMove(api7::IParamStruct& request, api7::IParamStruct& group, double x, double y, double angle) override;
  // After the process: the points given become one bar macro (type 112) with its record; nothing
  // without a segment.
  void Finish();

  CBarModel bar;
  int mode = 0;  // 0 before the first point, 1 after
  dt::reference band = 0;

 private:
  // The bar's temporary group drawn anew from its points (after a snapped point replaced the last).
  void RedrawBar(api7::IParamStruct& group);
  void RebuildBarGroup();
};

}  // namespace zavizadu
