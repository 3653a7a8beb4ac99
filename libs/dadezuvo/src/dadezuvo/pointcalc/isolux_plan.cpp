/*
 * Writes the point calculation's texts on the plan and clears what an earlier run left there. The
 * link between the two is the room-key attribute: it is put on an object when it is placed, and a
 * later walk over the plan recognises the room's objects by it. Placing the norm text first
 * measures it on paper, then converts that length to drawing units to find its position, and tags
 * the result. An object without the tag is not found by the deletion.
 */
#include "dadezuvo/pointcalc/isolux_plan.h"

#include <cmath>

#include "appbase/binding/lib_strings.h"
#include "appbase/geometry/object_frames.h"
#include "libkit/plane_geometry.h"
#include "dadezuvo/group/point_grid.h"
#include "appbase/host/lib_attr.h"
#include "appbase/host/macro_param.h"
#include "appbase/host/obj_walkers.h"
#include "hostapi/layers.h"
#include "platform/codepage.h"
#include "dadezuvo/pointcalc/result_layout.h"

namespace dadezuvo {

namespace {

constexpr int kTextLuxUnit = 9111;
constexpr double kTextNarrowing = 1;

// The room-bound objects of one room key, gathered first and deleted after the walk.
class RoomOutputWalker final : public appbase::CObjWalker {
 public:
  // Deleting inside OnObject would change the document under the running walk, so matches only
  // collect in `found`.
  explicit RoomOutputWalker(int key) : key_(key) {}
  bool OnObject(const appbase::DocumentDriver& document, dt::reference object) override {
    const int type = document->ObjectType(object);
    bool ours = type == dt::TEXT_OBJ;
    if (type == dt::MACRO_OBJ) {
      std::string library, name;
      const int kind = appbase::ReadMacroParams(document, object, library, name, true);
      ours = platform::ToLowerUtf8(library).find("dadezuvo.dtw") != std::string::npos &&
             (kind == kIsoluxObject || kind == kIsoluxObjectAlt || kind == kPointGridObject ||
              kind == kPointGridObjectAlt);
    }
    // The key is stored as a real, so it is compared with a tolerance: 12.004 matches room 12,
    // 12.02 does not. A text or macro without the attribute is left alone.
    if (ours && attr_.FindOwn(object) != 0 && std::fabs(attr_.GetRealOf(object, 0) - key_) < 0.01)
      found.push_back(object);
    return true;
  }
  std::vector<dt::reference> found;

 private:
  int key_;
  appbase::CLibAttr attr_{kRoomKeyAttr, appbase::kAttrDouble};
};

}  // namespace

dt::reference DrawPlanText(const appbase::DocumentDriver& document, double x, double y, double angle,
                           const std::string& text) {
  return document->DrawText(x, y, angle, kPlanTextHeight, kTextNarrowing, 0, text);
}

double PaperTextLength(const appbase::DocumentDriver& document, const std::string& text) {
  // The sample uses the same height and narrowing as the final text, so its length holds for that
  // one too; if it can't be drawn, the length is 0.
  const dt::reference sample = DrawPlanText(document, 0, 0, 0, text);
  const double length = sample != 0 ? document->TextLength(sample) : 0;
  if (sample != 0) document->DeleteObject(sample);
  return length;
}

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
    // Checked again because the list was made before the first deletion.
    if (plan->Exists(object)) plan->DeleteObject(object);
  }
}

dt::reference PlaceNormText(const appbase::DocumentDriver& document, double x, double y, double angle, double a,
                            double b, int roomKey, double factor, const std::string& normText,
                            const std::string& latFile, TextPlace* where, double viewAngle) {
  if (!document) return 0;
  const std::string text = normText + " " + appbase::LoadLibString(kTextLuxUnit);
  const double length = PaperTextLength(document, text);
  TextPlace place = NormTextPlace(x, y, angle, a, b, length, factor);
  // Centred in a room upside down on the sheet, it reads the other way round in the same box.
  if (a > 0.001 && b > 0.01 && factor > 0 && ReadsUpsideDown(place.angle + viewAngle)) {
    // Length and height are paper sizes; dividing by the factor gives drawing units. With a factor
    // of 0.01 the height of 3.5 becomes 350.
    const WallMark turned = TurnedHalfRound({place.x, place.y, place.angle}, length / factor, kPlanTextHeight / factor);
    place = {turned.x, turned.y, turned.angle};
  }
  const dt::reference placed = DrawPlanText(document, place.x, place.y, place.angle, text);
  if (where) *where = place;
  // A failed drawing gives reference 0, which the tagging ignores and the caller gets back;
  // `where` is filled even then.
  TagRoomKey(placed, roomKey, latFile);
  return placed;
}

void ForgetObject(dt::reference& ref, const appbase::DocumentDriver& document) {
  if (ref != 0 && document->Exists(ref)) document->DeleteObject(ref);
  // Cleared even if the object was already gone, so a second call does nothing.
  ref = 0;
}

}  // namespace dadezuvo
