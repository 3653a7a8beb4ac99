/*
 * Loads gate valve sizes from the table, fits them to a pipe and tells the host where the valve
 * connects. A table row fills the leading fifteen reals of the record, while the pipe diameter and
 * the drive flags behind them are set separately. Base points and preview marks depend on the view
 * and the drive, and have to agree with the geometry that Draw produces.
 */
#include "valvia/valves/latch.h"

#include <cstring>

#include "valvia/base/dialog_hooks.h"
#include "valvia/base/host_services.h"
#include "valvia/base/lib_files.h"
#include "valvia/base/number_text.h"
#include "valvia/base/pipeline_table.h"
#include "valvia/base/spc_style.h"
#include "hostapi/draw.h"
#include "hostapi/tables.h"
#include "platform/numtext.h"
#include "valvia/valves/valve_ids.h"

namespace valvia {
namespace {

constexpr float kLatchDefaultDn = 60;
constexpr char kLatchTable[] = "ZKL.loa";
constexpr char kLatchElectricName[] = "ЗКЛПЭ";

}  // namespace

void InitLatchParams(LatchParams& p) {
  p.p = 1.6f, p.dy = 50, p.l = 180, p.d = 160, p.d1 = 125, p.d2 = 102, p.h = 345, p.h1 = 425;
  p.hh = 3, p.b = 14, p.dd = 18, p.n = 4, p.d0 = 240, p.m = 22, p.h2 = 375, p.dn = kLatchDefaultDn;
}

CLatch::CLatch() : TTableValve(&InitLatchParams, kLatchRowBytes) {
  // The columns follow the record's field order, because a row is copied into it as one block: two
  // named reals and thirteen unnamed ones make up kLatchRowBytes.
  SetValid(OpenTable(kLatchTable, [] {
    dt::RFloat("p");
    dt::RFloat("Dy");
    for (int i = 0; i < 13; ++i) dt::RFloat("");
  }));
}

bool CLatch::CanBasePoint(int index) const {
  if (index == 0) return true;
  // Views 4 and 6 look along the pipe, so both ends fall on one point and the second is refused.
  return index == 1 && GetView() != 4 && GetView() != 6;
}

bool CLatch::GetBasePos(int index, BasePosition& position) {
  if (index != 0 && index != 1) return false;
  const double l = rec_.l;
  double x0 = 0, x1 = 0;
  switch (GetView()) {
    case 0:
      x0 = -l, x1 = 0;
      break;
    case 1:
    case 3:
      x0 = 0, x1 = l;
      break;
    case 2:
      // The electric top view is drawn from -L to 0, the handwheel one about its centre: for L 180
      // the ends are -180 and 0, or -90 and 90.
      if (Electric()) x0 = -l, x1 = 0;
      else x0 = -l / 2, x1 = l / 2;
      break;
    case 4:
      x0 = x1 = -l / 2;
      break;
    case 6:
      break;
    default:
      return false;
  }
  position = index == 0 ? BasePosition{x0, 0, 180} : BasePosition{x1, 0, 0};
  return true;
}

bool CLatch::GetDockParams(int, PipeParams& params, bool) {
  params.dy = rec_.dy;
  params.dn = rec_.dn;
  return true;
}

int CLatch::GetMenuId() const { return GetView() == 2 || GetView() == 3 ? ids::kLatchTopMenu : ids::kLatchMenu; }

bool CLatch::FitToPipeLine(float dy, float, float p, int, float, float d, float dnTolerance, std::uint8_t,
                           std::uint8_t byOuterDiameter) {
  // The fit works on a copy, so a failed one leaves the record as it was.
  LatchParams row = rec_;
  if (FitRow(dy, p, d, dnTolerance, byOuterDiameter, FitQuery::kPressureFirst, row) != Fit::kRow) return false;
  std::memcpy(&rec_, &row, kLatchRowBytes);
  if (byOuterDiameter) {
    rec_.dn = d;
  } else {
    // Seeded so that dn is defined even if the lookup writes nothing.
    float dn = kLatchDefaultDn;
    GetDnByDy(rec_.dy, dn);
    rec_.dn = dn;
  }
  return true;
}

bool CLatch::Edit() {
  return EditOnCopy(*this, &RunEditDialog<CLatch>);
}

bool CLatch::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  if (Electric()) host.SetSpcText(c, 8, kLatchElectricName);
  host.SetSpcValue(c, 4, rec_.dy, kValveSpcReal);
  host.SetSpcValue(c, 10, rec_.dy, kValveSpcReal);
  host.SetSpcValue(c, 6, double{rec_.p} * 10, kValveSpcReal);
  host.SetSpcValue(c, 12, double{rec_.p} * 10, kValveSpcReal);
  SetSpcMass(host);
  return true;
}

// The first row keeps the connected pipe.
void CLatch::DrawPreview(int view) {
  DrawFirstRowPreview(view, [](LatchParams& first, const LatchParams& kept) { first.dn = kept.dn; }, [&] {
    const double l = rec_.l;
    const bool wheel = !Electric();
    // These offsets repeat GetBasePos; a change there has to be made here too.
    const double x0 = (wheel && view == 2) || view == 4 ? -l / 2 : (view == 1 || view == 3 || view == 6) ? 0 : -l;
    const double height = view == 2 || view == 3 ? 25 : 40;
    constexpr int kMark = 5;
    dt::Point(x0, 0, kMark);
    dt::Text(x0 - 50, 0, 0, height, 1, 0, "1");
    if (view == 4 || view == 6) return;
    const double x1 = wheel && view == 2 ? l / 2 : (view == 1 || view == 3) ? l : 0;
    dt::Point(x1, 0, kMark);
    dt::Text(x1 + 20, 0, 0, height, 1, 0, "2");
  });
}

}  // namespace valvia
