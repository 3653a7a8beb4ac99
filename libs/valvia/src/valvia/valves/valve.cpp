/*
 * Loads the brass shut-off valve from its table, fits it to a pipeline and answers for its base
 * points, docking sizes, menu, specification row and preview. The constructor opens the relation
 * that FitToPipeLine later queries through FitRow, and its success decides whether the element is
 * valid. The record rec_ is the shared state: a fit replaces it, and the base points, docking and
 * specification read it.
 */
#include "valvia/valves/valve.h"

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

constexpr char kValveTable[] = "VL.loa";

}  // namespace

void InitValveParams(ValveParams& p) {
  std::memset(p.designation, 0, sizeof p.designation);
  std::memset(p.thread, 0, sizeof p.thread);
  platform::PutFixedCp1251(p.designation, sizeof p.designation, "ВЛ-15-00");
  platform::PutFixedCp1251(p.thread, sizeof p.thread, "Труб 1/2");
  p.dy = 15, p.p = 10, p.resistance = 16, p.l = 55, p.h = 85, p.b = 9, p.m = 0.27f, p.dn = 18;
}

// The table's row is the whole record.
CValve::CValve() : TTableValve(&InitValveParams, sizeof(ValveParams)) {
  // The cells must follow ValveParams byte for byte, since rows are read straight over it: 10 + 4
  // + 4 + 10 + 6 * 4 = 52. Dy and p carry names because the fit's condition refers to them.
  SetValid(OpenTable(kValveTable, [] {
    dt::RChar("", sizeof(ValveParams::designation));
    dt::RFloat("Dy");
    dt::RFloat("p");
    dt::RChar("", sizeof(ValveParams::thread));
    for (int i = 0; i < 6; ++i) dt::RFloat("");
  }));
}

bool CValve::CanView(int view) const { return (view >= 0 && view <= 4) || view == 6 || view == kSimpleMain; }

// The views 4 and 6 look along the pipe, so both ends fall on one point and only point 0 remains.
bool CValve::CanBasePoint(int index) const { return index == 0 || (index == 1 && GetView() != 4 && GetView() != 6); }

bool CValve::GetBasePos(int index, BasePosition& position) {
  if (!CanView(GetView())) return false;
  const bool end = GetView() == 4 || GetView() == 6;
  if (index == 0) {
    position = {0, 0, end ? 0.0 : 180.0};
    return true;
  }
  if (index != 1 || end) return false;
  position = {rec_.l, 0, 0};
  return true;
}

bool CValve::GetDockParams(int, PipeParams& params, bool) {
  params.dy = rec_.dy;
  params.dn = rec_.dn;
  return true;
}

int CValve::GetMenuId() const { return GetView() == 2 || GetView() == 3 ? ids::kValveTopMenu : ids::kValveMenu; }

bool CValve::FitToPipeLine(float dy, float, float p, int, float, float d, float dnTolerance, std::uint8_t,
                           std::uint8_t byOuterDiameter) {
  ValveParams row{};
  if (FitRow(dy, p, d, dnTolerance, byOuterDiameter, FitQuery::kBoreFirst, row) != Fit::kRow) return false;
  // The row spans the whole record, so its Dn comes along too. It then gives way to the pipe's own
  // diameter or to the one GetDnByDy finds; when that finds none, the row's Dn stays.
  rec_ = row;
  if (byOuterDiameter) {
    rec_.dn = d;
  } else {
    float dn = 0;
    if (GetDnByDy(rec_.dy, dn)) rec_.dn = dn;
  }
  return true;
}

bool CValve::Edit() {
  return EditOnCopy(*this, &RunEditDialog<CValve>);
}

bool CValve::FillSpcObject() {
  HostServices& host = Services();
  const int c = GetSpcNameColumn();
  host.SetSpcValue(c, 3, rec_.dy, kValveSpcReal);
  host.SetSpcText(c, 5, platform::GetFixedCp1251(rec_.designation, sizeof rec_.designation));
  SetSpcMass(host);
  return true;
}

void CValve::DrawPreview(int view) {
  // The marks are drawn while rec_ holds the defaults, so point 2 lies at 55 and its label at 63,
  // whatever L the element has.
  DrawFirstRowPreview(view, nullptr, [&] {
    constexpr int kMark = 5;
    dt::Point(0, 0, kMark);
    dt::Text(-12, 0, 0, 10, 1, 0, "1");
    if (view == 4 || view == 6) return;
    dt::Point(rec_.l, 0, kMark);
    dt::Text(rec_.l + 8, 0, 0, 10, 1, 0, "2");
  });
}

}  // namespace valvia
