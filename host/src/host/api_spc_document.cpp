/*
 * Keeps a document's specification style and edit permission, looks up columns, and empties the
 * geometry or leader lists of the open draft. Permission calls work on the active document, style
 * calls on the document they are given, and the last two on the draft held by the drawing context.
 * With no such document or draft they report false or an empty list.
 */
#include <algorithm>
#include <cstring>

#include "host/api_model.h"
#include "hostapi/spc_document.h"
#include "platform/codepage.h"

namespace dt {
namespace {

// Both 0 and -1 stand for the active document; callers must expect null.
host::Document* DocumentOf(reference document) {
  auto& docs = api::Docs();
  return document == -1 || document == 0 ? docs.Active() : docs.Find(api::DocumentRef(document));
}

}  // namespace

bool SpcEditPermitted() {
  const host::Document* doc = api::Docs().Active();
  return doc && doc->spcEditPermitted;
}

bool PermitSpcEdit(int permit) {
  host::Document* doc = api::Docs().Active();
  if (!doc) return false;
  // A lock refuses only the grant: permit 0 still succeeds on a locked document.
  if (permit != 0 && doc->spcLocked) return false;
  doc->spcEditPermitted = permit != 0;
  return true;
}

bool GetDocSpcStyle(reference document, DocSpcStyleRecord& record) {
  const host::Document* doc = DocumentOf(document);
  if (!doc) return false;
  std::memset(&record, 0, sizeof record);
  platform::PutFixedCp1251(record.name, sizeof record.name, doc->spcStyleName);
  record.number = doc->spcStyle;
  return true;
}

bool SetDocSpcStyle(reference document, int number, const std::string& name) {
  host::Document* doc = DocumentOf(document);
  if (!doc) return false;
  doc->spcStyle = number;
  // Number 0 discards the name, so 0 with "A" stores an empty name.
  doc->spcStyleName = number == 0 ? std::string() : name;
  return true;
}

int SpcColumnOfType(reference spcObject, int columnType, int /*flag*/) {
  const host::Object* o = api::Docs().FindObject(api::ObjectRef(spcObject));
  const auto* spc = o ? std::get_if<host::SpcObjectData>(&o->data) : nullptr;
  if (!spc) return 0;
  const auto column = std::ranges::find_if(spc->columns, [&](const host::SpcColumn& c) { return c.type == columnType; });
  // Positions count from 1, leaving 0 for "none": with column types 1, 4, 4 a search for 4 gives
  // 2.
  return column == spc->columns.end() ? 0 : static_cast<int>(column - spc->columns.begin()) + 1;
}

bool SpcDropGeometry() {
  host::DrawingContext* context = api::Context();
  if (!context || !context->spcDraft) return false;
  context->spcDraft->data.geometry.clear();
  return true;
}

std::vector<reference> SpcReleaseLeaders() {
  host::DrawingContext* context = api::Context();
  if (!context || !context->spcDraft) return {};
  std::vector<reference> leaders;
  // The references are copied out before the list is cleared; the leader objects themselves stay
  // untouched.
  for (const host::ObjectRef leader : context->spcDraft->data.leaders) leaders.push_back(leader.value());
  context->spcDraft->data.leaders.clear();
  return leaders;
}

}  // namespace dt
