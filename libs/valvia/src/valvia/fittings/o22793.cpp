/*
 * Implements the bent bend: default record, size lookups, fitting to a pipeline, base points,
 * preview and specification values. A lookup copies a table row over the first kO22793RowSize
 * bytes of the record, and TakeAngleLength then picks L1 for the current angle from the lengths
 * just copied. The row has no columns for angle, grade or pressure, so ReadPressure is a separate
 * step through the grade table.
 */
#include "valvia/fittings/o22793.h"

#include <cmath>
#include <cstring>
#include <numbers>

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

constexpr int kO93ValueInt = 3;
constexpr int kO93ValueReal = 6;
constexpr double kO93MassMin = 0.0001;
constexpr int kO93Mark = 5;
constexpr double kO93MarkHeight = 10;
constexpr double kO93PreviewScale = 10.0 / 17.0;

double O93Rad(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

// Clears the whole record first, so a field not named below starts from its cleared value. L1 has
// to agree with the length for the default angle: 90 degrees, hence L90, 55.
void InitO22793Params(O22793Params& p) {
  p = {};
  p.Dy = 6;
  CopyFixed(p.DxS, sizeof p.DxS, "11x2.5");
  p.isp = 2, p.d0 = 6.5f, p.tr = 0;
  p.D = 11, p.s = 2.5f, p.r = 55, p.L = 130, p.L15 = 8, p.L30 = 15, p.L45 = 23, p.L60 = 32, p.L90 = 55, p.m = 0.2f;
  CopyFixed(p.grade, sizeof p.grade, "15ГС");
  p.hatchAngle = 45, p.hatchStep = 2;
  p.angle = 90, p.L1 = 55;
  p.Py = 40;
}

CO22793::CO22793() {
  InitO22793Params(rec_);
  bool ok = sizes_->Connect("22793.loa");
  if (ok) {
    // Rows are copied into the record as raw bytes, so the order and widths of these columns must
    // match the start of O22793Params.
    sizeRel_ = sizes_->AddRelation([] {
      dt::RFloat("pass");
      dt::RChar("DxS", 7);
      dt::RInt("isp", 2);
      dt::RFloat("d0");
      dt::RInt("tr", 2);
      for (const char* c : {"D", "s", "r", "L", "L15", "L30", "L45", "L60", "L90", "m"}) dt::RFloat(c);
    });
    ok = sizeRel_ != 0;
  }
  // Without the grade table the element still works; the grade list stays empty.
  grades_.Open();
  SetValid(ok);
}

std::unique_ptr<CElement> NewO22793() { return std::make_unique<CO22793>(); }

std::string CO22793::Grade() const { return ReadFixed(rec_.grade, sizeof rec_.grade); }
void CO22793::SetGrade(const std::string& grade) { CopyFixed(rec_.grade, sizeof rec_.grade, grade); }
std::string CO22793::PipeSize() const { return ReadFixed(rec_.DxS, sizeof rec_.DxS); }
void CO22793::SetPipeSize(const std::string& size) { CopyFixed(rec_.DxS, sizeof rec_.DxS, size); }

// Point 2 lies L beyond the corner (0, L), along leg 2. With angle 90 and L 130 it is (130, 130)
// with direction 0; in the side views x collapses to 0 and the direction is 90.
bool CO22793::GetBasePos(int index, BasePosition& position) {
  const double a = O93Rad(rec_.angle), L = rec_.L;
  if (index == 0) {
    position = {0, 0, 270};
  } else if (index == 1) {
    const bool side = GetView() == 4 || GetView() == 6;
    position = side ? BasePosition{0, L + L * std::cos(a), 90}
                    : BasePosition{L * std::sin(a), L + L * std::cos(a), 90.0 - rec_.angle};
  } else {
    return false;
  }
  return true;
}

// Both ends belong to the same pipe, so the index makes no difference.
bool CO22793::GetDockParams(int, PipeParams& params, bool) {
  params.dy = rec_.Dy;
  params.s = rec_.s;
  params.dn = rec_.D;
  return true;
}

bool CO22793::CanTrend(bool value) {
  // The side view follows the direction: from the left unchanged, from the right changed.
  if (value && GetView() == 4) {
    CElement::SetView(6);
  } else if (!value && GetView() == 6) {
    CElement::SetView(4);
  }
  return true;
}

int CO22793::GetMenuId() const { return ids::kO22793Menu; }

// Needs the angle and the row's lengths in place. With the default lengths an angle of 45 gives L1
// = 23; an angle outside the list keeps the old L1.
void CO22793::TakeAngleLength() {
  switch (rec_.angle) {
    case 15:
      rec_.L1 = rec_.L15;
      break;
    case 30:
      rec_.L1 = rec_.L30;
      break;
    case 45:
      rec_.L1 = rec_.L45;
      break;
    case 60:
      rec_.L1 = rec_.L60;
      break;
    case 90:
      rec_.L1 = rec_.L90;
      break;
    default:
      break;
  }
}

std::vector<O22793Params> CO22793::RowsOf(float dy) {
  std::vector<O22793Params> out;
  if (!sizeRel_ || !ResetRelation(sizes_->Db(), sizeRel_)) return out;
  // A bore of zero or less leaves the condition empty, which lists the whole table.
  const std::string condition = dy > 0 ? platform::Sprintf("pass = %g", double{dy}) : "";
  for (const auto& bytes : ReadRows(sizes_->Db(), sizeRel_, condition, kO22793RowSize)) {
    // What lies past the row's bytes is not read from the table, so callers copy back just the
    // first kO22793RowSize bytes.
    O22793Params row{};
    std::memcpy(&row, bytes.data(), kO22793RowSize);
    out.push_back(row);
  }
  return out;
}

// Takes the first row of the record's bore; without one the record stays unchanged.
bool CO22793::ReadRowByDy() {
  const auto rows = RowsOf(rec_.Dy);
  if (rows.empty()) return false;
  std::memcpy(&rec_, &rows.front(), kO22793RowSize);
  TakeAngleLength();
  return true;
}

// The wanted pipe size or execution must already be in the record, since it is compared before the
// row overwrites it. When nothing matches, the last row replaces the wanted value too.
void CO22793::ReadRowBy(bool byPipeSize) {
  const auto rows = RowsOf(rec_.Dy);
  if (rows.empty()) return;
  // The first row that matches; else the last of the bore.
  const O22793Params* chosen = &rows.back();
  for (const auto& row : rows) {
    // The comparison is bounded by the field size, so it stops there even if the text fills the
    // field without a terminator.
    const bool same = byPipeSize ? std::strncmp(row.DxS, rec_.DxS, sizeof row.DxS) == 0 : row.isp == rec_.isp;
    if (same) {
      chosen = &row;
      break;
    }
  }
  std::memcpy(&rec_, chosen, kO22793RowSize);
  TakeAngleLength();
}

void CO22793::ReadRowByDxS() { ReadRowBy(true); }
void CO22793::ReadRowByExec() { ReadRowBy(false); }

// Only the nominal pressure is stored; without a matching row the old value stays.
bool CO22793::ReadPressure() {
  float py = 0, pp = 0;
  if (!grades_.Pressures(Grade(), rec_.isp, py, pp)) return false;
  rec_.Py = py;
  return true;
}

bool CO22793::FitToPipeLine(float dy, float s, float, int, float ds, float d, float dnTolerance, std::uint8_t,
                            std::uint8_t byOuterDiameter) {
  // Validity implies a relation handle, because the constructor derives it from sizeRel_.
  if (!IsValid()) return false;
  // The wall may differ by ds either way: s 2.5 with ds 0.5 accepts 2 to 3. The same window
  // applies to the exact search and to the wider one by outer diameter.
  const double lo = double{s} - ds, hi = double{s} + ds;
  const std::string exact = byOuterDiameter
                                ? platform::Sprintf("D = %g && s >= %g && s <= %g", double{d}, lo, hi)
                                : platform::Sprintf("pass = %g && s >= %g && s <= %g", double{dy}, lo, hi);
  if (!ResetRelation(sizes_->Db(), sizeRel_) || !SetCondition(sizes_->Db(), sizeRel_, exact)) return false;
  O22793Params row{};
  bool found = ReadRow(sizes_->Db(), sizeRel_, &row, kO22793RowSize);
  if (found) {
    std::memcpy(&rec_, &row, kO22793RowSize);
  } else if (byOuterDiameter &&
             SetCondition(sizes_->Db(), sizeRel_,
                          platform::Sprintf("D >= %g && D <= %g && s >= %g && s <= %g", double{d} - dnTolerance,
                                            double{d} + dnTolerance, lo, hi))) {
    // The nearest outer diameter; of equally near rows the later one.
    double best = dnTolerance;
    while (ReadRow(sizes_->Db(), sizeRel_, &row, kO22793RowSize)) {
      const double distance = std::fabs(double{row.D} - d);
      // Starting from the tolerance itself lets a row right at the limit count. For d 25 and
      // tolerance 2, rows with D 24 and then 26 are both 1 away, so 26 is kept.
      if (distance > best) continue;
      best = distance;
      std::memcpy(&rec_, &row, kO22793RowSize);
      found = true;
    }
  }
  // The copied row brings new lengths, so L1 must be chosen again; the angle itself is not fitted.
  if (found) TakeAngleLength();
  return found;
}

bool CO22793::Edit() { return EditOnCopy(*this, &RunEditDialog<CO22793>); }

void CO22793::Draw(int view) { DrawO22793View(rec_, view, GetAxis()); }

// Overwrites the record with the defaults for the drawing and puts the element's own back at the
// end; a return in between would lose its data. Only the simplified flag carries over into the
// preview.
void CO22793::DrawPreview(int view) {
  const O22793Params kept = rec_;
  InitO22793Params(rec_);
  rec_.simplified = kept.simplified;
  // Shortens the default leg from 130 to about 76.5. The bend radius stays 55, which still fits,
  // as a 90 degree corner needs 55 of each leg.
  rec_.L = static_cast<float>(rec_.L * kO93PreviewScale);
  Draw(view);
  const double a = O93Rad(rec_.angle), L = rec_.L;
  const bool side = view == 4 || view == 6;
  // The same point as in GetBasePos, but chosen by the view passed in, which may differ from the
  // element's current one.
  const double x2 = side ? 0 : L * std::sin(a), y2 = (std::cos(a) + 1) * L;
  dt::Point(0, 0, kO93Mark);
  dt::Text(-20, -10, 0, kO93MarkHeight, 1, 0, "1");
  dt::Point(x2, y2, kO93Mark);
  dt::Text(x2 + 10, y2 + 10, 0, kO93MarkHeight, 1, 0, "2");
  rec_ = kept;
}

bool CO22793::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  host.SetSpcValue(c, 2, rec_.isp, kO93ValueInt);
  host.SetSpcValue(c, 4, rec_.angle, kO93ValueInt);
  host.SetSpcValue(c, 7, rec_.Dy, kO93ValueReal);
  host.SetSpcValue(c, 9, rec_.Py, kO93ValueReal);
  host.SetSpcValue(c, 11, rec_.D, kO93ValueReal);
  host.SetSpcValue(c, 13, rec_.s, kO93ValueReal);
  host.SetSpcText(c, 15, Grade());
  // A zero or negligible mass is not sent, so the mass text is then left untouched.
  if (rec_.m > kO93MassMin) host.SetSpcMassText(DoubleToStr(rec_.m));
  return true;
}

}  // namespace valvia
