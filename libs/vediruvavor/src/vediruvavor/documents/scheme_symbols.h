#pragma once

#include "vediruvavor/documents/scheme_settings.h"
#include "vediruvavor/elements/elem_records.h"
#include "vediruvavor/elements/geometry3d.h"

// Equipment symbols of the scheme, built in the model and drawn through the scheme projection, all in
// the main line style. A symbol whose directions need two points that coincide is not drawn.

namespace vent {

// A circle of radius r about M in the plane of the unit directions u and v, as four quarter arcs.
void DrawSchemeCircle(P3 m, double r, P3 u, P3 v);
// Axial fans (23) and roof fans (24) of a housing material other than 0: a circle with blades.
void DrawFanSymbol(int type, const CElemData& r);
// A roof fan of housing material 0: the casing with its square outlet, the wheel and an arrow.
void DrawRoofFanSymbol(const CElemData& r);
// Duct fans (25, 26): a circle through both ends and a triangle pointing to the outlet.
void DrawDuctFanSymbol(const CElemData& r);
// Silencers (29, 30): the body with three baffles; the axis point goes to the middle of the body.
void DrawSilencerSymbol(CElemData& r);

}  // namespace vent
