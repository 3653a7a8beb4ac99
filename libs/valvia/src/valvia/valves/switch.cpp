/*
 * Loads the switching device's sizes from its table, fits them to a pipe and reports its
 * connection points and specification values. The inlet is the origin of the drawing and both
 * outlets are placed from it by L, L1 and H. The same positions appear in GetBasePos, in the
 * preview and in the drawing code, so they have to change together.
 */
#include "valvia/valves/switch.h"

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
#include "valvia/valves/valve_ids.h"

namespace valvia {
namespace {

constexpr char kSwitchTable[] = "PU.loa";

}  // namespace

void InitSwitchParams(SwitchParams& p) {
  std::memset(p.designation, 0, sizeof p.designation);
  platform::PutFixedCp1251(p.designation, sizeof p.designation, "ПУ50-16");
  // D2 above zero makes the drawing use the sloped raised face; D4 counts only when D2 is zero.
  p.dy = 50, p.p = 1.6f, p.l = 270, p.l1 = 135, p.l2 = 250, p.a = 655, p.d1 = 125, p.d2 = 102, p.d3 = 0, p.d4 = 0;
  p.d = 160, p.n = 4, p.dd = 18, p.h = 105, p.b = 14, p.bw = 240, p.f = 3, p.m = 32;
}

CSwitch::CSwitch() : TTableValve(&InitSwitchParams, kSwitchRowBytes) {
  // A row is the designation text and eighteen reals, copied into the record as one block, so the
  // column order matters.
  SetValid(OpenTable(kSwitchTable, [] {
    dt::RChar("", sizeof(SwitchParams::designation));
    dt::RFloat("Dy");
    dt::RFloat("p");
    for (int i = 0; i < 16; ++i) dt::RFloat("");
  }));
}

bool CSwitch::GetBasePos(int index, BasePosition& position) {
  const double l = rec_.l, l1 = rec_.l1, h = rec_.h;
  // From above only the inlet can be used, and its angle is 0 in place of 270.
  if (GetView() == 2) {
    if (index != 0) return false;
    position = {0, 0, 0};
    return true;
  }
  if (GetView() != 0) return false;
  switch (index) {
    case 0:
      position = {0, 0, 270};
      return true;
    case 1:
      // L 270, L1 135 and H 105 put the outlets at (-135, 210) and (135, 210), facing up.
      position = {-l1, 2 * h, 90};
      return true;
    case 2:
      position = {l - l1, 2 * h, 90};
      return true;
    default:
      return false;
  }
}

bool CSwitch::GetDockParams(int, PipeParams& params, bool) {
  params.dy = rec_.dy;
  params.dn = rec_.dn;
  return true;
}

int CSwitch::GetMenuId() const { return GetView() == 0 ? ids::kSwitchMenu : ids::kSwitchTopMenu; }

bool CSwitch::FitToPipeLine(float dy, float, float p, int, float, float d, float dnTolerance, std::uint8_t,
                            std::uint8_t byOuterDiameter) {
  SwitchParams row = rec_;
  const Fit fit = FitRow(dy, p, d, dnTolerance, byOuterDiameter, FitQuery::kBoreFirst, row);
  if (fit != Fit::kRow) {
    // With no row for the given outer diameter, dn is renewed from the Dy already held; the fit
    // still reports failure.
    if (fit == Fit::kNoRow && byOuterDiameter) {
      float dn = rec_.dn;
      if (GetDnByDy(rec_.dy, dn)) rec_.dn = dn;
    }
    return false;
  }
  std::memcpy(&rec_, &row, kSwitchRowBytes);
  rec_.dn = d;
  return true;
}

bool CSwitch::Edit() {
  return EditOnCopy(*this, &RunEditDialog<CSwitch>);
}

bool CSwitch::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  host.SetSpcValue(c, 3, rec_.dy, kValveSpcReal);
  // P 1.6 is written as 16.
  host.SetSpcValue(c, 5, double{rec_.p} * 10, kValveSpcReal);
  host.SetSpcText(c, 7, platform::GetFixedCp1251(rec_.designation, sizeof rec_.designation));
  SetSpcMass(host);
  return true;
}

void CSwitch::DrawPreview(int view) {
  DrawFirstRowPreview(view, nullptr, [&] {
    constexpr int kMark = 5;
    constexpr double kNumber = 60;
    dt::Point(0, 0, kMark);
    // The top view has one base point, so its mark needs no number.
    if (view != 0) return;
    const double l = rec_.l, l1 = rec_.l1, h = rec_.h;
    dt::Point(-l1, 2 * h, kMark);
    dt::Point(l - l1, 2 * h, kMark);
    dt::Text(30, -80, 0, kNumber, 1, 0, "1");
    dt::Text(-l1, 2 * h + 50, 0, kNumber, 1, 0, "2");
    dt::Text(l - l1, 2 * h + 50, 0, kNumber, 1, 0, "3");
  });
}

}  // namespace valvia
