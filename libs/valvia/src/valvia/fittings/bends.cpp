/*
 * Gives the double bend its behaviour as a pipeline element: default sizes, docking points, choice
 * of a table row to suit a pipe, and preview marks. The constructor fills the record and opens the
 * size table; fitting then reads rows into a float buffer, takes one into the record and looks up
 * the end preparation for it. Docking and drawing work from that same record, so they follow the
 * row last taken.
 */
#include "valvia/fittings/bends.h"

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

constexpr int kBndMark = 5;
constexpr double kBndMarkHeight = 10;

}  // namespace

void InitBendsParams(BendsParams& p) {
  p = {};
  p.Dy = 6, p.i = 2, p.D = 18, p.D1 = 13, p.d = 6, p.L = 30, p.r = 45, p.A = 90, p.s = 4.5f, p.s1 = 4.5f, p.m = 0.4f;
  p.reserved1 = 10, p.reserved2 = 100;
  p.Py = 50, p.Pp = 65;
  p.reserved3 = 1;
  p.hatchAngle = 45, p.hatchStep = 2;
  p.d0 = 6.5f;
  p.kind = 1;
  CopyFixed(p.grade, sizeof p.grade, "20Х3МВФ");
  p.standard = 22819, p.year = 83;
  p.reserved4 = 0, p.flags = 0, p.reserved5 = 0;
}

CBends::CBends() {
  InitBendsParams(rec_);
  // The columns are named in the order of the record's leading floats. Rows are read as a bare
  // float array, so this order also fixes the indexes used below, such as row[2] for D.
  OpenTables("22819.loa", {"Dy", "i", "D", "D1", "d", "L", "r", "A", "s", "s1", "m"});
}

std::unique_ptr<CElement> NewBends() { return std::make_unique<CBends>(); }

bool CBends::GetBasePos(int index, BasePosition& position) {
  if (!CanBasePoint(index)) return false;
  const double r = rec_.r, L = rec_.L;
  // 270 and -90 are the same downward direction; the trend changes only the number returned, which
  // matters to code that compares angles as numbers.
  const double down = GetTrend() ? 270 : -90;
  switch (GetView()) {
    case 2:
      position = index == 0 ? BasePosition{-r, 0, 180} : BasePosition{r, 0, 0};
      return true;
    case 4:
      position = {0, -L, down};
      return true;
    default:
      position = {index == 0 ? -r : r, -L, down};
      return true;
  }
}

// Both ends are alike, so the index is ignored. The wall handed on is s1, the same column that the
// fitting search compares with the pipe's wall.
bool CBends::GetDockParams(int, PipeParams& params, bool) {
  params.dy = rec_.Dy;
  params.s = rec_.s1;
  params.dn = rec_.D;
  return true;
}

int CBends::GetMenuId() const { return ids::kBendsMenu; }

bool CBends::FitToPipeLine(float dy, float s, float, int, float ds, float d, float dnTolerance, std::uint8_t chosen,
                           std::uint8_t byOuterDiameter) {
  // The search has two stages: an exact match on D or Dy, then, for outer diameters only, the
  // nearest D within the tolerance. A row the user has chosen is not filtered by wall. Otherwise s
  // = 4.5 with ds = 0.5 admits s1 from 4 to 5.
  if (!IsValid()) return false;
  const double lo = double{s} - ds, hi = double{s} + ds;
  std::string condition;
  if (chosen) {
    condition = byOuterDiameter ? platform::Sprintf("D = %g", double{d}) : platform::Sprintf("Dy = %g", double{dy});
  } else if (byOuterDiameter) {
    condition = platform::Sprintf("D = %g && s1 >= %g && s1 <= %g", double{d}, lo, hi);
  } else {
    condition = platform::Sprintf("Dy = %g && s1 >= %g && s1 <= %g ", double{dy}, lo, hi);
  }
  if (!ResetRelation(SizeDb(), SizeRelation()) || !SetCondition(SizeDb(), SizeRelation(), condition)) return false;
  float row[kBendsRowFloats] = {};
  bool result = false;
  if (valvia::ReadRow(SizeDb(), SizeRelation(), row, sizeof row)) {
    // The row is taken first because the end preparation is looked up by the record's Dy and i. If
    // that lookup fails, a search by outer diameter still goes on to the second stage.
    TakeRow(row);
    result = LookupEndPrep(rec_.Dy, rec_.i);
  }
  if (result || !byOuterDiameter) return result;
  const double dlo = double{d} - dnTolerance, dhi = double{d} + dnTolerance;
  condition = chosen ? platform::Sprintf("D >= %g && D <= %g", dlo, dhi)
                     : platform::Sprintf("D >= %g && D <= %g && s1 >= %g && s1 <= %g", dlo, dhi, lo, hi);
  if (!SetCondition(SizeDb(), SizeRelation(), condition)) return false;
  // The nearest outer diameter; of equally near rows the later one. A row taken stays even when its
  // ends have no preparation.
  double best = dnTolerance;
  while (valvia::ReadRow(SizeDb(), SizeRelation(), row, sizeof row)) {
    // With d = 18 and a tolerance of 1, rows with D of 17.5 and then 18.25 are both taken, at
    // distances 0.5 and 0.25. The result belongs to the last row taken.
    const double distance = std::fabs(double{row[2]} - d);
    if (distance > best) continue;
    best = distance;
    TakeRow(row);
    result = LookupEndPrep(rec_.Dy, rec_.i);
  }
  return result;
}

bool CBends::Edit() { return EditOnCopy(*this, &RunEditDialog<CBends>); }

void CBends::Draw(int view) { DrawBendsView(rec_, view, GetAxis()); }

// The preview keeps only the element's simplified flag.
void CBends::PreviewRecord(const BendsParams& kept) {
  InitBendsParams(rec_);
  rec_.flags = (rec_.flags & ~kBendsSimplified) | (kept.flags & kBendsSimplified);
}

// The numbered marks stand on the points that GetBasePos returns for the same view, so the two
// must change together.
void CBends::DrawPreviewMarks(int view) {
  const double r = rec_.r, L = rec_.L;
  auto text = [](double x, double y, const char* t) { dt::Text(x, y, 0, kBndMarkHeight, 1, 0, t); };
  if (view == 0 || view == 1) {
    dt::Point(-r, -L, kBndMark);
    dt::Point(r, -L, kBndMark);
    text(-r - 5, -L - 25, "1");
    text(r - 5, -L - 25, "2");
  } else if (view == 2) {
    dt::Point(-r, 0, kBndMark);
    dt::Point(r, 0, kBndMark);
    text(-r - 5, -25, "1");
    text(r - 5, -25, "2");
  } else if (view == 4) {
    dt::Point(0, -L, kBndMark);
    text(-10, -L - 20, "1");
  }
}

}  // namespace valvia
