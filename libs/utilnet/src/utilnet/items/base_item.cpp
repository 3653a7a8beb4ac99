/*
 * Reads an item's parameter block from its macro object, draws the item as a new macro on the
 * right layer, finds other library items near a point and passes connection changes on to
 * neighbours. Derived classes supply the drawing and storing, which the code here calls between
 * its own host calls. The state lies in object and par: Init leaves both empty, and par must be
 * set before parameters can be loaded. CreateMacro sets object before calling StoreParameters, and
 * ReplaceObject expects the new macro there already. The current view and layer belong to the
 * host, so CreateMacro notes them and puts them back.
 */
#include "utilnet/items/base_item.h"

#include <cstring>
#include <vector>

#include "utilnet/commands/library_objects.h"
#include "utilnet/host/library_state.h"
#include "utilnet/host/services.h"
#include "utilnet/items/drawing_at_point.h"
#include "hostapi/attributes.h"
#include "hostapi/documents.h"
#include "hostapi/host.h"
#include "hostapi/layers.h"
#include "hostapi/macro_edit.h"
#include "hostapi/messages.h"
#include "hostapi/object_layer.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "utilnet/settings/lib_param.h"

namespace utilnet {

namespace {

constexpr int kItemSilentError = 10;
constexpr int kItemRequestSixthWord = 1;
constexpr const char* kItemAttrTypeFile = "Utilnet.lat";
constexpr int kItemNoKindFilter = -1;

}  // namespace

// Text shorter than `bytes` passes unchanged, which leaves one byte for a terminator; 0 means no
// limit. With 130 bytes of two-byte letters and a limit of 128, n starts at 127, the second byte
// of a letter, steps back to 126, and 63 whole letters remain.
std::string FieldText(const std::string& text, std::size_t bytes) {
  if (bytes == 0 || text.size() < bytes) return text;
  std::size_t n = bytes - 1;
  // Back to the start of a UTF-8 character.
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return text.substr(0, n);
}

void ReportHostError() {
  const int code = dt::ResultCode();
  if (code == 0) return;
  // The silent code shows no message but is still reset below, so a later call does not meet it
  // again.
  if (code != kItemSilentError) dt::Error("Ошибка " + std::to_string(code));
  dt::ResetResultCode();
}

CBaseItem::CBaseItem(dt::reference hostObject, int itemKind) {
  // Init clears object and kind, so it has to run before they are assigned.
  CBaseItem::Init();
  object = hostObject;
  kind = itemKind;
  if (object != 0) IsEditing = true;
}

CBaseItem::~CBaseItem() { ReleaseItemControls(); }

void CBaseItem::Init() {
  PropertyManagerObject::Init();
  kind = 0;
  phantomDirty = 0;
  request = dt::RequestInfo{};
  request.extra = kItemRequestSixthWord;
  std::memset(&phantom, 0, sizeof phantom);
  object = 0;
  // Cleared, not deleted: nothing here frees the block par points to.
  par = nullptr;
}

void CBaseItem::ReleaseItemControls() {
  elevationControl.Reset();
  systemControl.Reset();
  systemCombo.Reset();
  sectionControl.Reset();
  nameControl.Reset();
}

void CBaseItem::ReleaseControls() {
  PropertyManagerObject::ReleaseControls();
  ReleaseItemControls();
}

dt::reference CBaseItem::UpdatePreview() {
  dt::NewGroup(1);
  ShowPreview();
  return dt::EndGroup();
}

bool CBaseItem::LoadParameters() {
  if (object == 0 || !par) return false;
  const int size = dt::GetMacroParamSize(object);
  if (size <= 0) return false;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (dt::GetMacroParam(object, bytes.data(), size) <= 0) return false;
  try {
    Archive ar(bytes);
    par->Serialize(ar);
  } catch (const ArchiveError&) {
    // Serialize may have filled some fields before it threw, and the reset keeps a half-read block
    // from being used. The earlier failures return before par is touched.
    par->ResetFromSettings();
    return false;
  }
  return true;
}

void CBaseItem::SetCurrentLayer(const CLayerProp& layer) {
  // The host creates a missing layer with the colour and name; one there keeps its own.
  dt::MakeLayerCurrent(layer.number, 0, layer.colour, FieldText(layer.name));
}

dt::reference CBaseItem::CreateMacro(bool rebuild) {
  const dt::reference previous = object;
  const dt::reference noteView = dt::CurrentView();
  bool viewChanged = false;
  if (object != 0) {
    const dt::reference view = dt::ObjectView(object);
    if (view != 0 && view != noteView) viewChanged = dt::MakeViewCurrent(view);
  }
  // Read after the view switch, so this is the layer current in the object's view. The end of the
  // method therefore restores the layer first and the view second.
  const int noteLayer = dt::CurrentLayerNumber();
  const bool underEdit = dt::MacroUnderEdit() != 0;
  int target = noteLayer;
  const CLayerProp* systemLayer = nullptr;
  CLayerProp layer;
  // An element under edit stays on its own layer, whatever the settings now say. Otherwise the
  // layer comes from the section and system named in par; when either is not found, target stays
  // the current layer and no switch happens.
  if (object != 0 && underEdit) {
    target = dt::ObjectLayer(object);
  } else if (par) {
    CLibParam& settings = Settings();
    if (CPart* section = settings.FindPart(par->sectionName)) {
      const int s = section->FindSystem(par->systemName);
      if (s >= 0) {
        layer = section->systems[static_cast<std::size_t>(s)].GetLayer(kind == kSegmentKind ? 2 : kind);
        systemLayer = &layer;
        target = layer.number;
      }
    }
  }
  if (target != noteLayer) {
    if (underEdit || !systemLayer) {
      dt::MakeLayerCurrent(target, 0, 0, {});
    } else {
      SetCurrentLayer(*systemLayer);
    }
  }
  const dt::reference group = Draw(rebuild);
  if (rebuild && group) dt::StoreTmpGroup(group);
  // The macro is opened and closed empty, and the drawn group is added once its reference is
  // known. StoreParameters follows because object must name the new macro by then.
  dt::Macro(0);
  object = dt::EndObj();
  if (object && group) dt::AddObjectToMacro(object, group);
  if (group) dt::ClearGroup(group);
  StoreParameters();
  // The element under edit drawn anew: the host puts the new macro in its place, with its links.
  if (underEdit && previous != 0 && previous == dt::MacroUnderEdit() && object != 0 && object != previous)
    dt::PutInPlaceOfEdited(object);
  if (target != noteLayer && noteLayer >= 0) dt::MakeLayerCurrent(noteLayer, 0, 0, {});
  if (viewChanged) dt::MakeViewCurrent(noteView);
  return object;
}

void CBaseItem::ReplaceObject(dt::reference old) {
  // A zero, current or vanished reference is left alone. When the host puts the new macro in place
  // the work ends there; DeleteObj is the fallback.
  if (old == 0 || old == object || !dt::ExistObj(old)) return;
  if (object != 0 && dt::PutInPlaceOf(object, old)) return;
  dt::DeleteObj(old);
}

void CBaseItem::MakePhantomGroup(dt::reference& group) {
  if (group != 0 && dt::ExistObj(group)) dt::DeleteGroup(group);
  group = dt::NewGroup(1);
  DrawPhantom();
  group = dt::EndGroup();
  ReportHostError();
  phantomDirty = 0;
}

int CBaseItem::FindItemAt(dt::reference& found, const coord& point, int kindFilter) {
  found = 0;
  const double a = dt::PickAperture();
  const dt::reference nearest = dt::FindObjectNear(point.x, point.y, a);
  if (nearest == 0) return -1;
  const int nearestKind = GetObjectCommand(nearest, -1);
  // IsSameItem returns false in this class, so an item is kept out of its own search only where a
  // derived class overrides it.
  if (nearestKind != -1 && !IsSameItem(nearest)) {
    found = nearest;
    return nearestKind;
  }
  // Opening and closing a group at once gives an empty one to collect into. The window is a square
  // of side a around the point: a = 4 at (10, 10) spans 8 to 12 on both axes.
  const dt::reference search = dt::NewGroup(1);
  dt::EndGroup();
  if (search == 0) return -1;
  int result = -1;
  if (dt::FillGroup(search, dt::kFillCrossing, 0, point.x - a / 2, point.y - a / 2, point.x + a / 2, point.y + a / 2)) {
    // The window takes what its box meets: a macro whose drawing reaches the square comes first, one
    // that only its box brings (a slanted pipe beside the point) only when no other is there.
    dt::reference byBox = 0;
    int byBoxCommand = -1;
    for (const dt::reference o : dt::GroupObjects(search)) {
      if (dt::ObjectType(o) != dt::MACRO_OBJ) continue;
      const int command = GetObjectCommand(o, kindFilter == kItemNoKindFilter ? -1 : kindFilter);
      if (command == -1 || IsSameItem(o)) continue;
      // No answer from DrawingMeetsSquare counts as a hit, so an object it cannot judge is not
      // demoted to the byBox fallback.
      if (DrawingMeetsSquare(o, point, a).value_or(true)) {
        found = o;
        result = command;
        break;
      }
      if (byBox == 0) {
        byBox = o;
        byBoxCommand = command;
      }
    }
    if (found == 0 && byBox != 0) {
      found = byBox;
      result = byBoxCommand;
    }
  }
  // The search group holds document objects: forget it, never delete what it holds.
  dt::ClearGroup(search);
  return result;
}

bool CBaseItem::DisconnectNeighbour(dt::reference neighbour, int neighbourKind, C2DPoint& point, double* cut) {
  if (neighbour == 0 || neighbourKind == -1) return false;
  bool changed = false;
  if (const auto other = CreateItem(neighbourKind, neighbour)) {
    changed = other->DisconnectPoint(point, cut);
    if (changed) other->MarkChanged();
  }
  // The point is passed by reference and the neighbour may alter it, so this item is stored even
  // when no change is reported. A changed neighbour has already stored itself through MarkChanged.
  StoreParameters();
  return changed;
}

bool CBaseItem::ConnectNeighbour(dt::reference neighbour, int neighbourKind, C2DPoint& point, double angle,
                                 double level, bool otherIsStart, bool noCut, double* cut) {
  if (!dt::ExistObj(neighbour) || neighbourKind == -1) return false;
  bool changed = false;
  if (const auto other = CreateItem(neighbourKind, neighbour)) {
    changed = other->ConnectPoint(point, angle, level, otherIsStart, noCut, cut);
    if (changed) other->MarkChanged();
  }
  StoreParameters();
  return changed;
}

void CBaseItem::MarkChanged() {
  MarkForRebuild();
  // Recompute comes before StoreParameters so that the stored block holds the recomputed values.
  Recompute();
  StoreParameters();
}

bool CBaseItem::MarkForRebuild() {
  if (object == 0) return false;
  dt::AttrInfoRecord record{};
  return dt::CreateAttrFromRecord(object, record, kLibObjectAttrKey, LibraryFile(kItemAttrTypeFile)) != 0;
}

}  // namespace utilnet
