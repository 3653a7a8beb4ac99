/*
 * Models a fitting that joins two ends of different section: it places the ends, draws the piece,
 * computes its sheet area, packs it into a stored block and takes its sizes from a catalogue list.
 * The methods share the record in data. CalcConnections turns anchor, variant, orientation, axis
 * and direction into end points, and the drawing code reads those points, so DrawShape
 * recalculates them first. FitGeometry sets axis and direction from the connection being joined
 * and tries the catalogue when the end size has changed since backup. Several element types run
 * through the same class, which is why methods branch on type.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "vediruvavor/elements/fitting_dialog_hooks.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/elements/const_rect.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/elements/primitives.h"
#include "vediruvavor/elements/sketch.h"
#include "vediruvavor/elements/transitions.h"
#include "vediruvavor/elements/text_rows.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "hostapi/tables.h"
#include "hostapi/types.h"

namespace vent {
namespace {

// Sizes closer than this count as equal, both when testing for a square section and when deciding
// whether an end has changed.
constexpr double kTransitionSame = 0.1;
// Subtracted from variants of 11 and up to get the form, so variants 81 to 84 mean the same forms
// 1 to 4 as variants 0 to 3.
constexpr int kRectVariantBase = 80;
constexpr int kMessageNoTurn = 641;
constexpr int kMenuTransPlain = 848, kMenuTransAxis = 849, kMenuTransTurnAxis = 850, kMenuTransRiser = 867,
              kMenuTransTurn = 868;

#pragma pack(push, 1)
// Must match, byte for byte, the columns declared in ReadRectTransitionRows: five doubles, ten
// characters, three doubles, or 40 + 10 + 24 = 74 bytes. With default alignment the doubles after
// mk would typically be padded to the next multiple of 8 and the record would grow to 80.
struct RectTransitionRecord {
  double s1, h1, s2, h2, dL;
  char mk[10];
  double t, m, p;
};
// Follows the same rule with one double fewer: 32 + 10 + 24 = 66 bytes, in the column order
// declared in ReadCirRectRows.
struct CirRectRecord {
  double s, h, d, dL;
  char mk[10];
  double t, m, p;
};
#pragma pack(pop)
static_assert(sizeof(RectTransitionRecord) == 74);
static_assert(sizeof(CirRectRecord) == 66);

// A text that fills its whole field has no terminating zero, so the length is bounded by the field
// size instead of being left to a plain string constructor.
std::string TransitionText(const char* text, std::size_t size) { return std::string(text, strnlen(text, size)); }

// Orientations 1 and 3 are the quarter turns, in which width and height have changed places
// against the catalogue order.
bool TurnedOrder(std::int16_t orientation) { return orientation == 1 || orientation == 3; }

constexpr double kRoundLabelScale = 0.6;

}  // namespace

// Turning matters when it would change the piece: a section is not square, or the ends are not
// concentric (variant 3 is the concentric one). For example, 300x300 to 200x200 gives false with
// variant 3 and true with variant 0. For the circle-to-rectangle type just end 1 is compared, and
// for two round ends the variant alone decides. Types not listed give false.
bool CanRotate(int type, const CElemData& p) {
  const double a1 = p.conn1.width, b1 = p.conn1.height, a2 = p.conn2.width, b2 = p.conn2.height;
  bool sections = false;
  switch (type) {
    case types::kRectTransition:
      sections = std::fabs(a1 - b1) >= kTransitionSame || std::fabs(a2 - b2) >= kTransitionSame;
      break;
    case types::kCirRectTransition:
      sections = std::fabs(a1 - b1) >= kTransitionSame;
      break;
    case types::kRoundTee:
      return true;
    case types::kCirCirTransition:
      break;
    default:
      return false;
  }
  return sections || p.variant != 3;
}

// Old rows are dropped first, so a failed read doesn't leave the previous list behind. The column
// string, the declarations and the record fields must stay in the same order and number, here nine
// of each; changing one means changing the others.
bool ReadRectTransitionRows(const std::string& listFile, std::vector<RectTransitionRow>& rows) {
  rows.clear();
  return ReadTextRows<RectTransitionRecord>(
      listFile, "2 3 4 5 6 7 8 9 10",
      [] {
        for (const char* n : {"s1", "h1", "s2", "h2", "dL"}) dt::RDouble(n);
        dt::RChar("Mk", 10);
        for (const char* n : {"t", "m", "p"}) dt::RDouble(n);
      },
      [&](const RectTransitionRecord& r) {
        rows.push_back({r.s1, r.h1, r.s2, r.h2, r.dL, TransitionText(r.mk, sizeof r.mk), r.t, r.m, r.p});
      });
}

bool ReadCirRectRows(const std::string& listFile, std::vector<CirRectRow>& rows) {
  rows.clear();
  return ReadTextRows<CirRectRecord>(
      listFile, "2 3 4 5 6 7 8 9",
      [] {
        for (const char* n : {"s", "h", "d", "dL"}) dt::RDouble(n);
        dt::RChar("Mk", 10);
        for (const char* n : {"t", "m", "p"}) dt::RDouble(n);
      },
      [&](const CirRectRecord& r) {
        rows.push_back({r.s, r.h, r.d, r.dL, TransitionText(r.mk, sizeof r.mk), r.t, r.m, r.p});
      });
}

CRectRect::CRectRect() {
  type = types::kRectTransition;
  // Matches the orientations 0 to 3 that CalcConnections tells apart.
  orientationLimit = 3;
  workingWord = 0;
  sketchSize = 25.0f;
  InitTypeName();
}

void CRectRect::OrderSizes() {
  // A turned transition keeps its sizes turned already (width across, height up, as it is drawn and
  // as its rim point lies): the offsets of its ends are taken from the sides that lie that way.
  const CElemData& d = data;
  CalcConnections(d.conn1.width, d.conn1.height, d.conn2.width, d.conn2.height, kRectVariantBase);
}

// Puts the anchored end at the origin and the other end one length away, shifted sideways so that
// the chosen sides line up. Form 1 is flush on two sides, form 2 on one side and centred on the
// other, form 3 is flush at the other corner, and form 4 is concentric. Orientation moves the
// flush side or corner round in quarter turns. Sizes must be passed as drawn, already turned.
void CRectRect::CalcConnections(double a1, double b1, double a2, double b2, int variantBase) {
  CElemData& d = data;
  // Variants 0 to 3 become forms 1 to 4, and so do 81 to 84 with a base of 80. A value outside
  // those ranges reaches the default branch and keeps both unadjusted offsets.
  const int form = d.variant < 11 ? d.variant + 1 : d.variant - variantBase;
  // The offset is measured from the anchored end to the free one, so its sign flips when end 2 is
  // the anchor.
  const double s = d.anchor == 1 ? 1 : -1;
  const double dA = (a1 - a2) / 2, dB = (b1 - b2) / 2;
  const int o = d.orientation;
  const double l = d.length;
  d.conn1.direction = d.axis == 0 ? -180 : 0;
  d.conn2.direction = 0;
  const auto set = [](CElemConn& c, double x, double y, double z) { c.x = x, c.y = y, c.z = z; };
  if (d.axis == 0) {
    d.direction = 0;
    // Example: 400x300 to 200x200, anchor 1, variant 0, orientation 0. dA is 100 and dB is 50, so
    // y starts at 100 and z at -50, and form 1 turns y to -100. End 1 spans y -200 to 200 and end
    // 2 spans -200 to 0, flush at -200; in z both have their lower edge at -150.
    double y = s * dA, z = -s * dB;
    switch (form) {
      case 1:
        if (o == 0 || o == 3) y = -y;
        if (o == 2 || o == 3) z = -z;
        break;
      case 2:
        if (o == 0 || o == 2) y = 0;
        if (o == 3) y = -y;
        if (o == 1 || o == 3) z = 0;
        if (o == 2) z = -z;
        break;
      case 3:
        if (o == 2 || o == 3) y = -y;
        if (o == 1 || o == 2) z = -z;
        break;
      case 4:
        y = z = 0;
        break;
      default:
        break;
    }
    if (d.anchor == 1) {
      set(d.conn1, 0, 0, 0), set(d.conn2, l, y, z);
    } else {
      set(d.conn1, -l, y, z), set(d.conn2, 0, 0, 0);
    }
  } else {
    const double u = d.direction == 0 ? -1 : 1;
    // The sign of the rise. Direction 0 puts end 2 above end 1 whichever end is the anchor: with
    // anchor 1 end 2 goes to +l, with anchor 2 end 1 goes to -l. Direction 1 reverses this.
    const double w = (d.anchor == 1 && d.direction == 0) || (d.anchor == 2 && d.direction == 1) ? 1 : -1;
    // Seen along a vertical axis, heights lie along x and widths along y, the same layout that
    // DrawAlongAxis uses for its corners. The factor u mirrors the x offset when the direction is
    // reversed.
    double x = u * s * dB, y = -s * dA;
    switch (form) {
      case 1:
        if (o == 0 || o == 1) x = -x;
        if (o == 1 || o == 2) y = -y;
        break;
      case 2:
        if (o == 1 || o == 3) x = 0;
        if (o == 0) x = -x;
        if (o == 1) y = -y;
        if (o == 0 || o == 2) y = 0;
        break;
      case 3:
        if (o == 0 || o == 3) x = -x;
        if (o == 0 || o == 1) y = -y;
        break;
      case 4:
        x = y = 0;
        break;
      default:
        break;
    }
    if (d.anchor == 1) {
      set(d.conn1, 0, 0, 0), set(d.conn2, x, y, w * l);
    } else {
      set(d.conn1, x, y, w * l), set(d.conn2, 0, 0, 0);
    }
  }
  // A reference point on the rim of connection 1.
  d.conn3.x = d.conn1.x, d.conn3.y = d.conn1.y, d.conn3.z = d.conn1.z;
  // Two round ends have no side to mark, so the reference point stays at the centre of end 1.
  if (type == types::kCirCirTransition) return;
  // In a quarter turn the side that was the height now lies across, so half of the stored width is
  // the distance to the rim.
  const double h = (o == 1 || o == 3 ? d.conn1.width : d.conn1.height) / 2;
  if (d.axis == 0) {
    if (o == 0) d.conn3.z += h;
    if (o == 1) d.conn3.y -= h;
    if (o == 2) d.conn3.z -= h;
    if (o == 3) d.conn3.y += h;
  } else {
    const double k = d.direction == 0 ? 1 : -1;
    if (o == 0) d.conn3.x -= k * h;
    if (o == 1) d.conn3.y -= h;
    if (o == 2) d.conn3.x += k * h;
    if (o == 3) d.conn3.y += h;
  }
}

// Gives the upper end of a vertical piece the code 1 and the lower end -1, in line with the rise
// sign in CalcConnections. Direction 0 therefore gives -1 at end 1 and 1 at end 2. Horizontal
// pieces have 0 at both ends.
void CRectRect::SetAxisCodes() {
  CElemData& d = data;
  if (d.axis == 0) {
    d.conn1.axisCode = d.conn2.axisCode = 0;
  } else if (d.direction != 0) {
    d.conn1.axisCode = 1, d.conn2.axisCode = -1;
  } else {
    d.conn1.axisCode = -1, d.conn2.axisCode = 1;
  }
}

// Draws the outline from the stored end points, with a short straight collar of length a at end 1
// and b at end 2 and sloping sides between them. Here g and h are half widths, not heights. The
// end lines are split at the connection point, so each half ends exactly there.
void CRectRect::DrawTransitionPlan(double widthA, double widthB, double a, double b, bool diagonals, bool ends) {
  const double x1 = data.conn1.x, y1 = data.conn1.y, x2 = data.conn2.x, y2 = data.conn2.y;
  const double g = widthA / 2, h = widthB / 2;
  const int st = lineStyle;
  if (ends) {
    dt::LineSeg(x1, y1 - g, x1, y1, st);
    dt::LineSeg(x1, y1, x1, y1 + g, st);
  }
  dt::LineSeg(x1, y1 + g, x1 + a, y1 + g, st);
  dt::LineSeg(x1 + a, y1 + g, x2 - b, y2 + h, st);
  dt::LineSeg(x2 - b, y2 + h, x2, y2 + h, st);
  if (ends) {
    dt::LineSeg(x2, y2 + h, x2, y2, st);
    dt::LineSeg(x2, y2, x2, y2 - h, st);
  }
  dt::LineSeg(x2 - b, y2 - h, x2, y2 - h, st);
  dt::LineSeg(x2 - b, y2 - h, x1 + a, y1 - g, st);
  if (ends) dt::LineSeg(x1 + a, y1 - g, x1, y1 - g, st);
  if (ends && (type == types::kCirRectTransition || diagonals)) {
    dt::LineSeg(x1, y1 - g, x2, y2, st);
    dt::LineSeg(x1, y1 + g, x2, y2, st);
  }
  if (type == types::kCirCirTransition && ends) dt::LineSeg(x1, y1, x2, y2, dt::kStyleAxis);
}

int CRectRect::DrawShape(int kind) {
  // Calculated before the anchor check and again after a correction, because every offset depends
  // on the anchor.
  OrderSizes();
  if (data.anchor < 1 || data.anchor > 2) {
    data.anchor = 1;
    OrderSizes();
  }
  // A negative kind refreshes the connection points without drawing anything.
  if (kind < 0) return 2;
  const std::int16_t kept = lineStyle;
  // The sizes are read inside the lambda, so each pass sees what data holds at that moment and not
  // the values from before ApplyInsulation.
  const auto pass = [&](bool first) {
    if (data.axis == 0) {
      const double a1 = data.conn1.width;
      DrawTransitionPlan(a1, data.conn2.width, 0.002 * a1, 0.002 * a1, false, first);
    } else {
      DrawAlongAxis(first);
    }
  };
  const bool insulated = ApplyInsulation(+1);
  pass(true);
  // Calls ApplyInsulation with the opposite sign before drawing again in the hidden style, this
  // time without the end lines. The pass takes its style from lineStyle, which is why the member
  // is changed here and put back afterwards.
  if (insulated) {
    ApplyInsulation(-1);
    lineStyle = dt::kStyleHidden;
    pass(false);
  }
  lineStyle = kept;
  return 2;
}

// Draws a vertical piece as seen along its axis, both sections laid over each other with their
// corners joined. On the second pass, when end 2 is the higher one, just the outline of end 2 is
// drawn.
void CRectRect::DrawAlongAxis(bool firstPass) {
  const CElemData& d = data;
  dt::Circle(d.conn1.x, d.conn1.y, 0.1, dt::kStyleMain);
  dt::Circle(d.conn2.x, d.conn2.y, 0.1, dt::kStyleMain);
  const auto corners = [](const CElemConn& c, dt::MathPoint out[4]) {
    const double hx = c.height / 2, hy = c.width / 2;
    // The corners run round the outline in the same order for both ends, so index i pairs matching
    // corners and i + 1 is the neighbour on the same side.
    out[0] = {c.x - hx, c.y - hy}, out[1] = {c.x + hx, c.y - hy}, out[2] = {c.x + hx, c.y + hy},
    out[3] = {c.x - hx, c.y + hy};
  };
  dt::MathPoint p1[4], p2[4];
  corners(d.conn1, p1);
  corners(d.conn2, p2);
  const int st = lineStyle;
  if (firstPass || d.conn2.z <= d.conn1.z) {
    for (int i = 0; i < 4; ++i) dt::LineSeg(p1[i].x, p1[i].y, p1[(i + 1) % 4].x, p1[(i + 1) % 4].y, st);
    for (int i = 0; i < 4; ++i) {
      const int j = (i + 1) % 4;
      // Edges of end 2 that PointsOnLine finds on the matching edge of end 1 are left out, since
      // flush sides would otherwise be drawn twice. The corner lines below are tested the same way
      // against both sides that meet at the corner.
      if (!PointsOnLine(p2[i], p2[j], p1[i], p1[j])) dt::LineSeg(p2[i].x, p2[i].y, p2[j].x, p2[j].y, st);
    }
    for (int i = 0; i < 4; ++i) {
      // Adding 3 instead of subtracting 1 keeps the index from going negative: corner 0 has corner
      // 3 before it.
      const int prev = (i + 3) % 4, next = (i + 1) % 4;
      if (!PointsOnLine(p1[i], p2[i], p1[i], p1[next]) && !PointsOnLine(p1[i], p2[i], p1[i], p1[prev]))
        dt::LineSeg(p1[i].x, p1[i].y, p2[i].x, p2[i].y, st);
    }
  } else {
    for (int i = 0; i < 4; ++i) dt::LineSeg(p2[i].x, p2[i].y, p2[(i + 1) % 4].x, p2[(i + 1) % 4].y, st);
  }
}

std::vector<std::uint8_t> CRectRect::WriteBlock() const {
  TransitionBlock block;
  // The block is returned as raw bytes, so any padding is cleared too; otherwise equal elements
  // could give different bytes.
  std::memset(&block, 0, sizeof block);
  block.macro = macro;
  block.variant = data.variant;
  // An S-bend keeps its second dimension in this slot, while the other types keep the width of end
  // 2 there. UnpackTail copies the slot into both fields, so either use finds its value.
  block.width2 = static_cast<float>(type == types::kSBend ? data.dimension2 : data.conn2.width);
  block.height2 = static_cast<float>(data.conn2.height);
  block.length = static_cast<float>(data.length);
  block.thickness = data.thickness;
  block.density = data.density;
  const auto* p = reinterpret_cast<const std::uint8_t*>(&block);
  return {p, p + sizeof block};
}

// Just the macro takes effect here. The rest waits in block_ until UnpackTail copies it into data,
// so this must run first.
void CRectRect::ReadBlock(std::span<const std::uint8_t> bytes) {
  block_ = ReadStoredBlock<TransitionBlock>(bytes);
  macro = block_.macro;
}

void CRectRect::UnpackTail() {
  data.variant = block_.variant;
  data.length = block_.length;
  data.conn2.width = block_.width2;
  data.conn2.height = block_.height2;
  data.dimension2 = block_.width2;
  data.thickness = block_.thickness;
  data.density = block_.density;
}

// Takes the first row whose end matches within sizeTolerance and copies both ends, the length and
// the catalogue values from it. End codes 1 and 2 compare end 1, codes 3 and 4 compare end 2, and
// other codes match nothing. Returns 1 on a match and 0 when there is no list, no readable rows or
// no match; data is left as it was in those cases.
int CRectRect::FitCatalogRow(int endCode) {
  std::string file;
  std::vector<RectTransitionRow> rows;
  if (!ListFile(file) || !ReadRectTransitionRows(file, rows)) return 0;
  CElemData& d = data;
  const bool turned = TurnedOrder(d.orientation);
  // Rows hold sizes unturned, so a quarter turn is undone for the comparison and applied again
  // when the row is copied. With orientation 1, a stored width of 300 and height of 400 are
  // compared as 400x300.
  const double w1 = turned ? d.conn1.height : d.conn1.width, h1 = turned ? d.conn1.width : d.conn1.height;
  const double w2 = turned ? d.conn2.height : d.conn2.width, h2 = turned ? d.conn2.width : d.conn2.height;
  for (const RectTransitionRow& r : rows) {
    bool match = false;
    if (endCode == 1 || endCode == 2) match = std::fabs(r.s1 - w1) < sizeTolerance && std::fabs(r.h1 - h1) < sizeTolerance;
    if (endCode == 3 || endCode == 4) match = std::fabs(r.s2 - w2) < sizeTolerance && std::fabs(r.h2 - h2) < sizeTolerance;
    if (!match) continue;
    if (turned) {
      d.conn1.height = r.s1, d.conn1.width = r.h1, d.conn2.height = r.s2, d.conn2.width = r.h2;
    } else {
      d.conn1.width = r.s1, d.conn1.height = r.h1, d.conn2.width = r.s2, d.conn2.height = r.h2;
    }
    d.length = r.dL;
    SetCatalogRow(r.mk, static_cast<float>(r.t), static_cast<float>(r.m), static_cast<float>(r.p));
    return 1;
  }
  return 0;
}

int CRectRect::OnParamChange(int command) {
  CElemData& d = data;
  if (command == 6) {
    // A round end is recognised by a height below kRoundBelow; its width then holds the diameter.
    const bool round1 = d.conn1.height < kRoundBelow;
    const bool squareEnds = !round1 && std::fabs(d.conn1.width - d.conn1.height) < kTransitionSame &&
                            std::fabs(d.conn2.width - d.conn2.height) < kTransitionSame;
    if (d.variant == 3 && (squareEnds || round1)) ErrorMsg(kMessageNoTurn);
  } else if (command == 8 && d.axis == 0 && d.direction != 0) {
    d.direction = 0;
    RotateBy(180);
  }
  return 1;
}

// The axis codes let through are -1, 0 and 1, the three that FitGeometry handles.
bool CRectRect::ConnectionAccepted(const ParamTest& c) const { return std::abs(c.axisCode) <= 1 && c.b >= 0.01; }

// Reads axis, variant and sizes from data, so it has to run after they are settled, as at the end
// of FitGeometry.
void CRectRect::SetRequestMenu() {
  const bool turn = CanRotate(type, data);
  if (!HasElements()) {
    menu = data.axis == 1 ? kMenuTransRiser : turn ? kMenuTransTurnAxis : kMenuTransAxis;
    return;
  }
  if (data.axis == 0) data.angleInput = 0;
  menu = turn ? kMenuTransTurn : kMenuTransPlain;
}

// Adds up two pairs of trapezoid sides, each the mean of its parallel edges times its slant
// height. For 400x300 to 200x200 with length 300, hA is about 316.2 and hB about 304.1, so the
// area is 250 * 316.2 * 2 + 300 * 304.1 * 2, about 340600. The taper is taken as symmetrical for
// every variant.
void CRectRect::AreaAndMass(CElemData& p) const {
  const double l = p.length, a1 = p.conn1.width, b1 = p.conn1.height, a2 = p.conn2.width, b2 = p.conn2.height;
  // Evaluated from left to right, the product is the squared difference divided by 4, that is, the
  // square of half the difference.
  const double hA = std::sqrt(l * l + (a1 - a2) / 2 * (a1 - a2) / 2);
  const double hB = std::sqrt(l * l + (b1 - b2) / 2 * (b1 - b2) / 2);
  SheetAreaAndMass(p, (b1 + b2) / 2 * hA * 2 + (a1 + a2) / 2 * hB * 2);
  p.coefficient = 0.1f;
}

// Lines the piece up with the connection c and refits it if needed. The new end size must already
// be in data and the old one in backup. Returns -1 when the size has not changed, otherwise the
// result of the catalogue search.
int CRectRect::FitGeometry(const ParamTest& c) {
  CElemData& d = data;
  if (c.axisCode == 0) {
    d.axis = 0;
    // Anchored at end 2, the piece extends backwards from the origin, so its angle is turned by
    // half a circle.
    d.angle = d.anchor == 2 ? c.direction - 180 : c.direction;
  } else if (c.axisCode == 1 || c.axisCode == -1) {
    d.axis = 1;
    d.angle = c.direction;
    // Chosen so that SetAxisCodes gives the joined end the opposite code to c. For example, code
    // -1 at anchor 1 gives direction 1, and end 1 then gets code 1.
    d.direction = (c.axisCode == -1 && d.anchor == 1) || (c.axisCode == 1 && d.anchor == 2) ? 1 : 0;
  }
  const bool second = d.anchor == 2;
  const CElemConn& now = second ? d.conn2 : d.conn1;
  const CElemConn& was = second ? backup.conn2 : backup.conn1;
  int result = -1;
  if (std::fabs(now.width - was.width) > kTransitionSame || std::fabs(now.height - was.height) > kTransitionSame) {
    result = FitCatalogAtConnection(c, second ? 3 : 1, now.width, now.height);
    // A failed search restores the whole record, so the axis, angle and direction set above are
    // undone as well. The menu is chosen afterwards and fits the restored state.
    if (result == 0) d = backup;
  }
  SetRequestMenu();
  return result;
}

bool CRectRect::ShowDialog(int mode) { return RunDialog(FittingDialogs().rectRect, mode, data); }

// Draws a labelled sketch of the record and returns its group, or 0 if the sizes are too small to
// scale. The element's own data is overwritten with the record and then scaled, so it no longer
// holds real sizes afterwards.
std::int32_t CRectRect::DrawSketch(const CElemData& record) {
  CElemData& d = data;
  d = record;
  d.anchor = 1;
  if (type == types::kRectTransition || type == types::kCirRectTransition) {
    NormalizeSection(d, d.conn1);
    NormalizeSection(d, d.conn2);
  }
  if (d.length < 0.1) d.length = 0.1;
  double sizes[4];
  GetSizes(sizes);
  if (sizes[0] < 0.1) return 0;
  // With sizes[0] at 400 and sketchSize at 25 the factor is 0.0625, so a 400x300 end becomes
  // 25x18.75.
  const double k = sketchSize / sizes[0];
  d.conn1.width *= k, d.conn1.height *= k, d.conn2.width *= k, d.conn2.height *= k, d.length *= k;
  // A much smaller end 2 is enlarged to half of end 1 so that it stays readable; the dimensions
  // carry letters, not values, so proportions may change. A scaled height of 6.25 beside 18.75
  // becomes 9.375. Heights of 0.1 or less are left alone, as raising them could make a round end
  // look rectangular.
  if (d.conn2.height > 0.1 && d.conn2.height < d.conn1.height / 2) d.conn2.height = d.conn1.height / 2;
  if (d.conn2.width < d.conn1.width / 2) d.conn2.width = d.conn1.width / 2;
  // Read again because scaling and enlarging have changed the sizes that limit the length below.
  GetSizes(sizes);
  if (type == types::kCirCirTransition) {
    d.length = std::max(d.length, d.conn1.width / 4);
  } else {
    d.length = std::max(d.length, 0.7 * sizes[1]);
  }
  // Applied last, so the upper limit wins over the lower one. With sizes[0] at 25 the length stops
  // at 37.5.
  d.length = std::min(d.length, 1.5 * sizes[0]);
  const bool round1 = d.conn1.height < kRoundBelow, round2 = d.conn2.height < kRoundBelow;
  const bool turned = TurnedOrder(d.orientation);
  const std::string first = round1 ? "D" : turned ? "B" : "A";
  // Two round ends get different letters, D and d; a single round end gets D.
  const std::string second = round2 ? (round1 ? "d" : "D") : turned ? "A1" : "B1";
  const double s = 1.2 * 0.5 * dt::DistancePntPnt(0, 0, 5 * sizes[0], 5 * sizes[0]);
  double offset = 0, height = 0;
  DimensionSizes(s, offset, height);
  const SketchLabelFactors factors = LabelFactors();
  const std::int32_t group = dt::NewGroup(1);
  // Also recalculates the end points from the scaled sizes, so it must come before the dimensions
  // that read them.
  DrawShape(0);
  DrawConnNumber(*this, 1, 1, s);
  DrawConnNumber(*this, 2, 1, s);
  const auto f = [](double v) { return static_cast<float>(v); };
  // Round ends take their label smaller.
  const double h1 = round1 ? kRoundLabelScale * height : height, h2 = round2 ? kRoundLabelScale * height : height;
  double right = d.length;
  if (d.axis == 0) {
    const auto across = [&](const CElemConn& c, double side, double factor, const std::string& text, double h) {
      DrawDimension(true, text, f(c.x), f(c.y - c.width / 2), f(c.x), f(c.y + c.width / 2), side * factor * offset,
                    h, false);
    };
    across(d.conn1, -1, factors.end1, first, h1);
    across(d.conn2, 1, factors.end2, second, h2);
    const double top = std::max(d.conn1.y + d.conn1.width / 2, d.conn2.y + d.conn2.width / 2);
    DrawDimension(false, "L", f(d.conn1.x), f(top), f(d.conn2.x), f(top), factors.length * offset, height, false);
  } else {
    right = DrawRiserViews(first, second, h1, h2, offset, height, factors);
  }
  const double w = sizes[0];
  // For a vertical piece, right is the far edge of the side view, so the marks span that view too.
  const dt::MathPoint marks[4] = {{-1.4 * w, 0}, {right + 1.4 * w, 0}, {0, -1.4 * w}, {0, 1.4 * w}};
  MarkPoints4(marks);
  dt::EndGroup();
  return group;
}

CRectRect::SketchLabelFactors CRectRect::LabelFactors() const {
  if (type == types::kCirCirTransition) return {1.4, 0.5, 1.28, 1.2};
  const double a1 = data.conn1.width, b1 = data.conn1.height;
  // The width is tested before it is used as a divisor. A 400x300 end has a ratio of 0.75 and gets
  // 2.0, while 400x200 has 0.5 and gets 1.4.
  const double k = a1 > 0 && b1 / a1 >= 0.6 ? 2.0 : 1.4;
  return {k, k, k, k};
}

// Adds the dimensions to the view from DrawShape and draws a side view to its right, since the
// length can't be seen along the axis. Returns the right edge of that side view.
double CRectRect::DrawRiserViews(const std::string& first, const std::string& second, double h1, double h2,
                                 double offset, double height, const SketchLabelFactors& factors) {
  const CElemData& d = data;
  const auto f = [](double v) { return static_cast<float>(v); };
  // The end view, drawn by DrawShape: each end's outline measured across its width (along y).
  const auto across = [&](const CElemConn& c, double side, double factor, const std::string& text, double h) {
    const double extent = c.height < kRoundBelow ? c.width : c.height;
    const double x = c.x + side * extent / 2;
    DrawDimension(true, text, f(x), f(c.y - c.width / 2), f(x), f(c.y + c.width / 2), side * factor * offset, h,
                  false);
  };
  across(d.conn1, -1, factors.end1, first, h1);
  across(d.conn2, 1, factors.end2, second, h2);
  // The side view beside it: y across, the rise upwards.
  const double reach = std::max({double{d.conn1.width}, double{d.conn1.height}, double{d.conn2.width},
                                 double{d.conn2.height}});
  // Moves the side view clear of the first one: a reach of 25 with a side factor of 2 starts it at
  // 75.
  const double x0 = (1 + factors.side) * reach;
  // Turns a model point into sheet coordinates, with y running across and z upwards.
  const auto at = [&](const CElemConn& c, double sign) {
    return dt::MathPoint{x0 + c.y + sign * c.width / 2, c.z};
  };
  const dt::MathPoint p1 = at(d.conn1, -1), q1 = at(d.conn1, 1), p2 = at(d.conn2, -1), q2 = at(d.conn2, 1);
  for (const auto& [a, b] : {std::pair{p1, q1}, std::pair{p2, q2}, std::pair{p1, p2}, std::pair{q1, q2}})
    dt::LineSeg(a.x, a.y, b.x, b.y, lineStyle);
  dt::LineSeg(x0 + d.conn1.y, d.conn1.z, x0 + d.conn2.y, d.conn2.z, dt::kStyleAxis);
  const double edge = std::max(q1.x, q2.x);
  DrawDimension(true, "L", f(edge), f(d.conn1.z), f(edge), f(d.conn2.z), factors.length * offset, height, false);
  return edge;
}

}  // namespace vent
