#pragma once

#include <ctime>
#include <string>

#include "vediruvavor/base/records.h"
#include "libkit/plane_geometry.h"

namespace vent {

// The angle brought into [0, 360).
void NormAngle360(double& angle);
// A stored angle read within one turn, [0, 360) exactly: turns in steps may have summed it past a
// full one (450, -270). Whatever decides a side or a range from a stored angle reads it through this.
using libkit::DegreesInTurn;
// How far apart two directions lie around the circle, [0, 180]: 360 and 0 are the same direction.
double AngleGap(double a, double b);
// The point at `length` from (x0, y0) in direction `angle` (degrees); a negative length goes back.
using libkit::PolarPoint;
// The value rounded to a multiple of step; step 0 answers the value.
double RoundToStep(double value, double step);
// The moment as a number: year % 100, month, day, hour, minute, second, millisecond written
// one after another without padding, read with ".0" behind. Neither padded nor unique.
double DateTimeStamp(const std::tm& local, int milliseconds);
double DateTimeStamp();  // now, local time

// "В" and the number for kind 0 (exhaust), "П" for 1 (supply); "" otherwise.
std::string SystemLabel(int kind, int number);
// The string id of an element type's name; 0 for a type without one.
int TypeNameId(int type);
// A list file of a catalogue database: ".l0N" up to 9, ".lN" from 10.
std::string ListFileName(const std::string& databasePath, int n);
// The title mirrored into a host view's name; `baseViewName` names a plan view's base view.
std::string ViewTitle(const ViewRecord& record, const std::string& baseViewName);

}  // namespace vent
