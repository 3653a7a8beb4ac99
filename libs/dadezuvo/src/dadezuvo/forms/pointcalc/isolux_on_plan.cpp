/*
 * Puts one room's computed isolux picture on the plan and renews what the room already had there.
 * DrawIsoluxOnPlan works in a fixed order: give up the old macro, place or delete the new one,
 * make or drop the point grid, mark the walls, then redraw the norm text. References to the placed
 * objects stay in the room grid's vectors under the room's index, where a later call finds what it
 * has to replace.
 */
#include "dadezuvo/forms/pointcalc/isolux_on_plan.h"

#include "appbase/binding/lib_strings.h"
#include "dadezuvo/forms/group/room_grid.h"
#include "dadezuvo/pointcalc/isolux_plan.h"
#include "dadezuvo/pointcalc/result_layout.h"
#include "hostapi/documents.h"
#include "hostapi/layers.h"
#include "libkit/plane_geometry.h"

namespace dadezuvo {
namespace {

constexpr int kTextWallMark = 9347;

}  // namespace

bool DrawIsoluxOnPlan(const PlanOutputInput& input, dt::reference isolux, bool walls) {
  const appbase::DocumentDriver& plan = input.plan;
  if (!plan || !input.rooms) return false;
  CRoomRecord* room = input.rooms->Room(input.roomIndex);
  if (!room) return false;
  const std::size_t i = static_cast<std::size_t>(input.roomIndex);
  auto& rooms = *input.rooms;
  // These vectors can be shorter than the room index needs; growing them first makes the indexing
  // below valid, and a reference of 0 means nothing is placed yet.
  if (rooms.boundRefs.size() <= i) rooms.boundRefs.resize(i + 1, 0);
  if (rooms.frameRefs.size() <= i) rooms.frameRefs.resize(i + 1);
  const int layer = dt::CurrentLayerNumber();
  // Texts read from the bottom or the right of the sheet: the view's own turn counts.
  dt::ViewRecord view{};
  const double viewAngle = dt::GetViewParam(dt::CurrentView(), view) ? view.angle : 0.0;
  // One isolux macro a room: each surface's replaces the one placed before (of this run or the last).
  ForgetObject(rooms.boundRefs[i], plan);
  bool placed = false;
  if (input.options.bShowIzoluxOnPlan) {
    // The old macro has been given up by now; returning here leaves the room's point grid and norm
    // text as they were.
    if (isolux == 0 || !plan->Exists(isolux)) return false;
    if (!plan->SetMacroPlacement(isolux, room->x, room->y, room->angle, 0)) return false;
    TagRoomKey(isolux, room->roomKey, input.latFile);
    plan->MoveToLayer(isolux, layer);
    rooms.boundRefs[i] = isolux;
    placed = true;
  } else if (isolux != 0 && plan->Exists(isolux)) {
    plan->DeleteObject(isolux);
  }
  if (input.params.bShowPnt) {
    rooms.MakePointGrid(input.roomIndex, input.params.nCountX, input.params.nCountY, true, true, false);
    const dt::reference points = rooms.pointGridRefs.size() > i ? rooms.pointGridRefs[i] : 0;
    if (points != 0) {
      plan->MoveToLayer(points, layer);
      TagRoomKey(points, room->roomKey, input.latFile);
    }
  } else if (rooms.pointGridRefs.size() > i) {
    ForgetObject(rooms.pointGridRefs[i], plan);
  }
  if (walls && placed && input.viewScale > 0) {
    // Marks in the room's frame, measured on a sample of the first.
    const std::string word = appbase::LoadLibString(kTextWallMark);
    // Paper sizes are divided by the view scale to get lengths comparable with the room's: 10 on
    // paper at a scale of 0.01 becomes 1000.
    const double w = PaperTextLength(plan, word + " 1") / input.viewScale;
    const double h = kPlanTextHeight / input.viewScale;
    const auto marks = WallMarks(room->length, room->width, w, h, room->angle, viewAngle);
    if (plan->BeginGroup(0)) {
      const dt::reference group = plan->EndGroup();
      for (std::size_t n = 0; n < marks.size(); ++n) {
        double ax = 0, ay = 0, px = 0, py = 0;
        // Two steps take a mark from the room's frame to the plan: along the room's angle by x,
        // then at right angles by y. With the corner at (100, 50), angle 0 and a mark at (20, 30)
        // the result is (120, 80).
        libkit::PolarPoint(room->x, room->y, room->angle, marks[n].x, ax, ay);
        libkit::PolarPoint(ax, ay, room->angle + 90, marks[n].y, px, py);
        const dt::reference mark =
            DrawPlanText(plan, px, py, room->angle + marks[n].angle, word + " " + std::to_string(n + 1));
        plan->AddToGroup(group, mark);
      }
      // The marks join the macro itself, so they go with it when another surface's macro takes its
      // place; the group only carries them there.
      plan->AddToMacro(isolux, group);
      plan->DissolveGroup(group, 0);
    }
  }
  CPointRoomGrid::FrameRef& norm = rooms.frameRefs[i];
  // Copied before ForgetObject gets norm.ref, because the old reference and place decide below
  // whether the text returns to its spot or is centred.
  const CPointRoomGrid::FrameRef previous = norm;
  ForgetObject(norm.ref, plan);
  if (input.options.bShowEOnPlan) {
    // A text the user moved keeps its place; a new one is centred in the room.
    TextPlace place{previous.x, previous.y, previous.angle};
    if (previous.ref != 0)
      norm.ref = PlaceNormText(plan, previous.x, previous.y, previous.angle, 0, 0, room->roomKey, 1, input.normText,
                               input.latFile, &place);
    else
      norm.ref = PlaceNormText(plan, room->x, room->y, room->angle, room->length, room->width, room->roomKey,
                               input.viewScale, input.normText, input.latFile, &place, viewAngle);
    norm.x = place.x;
    norm.y = place.y;
    norm.angle = place.angle;
  }
  return true;
}

}  // namespace dadezuvo
