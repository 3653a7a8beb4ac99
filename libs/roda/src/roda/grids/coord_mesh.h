#pragma once

#include <vector>

#include "roda/elements/axis_records.h"
#include "roda/axes/axis_element.h"
#include "roda/geometry/plan_point.h"

namespace roda {

class RodaContext;

// An axis grid as one macro object: straight (command 5: horizontal longitudinal and vertical
// transverse axes) or concentric (command 6: radial axes and arcs about the placement point). Marker
// sizes are paper millimetres, divided by the view scale; markers that would overlap are moved apart
// and joined to their axes by leaders.
class CCoordMesh final : public TAxisElement<CCoordMeshData> {
 public:
  explicit CCoordMesh(RodaContext& context);
  // From a record, as the rebuild redraws stored grids.
  CCoordMesh(RodaContext& context, const CCoordMeshData& record, int cmd);

  bool GetHotPoint(HotPointRecord* record, int index) override;
  bool SetHotPoint(const double* point, int index) override;
  bool GetHotPointHint(int index, const char** text) override;
  bool PrepareDraw() override;
  void DrawBody() override;

  CCoordMeshData& Mesh() { return Record(); }
  bool RunDialog() override;

  double markerTextHeight1 = 0.0;
  double markerTextHeight2 = 0.0;

 private:
  CCoordMeshData& Defaults() override;
  // A new concentric grid brings its defaults into its range.
  void TakeDefaults(int cmd) override;
  // One group of axes as the drawing sees it.
  struct Group {
    std::vector<CMeshStep>* steps;
    double radius;  // paper mm
    int mode;
    double textHeight;
  };
  Group Longitudinal();
  Group Transverse();
  void DrawStraight(const Group& group, bool longitudinal);
  void DrawRadial(const Group& group);
  void DrawArcs(const Group& group);
  // The row's narrowing of its name; a narrowed name's width becomes the width it is drawn at.
  static double Narrowing(CMeshStep& row, double radius);
  void DrawMarker(const PlanPoint& centre, const CMeshStep& row, const Group& group, double narrowing,
                  const PlanPoint* leaderFrom);
};

// The shifts that keep neighbouring markers at least `need` apart: q[i] = max(step[i], q[i-1] + need),
// shift[i] = q[i] - step[i], from row `first` on (earlier rows keep 0).
std::vector<double> MarkerShifts(const std::vector<CMeshStep>& steps, double need, std::size_t first);

}  // namespace roda
