/*
 * Keeps one elbow's record and answers the host's questions from it: where its ends lie, what pipe
 * they dock to and which size fits a pipeline. The constructor sets defaults and opens the size
 * table; fitting later passes a matching table row to the record. Base points, preview marks and
 * drawing share one layout, with one end at the origin, the other at (-L, L) and the axes meeting
 * at (0, L), so a change to one must be made in the others.
 */
#include "valvia/fittings/angles.h"

#include <cmath>
#include <cstring>

#include "valvia/base/dialog_hooks.h"
#include "valvia/base/host_services.h"
#include "valvia/base/number_text.h"
#include "valvia/base/spc_style.h"
#include "valvia/fittings/hp_ids.h"
#include "hostapi/draw.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"

namespace valvia {
namespace {

constexpr double kAngThinWall = 0.1;
constexpr int kAngMark = 5;
constexpr double kAngMarkHeight = 20;

}  // namespace

void InitAnglesParams(AnglesParams& p) {
  p = {};
  p.Dy = 25, p.i = 4, p.D = 50, p.d = 25, p.L = 100, p.l = 50, p.B = 60, p.r = 15, p.m = 3.5f;
  p.reserved1 = 10, p.reserved2 = 100;
  p.Py = 100, p.Pp = 125;
  p.reserved3 = 1;
  p.hatchAngle = 45, p.hatchStep = 2;
  p.d0 = 27, p.t = 1;
  CopyFixed(p.grade, sizeof p.grade, "20Х3МВФ");
  p.standard = 22820, p.year = 83;
}

CAngles::CAngles() {
  InitAnglesParams(rec_);
  // The column order is a contract: FitToPipeLine reads a row as nine consecutive floats and takes
  // row[2] as D.
  OpenTables("22820.loa", {"Dy", "i", "D", "d", "L", "l", "B", "r", "m"});
}

std::unique_ptr<CElement> NewAngles() { return std::make_unique<CAngles>(); }

bool CAngles::GetBasePos(int index, BasePosition& position) {
  const bool side = GetView() == 4 || GetView() == 6;
  const double L = rec_.L;
  // From the side the horizontal leg points along the line of sight, so both ends fall on x = 0.
  // With L = 100, end 0 is at (-100, 100) in the main view and at (0, 100) in a side view.
  if (index == 0) {
    position = side ? BasePosition{0, L, 90} : BasePosition{-L, L, 180};
  } else if (index == 1) {
    position = {0, 0, !side && GetTrend() ? 270.0 : -90.0};
  } else {
    return false;
  }
  return true;
}

bool CAngles::GetDockParams(int, PipeParams& params, bool) {
  params.dy = rec_.Dy;
  // The wall at the weld is measured to d0, not to the bore d: the defaults give (50 - 27) / 2 =
  // 11.5.
  params.s = (rec_.D - rec_.d0) / 2;
  params.dn = rec_.D;
  return true;
}

bool CAngles::CanTrend(bool value) {
  const int view = GetView();
  // Only a view of the opposite hand is switched, 4 or 5 to 6 and 6 or 7 to 4; the main view and
  // its section stay as they are.
  if (value && (view == 4 || view == 5)) {
    CElement::SetView(6);
  } else if (!value && (view == 6 || view == 7)) {
    CElement::SetView(4);
  }
  return true;
}

int CAngles::GetMenuId() const { return ids::kAnglesMenu; }

bool CAngles::FitToPipeLine(float dy, float s, float, int, float ds, float d, float dnTolerance, std::uint8_t,
                            std::uint8_t byOuterDiameter) {
  if (!IsValid()) return false;
  const double lo = double{s} - ds, hi = double{s} + ds;
  float row[kAnglesRowFloats] = {};
  const std::string exact =
      byOuterDiameter ? platform::Sprintf("D = %g", double{d}) : platform::Sprintf("Dy = %g", double{dy});
  if (!ResetRelation(SizeDb(), SizeRelation()) || !SetCondition(SizeDb(), SizeRelation(), exact)) return false;
  if (valvia::ReadRow(SizeDb(), SizeRelation(), row, sizeof row)) {
    // The row stays in the record whatever the wall test says.
    TakeRow(row);
    if (!LookupEndPrep(rec_.Dy, rec_.i)) return false;
    // A pipe wall below 0.1 counts as not given, so the diameter match alone is enough here.
    if (s < kAngThinWall) return true;
    const double wall = (double{rec_.D} - rec_.d) / 2;
    return lo <= wall && wall <= hi;
  }
  if (!byOuterDiameter) return false;
  if (!SetCondition(SizeDb(), SizeRelation(),
                    platform::Sprintf("D >= %g && D <= %g", double{d} - dnTolerance, double{d} + dnTolerance)))
    return false;
  // The nearest outer diameter, the later of equally near rows; the result tells whether a taken row
  // passed the wall test.
  double best = dnTolerance;
  bool result = false;
  while (valvia::ReadRow(SizeDb(), SizeRelation(), row, sizeof row)) {
    const double distance = std::fabs(double{row[2]} - d);
    if (distance > best) continue;
    best = distance;
    TakeRow(row);
    const double wall = (double{rec_.D} - rec_.d) / 2;
    if (lo <= wall && wall <= hi) {
      LookupEndPrep(rec_.Dy, rec_.i);
      result = true;
    }
  }
  return result;
}

bool CAngles::Edit() { return EditOnCopy(*this, &RunEditDialog<CAngles>); }

void CAngles::Draw(int view) { DrawAnglesView(rec_, view, GetAxis()); }

// The preview keeps all of the element's flags.
void CAngles::PreviewRecord(const AnglesParams& kept) {
  // The reset clears flags too, so they are restored after it; kept must not refer to rec_ itself,
  // or they would be lost.
  InitAnglesParams(rec_);
  rec_.flags = kept.flags;
}

void CAngles::DrawPreviewMarks(int view) {
  const double L = rec_.L, B = rec_.B;
  auto text = [](double x, double y, const char* t) { dt::Text(x, y, 0, kAngMarkHeight, 1, 0, t); };
  if (view == 4 || view == 6) {
    dt::Point(0, L, kAngMark);
    dt::Point(0, 0, kAngMark);
    text(B / 2 + 8, L - 10, "1");
    text(15, -28, "2");
  } else if (view == 0 || view == 1) {
    dt::Point(-L, L, kAngMark);
    dt::Point(0, 0, kAngMark);
    text(-L - 30, L - 10, "1");
    text(10, -30, "2");
  }
}

}  // namespace valvia
