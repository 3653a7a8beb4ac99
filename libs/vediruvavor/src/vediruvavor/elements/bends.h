#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vediruvavor/elements/element.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent {

#pragma pack(push, 1)
// The bends' stored block: the macro record, the angle code, the inner radius, wall and density.
struct BendBlock {
  CElemMacro macro;
  std::int16_t variant;
  float radius;
  float thickness;
  float density;
};
#pragma pack(pop)
static_assert(sizeof(BendBlock) == 98);
static_assert(offsetof(BendBlock, radius) == 86);

// The orientation a bend is drawn and looked up with: a rectangular bend of the other execution
// (code above 180) lies turned, so 0 and 1 (and 2 and 3) change places.
std::int16_t BendOrientation(const CElemData& data);

// The radius the bend catalogue gives p's section for angle code 45, 90, 225 or 270 (0 without a
// row); other codes leave p as it is.
void LookupBendRadius(CElemData& p, int code);

class CTurn;
// The bend of an angle code (45 and 225 the 45-degree, 90 and 270 the 90-degree bend), rectangular
// or round; none for another code.
std::unique_ptr<CTurn> MakeBendForCode(int code, bool rect);

// One row of a rectangular bend table: s in the bend plane, h the other size, l the inner radius.
struct BendRow {
  double s = 0, h = 0, l = 0;
  int isp = 0;
  std::string mk;
  double t = 0, m = 0, p = 0;
};
bool ReadBendRows(const std::string& listFile, std::vector<BendRow>& rows);

// One row of a round bend table: the diameter and the radius of the bend's axis.
struct RoundBendRow {
  double s = 0, dR = 0;
  std::string mk;
  double t2 = 0, m = 0, p = 0;
};
bool ReadRoundBendRows(const std::string& listFile, std::vector<RoundBendRow>& rows);

// What every bend shares: the angle code in `variant` (90 or 45, +180 for the other execution), the
// inner radius in `dimension2`, the menus, the fitting to a connection and the stored block.
class CTurn : public CElement {
 public:
  // A bend of the type and angle code; `axes` the axes it may take.
  CTurn(int type, std::int16_t angle, std::int16_t axes);

  int DrawShape(int kind) override;
  int BlockSize() const override { return static_cast<int>(sizeof(BendBlock)); }
  std::vector<std::uint8_t> WriteBlock() const override;
  void ReadBlock(std::span<const std::uint8_t> bytes) override;
  void UnpackTail() override;
  int FitCatalogRow(int flag) override;
  int OnParamChange(int command) override;
  void SetAxisCodes() override;
  bool ApplyInsulation(int sign) override;
  bool ConnectionAccepted(const ParamTest& c) const override;
  void SetRequestMenu() override;
  void AreaAndMass(CElemData& record) const override;
  int FitGeometry(const ParamTest& c) override;
  double DirectionAngle() const override;
  bool ShowDialog(int mode) override;
  // Reads the placed bend back and draws the turned-up form's outline over it again.
  void RedrawPlaced(std::int32_t object) override;
  virtual std::int32_t DrawSketch(const CElemData& record) = 0;

  virtual void DrawBend(int kind) = 0;
  virtual void CalcGeometry() = 0;
  // The radius the catalogue gives the sizes of p (0 when no row); p takes the looked-up block.
  bool FindRadius(CElemData& p);
  void SetFromRecord(const CElemData& p);
  std::int32_t SetFromRecordAt(CElemData p);
  // The same bend described from its first connection.
  static void ResolveTurnSide(CElemData& p);

  // --- the connection geometry in the element's own frame ---
  void CalcGeometry90(double a, double b);
  void PlaneGeometry90(double a, double b, bool vertical);
  double DiagonalLeg(double a, double b);
  void TiltedGeometry90(double a, double b);
  void EdgeGeometry90(double a, double b);
  void CalcGeometry45(double a, double b);

  // The plan outline of a rectangular bend: inner and outer arcs and the two end edges.
  // A code that is neither this bend's angle nor its other execution (a defaults record without
  // one) becomes the angle the bend was made with.
  void KeepAngleCode(int angle);
  // The angle code kept and connection 2 of connection 1's section, before the connection geometry.
  void TakeAngleAndSection(int angle);
  void DrawPlanArcs(double x0, double y0, double w, double r, double g, int d, int style, bool marks);

  // Whether the bend's table holds its section in the execution it does not have now.
  bool OtherExecutionExists() const;

  std::uint8_t hasOtherExecution = 0;

 protected:
  bool Round() const { return type == types::kRoundBend90 || type == types::kRoundBend45; }
  // The row's sizes are the bend's section (turned by the orientation) within the size tolerance.
  bool RowHasSection(const BendRow& r) const;

 private:
  BendBlock block_{};
};

// The rectangular 90-degree bend (element type 2).
class CTurn90Rect : public CTurn {
 public:
  CTurn90Rect();
  void DrawBend(int kind) override;
  void CalcGeometry() override;
  std::int32_t DrawSketch(const CElemData& record) override;
};

// The rectangular 45-degree bend (element type 13).
class CTurn45Rect : public CTurn {
 public:
  CTurn45Rect();
  void DrawBend(int kind) override;
  void CalcGeometry() override;
  bool ConnectionAccepted(const ParamTest& c) const override;
  void RedrawPlaced(std::int32_t) override {}
  std::int32_t DrawSketch(const CElemData& record) override;
};

// The segmented round 90-degree bend (element type 7).
class CTurn90Cir : public CTurn {
 public:
  CTurn90Cir();
  bool RoundSection() const override { return true; }
  int DrawShape(int kind) override;
  int FitCatalogRow(int flag) override;
  void AreaAndMass(CElemData& record) const override;
  bool ConnectionAccepted(const ParamTest& c) const override;
  bool ShowDialog(int mode) override;
  void DrawBend(int kind) override;
  void CalcGeometry() override;
  std::int32_t DrawSketch(const CElemData& record) override;
  virtual void DrawPlanSegments(double x0, double y0, double d, double r, int turn, bool marks);
  void DrawInclined(bool marks);

 protected:
  CTurn90Cir(int type, std::int16_t angle);
  // The walls of the segmented plan between `angles` (the ends, then the seams, whose radii are
  // widened by 1/cos(tilt) so the straight pieces touch the arcs), with `marks` the seam lines too;
  // answers the radius of the axis through the seams.
  double DrawSegmentWalls(double x0, double y0, double d, double r, int turn, std::span<const double> angles,
                          double tilt, bool marks);
};

// The segmented round 45-degree bend (element type 14).
class CTurn45Cir : public CTurn90Cir {
 public:
  CTurn45Cir();
  void DrawBend(int kind) override;
  void CalcGeometry() override;
  void RedrawPlaced(std::int32_t) override {}
  void DrawPlanSegments(double x0, double y0, double d, double r, int turn, bool marks) override;
  void DrawSeam(double e, double l, double k1, double k2);
};

}  // namespace vent
