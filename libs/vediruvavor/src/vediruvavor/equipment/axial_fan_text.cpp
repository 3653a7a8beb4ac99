/*
 * Composes the fan's name and designation for the specification from its catalogue row, adding the
 * motor and the vibration isolators where the row has them.
 */
#include <cstdio>

#include "vediruvavor/equipment/axial_fan.h"
#include "vediruvavor/equipment/equipment_ids.h"
#include "vediruvavor/equipment/fan_spec_text.h"
#include "vediruvavor/base/fitting_texts.h"
#include "libkit/whole_number.h"
#include "vediruvavor/base/resource_ids.h"

namespace vent::equip {
namespace {

constexpr int kAxialFanName = 1950;

}  // namespace

void CVentOs::SpecText(std::string& name, std::string& designation, bool oneLine, bool grouped) const {
  using fit::TheText;
  const std::string mk = ShownField(row.MK_VENT, sizeof row.MK_VENT);
  name = TheText(kAxialFanName);
  if (!oneLine) name += "\r\n" + mk;
  const bool powered = row.P >= kNoPower;
  // The half added rounds the count to the nearest whole number; a result of 0 leaves the
  // isolators out.
  const int isolators = libkit::WholeOr0<int>(row.kol_vizol + 0.5);
  if (powered) {
    name += MotorSpecText(oneLine, grouped, row.P, row.n);
    if (isolators > 0) name += "\r\n";
  }
  if (isolators > 0) {
    // Without a motor text the isolators follow the title or designation directly, so a comma
    // closes it before the line break.
    if (!powered) name += ",\r\n";
    char count[64];
    std::snprintf(count, sizeof count, " - %i %s", isolators, TheText(ids::kPieces).c_str());
    name += TheText(kTextWithIsolators) + " " + ShownField(row.tip_vizol, sizeof row.tip_vizol) + count;
  }
  designation = mk;
  if (row.P > kNoPower) designation += "\r\n" + ShownField(row.MK_Motor, sizeof row.MK_Motor);
}

}  // namespace vent::equip
