#pragma once

#include <string>

#include "vediruvavor/elements/element.h"
#include "vediruvavor/elements/transitions.h"
#include "hostapi/records.h"

namespace vent {

#pragma pack(push, 1)
// The tees' stored block: the macro record, the form, the branch size, the round tee's main length,
// the branch offset, wall and density.
struct TeeBlock {
  CElemMacro macro;
  std::int16_t variant;
  float size2;
  float length;
  float offset;
  float thickness;
  float density;
};
#pragma pack(pop)
static_assert(sizeof(TeeBlock) == 106);
static_assert(offsetof(TeeBlock, offset) == 94);

// The block into the element, its catalogue fit with the end code, and back when a row fitted.
bool FitParamsToCatalogue(CElement& element, int endCode, CElemData& block);

// The rectangular tee (element type 3): a straight main piece (connections 1 and 3) with a branch
// (connection 2) at right angles; put into a drawn duct or at a free connection by any end.
class CThreeRect : public CElement {
 public:
  CThreeRect();

  int DrawShape(int kind) override;
  int BlockSize() const override { return static_cast<int>(sizeof(TeeBlock)); }
  std::vector<std::uint8_t> WriteBlock() const override;
  void ReadBlock(std::span<const std::uint8_t> bytes) override;
  void UnpackTail() override;
  int FitCatalogRow(int endCode) override;
  int OnParamChange(int command) override;
  void SetAxisCodes() override;
  bool ApplyInsulation(int sign) override;
  bool ConnectionAccepted(const ParamTest& c) const override;
  void SetRequestMenu() override;
  void AreaAndMass(CElemData& record) const override;
  int FitGeometry(const ParamTest& c) override;
  bool PlacementAccepted(double x, double y) override;
  bool SnapToDuct(double x, double y, int flag) override;
  void SeatOnDuct(double ductAngle, double branchOffset) override;
  void GetSizes(double out[4]) const override;
  void SetSizes(const double in[4]) override;
  bool Place() override;
  bool ShowDialog(int mode) override;
  void RedrawPlaced(std::int32_t object) override;
  virtual std::int32_t DrawSketch(const CElemData& record);

  virtual void OrientToCursor(double x, double y);
  // The cursor's foot on the broken duct's axis (`foot`) and whether the cursor lies across the axis
  // from the branch as the tee now stands (its geometry brought up to date first).
  bool CursorBeyondBranch(double x, double y, dt::MathPoint& foot);
  virtual double MainLength() const;
  virtual double BranchOffset() const;
  virtual double GetSize2() const;
  virtual void SetSize2(double v);
  // The connection points in the element's own frame.
  void TeeGeometry();

  std::int16_t savedDirection = -1;
  std::int16_t savedAnchor = 0;

 protected:
  virtual void DrawTee(int kind, bool first);
  // The plan outline: main walls with the branch opening, branch walls, ends in the first pass.
  void DrawPlanOutline(double mainWidth, double branchWidth, bool first, bool roundJoint);
  // The sketch's branch size, branch length beyond the main's face and branch offset.
  void DrawBranchDims(double offset, double height);

 private:
  TeeBlock block_{};
};

// The round tee (element type 8): a round main of diameter D and length L with a round branch of
// diameter d at offset h, also inclined at 45 degrees (orientations 2 and 3).
class CThreeCir : public CThreeRect {
 public:
  CThreeCir();
  bool RoundSection() const override { return true; }
  // A main or branch whose diameter went into its height (a size swap of another orientation) is
  // round again before the geometry: D and d below 0.1 take the heights, the outlet follows D.
  int DrawShape(int kind) override;
  int FitCatalogRow(int endCode) override;
  int OnParamChange(int command) override;
  bool ConnectionAccepted(const ParamTest& c) const override;
  void SetRequestMenu() override;
  void AreaAndMass(CElemData& record) const override;
  int FitGeometry(const ParamTest& c) override;
  double DirectionAngle() const override;
  bool ShowDialog(int mode) override;
  std::int32_t DrawSketch(const CElemData& record) override;
  void OrientToCursor(double x, double y) override;
  double MainLength() const override { return data.length; }
  double BranchOffset() const override { return data.dimension2; }
  double GetSize2() const override { return data.conn2.width; }
  void SetSize2(double v) override { data.conn2.width = v; }

  std::uint8_t sketchFlag = 0;

 protected:
  void DrawTee(int kind, bool first) override;
  // The branch inclined at 45 degrees seen from above: its meeting with the main, walls and end.
  void DrawInclinedBranch(double D, double dd);
};

}  // namespace vent
