#pragma once

#include <string>

#include "appbase/binding/host_binding.h"
#include "dadezuvo/pointcalc/result_layout.h"

namespace dadezuvo {

// The library-object type of an isolux macro on the plan and the library it names.
inline constexpr const char* kIsoluxLibrary = "Dadezuvo.dtw";
// Texts the point calculation writes on the plan and the result drawings: paper millimetres.
inline constexpr double kPlanTextHeight = 3.5;

// A text of the plan, sized on paper whatever the view's scale.
dt::reference DrawPlanText(const appbase::DocumentDriver& document, double x, double y, double angle,
                           const std::string& text);
// The paper length of a text, measured on a sample that goes again.
double PaperTextLength(const appbase::DocumentDriver& document, const std::string& text);

// Tags an object with the room-key attribute (the room's key as a real).
void TagRoomKey(dt::reference object, int roomKey, const std::string& latFile);
// Deletes the isolux macros, point grids and texts of the plan that carry the room's key: what a
// previous calculation of the room left.
void DeleteRoomOutput(const appbase::DocumentDriver& plan, int roomKey);

// The normalized-illuminance text "<norm> лк": centred in the room of sides A x B at (x, y) turned by
// angle (the text's paper width divided by factor), or, without room sizes, at (x, y) itself; tagged
// with the room key; centred in a room that stands upside down on the sheet (its angle plus the view's
// `viewAngle`) it reads the other way round in the same place. Its reference; where it stands into
// `where`.
dt::reference PlaceNormText(const appbase::DocumentDriver& document, double x, double y, double angle, double a,
                            double b, int roomKey, double factor, const std::string& normText,
                            const std::string& latFile, TextPlace* where = nullptr, double viewAngle = 0);

// Deletes the object when it is still there and forgets it.
void ForgetObject(dt::reference& ref, const appbase::DocumentDriver& document);

}  // namespace dadezuvo
