/*
 * Composes the name and designation of a fan for the specification, with line breaks placed for a
 * one-line or a multi-line layout. The motor part is built separately and appended when the power
 * is large enough.
 */
#include "vediruvavor/equipment/fan_spec_text.h"

#include <cstdio>

#include "vediruvavor/equipment/equipment_ids.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/base/format_amount.h"

namespace vent::equip {
namespace {

constexpr int kRoundSection = 6053, kRectSection = 6052;

}  // namespace

std::string MotorSpecText(bool oneLine, bool grouped, float power, float speed) {
  using fit::TheText;
  std::string out = oneLine ? "\r\n" + TheText(kTextWithMotor) + " "
                            : " " + TheText(kTextWithMotorA) + "\r\n" + TheText(kTextWithMotorB) + "\r\n";
  char text[256];
  // Grouped output leaves the number format to FormatAmount, the other has two fixed decimals: 1.5
  // at speed 1450 gives "N=1.50 кВт,  n=1450 об/мин".
  if (grouped) std::snprintf(text, sizeof text, "N=%s %s,  ", FormatAmount(power).c_str(), TheText(kTextKw).c_str());
  else std::snprintf(text, sizeof text, "N=%.2f %s,  ", static_cast<double>(power), TheText(kTextKw).c_str());
  out += text;
  std::snprintf(text, sizeof text, "n=%.0f %s", static_cast<double>(speed), TheText(kTextRpm).c_str());
  return out + text;
}

void FanSpecText(std::string& name, std::string& designation, bool oneLine, bool grouped, const std::string& typeName,
                 int section, const std::string& mk, const std::string& motor, float power, float speed) {
  name = typeName;
  if (section == 0 || section == 1) {
    name += oneLine ? " " : "\r\n";
    name += fit::TheText(section == 0 ? kRoundSection : kRectSection);
  }
  // In the one-line form the mark stands in the designation alone; the multi-line name repeats it.
  if (!oneLine) name += "\r\n" + mk;
  if (power >= kNoPower) name += MotorSpecText(oneLine, grouped, power, speed);
  designation = mk;
  if (power > kNoPower) designation += "\r\n" + motor;
}

}  // namespace vent::equip
