#pragma once

#include "hostapi/draw.h"
#include "hostapi/line_circle_geometry.h"
#include "hostapi/objects.h"
#include "hostapi/records.h"
#include "manway/base/hatch_log.h"
#include "manway/part/thing.h"

// What the part drawing routines share: the part's sizes by column, its view, and primitives for one
// half of a body of revolution (every y multiplied by the side; the whole part draws with side +1).

namespace manway::parts {

inline constexpr int kMain = 1;
inline constexpr int kThin = 2;
inline constexpr int kAxis = 3;

inline constexpr int kCcw = 1;
inline constexpr int kCw = -1;

using dt::MathPoint;

class Pen {
 public:
  Pen(TThing& part, int side, int row) : part(part), s(side), row_(row) {}

  // Column k of the part's row.
  double c(int k) const { return part.Cell(row_, k); }
  bool HasRow() const { return row_ >= 0; }
  std::int16_t View() const { return part.View(); }
  bool Is(std::int16_t view) const { return part.View() == view; }
  bool Inner() const { return part.InnerPart(); }
  int Version() const { return part.Version(); }
  double HatchAngle() const { return part.Common().hatchFirst; }
  double HatchStep() const { return part.Common().hatchSecond; }

  void L(double x1, double y1, double x2, double y2, int style = kMain) const {
    dt::LineSeg(x1, s * y1, x2, s * y2, style);
    if (HatchLog* log = ActiveHatchLog()) log->Segment(x1, s * y1, x2, s * y2);
  }
  void L(MathPoint a, MathPoint b, int style = kMain) const { L(a.x, a.y, b.x, b.y, style); }
  void Circle(double xc, double yc, double r, int style = kMain) const { dt::Circle(xc, s * yc, r, style); }
  // Arcs by angle, and the directions of all arcs, are drawn as given: a routine that mirrors one says
  // so itself.
  void Arc(double xc, double yc, double r, double a1, double a2, int direction, int style = kMain) const {
    dt::ArcByAngle(xc, yc, r, a1, a2, direction, style);
  }
  void ArcP(double xc, double yc, double r, double x1, double y1, double x2, double y2, int direction,
            int style = kMain) const {
    dt::ArcByPoint(xc, s * yc, r, x1, s * y1, x2, s * y2, direction, style);
  }
  void ArcP(MathPoint c, double r, MathPoint a, MathPoint b, int direction, int style = kMain) const {
    ArcP(c.x, c.y, r, a.x, a.y, b.x, b.y, direction, style);
  }
  // Opens a hatch; false when the host made none (the boundary is then skipped).
  bool Hatch(double angle, double step, int style = 0, double width = 0) const {
    if (part.ViewHatchesOff()) return false;
    const bool made = dt::Hatch(style, angle, step, width, 0, 0);
    if (HatchLog* log = ActiveHatchLog(); log && made) log->Open(angle, HatchAngle(), step);
    return made;
  }
  void EndHatch() const {
    dt::EndObj();
    if (HatchLog* log = ActiveHatchLog()) log->Close();
  }
  // The centre lines of a view, unless the part is inside an assembly.
  bool Axes() const { return !Inner(); }

  TThing& part;
  int s;

 private:
  int row_;
};

// A frame turned and moved for the lines drawn while it lives.
class Frame {
 public:
  Frame(double x, double y, double angle) { dt::Mtr(x, y, angle, 1.0); }
  ~Frame() { dt::DeleteMtr(); }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
};

// Centre lines reach this far beyond the outline.
inline constexpr double kOverhang = 3.0;

// The part's pen on its size row.
inline Pen SizedPen(TThing& part, int side) { return Pen(part, side, part.SizeRow()); }

// The rectangle x1..x2, y1..y2: top, bottom, left, right.
inline void Rect(const Pen& p, double x1, double y1, double x2, double y2) {
  p.L(x1, y2, x2, y2);
  p.L(x1, y1, x2, y1);
  p.L(x1, y1, x1, y2);
  p.L(x2, y1, x2, y2);
}

// A plain tube of outer radius r, bore ri and the length along x: two circles from the top, the
// half outline from the main and side views, with the bore line in section.
void DrawTube(const Pen& p, double r, double ri, double length);

// Arcsine in degrees.
double AsinD(double value);

// The point (x, y) turned about (xc, yc) by the angle (the host's Rotate).
MathPoint Turned(double x, double y, double xc, double yc, double angle);
// The point (0, r) turned about the origin.
inline MathPoint OnRadius(double r, double angle) { return Turned(0, r, 0, 0, angle); }
inline MathPoint Mirror(MathPoint p) { return {p.x, -p.y}; }

// The thickness of the flat gaskets 1016 (by material) and 1024.
double FlatGasketThickness(TThing& part);

// The routines, grouped by family; each draws the part's current view.
// OST 26-2001-83 and the fixed plates.
void DrawNozzle2001(TThing& part, int side);
void HatchNozzle2001(TThing& part, int side);
void DrawCoverPlate2001(TThing& part, int side);
void HatchCoverPlate2001(TThing& part, int side);
void HatchClamp2001(TThing& part, int side);
void DrawCover2004(TThing& part, int side);
void HatchCover2004(TThing& part, int side);
void DrawPart1029(TThing& part, int side);
void DrawPart1030(TThing& part, int side);
// Brackets, clamp and stop.
void DrawBracket2001Pos4(TThing& part, int side);
void HatchBracket2001Pos4(TThing& part, int side);
void DrawBracket2001Pos6(TThing& part, int side);
void DrawBracket2001Pos7(TThing& part, int side);
void DrawBracketOutline2001Pos7(TThing& part, int side);
void DrawClamp2001(TThing& part, int side);
void DrawStop2001(TThing& part, int side);
// Handles and the split pin.
void DrawHandle2001(TThing& part, int side);
void DrawHandleOutline2001(TThing& part, int side);
void DrawHandle2002(TThing& part, int side);
void DrawSplitPin1011(TThing& part, int side);
// Gaskets.
void DrawGasket2002(TThing& part, int side);
void HatchGasket2002(TThing& part, int side);
void DrawGasket2001(TThing& part, int side);
void HatchGasket2001(TThing& part, int side);
void DrawGasketOutline2001(TThing& part, int side);
void DrawGasket1016(TThing& part, int side);
void HatchGasket1016(TThing& part, int side);
void DrawGasket1022(TThing& part, int side);
void HatchGasket1022(TThing& part, int side);
// Flange, nozzle and shell of the shell manholes.
void DrawFlange1012(TThing& part, int side);
void HatchFlange1012(TThing& part, int side);
void DrawFlangeOutline1012(TThing& part, int side);
void DrawNozzle1015(TThing& part, int side);
void HatchNozzle1015(TThing& part, int side);
void DrawNozzleOutline1015(TThing& part, int side);
void DrawShell2010(TThing& part, int side);
void HatchShell2010(TThing& part, int side);
// OST 26-2004-83: nozzle, flange, half-rings.
void DrawNozzle2004(TThing& part, int side);
void HatchNozzle2004(TThing& part, int side);
void DrawFlange2004(TThing& part, int side);
void HatchFlange2004(TThing& part, int side);
void DrawFlangeOutline2004(TThing& part, int side);
void DrawHalfRing2004(TThing& part, int side);
// OST 26-2013-83: bracket, bolt, bushes, washer, clamp, handle, hub, bars; the shackle.
void DrawBracket2013(TThing& part, int side);
void HatchBracket2013(TThing& part, int side);
void DrawBolt2013(TThing& part, int side);
void DrawBush2013(TThing& part, int side);
void HatchBush2013(TThing& part, int side);
void DrawWasher1033(TThing& part, int side);
void HatchWasher1033(TThing& part, int side);
void DrawClamp2013(TThing& part, int side);
void HatchClamp2013(TThing& part, int side);
void DrawLever2013(TThing& part, int side);
void HatchLever2013(TThing& part, int side);
void DrawLeverOutline2013(TThing& part, int side);
void DrawPart1031(TThing& part, int side);
void HatchPart1031(TThing& part, int side);
void DrawPart1032(TThing& part, int side);
void DrawShackle1040(TThing& part, int side);
// The neck flanges of the shell manholes.
void DrawFlange1020(TThing& part, int side);
void HatchFlange1020(TThing& part, int side);
void DrawFlangeOutline1020(TThing& part, int side);
void DrawFlange1021(TThing& part, int side);
void HatchFlange1021(TThing& part, int side);
void DrawFlangeOutline1021(TThing& part, int side);
// The eye bolt and the countersunk screw.
void DrawBolt1017(TThing& part, int side);
void DrawBoltOutline1017(TThing& part, int side);
void DrawScrew1028(TThing& part, int side);

// The fillet `index` (from 1) of the host's fillets of a circle and a line, or with a radius below
// 0.01 the line's crossing `index` with the circle in all three points; false when there is none or
// the circle is below 0.01.
bool FilletLineCircle(double xc, double yc, double R, double x, double y, double angle, double r, int index,
                      dt::LineCircleCoupling& out);

}  // namespace manway::parts
