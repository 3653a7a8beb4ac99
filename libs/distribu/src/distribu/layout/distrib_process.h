#pragma once

#include <vector>

#include "distribu/layout/contour_layout.h"
#include "distribu/layout/copy_layout.h"
#include "distribu/layout/scratch_layout.h"
#include "distribu/process/cursor_com.h"

namespace distribu {

// The positions of the copies the last fixed layout left, in the layout's own frame; DISTRIBUTION
// clears them when it starts and when it ends.
std::vector<Pt>& FixedPositions();

// The process DISTRIBUTION runs: the user picks a macro object, the panel sets the distance, the
// directions and the count, the cursor chooses the axis and how far the row reaches, and a click fixes
// the copies' positions. The preview is a temporary group of copies in the active document.
class CDistribProcess final : public CCursorCom {
 public:
  // States: 0 pick the macro object, 1 axis layout shown, 2 contour layout shown, 3 picking the angle
  // from a line object.
  enum State { kPick = 0, kAxis = 1, kContour = 2, kPickAngle = 3 };

  CDistribProcess();
  ~CDistribProcess() override;

  void OnPanelPage(int pageId) override;
  bool OnPanelCommand(int id) override;
  bool OnPanelValue(int id, const dt::app7::Variant& value) override;
  dt::reference DrawPhantom(double, double, double) override;
  int OnPoint(api7::IParamStruct& request, api7::IParamStruct& group, double x, double y, double angle) override;
  int OnMove(api7::IParamStruct& request, api7::IParamStruct& group, double x, double y, double angle) override;

  // The picked object's copy in the layout's frame goes on the host's buffer for the fixed copies.
  bool SourceToBuffer() { return scratch_.SourceToBuffer(); }

  zavizadu::DistribParam settings;
  int CurrentState() const { return state_; }
  int Count() const { return count_; }
  dt::reference Source() const { return source_; }
  double LayoutAngle() const { return layoutAngle_; }
  Pt BasePoint() const { return base_; }

 private:
  void Highlight(dt::reference object);
  bool TakeObject(dt::reference object);
  void UpdateCount(double length, int axis, int direction, bool forced);
  void Refresh();
  void RebuildPreview();
  // Every copy leaves the preview, the axis lines stay.
  void HideCopies();
  void DropPreview();
  void Fix();
  void ShowCountEdit(int value);
  void EnableControls();
  void SetAngle(double angle);
  void HighlightLine(dt::reference object, double x, double y);
  bool BuildContour();
  // The contour layout is shown, or is while an angle is being picked.
  bool ContourShown() const;
  std::vector<Pt> PreviewPositions() const;

  int state_ = kPick;
  int savedState_ = -1;
  double savedAngle_ = 0;
  dt::reference savedObject_ = 0;
  double pickedAngle_ = 0;
  // The angle edit was changed: a later pick of the object keeps that angle.
  bool angleSetByUser_ = false;
  dt::reference highlighted_ = 0;
  dt::reference source_ = 0;
  Pt base_{};
  double layoutAngle_ = 0;
  double sourceAngle_ = 0;
  double width_ = 0;
  double height_ = 0;
  int axis_ = kAxisX;
  int direction_ = 1;
  int count_ = -1;
  ContourLayout contour_;
  ScratchLayout scratch_;
  libkit::ComPtr<dt::app7::IListControl> angleEdit_;
  libkit::ComPtr<dt::app7::IListControl> countEdit_;
  libkit::ComPtr<dt::app7::IListControl> totalEdit_;
  libkit::ComPtr<dt::app7::IButtonControl> directions_;
  libkit::ComPtr<dt::app7::IButtonControl> lengthGroup_;
  libkit::ComPtr<dt::app7::IButtonControl> contourMode_;
  libkit::ComPtr<dt::app7::IControl> limitBox_;
};

}  // namespace distribu
