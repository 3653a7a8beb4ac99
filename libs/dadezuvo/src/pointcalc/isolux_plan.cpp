/*
 * Puts the results of a room's point calculation on the plan and takes them off again.
 * DrawIsoluxOnPlan places the isolux macro, point grid, wall marks and norm text, and keeps
 * references in CPointRoomGrid at the room's index, where the next run finds what it has to
 * replace. The macro, grid and norm text also carry the room key as an attribute. DeleteRoomOutput
 * relies on that attribute alone and walks the drawing, so it needs no stored references.
 */
#include "pointcalc/isolux_plan.h"

#include <cmath>

#include "binding/lib_strings.h"
#include "geometry/object_frames.h"
#include "libkit/plane_geometry.h"
#include "group/room_grid.h"
#include "host/lib_attr.h"
#include "host/macro_param.h"
#include "host/obj_walkers.h"
#include "hostapi/layers.h"
#include "platform/codepage.h"
#include "pointcalc/result_layout.h"

namespace dadezuvo {

namespace {

constexpr int kTextWallMark = 9347, kTextLuxUnit = 9111;
constexpr double kTextNarrowing = 1;

// The room-bound objects of one room key, gathered first and deleted after the walk.
class RoomOutputWalker final : public appbase::CObjWalker {
 public:
  explicit RoomOutputWalker(int key) : key_(key) {}
  // A text qualifies by its type, a macro by its library and one of four kinds; both must then
  // carry the wanted key.
  bool OnObject(const appbase::DocumentDriver& document, dt::reference object) override {
    const int type = document->ObjectType(object);
    bool ours = type == dt::TEXT_OBJ;
    if (type == dt::MACRO_OBJ) {
      std::string library, name;
      const int kind = appbase::ReadMacroParams(document, object, library, name, true);
      // Searched in lower case as part of the name, so a full path ending in "Dadezuvo.dtw"
      // matches too.
      ours = platform::ToLowerUtf8(library).find("dadezuvo.dtw") != std::string::npos &&
             (kind == kIsoluxObject || kind == kIsoluxObjectAlt || kind == kPointGridObject ||
              kind == kPointGridObjectAlt);
    }
    // FindOwn comes first, so an object without the attribute is not read. The key is stored as a
    // real, hence the tolerance: 12.005 counts as key 12, 13 does not.
    if (ours && attr_.FindOwn(object) != 0 && std::fabs(attr_.GetRealOf(object, 0) - key_) < 0.01)
      found.push_back(object);
    return true;
  }
  std::vector<dt::reference> found;

 private:
  int key_;
  appbase::CLibAttr attr_{kRoomKeyAttr, appbase::kAttrDouble};
};

// Texts are sized on paper whatever the view's scale.
dt::reference DrawPlanText(const appbase::DocumentDriver& document, double x, double y, double angle,
                           const std::string& text) {
  return document->DrawText(x, y, angle, kPlanTextHeight, kTextNarrowing, 0, text);
}

// The paper length of a text, measured on a sample that goes again.
double PaperTextLength(const appbase::DocumentDriver& document, const std::string& text) {
  // The sample is drawn in the document itself and so must be deleted; if it cannot be drawn the
  // length is 0.
  const dt::reference sample = DrawPlanText(document, 0, 0, 0, text);
  const double length = sample != 0 ? document->TextLength(sample) : 0;
  if (sample != 0) document->DeleteObject(sample);
  return length;
}

// Zeroes the caller's own slot, even when the object has already gone from the drawing.
void Forget(dt::reference& ref, const appbase::DocumentDriver& document) {
  if (ref != 0 && document->Exists(ref)) document->DeleteObject(ref);
  ref = 0;
}

}  // namespace

// A zero reference is ignored, so the result of a failed drawing call can be passed straight in.
void TagRoomKey(dt::reference object, int roomKey, const std::string& latFile) {
  if (object == 0) return;
  appbase::CLibAttr attr(kRoomKeyAttr, appbase::kAttrDouble);
  attr.SetValueOf(object, static_cast<double>(roomKey), latFile.c_str(), 0, true, "");
}

void DeleteRoomOutput(const appbase::DocumentDriver& plan, int roomKey) {
  if (!plan) return;
  RoomOutputWalker walker(roomKey);
  walker.Walk(plan, 0, 0);
  for (const dt::reference object : walker.found) {
    // Checked again here, as an earlier deletion in this loop may have taken the object along.
    if (plan->Exists(object)) plan->DeleteObject(object);
  }
}

dt::reference PlaceNormText(const appbase::DocumentDriver& document, double x, double y, double angle, double a,
                            double b, int roomKey, double factor, const std::string& normText,
                            const std::string& latFile, TextPlace* where) {
  if (!document) return 0;
  const std::string text = normText + " " + appbase::LoadLibString(kTextLuxUnit);
  // The text is measured with its unit, so the centring covers the whole string that is drawn.
  const TextPlace place = NormTextPlace(x, y, angle, a, b, PaperTextLength(document, text), factor);
  const dt::reference placed = DrawPlanText(document, place.x, place.y, place.angle, text);
  if (where) *where = place;
  TagRoomKey(placed, roomKey, latFile);
  return placed;
}

// The isolux passed in must not be the one already stored for the room, since Forget would delete
// it before it is placed. A false after that point means the former macro is gone, and the grid,
// marks and norm text are not reached.
bool DrawIsoluxOnPlan(const PlanOutputInput& input, dt::reference isolux, bool walls) {
  const appbase::DocumentDriver& plan = input.plan;
  if (!plan || !input.rooms) return false;
  CRoomRecord* room = input.rooms->Room(input.roomIndex);
  if (!room) return false;
  const std::size_t i = static_cast<std::size_t>(input.roomIndex);
  auto& rooms = *input.rooms;
  // The lists grow on demand to reach the room's index; a new slot holds 0, meaning nothing
  // placed.
  if (rooms.boundRefs.size() <= i) rooms.boundRefs.resize(i + 1, 0);
  if (rooms.frameRefs.size() <= i) rooms.frameRefs.resize(i + 1);
  const int layer = dt::CurrentLayerNumber();
  // One isolux macro a room: each surface's replaces the one placed before (of this run or the last).
  Forget(rooms.boundRefs[i], plan);
  bool placed = false;
  if (input.options.bShowIzoluxOnPlan) {
    if (isolux == 0 || !plan->Exists(isolux)) return false;
    if (!plan->SetMacroPlacement(isolux, room->x, room->y, room->angle, 0)) return false;
    TagRoomKey(isolux, room->roomKey, input.latFile);
    plan->MoveToLayer(isolux, layer);
    rooms.boundRefs[i] = isolux;
    placed = true;
  } else if (isolux != 0 && plan->Exists(isolux)) {
    // With the option off the computed macro is not wanted on the plan, so it is deleted rather
    // than left where it was built.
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
    Forget(rooms.pointGridRefs[i], plan);
  }
  if (walls && placed && input.viewScale > 0) {
    // Marks in the room's frame, measured on a sample of the first.
    const std::string word = appbase::LoadLibString(kTextWallMark);
    // Paper sizes become room units by dividing by the scale: a height of 3.5 at 0.01 gives 350.
    // The test for a positive viewScale above protects both divisions.
    const double w = PaperTextLength(plan, word + " 1") / input.viewScale;
    const double h = kPlanTextHeight / input.viewScale;
    const auto marks = WallMarks(room->length, room->width, w, h, room->angle);
    if (plan->BeginGroup(0)) {
      // The group is opened and closed empty, then filled mark by mark. It serves to hand the
      // marks to the macro and is dissolved afterwards.
      const dt::reference group = plan->EndGroup();
      for (std::size_t n = 0; n < marks.size(); ++n) {
        double ax = 0, ay = 0, px = 0, py = 0;
        // Two steps lead from the room's frame to the plan: marks[n].x along the room's turn, then
        // marks[n].y at right angles to it. For a room at (1000, 2000), angle 0, the mark (300,
        // 200) lands on (1300, 2200).
        libkit::PolarPoint(room->x, room->y, room->angle, marks[n].x, ax, ay);
        libkit::PolarPoint(ax, ay, room->angle + 90, marks[n].y, px, py);
        const dt::reference mark =
            DrawPlanText(plan, px, py, room->angle + marks[n].angle, word + " " + std::to_string(n + 1));
        plan->AddToGroup(group, mark);
      }
      plan->AddToMacro(isolux, group);
      plan->DissolveGroup(group, 0);
    }
  }
  CPointRoomGrid::FrameRef& norm = rooms.frameRefs[i];
  // Copied before Forget zeroes norm.ref, since the choice below depends on whether a text was
  // there.
  const CPointRoomGrid::FrameRef previous = norm;
  Forget(norm.ref, plan);
  if (input.options.bShowEOnPlan) {
    // A text the user moved keeps its place; a new one is centred in the room.
    TextPlace place{previous.x, previous.y, previous.angle};
    if (previous.ref != 0)
      norm.ref = PlaceNormText(plan, previous.x, previous.y, previous.angle, 0, 0, room->roomKey, 1, input.normText,
                               input.latFile, &place);
    else
      norm.ref = PlaceNormText(plan, room->x, room->y, room->angle, room->length, room->width, room->roomKey,
                               input.viewScale, input.normText, input.latFile, &place);
    // Stored for the next run. With the option off the reference stays 0, so a text switched on
    // later is centred afresh.
    norm.x = place.x;
    norm.y = place.y;
    norm.angle = place.angle;
  }
  return true;
}

}  // namespace dadezuvo
