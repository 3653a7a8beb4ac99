/*
 * Implements the safety valve: its table row, its fit to a pipeline, its specification text and
 * its views. ReadFirst moves a table row into the record and looks up the matching outer diameter,
 * and FitToPipeLine relies on it for both. Draw sends odd views to DrawSimplified, which computes
 * them from the record, and even views to fragment files named after the row. The axis setting
 * picks the fragment folder or adds axis lines.
 */
#include "valvia/valves/kpp.h"

#include <cstring>

#include "valvia/base/dialog_hooks.h"
#include "valvia/base/host_services.h"
#include "valvia/base/lib_files.h"
#include "valvia/base/number_text.h"
#include "valvia/base/pipeline_table.h"
#include "valvia/base/spc_style.h"
#include "hostapi/draw.h"
#include "hostapi/tables.h"
#include "platform/codepage.h"
#include "platform/numtext.h"
#include "valvia/valves/fragment_file.h"
#include "valvia/valves/valve_ids.h"
#include "libkit/whole_number.h"

namespace valvia {
namespace {

constexpr double kKppMassMin = 0.0001;
constexpr char kKppTable[] = "Kpp.loa";
constexpr int kKppMain = 1, kKppAxial = 3;

}  // namespace

void InitKppParams(KppParams& p) {
  // The class is taken from the old Py before the fields are overwritten. 40 and 160 have their
  // own defaults and any other value gets those of 16.
  const int cls = libkit::WholeOr0<int>(p.py);
  struct Defaults {
    const char* name;
    float py, m, l, l1, h, d, d34;
  };
  const Defaults d = cls == 40    ? Defaults{"СППКР-50-40", 40, 31, 130, 155, 595, 160, 195}
                     : cls == 160 ? Defaults{"СППК4-50-160", 160, 42, 145, 160, 620, 195, 195}
                                  : Defaults{"СППКР-50-16", 16, 29, 130, 155, 595, 160, 185};
  std::memset(p.name, 0, sizeof p.name);
  platform::PutFixedCp1251(p.name, sizeof p.name, d.name);
  p.py = d.py, p.dy = 50, p.m = d.m, p.l = d.l, p.l1 = d.l1, p.h = d.h, p.d = d.d, p.d34 = d.d34;
  p.reservedByte = 0;
  p.reservedInt = 0;
}

CKpp::CKpp() {
  std::memset(&rec_, 0, sizeof rec_);  // Py 0 picks the Py 16 defaults; reserved bytes and Dn zero
  InitKppParams(rec_);
  SetValid(OpenTable());
}

bool CKpp::OpenTable() {
  if (!ConnectTable(kKppTable)) return false;
  rel_ = dt::Relation(db_);
  dt::RChar("name", sizeof rec_.name);
  dt::RFloat("Py");
  dt::RFloat("Dy");
  // The six unnamed columns are read by position, so their order has to agree with KppRow.
  for (int i = 0; i < 6; ++i) dt::RFloat("");
  dt::EndRelation();
  return rel_ != 0 && dt::DoStatement(db_, rel_, "");
}

bool CKpp::ReadFirst(const std::string& condition) {
  if (!IsValid() || !dt::Condition(db_, rel_, condition)) return false;
  KppRow row{};
  // Reading into a local row keeps the record unchanged when no full row comes back.
  if (dt::ReadRecord(db_, rel_, &row, sizeof row) != static_cast<int>(sizeof row)) return false;
  std::memcpy(rec_.name, row.name, sizeof rec_.name);
  rec_.py = row.py, rec_.dy = row.dy;
  rec_.l = row.l, rec_.m = row.m;  // the first two unnamed reals change places
  rec_.l1 = row.l1, rec_.h = row.h, rec_.d = row.d, rec_.d34 = row.d34;
  // A failed lookup keeps the previous outer diameter; the row itself still counts as read.
  float dn = rec_.dn;
  if (GetDnByDy(rec_.dy, dn)) rec_.dn = dn;
  return true;
}

bool CKpp::GetBasePos(int index, BasePosition& position) {
  if (index == 0) {
    position = {0, 0, 270};
    return true;
  }
  if (index != 1) return false;
  const int view = GetView();
  // The outlet follows the view. With the Py 16 defaults it is at (130, 155) in views 0 and 1, at
  // (130, 0) in views 2 and 3, and at (0, 155) in the others.
  position = view <= 1 ? BasePosition{rec_.l, rec_.l1, 0}
                       : view <= 3 ? BasePosition{rec_.l, 0, 0} : BasePosition{0, rec_.l1, 0};
  return true;
}

bool CKpp::GetDockParams(int index, PipeParams& params, bool) {
  if (index != 0 && index != 1) return false;
  params.dy = rec_.dy;
  params.dn = rec_.dn;
  return true;
}

int CKpp::GetMenuId() const { return GetView() <= 1 ? ids::kKppMenu : ids::kKppOtherMenu; }

bool CKpp::FitToPipeLine(float dy, float, float p, int, float, float d, float dnTolerance, std::uint8_t,
                         std::uint8_t byOuterDiameter) {
  if (!IsValid()) return false;
  // Saved because an outer-diameter fit changes the bore before the search, and a failed search
  // has to restore it.
  const float kept = rec_.dy;
  float bore = dy;
  if (byOuterDiameter) {
    if (!GetDyByDn(d, dnTolerance, bore)) return false;
    rec_.dy = bore;
  }
  // Dy must be equal, while Py may exceed the pipe's pressure. The first row that satisfies both
  // is used, so the order of the table matters.
  if (!ReadFirst(platform::Sprintf("Dy = %g && Py >= %g", double{bore}, double{p}))) {
    rec_.dy = kept;
    return false;
  }
  return true;
}

bool CKpp::Edit() {
  return EditOnCopy(*this, &RunEditDialog<CKpp>);
}

bool CKpp::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  host.SetSpcText(c, 1, "Клапан предохранительный " + platform::GetFixedCp1251(rec_.name, sizeof rec_.name));
  // A mass of practically zero is not written to the specification.
  if (rec_.m > kKppMassMin) host.SetSpcMassText(DoubleToStr(rec_.m));
  return true;
}

// The folder, not the file suffix, tells fragments with axes from those without; the file names
// are the same in both.
std::string CKpp::FragmentFolder() const { return GetAxis() ? "КППФ/kppAxis" : "КППФ/kpp"; }

namespace {

const char* KppSuffix(int view) {
  // Views 2, 4 and 6 have suffixes of their own; any other view falls back to the main one.
  return view == 2 ? "(ВСВ).hfr" : view == 4 ? "(ВСЛ).hfr" : view == 6 ? "(ВСП).hfr" : "(ГВ).hfr";
}

}  // namespace

std::string CKpp::FragmentName(int view) const {
  return platform::GetFixedCp1251(rec_.name, sizeof rec_.name) + KppSuffix(view);
}

void CKpp::Draw(int view) {
  if (view % 2 == 1) {
    DrawSimplified(view);
    return;
  }
  InsertLibraryFragment(FragmentFolder(), platform::GetFixedCp1251(rec_.name, sizeof rec_.name), KppSuffix(view));
}

void CKpp::DrawSimplified(int view) {
  // Half widths and the span above the outlet axis. The Py 16 defaults give c = 80, e = 92.5 and m
  // = 595 - 155 = 440.
  const double c = rec_.d / 2.0, e = rec_.d34 / 2.0, l = rec_.l, l1 = rec_.l1, h = rec_.h, m = h - l1;
  const bool axis = GetAxis();
  // The view from above shares nothing with the side views, so it is finished here, axes included.
  if (view == 3) {
    dt::Circle(0, 0, c, kKppMain);
    dt::LineSeg(0, 0, l, e, kKppMain);
    dt::LineSeg(l, e, l, -e, kKppMain);
    dt::LineSeg(l, -e, 0, 0, kKppMain);
    if (axis) {
      dt::LineSeg(-c - 3, 0, l + 3, 0, kKppAxial);
      dt::LineSeg(0, c + 3, 0, -c - 3, kKppAxial);
    }
    return;
  }
  // The inlet triangle stands on y = 0 with its tip on the outlet axis at height l1.
  dt::LineSeg(0, l1, c, 0, kKppMain);
  dt::LineSeg(c, 0, -c, 0, kKppMain);
  dt::LineSeg(-c, 0, 0, l1, kKppMain);
  // View 1 sees the outlet from the side, as a triangle opening to x = l; the other views look
  // along it and show a circle of radius e.
  if (view == 1) {
    dt::LineSeg(0, l1, l, l1 + e, kKppMain);
    dt::LineSeg(l, l1 + e, l, l1 - e, kKppMain);
    dt::LineSeg(l, l1 - e, 0, l1, kKppMain);
  } else {
    dt::Circle(0, l1, e, kKppMain);
  }
  // The spring.
  const double ys[] = {l1, l1 + m / 6, l1 + m / 3, l1 + m / 2, l1 + 2 * m / 3, l1 + 5 * m / 6, h};
  // Paired with the heights above: seven points make six segments. With the Py 16 defaults the
  // line rises straight from 155 to about 228, swings to -80, 80 and -80, returns to the axis at
  // about 522 and ends at 595.
  const double xs[] = {0, 0, -c, c, -c, 0, 0};
  for (int i = 0; i < 6; ++i) dt::LineSeg(xs[i], ys[i], xs[i + 1], ys[i + 1], kKppMain);
  if (axis) {
    dt::LineSeg(0, -3, 0, h + 3, kKppAxial);
    // The horizontal axis has to span the outlet as drawn: out to l in view 1, and across the
    // circle otherwise.
    if (view == 1) dt::LineSeg(-c - 10, l1, l + 3, l1, kKppAxial);
    else dt::LineSeg(-e - 3, l1, e + 3, l1, kKppAxial);
  }
}

void CKpp::DrawPreview(int view) {
  // The record is replaced by its class defaults for the drawing and restored at the end, so no
  // path may leave this method before that last line.
  const KppParams kept = rec_;
  InitKppParams(rec_);
  Draw(view);
  constexpr int kMark = 5;
  const double l = rec_.l, l1 = rec_.l1;
  const bool high = libkit::WholeOr0<int>(rec_.py) == 160;
  dt::Point(0, 0, kMark);
  if (view <= 1) {
    dt::Text(15, -60, 0, 40, 2.0, 0, "1");
    dt::Point(l, l1, kMark);
    dt::Text(l + 30, l1 - 30, 0, 40, 2.0, 0, "2 ");
  } else if (view <= 3) {
    dt::Point(l, 0, kMark);
    const double height = high ? 23 : 20;
    dt::Text(high ? 35 : 25, high ? -12 : -10, 0, height, 2.0, 0, "1");
    dt::Text(l + 15, high ? -12 : -10, 0, height, 2.0, 0, "2 ");
  } else {
    dt::Text(15, -60, 0, 40, 2.0, 0, "1");
    dt::Point(0, l1, kMark);
    // In view 6 the label moves aside to x = 90, or 110 for Py 160, instead of standing next to
    // the axis.
    if (view == 6) dt::Text(high ? 110 : 90, l1 - 60, 0, 40, 2.0, 0, "2 ");
    else dt::Text(15, l1 - 35, 0, 40, 2.0, 0, "2");
  }
  rec_ = kept;
}

}  // namespace valvia
