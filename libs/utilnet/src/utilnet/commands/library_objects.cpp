#include "utilnet/commands/library_objects.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "hostapi/attributes.h"
#include "hostapi/documents.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/records.h"
#include "utilnet/elements/element.h"
#include "utilnet/host/attribute_list.h"
#include "utilnet/host/identity.h"
#include "utilnet/host/library_state.h"
#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "utilnet/items/base_item.h"
#include "utilnet/items/segment.h"

namespace utilnet {

namespace {

// The older interface's document query, answered from the host's document type: 124 for a 2D
// document, with the kind byte 1 for a sheet and 2 for a fragment.
int QueryDocument(dt::reference document, std::uint8_t& kind) {
  switch (dt::DocumentType(document)) {
    case 0: return 0;
    case dt::kDocSheetStandard:
    case dt::kDocSheetUser: kind = dt::kDocument2DSheet; return dt::kDocument2DAnswer;
    case dt::kDocFragment: kind = dt::kDocument2DFragment; return dt::kDocument2DAnswer;
    default: kind = 0; return dt::kDocument2DAnswer;
  }
}

}  // namespace

bool DocumentAccepted() {
  const dt::reference document = dt::ActiveDocument();
  std::uint8_t kind = 0;
  return document != 0 && QueryDocument(document, kind) == dt::kDocument2DAnswer &&
         (kind == dt::kDocument2DSheet || kind == dt::kDocument2DFragment);
}

std::unique_ptr<CBaseItem> CreateItem(int command, dt::reference object) {
  if (command == cmd::kSegment) return std::make_unique<CSegment>(object);
  if (command >= cmd::kEquipment && command <= cmd::kOther) return std::make_unique<CElement>(command, object);
  return nullptr;
}

int GetObjectCommand(dt::reference object, int expected) {
  if (dt::ObjectType(object) != dt::MACRO_OBJ) return -1;
  std::string library, title;
  int command = -1;
  if (!dt::GetMacroLibrary(object, library, title, command) || title != LoadStr(ids::kLibraryTitle)) return -1;
  return expected != -1 && expected != command ? -1 : command;
}

void RebuildLibraryObjects() {
  const EventsPaused pause;
  // Every rebuilt item looks for its neighbours at its ends: the host's pick index serves them all.
  dt::BeginPickIndex();
  struct PickIndexEnd {
    ~PickIndexEnd() { dt::EndPickIndex(); }
  } const endPickIndex;
  // The marked objects first: rebuilding makes new objects and deletes old ones.
  std::vector<dt::reference> marked;
  for (const dt::reference a : AttributesOf(0, kLibObjectAttrKey)) {
    const dt::reference owner = dt::AttrOwner(a);
    if (GetObjectCommand(owner, -1) != -1 && std::find(marked.begin(), marked.end(), owner) == marked.end())
      marked.push_back(owner);
  }
  for (const dt::reference object : marked) {
    if (!dt::ExistObj(object)) continue;
    const auto item = CreateItem(GetObjectCommand(object, -1), object);
    for (const dt::reference a : AttributesOf(object, kLibObjectAttrKey)) dt::DeleteAttr(object, a, {});
    if (item) item->Rebuild();
  }
  Library().changedObjectCount = 0;
  Library().rebuildAsked = false;
}

}  // namespace utilnet
