/*
 * Builds an axial fan's two specification texts from its catalogue row: the name, which grows by a
 * motor part and an isolator part, and the designation, which starts from the fan's mark. The two
 * parts are independent, so the commas and line breaks between them depend on which are present.
 */
#include <cstdio>

#include "axial_fan.h"
#include "format_amount.h"
#include "fitting_texts.h"
#include "platform/codepage.h"

namespace vent::equip {
namespace {

constexpr int kAxialFanName = 1950;
constexpr int kWithMotor = 1828, kWithMotorA = 5008, kWithMotorB = 5009;
constexpr int kKw = 1829, kRpm = 1830, kWithIsolators = 1831, kPieces = 610;
constexpr double kNoPower = 0.001;

// The type of the second argument picks the overload: a ready string needs a %s pattern, a double
// a numeric one.
std::string Format(const char* pattern, const std::string& a, const std::string& b) {
  char text[256];
  std::snprintf(text, sizeof text, pattern, a.c_str(), b.c_str());
  return text;
}

std::string Format(const char* pattern, double value, const std::string& unit) {
  char text[256];
  std::snprintf(text, sizeof text, pattern, value, unit.c_str());
  return text;
}

// Catalogue texts are kept as the tables hold them (Windows-1251); the texts are the library's.
std::string Shown(const char* field, std::size_t size) { return platform::FromCp1251(FieldText(field, size)); }

}  // namespace

void CVentOs::SpecText(std::string& name, std::string& designation, bool oneLine, bool grouped) const {
  using fit::TheText;
  const std::string mk = Shown(row.MK_VENT, sizeof row.MK_VENT);
  name = TheText(kAxialFanName);
  if (!oneLine) name += "\r\n" + mk;
  const bool powered = row.P >= kNoPower;
  // Rounds to whole pieces: 3.6 gives 4, while 0.4 gives 0 and drops the isolator part.
  const int isolators = static_cast<int>(row.kol_vizol + 0.5);
  if (powered) {
    if (oneLine) name += "\r\n" + TheText(kWithMotor) + " ";
    else name += " " + TheText(kWithMotorA) + "\r\n" + TheText(kWithMotorB) + "\r\n";
    name += grouped ? Format("N=%s %s,  ", FormatAmount(row.P), TheText(kKw))
                    : Format("N=%.2f %s,  ", row.P, TheText(kKw));
    name += Format("n=%.0f %s", row.n, TheText(kRpm));
    if (isolators > 0) name += "\r\n";
  }
  if (isolators > 0) {
    // After a motor part the line break is already there; without one the separator has to be
    // added here.
    if (!powered) name += ",\r\n";
    char count[64];
    std::snprintf(count, sizeof count, " - %i %s", isolators, TheText(kPieces).c_str());
    name += TheText(kWithIsolators) + " " + Shown(row.tip_vizol, sizeof row.tip_vizol) + count;
  }
  designation = mk;
  if (row.P > kNoPower) designation += "\r\n" + Shown(row.MK_Motor, sizeof row.MK_Motor);
}

}  // namespace vent::equip
