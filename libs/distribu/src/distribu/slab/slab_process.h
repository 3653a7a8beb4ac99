#pragma once

#include "distribu/process/cursor_com.h"
#include "distribu/slab/slab_area.h"
#include "zavizadu/plate_param.h"

namespace distribu {

// The process PLATE runs: the user gives a rectangular area (start point, length with its direction,
// width), the concrete library's dialog chooses slab widths and counts for it, grips correct it, and
// button 123 has the concrete library place each slab. Without a parameter record (LIBRARYENTRY) every
// handler that needs it does nothing and the process ends as the user ends it.
class CSlabProcess final : public CCursorCom {
 public:
  // States: 0 start point, 1 length and direction, 2 width, 3 from a line object, 4 area given,
  // 5 dragging a grip.
  enum State { kStart = 0, kLength = 1, kWidth = 2, kFromLine = 3, kGiven = 4, kDragging = 5 };

  explicit CSlabProcess(zavizadu::CPlateParam* plate) : plate_(plate) {}
  ~CSlabProcess() override;

  void OnPanelPage(int pageId) override;
  bool OnPanelCommand(int id) override;
  // The phantom's group is the movement handler's.
  dt::reference DrawPhantom(double, double, double) override { return 0; }
  int OnPoint(api7::IParamStruct& request, api7::IParamStruct& group, double x, double y, double angle) override;
  int OnMove(api7::IParamStruct& request, api7::IParamStruct& group, double x, double y, double angle) override;

  int CurrentState() const { return state_; }
  const Grips& AreaPoints() const { return grips_; }

 private:
  void ClearSizes();
  void ComputeArea();
  // The area, its grips and the slab outlines as the phantom's group, placed at the origin turned by
  // the angle.
  void ShowPreview(api7::IParamStruct& group, Pt origin, double angle);
  void DropShownGroup(api7::IParamStruct& group);
  void PlaceSlabs();
  void EnableCreate();
  void MoveWidthPoint(Pt cursor);
  // State 0: a segment under the cursor is lit and gives the layout its angle.
  void HighlightLine(Pt cursor);
  // State 3: the length along the lit line and the width across it.
  void MoveAlongLine(api7::IParamStruct& group, Pt cursor);

  zavizadu::CPlateParam* plate_;
  int state_ = kStart;
  Grips grips_{};
  dt::reference highlighted_ = 0;
  dt::reference preview_ = 0;
  bool flip_ = false;
  bool otherSide_ = false;
  int grip_ = -1;
  libkit::ComPtr<dt::app7::IButtonControl> createGroup_;
};

}  // namespace distribu
