/*
 * Ties a marker to a document object and shows two texts which that object supplies. Interactive
 * input runs in three stages in OnStrain (pick, shelf start, shelf direction), while OnCursor
 * needs a single pick. After storing, Link writes the marker's number into the object's attribute,
 * and RefreshObjectMarker follows that number back to the marker, deletes it and stores a new one
 * with fresh texts. Offsets are kept in paper units and scaled when drawn, and MarkedObject
 * carries the picked object from Pick to Link.
 */
#include "symdoc/symbols/object_marker.h"

#include <cmath>

#include "symdoc/app/library_binding.h"
#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/host_ops.h"
#include "symdoc/base/host_texts.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "appbase/geometry/object_frames.h"
#include "appbase/host/param_values.h"
#include "platform/module.h"
#include "symdoc/symbols/leader_texts.h"
#include "symdoc/symbols/upright_texts.h"

namespace symdoc {
namespace {

using GetObjStringsFn = bool (*)(std::int32_t object, std::string* upper, std::string* lower, bool useId);

constexpr int kObjMarkerItems = 14;
// Storage order for the defaults, ReadParams and SaveParams. The direction is a long while the
// flags are plain integers, and the kinds have to match for a read to succeed. The spare values
// are carried from read to save unchanged.
enum ObjMarkerItem { kOmMode, kOmSpare1, kOmSpare2, kOmOffsetX, kOmOffsetY, kOmDirection, kOmSpare3, kOmSpare4,
                     kOmTip, kOmFixed, kOmParallel, kOmUseId, kOmUpper, kOmLower };
constexpr int kOmPromptProperty = 1;
constexpr double kOmPickRadius = 5.0;  // paper mm
constexpr std::int32_t kOmHotPointCursor = 167;
constexpr int kOmTitleProperty = 2, kOmTypeCodeProperty = 3;
constexpr const char* kNumberFile = "orvane.lat";

// A text wrapped in one pair of braces loses them on the leader.
std::string OmUnbraced(std::string text) {
  // Each end is tested separately: "{A}" and "{A" both become "A", and "{{A}}" keeps its inner
  // pair. The second empty check is needed because "{" alone is empty after the first step.
  if (!text.empty() && text.front() == '{') text.erase(0, 1);
  if (!text.empty() && text.back() == '}') text.pop_back();
  return text;
}

// Identifies this library's module to the host with a hot point's cursor.
void OmModuleMark() {}

}  // namespace

// Picks the quadrant around the shelf start: 1 right, -1 left, 2 up, 3 down. The diagonals go to
// the sides, so (3, 3) is 1 and (-3, -3) is -1 while (3, 4) is 2; a zero move gives 1.
int DirectionOf(double dx, double dy) {
  if (dy > std::fabs(dx)) return 2;
  if (dx >= 0) return dy >= -dx ? 1 : 3;
  return dy >= dx ? -1 : 3;
}

// A code outside the four, such as 0, counts as right; DirectionAngle does the same.
void DirectionVector(int code, double out[2]) {
  out[0] = code == -1 ? -1 : code == 2 || code == 3 ? 0 : 1;
  out[1] = code == 2 ? 1 : code == 3 ? -1 : 0;
}

double DirectionAngle(int code) { return code == 2 ? 90 : code == 3 ? -90 : code == -1 ? 180 : 0; }

ObjectMarkerOptions& MarkerOptions() {
  static ObjectMarkerOptions options;
  return options;
}

// Shared by all markers: a later pick replaces it, so Link has to run before another one.
std::int32_t& MarkedObject() {
  static std::int32_t object = 0;
  return object;
}

bool ObjectStrings(std::int32_t object, std::string& upper, std::string& lower, bool useId) {
  // Found among the loaded modules on every call: the object library is the host's to load.
  const platform::Module module = platform::FindLoadedModule(kObjectLibraryModule);
  const auto strings = module ? module.Function<GetObjStringsFn>(kObjectStringsExport) : nullptr;
  // The chain stops at the first gap: no loaded library or no such export gives false without a
  // call.
  return strings && strings(object, &upper, &lower, useId);
}

cMarkerData::cMarkerData() {
  typeCode = kCmdObjectMarker;
  hotPointCount = 3;
  ReadParams(kDefaults);
}

// The tree holds the texts as they are now, so it must be rebuilt after either text or the mode
// changes. In modes other than these two it is left alone.
void cMarkerData::RebuildTextTree() {
  if (mode == kObjectMarkerTwoLevels) {
    auto root = std::make_unique<cExpression>(kPairText);
    root->text = kPairText;
    // Cleared so that the root has exactly two children, upper before lower, whatever its
    // constructor made of kPairText.
    root->children.clear();
    root->children.push_back(std::make_unique<cExpression>(upperText));
    root->children.push_back(std::make_unique<cExpression>(lowerText));
    textTree = std::move(root);
  } else if (mode == kObjectMarkerLeader) {
    textTree.reset();
  }
}

bool cMarkerData::ReadParams(std::int32_t object) {
  if (!CElementData::ReadParams(object)) return false;
  if (object == kDefaults) {
    Append(ItemKind::kInteger, std::int32_t{0});
    for (int i = 0; i < 4; ++i) Append(ItemKind::kDouble, 0.0);
    Append(ItemKind::kLong, std::int32_t{0});
    for (int i = 0; i < 2; ++i) Append(ItemKind::kDouble, 0.0);
    for (int i = 0; i < 4; ++i) Append(ItemKind::kInteger, std::int32_t{0});
    for (int i = 0; i < 2; ++i) Append(ItemKind::kText, std::string());
    return true;
  }
  // A stored block is outside input: fourteen items each of its kind, or nothing is taken.
  const auto values = Values();
  if (!values || values->Count() != paramBase + kObjMarkerItems) return false;
  auto at = [this](int i) { return ParamIndex(&i); };
  std::int32_t m, dir, tip, fixed, par, id;
  double s1, s2, s3, s4, ox, oy;
  std::string up, low;
  // Offsets must also be finite, since a NaN or infinity would spread into the coordinates drawn
  // from them.
  if (!GetInt(at(kOmMode), ItemKind::kInteger, m) || !GetDouble(at(kOmSpare1), s1) ||
      !GetDouble(at(kOmSpare2), s2) || !GetDouble(at(kOmOffsetX), ox) || !GetDouble(at(kOmOffsetY), oy) ||
      !GetInt(at(kOmDirection), ItemKind::kLong, dir) || !GetDouble(at(kOmSpare3), s3) ||
      !GetDouble(at(kOmSpare4), s4) || !GetInt(at(kOmTip), ItemKind::kInteger, tip) ||
      !GetInt(at(kOmFixed), ItemKind::kInteger, fixed) || !GetInt(at(kOmParallel), ItemKind::kInteger, par) ||
      !GetInt(at(kOmUseId), ItemKind::kInteger, id) || !GetText(at(kOmUpper), up) || !GetText(at(kOmLower), low) ||
      !std::isfinite(ox) || !std::isfinite(oy)) {
    return false;
  }
  mode = m, spare[0] = s1, spare[1] = s2, spare[2] = s3, spare[3] = s4, shelfOffset[0] = ox, shelfOffset[1] = oy;
  shelfDirection = dir, tipKind = tip, fixedSize = fixed, parallel = par, useId = id, upperText = up, lowerText = low;
  // inputType must be set before the read: in these two input types the texts come from the block
  // and not from a pick, so the tree is made here.
  if (inputType == kInputReEdit || inputType == kInputHotPoints) RebuildTextTree();
  return true;
}

bool cMarkerData::SaveParams(std::int32_t object, bool place) {
  auto at = [this](int i) { return ParamIndex(&i); };
  Put(at(kOmMode), ItemKind::kInteger, mode);
  Put(at(kOmSpare1), ItemKind::kDouble, spare[0]);
  Put(at(kOmSpare2), ItemKind::kDouble, spare[1]);
  Put(at(kOmOffsetX), ItemKind::kDouble, shelfOffset[0]);
  Put(at(kOmOffsetY), ItemKind::kDouble, shelfOffset[1]);
  Put(at(kOmDirection), ItemKind::kLong, shelfDirection);
  Put(at(kOmSpare3), ItemKind::kDouble, spare[2]);
  Put(at(kOmSpare4), ItemKind::kDouble, spare[3]);
  Put(at(kOmTip), ItemKind::kInteger, tipKind);
  Put(at(kOmFixed), ItemKind::kInteger, fixedSize);
  Put(at(kOmParallel), ItemKind::kInteger, parallel);
  Put(at(kOmUseId), ItemKind::kInteger, useId);
  Put(at(kOmUpper), ItemKind::kText, upperText);
  Put(at(kOmLower), ItemKind::kText, lowerText);
  if (userParams) userParams->SetProperty(kOmTypeCodeProperty, std::int32_t{typeCode});
  return CElementData::SaveParams(object, place);
}

cMarker::cMarker() : CElement(std::make_unique<cMarkerData>()) {}

void cMarker::PreparePrompt(IParamStruct& request, int phase) {
  static constexpr int kPrompts[] = {kStrObjectMarkerPick, kStrObjectMarkerShelf, kStrObjectMarkerDirection};
  if (phase >= 0 && phase < 3) request.SetProperty(kOmPromptProperty, TableText(kPrompts[phase]));
}

bool cMarker::Pick(double x, double y) {
  auto& doc = appbase::GetDocument2D();
  if (!doc) return false;
  const dt::reference object = doc->ObjectAtPoint(x, y, kOmPickRadius / DrawingScale());
  cMarkerData& d = Marker();
  // Local texts keep the marker's own unchanged when the object has none to give.
  std::string upper, lower;
  if (object == 0 || !ObjectStrings(static_cast<std::int32_t>(object), upper, lower, d.useId != 0)) return false;
  d.upperText = upper;
  d.lowerText = lower;
  d.RebuildTextTree();
  double px = x, py = y;
  d.SetPoint(&px, &py);
  MarkedObject() = static_cast<std::int32_t>(object);
  return true;
}

// Needs a stored marker, because the number is read from the object in data->obj. A negative
// number means there is none, and the link is then not written.
bool cMarker::Link(std::int32_t object) const {
  const double number = std::trunc(ReadAttrDouble(data->obj, kObjectNumberKey));
  return number >= 0 && WriteAttrDouble(object, kMarkedObjectKey, number, kAttributeFile);
}

// Returns 1 while input goes on and 0 once the marker is stored. A point command that isn't
// dynamic is a click; dynamic calls refresh the preview and the values under the cursor.
int cMarker::OnStrain(int cmd, double* px, double* py, IParamStruct* info, IParamStruct* phantom, int dynamic) {
  if (!px || !py) return 1;
  cMarkerData& d = Marker();
  const double scale = DrawingScale();
  const bool click = cmd == kCommandPoint && dynamic == 0;
  if (!click && dynamic == 0) return 1;
  const auto show = [&] {
    const dt::reference shown = BuildGroup(true, true, 0);
    if (phantom) phantom->SetProperty(kPhantomGroupProperty, std::int32_t{static_cast<std::int32_t>(shown)});
  };
  if (stage == 0) {
    if (click && Pick(*px, *py)) {
      skipDraw = 0;
      if (info) PreparePrompt(*info, 1);
      stage = 1;
    }
    show();
    return 1;
  }
  if (stage == 1) {
    // Stored in paper units: a cursor 20 units right of the anchor at a drawing scale of 0.5 gives
    // 10.
    d.shelfOffset[0] = (*px - d.x) * scale;
    d.shelfOffset[1] = (*py - d.y) * scale;
    show();
    if (click) {
      if (info) PreparePrompt(*info, 2);
      stage = 2;
    }
    return 1;
  }
  // The direction is set by cursor movement; the closing click keeps the last one shown.
  if (!click) {
    d.shelfDirection = DirectionOf(*px - (d.x + d.shelfOffset[0] / scale), *py - (d.y + d.shelfOffset[1] / scale));
    show();
    return 1;
  }
  show();
  // Link reads the number of the stored marker, so Store comes first. The stage returns to 0 for
  // the next marker.
  Store(true, true, true);
  if (MarkedObject() != 0) Link(MarkedObject());
  if (info) PreparePrompt(*info, 0);
  stage = 0;
  inputEnded = true;
  return 0;
}

int cMarker::OnCursor(int cmd, double* px, double* py, IParamStruct*, IParamStruct* phantom, int dynamic) {
  if (cmd != kCommandPoint || !px || !py || !Pick(*px, *py)) return 1;
  const auto show = [&] {
    const dt::reference shown = BuildGroup(true, false, 0);
    if (phantom) phantom->SetProperty(kPhantomGroupProperty, std::int32_t{static_cast<std::int32_t>(shown)});
  };
  show();
  if (dynamic == 0) {
    Store(true, true, true);
    Link(MarkedObject());
  }
  show();
  return 1;
}

void cMarker::ApplyFixedShape() {
  cMarkerData& d = Marker();
  // While a stored marker is edited its own offset and direction count, not the options.
  if (d.fixedSize == 0 || d.inputType == kInputReEdit || d.inputType == kInputHotPoints) return;
  const ObjectMarkerOptions& o = MarkerOptions();
  const double a = o.angle * kRadiansPerDegree, h = o.height;
  if (std::cos(a) != 0) {
    // The height is the vertical rise: an angle of 45 degrees and a height of 10 give (10, 10),
    // and 60 degrees gives about (5.77, 10).
    d.shelfOffset[0] = h / std::tan(a);
    d.shelfOffset[1] = h;
  } else {
    d.shelfOffset[0] = 0;
    d.shelfOffset[1] = h * std::sin(a);
  }
  d.shelfDirection = o.direction;
}

void cMarker::Draw() {
  cMarkerData& d = Marker();
  const double s = 1.0 / DrawingScale();
  const SheetFrame frame = SheetFrame::Of(d);
  if (d.mode == kObjectMarkerTwoLevels) {
    // Runs before the angle is taken, since it may replace the direction.
    ApplyFixedShape();
    const double angle = DirectionAngle(d.shelfDirection);
    const std::int32_t text = DrawTextObject(d.shelfOffset[0] * s, d.shelfOffset[1] * s, angle, d.textTree.get());
    // The line keeps its place and reads upright: leftwards, or in a turned or mirrored frame, it is
    // turned about its middle.
    auto& doc = appbase::GetDocument2D();
    if (text == 0 || !doc) return;
    const dt::reference macro = doc->EndText();
    libkit::PointRec a, b;
    const bool boxed = appbase::GetGabaritPoints(doc, text, a, b, false);
    doc->ReopenMacro(macro);
    if (boxed) KeepUpright(text, frame, {(a.x + b.x) / 2, (a.y + b.y) / 2}, angle * kRadiansPerDegree);
    return;
  }
  if (d.mode != kObjectMarkerLeader) return;
  ApplyFixedShape();
  // The host lays the texts out along its shelf as the sheet shows it: a shelf along the frame's x axis
  // is handed over the way it runs on the sheet.
  const bool along = d.shelfDirection == 1 || d.shelfDirection == -1;
  const int shelf = along && frame.Turned() ? -d.shelfDirection : d.shelfDirection;
  DrawLeaderText({d.shelfOffset[0] * s, d.shelfOffset[1] * s}, {0, 0}, d.tipKind, shelf,
                 OmUnbraced(d.upperText), OmUnbraced(d.lowerText), 0);
}

double cMarker::ShelfLength() const {
  const auto& d = static_cast<const cMarkerData&>(*data);
  auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  if (d.mode == kObjectMarkerLeader) return symdoc::ShelfLength(FirstLeaderText(d.obj));
  const auto it = host ? host->NewIterator() : nullptr;
  if (!doc || !it || !it->Prepare(dt::automation::kAnyObjectType, d.obj)) return -1;
  const dt::reference first = it->Step("F");
  return first != 0 ? doc->TextLength(first) / DrawingScale() : -1;
}

int cMarker::GetHotPoint(void* out, int index) {
  if (!out || index < 0 || index > 2) return 0;
  auto* p = static_cast<HotPointRecord*>(out);
  const cMarkerData& d = Marker();
  const double s = 1.0 / DrawingScale();
  p->x = p->y = 0;
  if (index >= 1) {
    p->x = d.shelfOffset[0] * s;
    p->y = d.shelfOffset[1] * s;
  }
  if (index == 1) {
    p->cursor = kOmHotPointCursor;
    p->module = reinterpret_cast<const void*>(&OmModuleMark);
  }
  // The shelf end: offset (10, 10) at a scale of 0.5 lies at (20, 20), and a length of 15 to the
  // right puts this point at (35, 20).
  if (index == 2) {
    double v[2];
    DirectionVector(d.shelfDirection, v);
    const double length = ShelfLength();
    p->x += length * v[0];
    p->y += length * v[1];
  }
  return 1;
}

int cMarker::SetHotPoint(const void* point, int index) {
  if (!point || index < 0 || index > 2) return 0;
  const auto* p = static_cast<const HotPointRecord*>(point);
  cMarkerData& d = Marker();
  const double scale = DrawingScale();
  if (index == 0) {
    // The anchor moves; the shelf stays where it was.
    d.x += p->x;
    d.y += p->y;
    // Moving the anchor by 4 at a scale of 0.5 takes an offset of 10 down to 8, and 4 + 8 / 0.5 is
    // the same 20 as 10 / 0.5.
    d.shelfOffset[0] -= p->x * scale;
    d.shelfOffset[1] -= p->y * scale;
  } else if (index == 1) {
    d.shelfOffset[0] = p->x * scale;
    d.shelfOffset[1] = p->y * scale;
  } else {
    // The distance dragged doesn't matter, just the side of the shelf start it lies on.
    d.shelfDirection = DirectionOf(p->x - d.shelfOffset[0] / scale, p->y - d.shelfOffset[1] / scale);
  }
  BuildGroup(true, false, 0);
  Store(true, true, true);
  return 1;
}

// The argument is the marked object, not the marker. The checks come before the deletion, so a
// false result leaves the old marker in place.
bool RefreshObjectMarker(std::int32_t object) {
  if (!BindSymdocHost()) return false;
  GetSymdocApp().viewScale = GetViewScale();
  auto& host = appbase::GetDraftonObject();
  auto& doc = appbase::GetDocument2D();
  const double number = std::trunc(ReadAttrDouble(object, kMarkedObjectKey));
  // Written as a negation so that NaN is refused too.
  if (!host || !doc || !(number >= 0)) return false;
  // One walk over the document's numbers; the first owner carrying the link's number is the marker.
  const auto it = host->NewIterator();
  dt::reference marker = 0;
  if (it && it->PrepareAttributes(0, 0, 0, 0, 0, kObjectNumberKey)) {
    dt::reference owner = 0;
    for (dt::reference a = it->StepAttribute("F", &owner); a != 0 && marker == 0; a = it->StepAttribute("N", &owner)) {
      if (owner != 0 && std::trunc(ReadAttrDouble(static_cast<std::int32_t>(owner), kObjectNumberKey)) == number) {
        marker = owner;
      }
    }
    it->Delete();
  }
  if (marker == 0) return false;
  cMarker m;
  cMarkerData& d = m.Marker();
  d.skipSignatureCheck = 1;
  // Set before ReadParams, and it also makes ApplyFixedShape keep the stored offset and direction.
  d.inputType = kInputReEdit;
  d.obj = static_cast<std::int32_t>(marker);
  if (!d.ReadParams(d.obj)) return false;
  // The title may be another's (it is set back below), but only an object marker is redrawn.
  if (appbase::IntOf(d.userParams->Property(kOmTypeCodeProperty)) != kCmdObjectMarker) return false;
  if (d.userParams) d.userParams->SetProperty(kOmTitleProperty, std::string(kLibraryTitle));
  if (!ObjectStrings(object, d.upperText, d.lowerText, d.useId != 0)) return false;
  d.RebuildTextTree();
  // Only now is anything changed: the old marker goes and the new one is stored in its place.
  doc->DeleteObject(marker);
  m.BuildGroup(true, false, 0);
  m.Store(true, true, true);
  // The new macro keeps the link: it takes the old number when nothing numbered it, and the object
  // points at whatever number it has now.
  if (ReadAttrDouble(d.obj, kObjectNumberKey) < 0) WriteAttrDouble(d.obj, kObjectNumberKey, number, kNumberFile);
  m.Link(object);
  m.ClearGroup();
  return true;
}

}  // namespace symdoc
