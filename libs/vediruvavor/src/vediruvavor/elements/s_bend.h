#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vediruvavor/elements/transitions.h"
#include "hostapi/records.h"
#include "vediruvavor/elements/turn_s_table.h"
#include "hostapi/records.h"

namespace vent {

#pragma pack(push, 1)
// One segment of a duct run drawn through points that is an S-bend: where it stands, its section,
// offset and length, and the material part of the parameter block as it stands.
struct CParamElem {
  std::int32_t type;
  double x, y;
  double angle;
  double a, b;
  double s, l;
  std::int16_t direction;
  std::int16_t orientation;
  std::uint8_t material[sizeof(CElemData) - offsetof(CElemData, materialIndex)];
};
#pragma pack(pop)
static_assert(sizeof(CParamElem) == 590);

// The rectangular S-shaped offset bend (element type 20): a constant section A x B that shifts a
// duct sideways by S over L, sized from the S-bend table. Its offset and length can be measured
// with the cursor: after the base point, the cursor's distance from the axis gives S and its
// distance along it L, each kept to what the table offers. It keeps the transition's stored block
// with S in the place of the outlet width.
class CTurnSRect : public CRectRect {
 public:
  static constexpr int kRunType = 31;  // the type while the S-bend works inside a duct run

  CTurnSRect();

  int DrawShape(int kind) override;
  void UnpackTail() override;
  int FitCatalogRow(int mode) override;
  int OnParamChange(int command) override;
  void SetAxisCodes() override;
  bool ApplyInsulation(int sign) override;
  bool ConnectionAccepted(const ParamTest& c) const override;
  void SetRequestMenu() override;
  void AreaAndMass(CElemData& record) const override;
  int FitGeometry(const ParamTest& c) override;
  bool ShowDialog(int mode) override;
  std::int32_t DrawSketch(const CElemData& record) override;
  int OnCursorStep(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic) override;
  int OnPlacementStep(int command, double* x, double* y, double* angle, dt::RequestInfo* request, void* phantom,
                      int dynamic) override;

  // The offset's orientation: 0 in the plan, 1 vertical.
  int OffsetOrientation() const;
  // The connections in the element's own frame for the offset's orientation.
  int PlaceConnections(int e);
  // S and L from the cursor against the base point and angle; the prompt tells them.
  void OnDirection(double x, double y, dt::RequestInfo* request);
  // Whether the cursor process measures S and L (offset in the plan, measuring chosen).
  bool Measures() const;

  // --- the duct run through points ---
  // Takes the run's end (height, heading, section) and fits the table; false when no row fits.
  bool PrepareForRun(const ParamTest& end);
  // Draws the S-bend at the base point with the given S, L, side and orientation.
  std::int32_t PlaceFromRecord(double a, double b, double x, double y, double angle, double s, double l,
                               int direction, int orientation);
  // The record of the run's segment for the S-bend as it stands.
  CParamElem RunRecord() const;

  std::vector<CSHturnS> table;
  TurnSFit fit;
  std::string measurePrompt;
  std::int16_t measureSL = 0;
  std::int32_t baseGiven = 0;
  std::int32_t measureState = 0;
  bool noStepYet = true;
  bool bothExecutions = false;
  double baseX = 0, baseY = 0;

 protected:
  void BuildPlanOutline(bool draw, dt::MathPoint p1, dt::MathPoint p2, double length, bool first);
  void DrawSideView(int e, bool first);
  void DrawObliquePlan(bool first);
  void DrawObliqueRise();
  void DrawPass(int e, bool first, int style);
  int MeasureStep(int command, double x, double y, dt::RequestInfo* request, int dynamic);
  int EndOnNoMemory();
  void DrawSketchOffset(double s, double length, double offset, double height);

  dt::MathPoint outline_[22] = {};
};

// An S-bend put into a duct run from code: section A x B at the base point (x, y, z) heading
// `angle`, shifting the run by `offset` to the left (side 0) or the right (side 1). S and L are
// kept to the table's rows for the section. Answers the placed object (0 when no row fits or the
// host refuses) and, when given, the run's record of the segment.
std::int32_t PlaceSBendOnRun(double a, double b, double x, double y, double z, double angle, double offset, int side,
                             CParamElem* record);

}  // namespace vent
