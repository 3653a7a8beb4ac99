/*
 * Draws room labels, measures room areas and keeps the key by which each room is known. Run opens
 * the dialog for a new room; CollectRooms reads the drawing's labels, settles their keys and
 * measures them through ComputeArea, whose temporary fills last until DeleteTempFills. Redraw and
 * EndEdit both draw through DrawBody, and both set frameAngle_ and frameMirrored_ first and clear
 * them afterwards, because LabelText lays out texts by them. Label offsets are held in paper
 * millimetres and divided by the view scale when drawn. knownRooms_ and largestKey_ spare repeated
 * reading and must follow every key change.
 */
#include "roda/rooms/room.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "roda/app/dialog_hooks.h"
#include "roda/app/context.h"
#include "roda/app/document_view.h"
#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_messages.h"
#include "roda/elements/param_block.h"
#include "roda/elements/redraw_in_place.h"
#include "roda/geometry/plan_point.h"
#include "hostapi/macro_frame.h"
#include "hostapi/objects.h"
#include "appbase/host/obj_walkers.h"
#include "platform/clock.h"
#include "roda/rooms/room_ids.h"

namespace roda {
namespace {

namespace param = dt::automation::param;

constexpr int kRoomHatchType = 7;
constexpr int kRoomHatchColourProperty = 7;
constexpr int kRoomVariantLong = 5, kRoomVariantText = 2;
constexpr int kRoomFigureArea = 3;
// Turns square millimetres into square metres: 12500000 becomes 12.5.
constexpr double kRoomSquareMillimetre = 0.000001;
constexpr double kRoomAreaChangeTolerance = 0.001;
constexpr double kRoomMeasureOffset = 3.0;  // paper mm below and left of the label
constexpr int kRoomThinLine = 2;
constexpr int kRoomMoveInOwnFrame = 1;
constexpr double kRoomCategoryFrameWidth = 5.0, kRoomCategoryFrameHeight = 8.0;
constexpr double kRoomNumberCircleRadius = 4.0;
// The number over the area: the upper and the lower level of a two-level item; the area alone underlined.
constexpr int kRoomAreaItemFlag = param::kItemUnderlined, kRoomNumberItemFlag = param::kItemOpenLevels,
              kRoomAreaUnderNumberFlag = param::kItemLowerLevel;
constexpr int kRoomTextItemNarrowing = 3;
constexpr int kRoomTextAngleProperty = 4;
constexpr int kRoomSpecColumnItem = 1;

// Static because GetHotPointHint hands out a pointer to it that must outlive the call; the next
// hint overwrites it.
char g_roomHint[128];

// Paper lengths are divided by this to get drawing lengths: at 0.01, 5 paper mm become 500. A
// scale of zero or less counts as 1, so the divisions stay defined.
double RoomScale(const LibrarySettings& settings) {
  const double s = settings.viewScale;
  return s > 0 ? s : 1.0;
}

std::string RoomFormatted(const char* format, double a, double b) {
  char text[128];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

// One host paragraph of one line; without a position it stands at the placement point.
void RoomsParagraph(const appbase::DocumentDriver& doc, const std::string& line, const double* at, int flag,
                    double narrowing, double angle = 0) {
  auto& host = appbase::GetDraftonObject();
  const auto placement = host->NewParamStruct(param::kTextPlacement);
  const auto text = host->NewParamStruct(param::kTextLineItem);
  const auto item = host->NewParamStruct(param::kTextFont);
  // Checked before BeginText, so a failed allocation leaves no text open.
  if (!placement || !text || !item) return;
  placement->Init();
  placement->SetProperty(1, std::int32_t{1});
  if (at) {
    placement->SetProperty(2, at[0]);
    placement->SetProperty(3, at[1]);
  }
  if (angle != 0) placement->SetProperty(kRoomTextAngleProperty, angle);
  if (!doc->BeginText(*placement)) return;
  text->Init();
  item->Init();
  if (flag != 0) item->SetFlag(flag, true);
  if (narrowing > 0) item->SetProperty(kRoomTextItemNarrowing, narrowing);
  text->AddItem(*item);
  text->SetProperty(2, line);
  doc->AddTextLine(*text);
  doc->EndText();
}

// Zero when the settings cannot be read; callers then place the text as if it had no height.
double RoomCurrentTextHeight(const appbase::DocumentDriver& doc) {
  auto& host = appbase::GetDraftonObject();
  const auto settings = host->NewParamStruct(param::kTextSettings);
  if (!settings) return 0.0;
  settings->Init();
  if (!doc->CurrentTextSettings(3, 1, *settings)) return 0.0;
  const auto h = settings->Property(2);
  return std::holds_alternative<double>(h) ? std::get<double>(h) : 0.0;
}

}  // namespace

CRoom::CRoom(RodaContext& context) : CDrawElement(context) {
  // Rooms are stored under their command whether or not the element ran it.
  command = kCmdRoom;
  data = std::make_unique<CRoomData>();
  Declare();
}

CRoom::~CRoom() {
  // `dialog` only points at what ownedDialog_ owns, so it is cleared together with it.
  if (ownedDialog_) ownedDialog_->Dismiss();
  ownedDialog_.reset();
  dialog = nullptr;
}

// In hot-point mode this opens no dialog; if another room element is current with its dialog open,
// the user is warned and that dialog stops refreshing. A new room runs the dialog from start to
// end within this call.
bool CRoom::Run(int cmd, int runMode) {
  if (runMode != kModeNew && runMode != kModeHotPoints) return false;
  CDrawElement::Run(cmd, runMode);
  if (runMode == kModeHotPoints) {
    auto* current = dynamic_cast<CRoom*>(context_.CurrentElement());
    if (current && current != this && current->dialog) {
      appbase::ShowWarning(LibText(kStrRoomHotPointsOpen));
      current->dialog->DisableRefresh();
    }
    return true;
  }
  auto& host = appbase::GetDraftonObject();
  if (!host) return false;
  const auto window = Dialogs().room;
  if (!window) return false;
  ownedDialog_ = window(context_.settings, *this);
  dialog = ownedDialog_.get();
  dialog->Open();
  // Task access goes off before the library window and on again after it; a return between the two
  // calls would leave it off.
  host->EnableTaskAccess(0);
  host->BeginLibraryWindow(LibText(kStrReturnToLibrary));
  host->EnableTaskAccess(1);
  // Left through the host's return command: the dialog goes without writing its table back.
  dialog->Dismiss();
  ownedDialog_.reset();
  dialog = nullptr;
  // However the dialog ended, the fills made only to measure rooms go.
  DeleteTempFills();
  return true;
}

// The size of the user block tells a room from other macro objects before anything is read. With
// `currentLayoutOnly`, rooms stored in the older, differently sized block are refused.
bool CRoom::ReadRoom(dt::reference object, CRoomData& record, bool currentLayoutOnly) {
  const appbase::DocumentDriver& doc = Document();
  auto& host = appbase::GetDraftonObject();
  const int size = doc->UserParamsSize(object);
  if (size != CRoomData::kBlockSize && (currentLayoutOnly || size != CRoomData::kOlderBlockSize)) return false;
  const auto p = host->NewParamStruct(param::kUserParams);
  if (!p) return false;
  p->Init();
  return record.ReadParams(doc, *p, object, true, kCmdRoom);
}

void CRoom::ForEachRoomObject(const std::function<bool(dt::reference)>& visit) {
  appbase::ForEachObject(Document(), 0, dt::automation::kMacroObjectType, visit);
}

// Visits rooms by key without reading each record again. An object remembered with the same block
// size gives its key from knownRooms_, and only its layer is checked, once per layer in a walk.
// Code that changes a stored key must therefore change it in knownRooms_ too, as CollectRooms
// does. A `visit` that returns false ends the walk.
void CRoom::ForEachRoomKey(bool currentLayoutOnly, const std::function<bool(dt::reference, std::int32_t)>& visit) {
  const appbase::DocumentDriver& doc = Document();
  if (!doc) return;
  std::unordered_map<int, bool> readable;
  std::unordered_map<dt::reference, KnownRoom> known;
  bool going = true;
  ForEachRoomObject([&](dt::reference object) {
    const int size = doc->UserParamsSize(object);
    if (size != CRoomData::kBlockSize && (currentLayoutOnly || size != CRoomData::kOlderBlockSize)) return true;
    const auto it = knownRooms_.find(object);
    std::int32_t key = 0;
    if (it != knownRooms_.end() && it->second.size == size) {
      const int layer = doc->LayerNumber(object);
      auto r = readable.find(layer);
      if (r == readable.end()) r = readable.emplace(layer, LayerReadable(doc, layer)).first;
      // Rooms on an unreadable layer are not visited; not being put into `known`, they leave the
      // cache after a full walk and are read afresh next time.
      if (!r->second) return true;
      key = it->second.key;
    } else {
      CRoomData record;
      if (!ReadRoom(object, record, currentLayoutOnly)) return true;
      key = record.roomKey;
    }
    // Noted before the visit, so the room that ends the walk is remembered too.
    known[object] = {size, key};
    going = visit(object, key);
    return going;
  });
  // A walk cut short keeps what it did not reach.
  if (going) {
    // After a full walk the new map replaces the old one, which drops deleted objects. A walk for
    // the current layout also drops older-layout rooms; that only costs reading them again.
    knownRooms_.swap(known);
  } else {
    for (const auto& [object, room] : known) knownRooms_[object] = room;
  }
}

// Works in passes whose order matters: read every room, settle which keys stand, give new keys to
// the rest, then measure. `areaChanged` runs parallel to `rooms`, index by index.
void CRoom::CollectRooms() {
  rooms.clear();
  areaChanged.clear();
  std::vector<std::int32_t> keys;
  ForEachRoomObject([&](dt::reference object) {
    CRoomData record;
    if (ReadRoom(object, record, false)) {
      rooms.push_back(record);
      areaChanged.push_back(false);
      knownRooms_[object] = {Document()->UserParamsSize(object), record.roomKey};
    }
    return true;
  });
  // A label copied by the host carries its source's key: the first room met keeps a key, any later one
  // holding it takes a key of its own, as a room without one does.
  std::unordered_set<std::int32_t> seen;
  // All standing keys are gathered before a new one is given, so a new key cannot collide with
  // that of a room further down the list. Zero means no key.
  for (CRoomData& r : rooms) {
    if (r.roomKey == 0) continue;
    if (seen.insert(r.roomKey).second) {
      keys.push_back(r.roomKey);
    } else {
      r.roomKey = 0;
    }
  }
  auto& host = appbase::GetDraftonObject();
  const appbase::DocumentDriver& doc = Document();
  for (CRoomData& r : rooms) {
    if (r.roomKey != 0) continue;
    // A room met without a key takes its stamp's, unless another room has that one already.
    std::int32_t key = static_cast<std::int32_t>(static_cast<std::uint32_t>(r.stamp & 0xFFFFFFFF));
    // With keys 5, 7 and a copied 5, the third room tries the low 32 bits of its stamp; if those
    // are zero or taken, it gets 8. The floor of 0 makes the first such key 1 when there are no
    // keys or only negative ones.
    if (key == 0 || std::find(keys.begin(), keys.end(), key) != keys.end())
      key = (keys.empty() ? 0 : std::max(*std::max_element(keys.begin(), keys.end()), 0)) + 1;
    keys.push_back(key);
    r.roomKey = key;
    const auto p = host->NewParamStruct(param::kUserParams);
    if (!p) continue;
    p->Init();
    // If the block cannot be read, the new key lives in the list only, and the cache keeps the
    // stored one.
    if (doc->ReadUserParams(r.objectRef, *p) == 0) continue;
    ParamBlock block(*p);
    // Only the key is changed in the block just read; the other parameters go back as they were.
    block.SetInt(CElementData::ParamIndex(0), key);
    p->SetProperty(1, kLibraryName);
    p->SetProperty(2, LibText(kStrLibraryName));
    doc->StoreUserParams(r.objectRef, *p, false, true, false);
    if (const auto it = knownRooms_.find(r.objectRef); it != knownRooms_.end()) it->second.key = key;
  }
  // Set even when the drawing has no rooms, so NewRoomKey need not walk the drawing to learn that.
  largestKey_ = std::numeric_limits<std::int32_t>::min();
  for (const std::int32_t key : keys) largestKey_ = std::max<std::int64_t>(*largestKey_, key);
  const double s = RoomScale(context_.settings);
  for (std::size_t j = 0; j < rooms.size(); ++j) {
    CRoomData& r = rooms[j];
    const double old = r.area;
    // Measured 3 paper mm left of and below the label's point, which at a scale of 0.01 is 300
    // drawing units. No warning is shown here, since the loop goes through every room.
    const RoomArea measured = ComputeArea(r.x - kRoomMeasureOffset / s, r.y - kRoomMeasureOffset / s, false);
    r.area = measured.area;
    // A failed measurement keeps the colour the record had.
    if (measured.ok) r.fillColor = measured.fillColor;
    if (std::fabs(old - r.area) >= kRoomAreaChangeTolerance) areaChanged[j] = true;
  }
}

// Finds the room's area in one of two ways. A hatch or colour fill found at the point is measured
// as it stands and left alone. Otherwise the boundary around the point is sought and filled, and
// that fill is measured; it stays in the drawing, listed in `tempFills`, until DeleteTempFills.
// `show` only decides whether an open contour is reported to the user.
RoomArea CRoom::ComputeArea(double x, double y, bool show) {
  RoomArea result;
  auto& host = appbase::GetDraftonObject();
  const appbase::DocumentDriver& doc = Document();
  if (!host || !doc) return result;
  if (!appbase::GetMath2D()) appbase::BindMath2D();
  auto& math = appbase::GetMath2D();
  // Gives 0 when the figure cannot be measured. `ok` is still set then: it tells that a fill was
  // found or made, not that its area is above zero.
  const auto areaOf = [&](dt::reference object) {
    const auto measures = host->NewParamStruct(param::kFigureMeasures);
    if (!measures || !math) return 0.0;
    measures->Init();
    if (!math->FigureMeasures(doc->FigureOf(object), *measures, 1)) return 0.0;
    const auto a = measures->Property(kRoomFigureArea);
    return std::holds_alternative<double>(a) ? std::get<double>(a) * kRoomSquareMillimetre : 0.0;
  };
  const dt::reference r = doc->ObjectAtPoint(x, y, std::numeric_limits<double>::max());
  if (r != 0 && doc->Exists(r)) {
    const int type = doc->ObjectType(r);
    if (type == kRoomHatchType || type == dt::automation::kColourFillObjectType) {
      if (type == kRoomHatchType) {
        const auto hatch = host->NewParamStruct(param::kHatchParams);
        hatch->Init();
        doc->ReadParams(r, *hatch, 0);
        const auto c = hatch->Property(kRoomHatchColourProperty);
        result.fillColor = std::holds_alternative<std::int32_t>(c) ? std::get<std::int32_t>(c) : 0;
      } else {
        const auto item = host->NewParamStruct(param::kVariant);
        item->Init();
        item->SetProperty(kRoomVariantLong, std::int32_t{0});
        doc->ReadParams(r, *item, 0);
        const auto c = item->Property(kRoomVariantLong);
        result.fillColor = std::holds_alternative<std::int32_t>(c) ? std::get<std::int32_t>(c) : 0;
      }
      result.area = areaOf(r);
      result.ok = true;
      return result;
    }
  }
  const dt::reference contour = doc->BoundaryAroundPoint(0, x, y);
  const dt::reference fill = contour != 0 ? doc->FillContour(kRoomFillColour, contour) : 0;
  // The contour was made only to bound the fill.
  if (contour != 0 && doc->Exists(contour)) doc->DeleteObject(contour);
  if (fill == 0) {
    if (show) appbase::ShowWarning(LibText(kStrRoomContourOpen));
    return result;
  }
  // Only fills made here are listed; one the user drew must never get in, or it would be deleted
  // with them.
  tempFills.push_back(fill);
  result.fillColor = kRoomFillColour;
  result.area = areaOf(fill);
  result.ok = true;
  return result;
}

// If two objects hold the same key, the one met last stays in the map, whereas FindRoomObject
// gives the one met first. Older-layout rooms are left out by both.
void CRoom::MapRoomObjects(std::map<std::int32_t, dt::reference>& map) {
  map.clear();
  ForEachRoomKey(true, [&](dt::reference object, std::int32_t key) {
    map[key] = object;
    return true;
  });
}

dt::reference CRoom::FindRoomObject(std::int32_t key) {
  // -1, not 0, stands for not found; it also keeps the walk going until a match.
  dt::reference found = -1;
  ForEachRoomKey(true, [&](dt::reference object, std::int32_t roomKey) {
    if (roomKey == key) found = object;
    return found == -1;
  });
  return found;
}

// The key is the current time in seconds, raised above the largest key in use. If the clock gives
// 1000 and 1000 is already the largest, the result is 1001, so two rooms made within one second
// still differ.
std::int32_t CRoom::NewRoomKey() {
  std::int64_t largest = std::numeric_limits<std::int32_t>::min();
  // The drawing is walked only while no largest key is known, older-layout rooms included, since
  // their keys count as well.
  if (largestKey_) {
    largest = *largestKey_;
  } else {
    ForEachRoomKey(false, [&](dt::reference, std::int32_t key) {
      largest = std::max<std::int64_t>(largest, key);
      return true;
    });
  }
  // The list may hold keys that were never stored in the drawing.
  for (const CRoomData& r : rooms) largest = std::max<std::int64_t>(largest, r.roomKey);
  const auto now = static_cast<std::int64_t>(platform::Clock::to_time_t(platform::Now()));
  auto key = static_cast<std::int32_t>(static_cast<std::uint32_t>(now & 0xFFFFFFFF));
  if (key <= largest && largest < std::numeric_limits<std::int32_t>::max()) key = static_cast<std::int32_t>(largest + 1);
  // Zero is kept for rooms without a key.
  if (key == 0) key = 1;
  // Remembered at once, so the next call gives another key even before this room is stored.
  largestKey_ = std::max<std::int64_t>(largest, key);
  return key;
}

void CRoom::DeleteTempFills() {
  const appbase::DocumentDriver& doc = Document();
  if (doc) {
    for (const dt::reference f : tempFills) {
      // A fill may already be gone, so each is looked up before it is deleted.
      if (doc->Exists(f)) doc->DeleteObject(f);
    }
  }
  tempFills.clear();
}

// Draws the record as a new object, stores its parameters and swaps it for the old one. On return
// the caller's record is the element's own copy, with the reference of the object now standing.
void CRoom::Redraw(CRoomData& record) {
  const appbase::DocumentDriver& doc = Document();
  if (!doc) return;
  // The old object stays until the new one is stored: it hands over its place, its mirror and the
  // attributes other libraries keep on the room (a deleted label would lose them).
  const dt::reference old = record.objectRef != 0 && doc->Exists(record.objectRef) ? record.objectRef : 0;
  // The new label ends up in the old one's frame, so its texts must be laid out for that turn and
  // mirror. Without an old object there is no frame to allow for.
  frameAngle_ = old != 0 ? record.angle : 0;
  frameMirrored_ = old != 0 && dt::GetMacroMirrored(old);
  // A label of another view is drawn anew in its own view, at that view's scale.
  const int current = doc->CurrentViewNumber(0);
  const int own = old != 0 ? doc->CurrentViewNumber(static_cast<int>(old)) : current;
  const double scale = context_.settings.viewScale;
  // DrawBody takes its sizes from the settings' scale, so that has to change together with the
  // view. If the view cannot be made current, the label is drawn in the present one at the present
  // scale.
  if (own != current && doc->MakeViewCurrent(own)) context_.settings.viewScale = CurrentViewScale(doc);
  Room() = record;
  group = 0;
  Draw(true, false, 0);
  StoreParams(0);
  group = 0;
  // Comes after StoreParams, so that the object put in place already carries its record.
  ReplaceDrawn(doc, Room().objectRef, old);
  // Puts back the user's view, and the saved scale once that view is current again.
  if (own != current && doc->MakeViewCurrent(current)) context_.settings.viewScale = scale;
  frameAngle_ = 0;
  frameMirrored_ = false;
  record = Room();
}

bool CRoom::FrameTurnsTextsOver() const {
  // Texts along the frame's x axis would read upside down or from the left on the sheet, the turn of
  // the view the label is drawn in with the frame's.
  const double onSheet = CurrentViewAngle(Document()) + frameAngle_;
  return dt::UprightTextIn(dt::MacroFrame{{0, 0}, onSheet, frameMirrored_}, 0).turned;
}

// `at` is the box's lower left corner in the label's frame, or null for the placement point.
// `width` is the text's width on paper after narrowing; it is needed only when the text has to
// start from another corner of its box.
void CRoom::LabelText(const std::string& line, const double* at, int flag, double narrowing, double width) const {
  const appbase::DocumentDriver& doc = Document();
  const bool over = FrameTurnsTextsOver();
  if (!over && !frameMirrored_) {
    RoomsParagraph(doc, line, at, flag, narrowing);
    return;
  }
  // The text's box stays where the frame puts it; the text is laid into it the way that reads:
  // turned over when the frame runs leftwards, from the box's other long side when mirrored.
  const double s = RoomScale(context_.settings);
  const double w = width / s, h = RoomCurrentTextHeight(doc) / s;
  const double x = at ? at[0] : 0.0, y = at ? at[1] : 0.0;
  // For a box 20 wide and 5 high at (0, 0): turned over only, the text starts at (20, 5) and runs
  // back across the same box; mirrored only, it starts at (0, 5); both together, at (20, 0).
  const double start[2] = {over ? x + w : x, over == frameMirrored_ ? y : y + h};
  RoomsParagraph(doc, line, start, flag, narrowing, over ? 180.0 : 0.0);
}

// Fills one specification object from the current room, taking its columns in the order of
// `kinds`. Once BeginObject has succeeded, every path runs on to EndObject, even when the
// parameter structs could not be made.
void CRoom::ExportRoomSpec(int style, int section, int subsection, const std::vector<int>& kinds) {
  auto& host = appbase::GetDraftonObject();
  const appbase::DocumentDriver& doc = Document();
  if (!host || !doc) return;
  const auto spec = doc->Specification();
  if (!spec || !spec->BeginObject(kRoomSpecLibrary, style, section, subsection, 0.0, 0)) return;
  const auto user = host->NewParamStruct(param::kUserParams);
  const auto item = host->NewParamStruct(param::kVariant);
  const auto values = host->NewArray(dt::automation::kValueItemArray);
  if (user && item && values) {
    user->Init();
    item->Init();
    user->AttachValues(values);
    // One value is added once and then replaced for each column, because `user` stays attached to
    // this array.
    values->Add(-1, *item);
    const CRoomData& r = Room();
    int column = 1;
    for (const int kind : kinds) {
      std::string text;
      bool known = true;
      switch (kind) {
        case kSpecColumnNumber: text = r.number; break;
        case kSpecColumnName: text = r.roomName; break;
        case kSpecColumnArea: text = r.AreaText(); break;
        case kSpecColumnFire: text = r.fireCategory; break;
        default: known = false; break;
      }
      if (known) {
        item->SetProperty(kRoomVariantText, text);
        values->Replace(0, *item);
        spec->SetColumn(column, kRoomSpecColumnItem, *user, dt::automation::kSpcKindText);
      }
      // An unknown kind still uses up its column: number, unknown, area fill columns 1 and 3.
      ++column;
    }
  }
  spec->IncludeReference(Room().objectRef, 1);
  spec->EndObject();
}

// Draws around the label's own origin, which is the placement point. Offsets and frame sizes are
// paper mm divided by `s`, so the label keeps its size on the sheet at any view scale. An unknown
// style draws nothing.
void CRoom::DrawBody() {
  const appbase::DocumentDriver& doc = Document();
  if (!doc) return;
  const CRoomData& r = Room();
  const double s = RoomScale(context_.settings);
  switch (r.labelStyle) {
    case kLabelInventory: {
      // One paragraph: the number over the area.
      auto& host = appbase::GetDraftonObject();
      const auto placement = host->NewParamStruct(param::kTextPlacement);
      if (!placement) return;
      placement->Init();
      placement->SetProperty(1, std::int32_t{1});
      // At the point, turned over where the frame runs leftwards.
      if (FrameTurnsTextsOver()) placement->SetProperty(kRoomTextAngleProperty, 180.0);
      if (!doc->BeginText(*placement)) return;
      // Both lines belong to one paragraph, and their flags set them as upper and lower level; the
      // number must come first.
      for (const auto& [words, flag] : {std::pair{r.number, kRoomNumberItemFlag}, {r.AreaText(), kRoomAreaUnderNumberFlag}}) {
        const auto line = host->NewParamStruct(param::kTextLineItem);
        const auto item = host->NewParamStruct(param::kTextFont);
        line->Init();
        item->Init();
        item->SetFlag(flag, true);
        line->AddItem(*item);
        line->SetProperty(2, words);
        doc->AddTextLine(*line);
      }
      doc->EndText();
      break;
    }
    case kLabelArchitectural: {
      if (r.showName) {
        const double at[2] = {r.nameX / s, r.nameY / s};
        LabelText(r.roomName, at, 0, 0, doc->TextStringLength(r.roomName, 1));
      }
      // The area stands at the placement point itself; name and category are offset from it.
      if (r.showArea) LabelText(r.AreaText(), nullptr, kRoomAreaItemFlag, 0, doc->TextStringLength(r.AreaText(), 1));
      if (r.showCategory && !r.fireCategory.empty()) {
        const double c = doc->TextStringLength(r.fireCategory, 1);
        // Fits the category into a frame 5 mm wide. A text 10 mm wide is narrowed by 0.5 and fills
        // it; one 2 mm wide would need 2.5, so it keeps its width and moves in by 1.5. An
        // unmeasurable text, with width 0, gets factor 1 and no shift.
        double n = c > 0 ? kRoomCategoryFrameWidth / c : 1.0, dx = 0;
        if (n > 1) {
          n = 1;
          dx = (kRoomCategoryFrameWidth - c) / 2;
        }
        // Centres the text in height: in the 8 mm frame a 5 mm text is raised by 1.5.
        const double dy = (kRoomCategoryFrameHeight - RoomCurrentTextHeight(doc)) / 2;
        const double at[2] = {(r.categoryX + dx) / s, (r.categoryY + dy) / s};
        LabelText(r.fireCategory, at, 0, n, c * n);
        const double x0 = r.categoryX / s, y0 = r.categoryY / s;
        const double w = kRoomCategoryFrameWidth / s, h = kRoomCategoryFrameHeight / s;
        doc->DrawLine(x0, y0, x0, y0 + h, kRoomThinLine);
        doc->DrawLine(x0, y0 + h, x0 + w, y0 + h, kRoomThinLine);
        doc->DrawLine(x0 + w, y0 + h, x0 + w, y0, kRoomThinLine);
        doc->DrawLine(x0 + w, y0, x0, y0, kRoomThinLine);
      }
      break;
    }
    case kLabelSheetSchedule: {
      const double c = doc->TextStringLength(r.number, 1);
      // Same fitting as for the category, but centred on the origin. A number 10 mm wide is
      // narrowed by 0.5 and starts 2.5 to the left; one 3 mm wide stays as it is and starts 1.5 to
      // the left.
      double n = c > 0 ? kRoomCategoryFrameWidth / c : 1.0, dx = kRoomCategoryFrameWidth / 2;
      if (n > 1) {
        n = 1;
        dx = c / 2;
      }
      const double dy = RoomCurrentTextHeight(doc) / 2;
      const double at[2] = {-dx / s, -dy / s};
      LabelText(r.number, at, 0, n, c * n);
      doc->DrawCircle(0, 0, kRoomNumberCircleRadius / s, kRoomThinLine);
      break;
    }
    default: break;
  }
}

// Point 0 is the label's origin in every style. The architectural style adds point 1 for the
// category and 2 for the name, their paper offsets turned into drawing units; SetHotPoint turns
// them back.
bool CRoom::GetHotPoint(HotPointRecord* record, int index) {
  if (!record) return false;
  const CRoomData& r = Room();
  const double s = RoomScale(context_.settings);
  if (index == 0) {
    record->x = 0;
    record->y = 0;
    record->name = "0";
    return true;
  }
  if (r.labelStyle != kLabelArchitectural || index >= kRoomHotPoints || index < 0) return false;
  record->x = index == 1 ? r.categoryX / s : r.nameX / s;
  record->y = index == 1 ? r.categoryY / s : r.nameY / s;
  record->name = nullptr;
  return true;
}

bool CRoom::SetHotPoint(const double* point, int index) {
  if (!point) return false;
  CRoomData& r = Room();
  const double s = RoomScale(context_.settings);
  if (index == 0) {
    // Moves the placed object by a point given in its own frame; with angle 0 its turn stays. The
    // record's offsets are not touched.
    if (auto& doc = Document()) doc->SetMacroPlacement(r.objectRef, point[0], point[1], 0.0, kRoomMoveInOwnFrame);
    return true;
  }
  if (r.labelStyle == kLabelArchitectural && index == 1) {
    // Back to paper mm: at a scale of 0.01, a point dragged to 1200 is stored as 12.
    r.categoryX = s * point[0];
    r.categoryY = s * point[1];
  } else if (r.labelStyle == kLabelArchitectural && index == 2) {
    r.nameX = s * point[0];
    r.nameY = s * point[1];
  }
  return true;
}

bool CRoom::GetHotPointHint(int index, const char** text) {
  const appbase::DocumentDriver& doc = Document();
  double X = 0, Y = 0, A = 0;
  // The placement is required for every point, though only point 0 shows it; the others show their
  // paper offsets. An index without a hint returns true and leaves the caller's text pointer as it
  // was.
  if (!text || !doc || !doc->ReadPlacement(0, X, Y, A)) return false;
  const CRoomData& r = Room();
  std::string hint;
  if (index == 0) hint = RoomFormatted("x = %.2f\ny = %.2f", X, Y);
  else if (r.labelStyle == kLabelArchitectural && index == 1) hint = RoomFormatted("%.2f; %.2f", r.categoryX, r.categoryY);
  else if (r.labelStyle == kLabelArchitectural && index == 2) hint = RoomFormatted("%.2f; %.2f", r.nameX, r.nameY);
  else return true;
  std::snprintf(g_roomHint, sizeof g_roomHint, "%s", hint.c_str());
  *text = g_roomHint;
  return true;
}

int CRoom::EndEdit(int value, void* /*pointer*/) {
  const appbase::DocumentDriver& doc = Document();
  // With a zero value nothing is drawn and the label stays as it was.
  if (value == 0 || !doc || !params) return 1;
  // The label drawn anew from the moved points; the host puts it in place of the edited object,
  // into its frame.
  double X = 0, Y = 0, A = 0;
  if (doc->ReadPlacement(0, X, Y, A)) {
    frameAngle_ = A;
    frameMirrored_ = DrawsInMirroredFrame();
  }
  doc->BeginGroup(1);
  doc->BeginMacro(0);
  PrepareDraw();
  DrawBody();
  // Cleared right after drawing, so a later drawing without a frame does not lay out its texts for
  // this one.
  frameAngle_ = 0;
  frameMirrored_ = false;
  // No text is open any more at this point: the call closes the macro begun above and gives its
  // reference, which the parameters and the placement below need.
  const dt::reference q = doc->EndText();
  const dt::reference g = doc->EndGroup();
  params->SetProperty(3, std::int32_t{kCmdRoom});
  data->WriteParams(Document(), *params, q, false, 0);
  // Placed at zero offset and angle.
  doc->SetMacroPlacement(q, 0, 0, 0.0, kRoomMoveInOwnFrame);
  // The group only carries the macro: it is fixed first and then dissolved, and `q` is not used
  // after that.
  doc->FixGroup(g);
  doc->DissolveGroup(g, 1);
  return 1;
}

}  // namespace roda
