#pragma once

#include <string>

#include "binding/host_binding.h"
#include "pointcalc/result_layout.h"
#include "settings/settings_records.h"

namespace dadezuvo {

class CPointRoomGrid;

// The library-object type of an isolux macro on the plan and the library it names.
inline constexpr const char* kIsoluxLibrary = "Dadezuvo.dtw";
// Texts the point calculation writes on the plan and the result drawings: paper millimetres.
inline constexpr double kPlanTextHeight = 3.5;

// What the plan output of one room needs.
struct PlanOutputInput {
  appbase::DocumentDriver plan;
  CPointRoomGrid* rooms = nullptr;
  int roomIndex = -1;
  CParamCalc params;
  CCalcOptions options;
  double viewScale = 1;
  std::string normText;  // the room's normalized illuminance as the norm cell shows it
  std::string latFile;
};

// Tags an object with the room-key attribute (the room's key as a real).
void TagRoomKey(dt::reference object, int roomKey, const std::string& latFile);
// Deletes the isolux macros, point grids and texts of the plan that carry the room's key: what a
// previous calculation of the room left.
void DeleteRoomOutput(const appbase::DocumentDriver& plan, int roomKey);

// The normalized-illuminance text "<norm> лк": centred in the room of sides A x B at (x, y) turned by
// angle (the text's paper width divided by factor), or, without room sizes, at (x, y) itself; tagged
// with the room key. Its reference; where it stands into `where`.
dt::reference PlaceNormText(const appbase::DocumentDriver& document, double x, double y, double angle, double a,
                            double b, int roomKey, double factor, const std::string& normText,
                            const std::string& latFile, TextPlace* where = nullptr);

// Places a surface's isolux macro (the room's frame) over the room: moved to the room's corner and
// turned with it, tagged, on the plan's current layer; with it the point grid, the wall marks and the
// norm text as the options ask. It replaces the macro placed for the room before, so a room keeps the
// last computed surface's. False when there is no macro or it cannot be moved.
bool DrawIsoluxOnPlan(const PlanOutputInput& input, dt::reference isolux, bool walls);

}  // namespace dadezuvo
