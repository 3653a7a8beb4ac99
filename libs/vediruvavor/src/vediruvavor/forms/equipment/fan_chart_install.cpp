/*
 * Connects the fan dialogs' request to the chart form. ShowChart turns the raw table rows into
 * motor variants, radial or axial by element type, runs the matching chart and writes flow and
 * pressure back only when it answers true. InstallFanChart has to run before a dialog asks for a
 * chart.
 */
#include "vediruvavor/forms/equipment/fan_chart_install.h"

#include <cstring>

#include "vediruvavor/equipment/equipment_ids.h"
#include "vediruvavor/forms/equipment/fan_chart_call.h"
#include "vediruvavor/equipment/fan_rows.h"
#include "vediruvavor/forms/fan_chart.h"

namespace vent::equip {
namespace {

// The motor variant of an axial dialog row: its motor, power and picture fields.
CMotorVariant VariantOfAxialRow(const std::vector<std::uint8_t>& bytes) {
  // ShowChart has compared the length with the row type, so the copy stays inside the bytes.
  CRecordVentOs row;
  std::memcpy(&row, bytes.data(), sizeof row);
  CMotorVariant v{};
  std::memcpy(v.motor, row.MK_Motor, sizeof v.motor);
  v.power = row.P;
  std::memcpy(v.picture, row.JPG, sizeof v.picture);
  // A source field may fill its whole array, so the last byte is forced to zero.
  v.motor[sizeof v.motor - 1] = '\0';
  v.picture[sizeof v.picture - 1] = '\0';
  return v;
}

bool ShowChart(FanChartRequest& request) {
  const bool radial = request.elementType == types::kRadialFan;
  const std::size_t rowSize = radial ? sizeof(CRecordVentRad) : sizeof(CRecordVentOs);
  std::vector<CMotorVariant> variants;
  for (const auto& row : request.rows) {
    if (row.size() != rowSize) continue;  // not a row of this dialog's table
    variants.push_back(radial ? MotorVariantOfRadialRow(row.data()) : VariantOfAxialRow(row));
  }
  // The chart takes float pointers, so the request's doubles go through copies.
  float q = static_cast<float>(request.flow), p = static_cast<float>(request.pressure);
  const bool answered =
      radial ? ShowFanChartRad(request.elementType, &q, &p, request.viewText, request.designation, request.motor, variants)
             : ShowFanChart(request.elementType, static_cast<std::uint32_t>(request.helpTopic), &q, &p, request.viewText,
                            request.designation, request.motor, variants);
  if (!answered) return false;
  request.flow = q;
  request.pressure = p;
  return true;
}

}  // namespace

void InstallFanChart() { SetFanCharacteristics(ShowChart); }

}  // namespace vent::equip
