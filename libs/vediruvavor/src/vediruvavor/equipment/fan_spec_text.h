#pragma once

#include <string>

namespace vent::equip {

// The specification texts of the roof and duct fans: the type name, the section (0 round, 1
// rectangular, else none), the designation and the motor part; the designation with the motor.
void FanSpecText(std::string& name, std::string& designation, bool oneLine, bool grouped, const std::string& typeName,
                 int section, const std::string& mk, const std::string& motor, float power, float speed);
// The motor part shared by all fans: " в комплекте с\r\nэлектродвигателем\r\nN=... n=..." (or one line).
std::string MotorSpecText(bool oneLine, bool grouped, float power, float speed);

}  // namespace vent::equip
