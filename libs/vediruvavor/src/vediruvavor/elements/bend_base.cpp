/*
 * Holds what the 45 and 90 degree bends, rectangular and round, have in common: reading catalogue
 * lists, fitting a row to the section, storing the bend, joining it to a neighbour and choosing
 * its menu. The methods work on one shared record, in which dimension2 is the inner radius and the
 * variant is the angle, with 180 added for the other execution. The second end repeats the section
 * of the first and is refreshed from it before drawing and after loading. Joining sets anchor,
 * orientation and angle first, and searches the catalogue only when the section has changed.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "vediruvavor/elements/fitting_dialog_hooks.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/elements/bends.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/elements/text_rows.h"
#include "hostapi/draw.h"
#include "hostapi/tables.h"
#include "hostapi/types.h"
#include "libkit/whole_number.h"

namespace vent {
namespace {

// Serves both as the tolerance for equal sizes and as the height above which a section counts as
// rectangular.
constexpr double kBendSame = 0.1;
// 225 is 45 + 180 and 270 is 90 + 180: the same bends in the other execution.
constexpr int kBendCode90 = 90, kBendCode45 = 45, kBendCode225 = 225, kBendCode270 = 270;
constexpr double kLargestBendSize = 1e9;  // millimetres: beyond any duct

// The context menus of a bend's placement.
constexpr int kMenuBendFree = 851;
constexpr int kMenuBendTurn = 852;
constexpr int kMenuBendAngle = 853;
constexpr int kMenuBendAngleOn = 859;
constexpr int kMenuBendAngleOff = 860;
constexpr int kMenuBendFreeOther = 876;
constexpr int kMenuBendTurnOther = 877;
constexpr int kMenuBendAngleOther = 878;

#pragma pack(push, 1)
// Packed so that the fields follow one another exactly as the list is read: 24 bytes of sizes, 20
// of text and 24 of thickness, mass and p make 68.
struct BendRowRecord {
  double s, h, l;
  char isp[10];
  char mk[10];
  double t, m, p;
};
struct RoundBendRowRecord {
  double s, dR;
  char mk[10];
  double t2, m, p;
};
#pragma pack(pop)
static_assert(sizeof(BendRowRecord) == 68);
static_assert(sizeof(RoundBendRowRecord) == 50);

// A text that fills its field has no terminating zero, so the length is bounded by the field.
std::string BendText(const char* text, std::size_t size) { return std::string(text, strnlen(text, size)); }

// Packed fields: no references to them.
void ExchangeSides(CElemConn& c) {
  const double w = c.width;
  c.width = c.height;
  c.height = w;
}

bool Rectangular(const CElemData& d) { return d.conn1.height > kBendSame; }

}  // namespace

// The orientation as it takes effect. In a rectangular bend the other execution swaps it: variant
// 270 with orientation 0 answers 1, and with orientation 1 answers 0. Round bends and variants up
// to 180 keep the stored value.
std::int16_t BendOrientation(const CElemData& d) {
  if (d.conn1.height < kRoundBelow || d.variant <= 180) return d.orientation;
  switch (d.orientation) {
    case 0:
    case 2:
      return 1;
    case 1:
    case 3:
      return 0;
    default:
      return d.orientation;
  }
}

// The column list, the reads and the record's fields must agree in order and width; changing one
// means changing all three. An execution text that is not a number becomes 0.
bool ReadBendRows(const std::string& listFile, std::vector<BendRow>& rows) {
  rows.clear();
  return ReadTextRows<BendRowRecord>(
      listFile, "2 3 4 5 6 7 8 9",
      [] {
        dt::RDouble("s");
        dt::RDouble("h");
        dt::RDouble("l");
        dt::RChar("Isp", 10);
        dt::RChar("Mk", 10);
        dt::RDouble("t");
        dt::RDouble("m");
        dt::RDouble("p");
      },
      [&](const BendRowRecord& r) {
        rows.push_back({r.s, r.h, r.l, std::atoi(BendText(r.isp, sizeof r.isp).c_str()), BendText(r.mk, sizeof r.mk),
                        r.t, r.m, r.p});
      });
}

// Works as ReadBendRows does, but skips column 4 and has neither a height nor an execution.
bool ReadRoundBendRows(const std::string& listFile, std::vector<RoundBendRow>& rows) {
  rows.clear();
  return ReadTextRows<RoundBendRowRecord>(
      listFile, "2 3 5 6 7 8",
      [] {
        dt::RDouble("s");
        dt::RDouble("dR");
        dt::RChar("Mk", 10);
        dt::RDouble("t2");
        dt::RDouble("m");
        dt::RDouble("p");
      },
      [&](const RoundBendRowRecord& r) {
        rows.push_back({r.s, r.dR, BendText(r.mk, sizeof r.mk), r.t2, r.m, r.p});
      });
}

CTurn::CTurn(int bendType, std::int16_t angle, std::int16_t axes) {
  axisLimit = axes;
  data.variant = angle;
  type = bendType;
  InitTypeName();
}

// Both executions of an angle give the same class; another code gives null, and LookupBendRadius
// then leaves the record untouched.
std::unique_ptr<CTurn> MakeBendForCode(int code, bool rect) {
  if (code == kBendCode45 || code == kBendCode225)
    return rect ? std::unique_ptr<CTurn>(new CTurn45Rect()) : std::make_unique<CTurn45Cir>();
  if (code == kBendCode90 || code == kBendCode270)
    return rect ? std::unique_ptr<CTurn>(new CTurn90Rect()) : std::make_unique<CTurn90Cir>();
  return nullptr;
}

void LookupBendRadius(CElemData& p, int code) {
  if (std::unique_ptr<CTurn> bend = MakeBendForCode(code, p.conn1.height > kBendSame)) bend->FindRadius(p);
}

// Keeps the execution while forcing the angle: for 90 both 90 and 270 stay, and anything else,
// such as 0, becomes 90.
void CTurn::KeepAngleCode(int angle) {
  if (data.variant != angle && data.variant != angle + 180) data.variant = static_cast<std::int16_t>(angle);
}

void CTurn::TakeAngleAndSection(int angle) {
  KeepAngleCode(angle);
  data.conn2.width = data.conn1.width;
  data.conn2.height = data.conn1.height;
}

// A negative kind only recalculates the geometry and draws nothing. An anchor outside 1 and 2
// falls back to the first end.
int CTurn::DrawShape(int kind) {
  if (data.anchor < 1 || data.anchor > 2) data.anchor = 1;
  data.conn2.width = data.conn1.width;
  data.conn2.height = data.conn1.height;
  CalcGeometry();
  if (kind >= 0) DrawBend(kind);
  return 2;
}

std::vector<std::uint8_t> CTurn::WriteBlock() const {
  BendBlock block;
  // Clears padding and fields not set below, so that equal bends are stored as equal bytes.
  std::memset(&block, 0, sizeof block);
  block.macro = macro;
  block.variant = data.variant;
  block.radius = static_cast<float>(data.dimension2);
  block.thickness = data.thickness;
  block.density = data.density;
  const auto* p = reinterpret_cast<const std::uint8_t*>(&block);
  return {p, p + sizeof block};
}

// Only the macro is taken at once; the rest waits in the block until UnpackTail.
void CTurn::ReadBlock(std::span<const std::uint8_t> bytes) {
  block_ = ReadStoredBlock<BendBlock>(bytes);
  macro = block_.macro;
}

// The block holds no section, so the first end must already be restored when its sizes are copied
// to the second.
void CTurn::UnpackTail() {
  data.variant = block_.variant;
  data.dimension2 = block_.radius;
  data.conn2.width = data.conn1.width;
  data.conn2.height = data.conn1.height;
  data.thickness = block_.thickness;
  data.density = block_.density;
}

// Answers 1 when a row fits, else 0. Without a readable list it leaves the radius alone; with a
// list but no fitting row, an empty radius becomes the width.
int CTurn::FitCatalogRow(int) {
  NormalizeSection(data, data.conn1);
  NormalizeSection(data, data.conn2);
  std::string file;
  std::vector<BendRow> rows;
  if (!ListFile(file) || !ReadBendRows(file, rows)) return 0;
  const int execution = data.variant > 180 ? 1 : 0;
  hasOtherExecution = 0;
  const BendRow* taken = nullptr;
  for (const BendRow& r : rows) {
    if (!RowHasSection(r)) continue;
    // A square section fits either execution; the last fitting row is kept.
    if (r.isp == execution || std::fabs(r.s - r.h) < kBendSame) taken = &r;
    if (r.isp != execution) hasOtherExecution = 1;
    // The scan goes on past a fitting row until the other execution is met too, because that flag
    // decides which menu is offered.
    if (taken && hasOtherExecution) break;
  }
  if (taken) {
    data.dimension2 = taken->l;
    SetCatalogRow(taken->mk, static_cast<float>(taken->t), static_cast<float>(taken->m),
                  static_cast<float>(taken->p));
    const double sizes[4] = {taken->s, taken->h, taken->s, taken->h};
    SetSizes(sizes);
  }
  if (data.dimension2 < kBendSame) data.dimension2 = data.conn1.width;
  if (data.dimension3 < kBendSame) data.dimension3 = data.conn1.width;
  return taken ? 1 : 0;
}

// Orientation 1 swaps the sides before comparing: a 300 x 200 section is then looked up as s =
// 200, h = 300.
bool CTurn::RowHasSection(const BendRow& r) const {
  const bool turned = data.orientation == 1;
  const double S = turned ? data.conn1.height : data.conn1.width;
  const double H = turned ? data.conn1.width : data.conn1.height;
  return std::fabs(r.s - S) < sizeTolerance && std::fabs(r.h - H) < sizeTolerance;
}

// Reads the list without changing the bend, so it can be asked after the dialog without replacing
// the radius chosen there.
bool CTurn::OtherExecutionExists() const {
  std::string file;
  std::vector<BendRow> rows;
  if (!ListFile(file) || !ReadBendRows(file, rows)) return false;
  const int execution = data.variant > 180 ? 1 : 0;
  return std::any_of(rows.begin(), rows.end(),
                     [&](const BendRow& r) { return r.isp != execution && RowHasSection(r); });
}

// Moves the bend to its first end, reversing the direction and turning the angle to match: a 90
// degree bend at 30 with direction 0 gets direction 1 and 120; with direction 1 it gets direction
// 0 and -60.
void CTurn::ResolveTurnSide(CElemData& p) {
  if (BendOrientation(p) == 1) return;
  p.anchor = 1;
  int sign = 1;
  if (p.direction == 0) {
    p.direction = 1;
  } else {
    p.direction = 0;
    sign = -1;
  }
  p.angle += sign * (p.variant == kBendCode45 ? 135 : 90);
}

int CTurn::OnParamChange(int command) {
  CElemData& d = data;
  // Held by its second end, a rectangular bend turns onto its other side: the sides of both ends
  // are exchanged and the shape is rotated.
  if (command == 6 && d.anchor == 2 && d.orientation == 0 && Rectangular(d) && HasElements()) {
    d.orientation = 1;
    ExchangeSides(d.conn1);
    ExchangeSides(d.conn2);
    RotateBy(std::fabs(d.conn1.width - d.conn1.height) < kBendSame ? 90 : 180);
  } else if (command == 19) {
    // Switches the execution both ways: 90 becomes 270, and 270 becomes 90.
    d.variant = static_cast<std::int16_t>(d.variant < 181 ? d.variant + 180 : d.variant - 180);
  }
  // Checked after the commands above, since either can change the effective orientation.
  if (d.anchor == 2 && BendOrientation(d) == 0) ResolveTurnSide(d);
  if ((d.variant == kBendCode45 || d.variant == kBendCode225) && d.axis == 1) d.axis = 0;
  return 1;
}

// An effective orientation of 0 leaves both codes 0. Otherwise the size of a code tells the kind
// of turn (1 for 90 degrees, 2 for 45) and its sign the direction; a 45 degree bend with a nonzero
// axis also marks its first end. FitGeometry handles the same range of codes.
void CTurn::SetAxisCodes() {
  CElemData& d = data;
  std::int16_t c1 = 0, c2 = 0;
  if (BendOrientation(d) != 0) {
    if (d.variant == kBendCode45 || d.variant == kBendCode225) {
      if (d.axis == 0) {
        c2 = d.direction == 0 ? 2 : -2;
      } else if (d.direction == 0) {
        c1 = 1, c2 = -2;
      } else {
        c1 = -1, c2 = 2;
      }
    } else {
      c2 = d.direction == 0 ? 1 : -1;
    }
  }
  d.conn1.axisCode = c1;
  d.conn2.axisCode = c2;
}

bool CTurn::ApplyInsulation(int sign) {
  if (!CElement::ApplyInsulation(sign)) return false;
  // Insulation grows inwards over the inner radius: with a thickness of 50 and sign 1, a radius of
  // 150 becomes 100, and the opposite sign restores it.
  data.dimension2 -= sign * insulation.thickness;
  return true;
}

// Only 90 degree bends are accepted, on a section that is not round and with an axis code from -1
// to 1.
bool CTurn::ConnectionAccepted(const ParamTest& c) const {
  if (std::abs(c.axisCode) > 1) return false;
  if (data.variant == kBendCode45 || data.variant == kBendCode225) return false;
  return c.b >= kRoundBelow;
}

// Depends on hasOtherExecution, so the catalogue has to be fitted beforehand. A square section is
// never offered the other execution, as its rows fit either one.
void CTurn::SetRequestMenu() {
  CElemData& d = data;
  const bool rect = Rectangular(d);
  const bool square = std::fabs(d.conn1.width - d.conn1.height) < kBendSame;
  if (!HasElements()) {
    menu = rect && hasOtherExecution && !square ? kMenuBendFreeOther : kMenuBendFree;
  } else if (rect && d.anchor == 1) {
    menu = square ? kMenuBendFree : hasOtherExecution ? kMenuBendTurnOther : kMenuBendTurn;
  } else if (rect) {
    menu = !square && hasOtherExecution ? kMenuBendAngleOther : kMenuBendAngle;
  } else if (d.anchor == 1 || type == types::kRectBend45) {
    menu = kMenuBendFree;
    d.angleInput = 0;
  } else {
    menu = angleInputShown ? kMenuBendAngleOff : kMenuBendAngleOn;
  }
}

// Adds two flat ring sectors and the two curved walls. For width 200, height 100, radius 100 and
// 90 degrees the outer radius is 300: the sectors give 125664, the walls 62832, together 188496
// square millimetres.
void CTurn::AreaAndMass(CElemData& p) const {
  const double width = p.orientation == 0 ? p.conn1.width : p.conn1.height;
  const double other = p.orientation == 0 ? p.conn1.height : p.conn1.width;
  // Whole millimetres as the sizes are counted; a damaged block's sizes are bounded first, so that
  // neither the cast nor the products below can overflow.
  const auto whole = [](double v) { return libkit::WholeOr0<long>(std::clamp(v, -kLargestBendSize, kLargestBendSize)); };
  long w = whole(width), hh = whole(other);
  const double r = p.dimension2;
  const double R = static_cast<double>(whole(static_cast<double>(w) + r));
  double g = p.variant;
  if (p.variant == kBendCode225) g = kBendCode45;
  if (p.variant == kBendCode270) g = kBendCode90;
  constexpr double kPi = 3.1416;
  SheetAreaAndMass(p, (kPi * g / 360) * (R * R - r * r) * 2 + (kPi * g / 180) * (R + r) * static_cast<double>(hh));
  // A round bend has height 0, which would make de zero; raising each side to 1 avoids dividing by
  // it.
  if (w < 1) w = 1;
  if (hh < 1) hh = 1;
  // The equivalent diameter in whole millimetres: 200 x 100 gives 40000 / 300 = 133, so a radius
  // of 100 gives a coefficient of about 0.75.
  const long de = (2 * w * hh) / (w + hh);
  p.coefficient = static_cast<float>(r / static_cast<double>(de));
}

// Fits the bend to a connection. Answers -1 when the section did not change and no catalogue
// search was needed, otherwise the result of the search.
int CTurn::FitGeometry(const ParamTest& c) {
  CElemData& d = data;
  const std::int16_t oldOrientation = d.orientation, oldDirection = d.direction, oldAxis = d.axis,
                     oldAnchor = d.anchor;
  const double oldAngle = d.angle;
  // Held by the second end, the bend takes its working section from there.
  if (d.anchor == 2) d.conn1.width = d.conn2.width, d.conn1.height = d.conn2.height;
  const bool round = Round();
  // The backup's heights are cleared as well, so that the comparison below sees no change in a
  // round bend's height.
  if (round) d.conn1.height = d.conn2.height = backup.conn1.height = backup.conn2.height = 0;
  const auto exchange = [&d] { ExchangeSides(d.conn1); };
  const double a = c.direction;
  // Code 0 joins the first end; the others join the second, with the sign giving the direction.
  switch (c.axisCode) {
    case 0:
      d.anchor = 1;
      d.angle = a;
      break;
    case 2:
    case -2:
      d.orientation = 1;
      d.anchor = 2;
      d.angle = a + 180;
      d.direction = c.axisCode == 2 ? 1 : 0;
      if (!round) {
        // With a = 0 a square section ends at angle 180, a wider one is exchanged and ends at 90,
        // and a higher one ends at 0.
        if (d.conn1.width > d.conn1.height) {
          exchange();
          d.angle = a + 90;
        } else if (std::fabs(d.conn1.width - d.conn1.height) > kBendSame) {
          d.angle = a;
        }
      }
      break;
    case 1:
    case -1:
      d.anchor = 2;
      d.direction = c.axisCode == 1 ? 1 : 0;
      if (d.variant < 180) {
        d.orientation = 1;
        d.angle = AlignAngle(oldAngle, a);
        if (!round && d.conn1.width > d.conn1.height) {
          exchange();
          d.angle = AlignAngle(oldAngle, a + 90);
        }
      } else {
        d.orientation = 0;
        d.angle = a;
        // The neighbour's section decides: a wider than b keeps the direction, b wider adds 90
        // degrees, and equal sides leave the angle as set above.
        if (!round && std::fabs(c.a - c.b) > kBendSame) d.angle = AlignAngle(oldAngle, a + (c.b + 0.1 < c.a ? 0 : 90));
      }
      break;
    default:
      break;
  }
  int result = -1;
  if (std::fabs(d.conn1.width - backup.conn1.width) > kBendSame ||
      std::fabs(d.conn2.height - backup.conn2.height) > kBendSame) {
    result = FitCatalogAtConnection(c, 1, d.conn1.width, d.conn1.height);
    // No catalogue row for the neighbour's section: the first end returns to its former size.
    if (result == 0) d.conn1.width = backup.conn1.width, d.conn1.height = backup.conn1.height;
  }
  // A round bend can take a typed angle only at its second end, so the input is switched with the
  // anchor.
  if (d.anchor != oldAnchor && d.conn1.height < kRoundBelow) d.angleInput = d.anchor == 2 ? angleInputShown : 0;
  SetRequestMenu();
  if (!round && (d.orientation != oldOrientation || d.direction != oldDirection || d.axis != oldAxis ||
                 d.anchor != oldAnchor)) {
    NormalizeSection(d, d.conn1);
    NormalizeSection(d, d.conn2);
  }
  return result;
}

// A 90 degree bend held by its second end in orientation 1 on axis 0 points the opposite way,
// hence the extra 180.
double CTurn::DirectionAngle() const {
  if (type == types::kRectBend45 || type == types::kRoundBend45) return CElement::DirectionAngle();
  return data.angle + (data.axis == 0 && data.orientation == 1 && data.anchor == 2 ? 180 : 0);
}

bool CTurn::ShowDialog(int mode) {
  // The dialog takes the bend's angle from the variant word, which a type's empty defaults clear.
  KeepAngleCode(type == types::kRectBend45 ? 45 : 90);
  bool other = hasOtherExecution != 0;
  if (!RunDialog(FittingDialogs().turnRect, mode, data, other)) return false;
  // The dialog may have changed the section or the execution, so the flag it hands back may be the
  // one it was given: the table decides.
  hasOtherExecution = OtherExecutionExists() ? 1 : 0;
  return true;
}

void CTurn::RedrawPlaced(std::int32_t object) {
  ReadFromHost(object, true);
  if (data.axis == 0 && data.orientation == 1 && data.direction == 1) RedrawOverObject(object);
}

// Overwrites this bend's own record with p, so it suits a temporary bend. The zero discards the
// width that FitCatalogRow may have put in, so only a radius from the catalogue counts as found.
bool CTurn::FindRadius(CElemData& p) {
  data = p;
  if (FitCatalogRow(1) == 0) data.dimension2 = 0;
  p = data;
  return data.dimension2 > 0;
}

// A radius already in the record is kept and only a missing one is looked up. The orientation is
// derived from the execution, replacing the recorded one.
void CTurn::SetFromRecord(const CElemData& p) {
  data = p;
  data.conn2.width = data.conn1.width;
  data.conn2.height = data.conn1.height;
  data.anchor = 1;
  data.orientation = data.variant > 180 ? 1 : 0;
  cursorX = data.x, cursorY = data.y;
  if (data.dimension2 < kBendSame) FitCatalogRow(0);
  if (ListFileExists(type)) OnMenuCommand(-2);
}

// Unlike SetFromRecord, keeps the record's orientation and places the bend at once at the recorded
// point and angle.
std::int32_t CTurn::SetFromRecordAt(CElemData p) {
  data = p;
  data.conn2.width = data.conn1.width;
  data.conn2.height = data.conn1.height;
  data.anchor = 1;
  cursorX = data.x, cursorY = data.y;
  if (data.dimension2 < kBendSame) FitCatalogRow(0);
  return PlaceFinal(data.x, data.y, data.angle);
}

}  // namespace vent
