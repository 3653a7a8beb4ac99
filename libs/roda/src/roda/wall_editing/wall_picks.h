#pragma once

#include <string>
#include <utility>
#include <vector>

#include "appbase/binding/host_binding.h"
#include "roda/geometry/plan_point.h"
#include "hostapi/types.h"

namespace roda {

class CBrowser;
class CWall;
class CWallData;

// What the wall-editing commands ask of the host: points and the objects at them, walls read back
// from their objects, crossings of curves, and the replacing of a wall by its changed record.

double PointDistance(const PlanPoint& a, const PlanPoint& b);

// Asks for a point of the document with the prompt; false when the person cancels.
bool AskPoint(const appbase::DocumentDriver& doc, const std::string& prompt, PlanPoint& point);
// The document's object at the point (within 2.0), or 0.
dt::reference ObjectAt(const appbase::DocumentDriver& doc, const PlanPoint& point);
bool IsMacro(const appbase::DocumentDriver& doc, dt::reference object);
// The refused pick's beep.
void RefusePick();
// Lights the object up, or switches it back.
void Light(const appbase::DocumentDriver& doc, dt::reference object, bool on);

// Reads a wall's object of the element's document into the element (command 7, mode 0); false unless its block is a wall's.
bool ReadWall(CWall& wall, dt::reference object);
// The base line S-E of a wall record.
void BaseLine(const CWallData& wall, PlanPoint& s, PlanPoint& e);
// Reads the object into a temporary wall and gives its base line.
bool WallLineOf(CBrowser& browser, dt::reference object, PlanPoint& s, PlanPoint& e);
bool IsCurve(dt::reference object);
// The crossing of two objects nearest to the point; false for the same object or none.
bool NearestCrossing(dt::reference line, dt::reference curve, const PlanPoint& point, PlanPoint& crossing);
// Every crossing of a segment and a curve, with its distance from `start`.
void CurveCrossings(dt::reference segment, dt::reference curve, const PlanPoint& start,
                    std::vector<std::pair<double, PlanPoint>>& crossings);

// Moves the end of the wall nearer to X onto X; the direction stays.
void FitWallTo(CWallData& wall, const PlanPoint& x);
// Deletes the wall's old object and draws and stores the changed record as a new one.
void ReplaceWall(CWall& wall, dt::reference old);
// After a change: the rebuild when the settings ask for it.
void AfterWallEdit(CBrowser& browser);
// Clears the host's status, as an entry does.
void ClearStatus();

}  // namespace roda
