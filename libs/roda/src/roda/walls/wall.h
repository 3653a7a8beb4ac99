#pragma once

#include <string>
#include <vector>

#include "roda/elements/draw_element.h"
#include "roda/elements/wall_records.h"
#include "roda/geometry/plan_point.h"
#include "roda/styles/style_records.h"

namespace roda {

class CBrowser;
class RodaContext;

// A straight wall (command 7) of a wall style's layers, in its frame: the base line from (0, 0) to
// (length, 0), the layers across it from the right face at y_0 = -T * baseOffset.
class CWall final : public CDrawElement {
 public:
  explicit CWall(RodaContext& context);

  bool Run(int cmd, int runMode) override;
  void DrawBody() override;
  void OnPlaced() override;
  bool GetHotPoint(HotPointRecord* record, int index) override;
  bool SetHotPoint(const double* point, int index) override;
  bool GetHotPointHint(int index, const char** text) override;
  // A wall redrawn by its hot points is a plain rectangle: the network is rebuilt once the move ends,
  // so that the wall keeps its openings and its joints.
  int EndEdit(int value, void* pointer) override;

  CWallData& Wall() { return static_cast<CWallData&>(*data); }
  // The style controller of the library's context.
  CBrowser& Styles() const { return browser_; }
  // The dialog step; false when cancelled.
  bool EditParams();
  // The style's layers from the drawing's wall styles and their total thickness; none and 0 when the
  // style is not there. Looked up once per style name and kept while the element works on it (the
  // dialog, whose buttons may change the styles, lets it go).
  double StyleLayers(std::vector<CWallLayer>& layers) const;
  double FaceOffset(int k, const std::vector<CWallLayer>& layers) const;
  // The wall under edit among the rebuild's walls; -1 when it is not there.
  int FindSelf() const;
  // Makes the wall's windows and doors follow it: 0 moved as a whole by `shift` (in its frame), 1 the
  // end moved, 2 the start.
  void MoveOpenings(int how, double oldLength, PlanPoint shift = {});

  std::int32_t rebuildAfterPlacing = 0;
  std::vector<int> windowIndices, doorIndices;
  std::vector<PlanPoint> windowOffsets, doorOffsets;

 private:
  CBrowser& browser_;
  bool redrawnByHotPoint_ = false;
  // The style last found, by the name it was found for.
  struct FoundStyle {
    bool known = false;
    std::string name;
    std::vector<CWallLayer> layers;
    double thickness = 0;
  };
  mutable FoundStyle found_;
};

// The base-line offset a dialog value gives for a style of total thickness t: held to 0..1, and 0 for
// a style without thickness.
double RelativeBaseOffset(double offset, double t);

}  // namespace roda
