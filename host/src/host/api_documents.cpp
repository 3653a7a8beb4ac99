#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "host/api_model.h"
#include "host/object_notices.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "host/motion/view_carry.h"
#include "host/render/layout.h"
#include "host/render/sheet_layout.h"
#include "platform/codepage.h"

namespace dt {
namespace {

host::Document* ActiveSheet() {
  host::Document* doc = api::Docs().Active();
  if (!doc || (doc->type != kDocSheetStandard && doc->type != kDocSheetUser)) return nullptr;
  return doc;
}

// Sheets and specifications carry a title block.
host::Document* StampHolder() {
  host::Document* doc = api::Docs().Active();
  if (!doc || (doc->type != kDocSheetStandard && doc->type != kDocSheetUser && doc->type != kDocSpecification))
    return nullptr;
  return doc;
}

host::View ViewFromRecord(const ViewRecord& record) {
  host::View v;
  v.number = record.number;
  v.x = record.x;
  v.y = record.y;
  v.scale = record.scale == 0 ? 1 : record.scale;
  v.angle = record.angle;
  v.state = record.state;
  v.name = platform::GetFixedCp1251(record.name, sizeof record.name);
  return v;
}

}  // namespace

reference ActiveDocument() { return api::Docs().ActiveRef().value(); }

reference CreateDocument(const DocumentRecord& record) {
  if (record.type < kDocSheetStandard || record.type > kDocPart3D) return 0;
  auto doc = std::make_unique<host::Document>();
  doc->type = record.type;
  doc->hidden = record.hidden == 1;
  doc->sheet = record.sheet;
  if (doc->type == kDocSheetStandard) {
    auto& f = doc->sheet.format.standard;
    if (f.format > 5) return 0;
    if (f.multiplicity == 0) f.multiplicity = 1;
  } else if (doc->type == kDocSheetUser) {
    const auto& u = doc->sheet.format.user;
    if (!(u.width > 0 && u.height > 0)) return 0;
  }
  if (doc->type == kDocPart3D) doc->part = host::Part3D::WithDefaultPlanes();
  auto& refs = api::Model().refs;
  doc->ref = refs.New<host::DocumentRef>();
  doc->path = platform::GetFixedCp1251(record.fileName, sizeof record.fileName);
  host::View system;
  system.ref = refs.New<host::ViewRef>();
  system.number = 0;
  system.name = "Системный вид";
  doc->views.push_back(system);
  doc->currentView = system.ref;
  const reference made = api::Docs().Open(std::move(doc)).ref.value();
  host::NotifyApplication(kAppNotifyDocumentCreated, made);
  return made;
}

bool CloseDocument(reference document) {
  // The advised document-file sinks hear of it while the document still exists.
  if (api::Docs().Find(api::DocumentRef(document))) host::NotifyDocumentFile(kFileNotifyClose, document);
  return api::Docs().Close(api::DocumentRef(document));
}

bool SetActiveDocument(reference document) { return api::Docs().SetActive(api::DocumentRef(document)); }

int DocumentType(reference document) {
  const host::Document* doc = api::Docs().Find(api::DocumentRef(document));
  return doc ? doc->type : 0;
}

void UpdateLock(int mode) {
  int& depth = api::Session().updateLocks;
  if (mode == kUpdateLock) ++depth;
  else if (mode == kUpdateRelease && depth > 0) --depth;
}

int UpdateLockDepth() { return api::Session().updateLocks; }

int RefreshDocument(int request) {
  // Nothing is on a screen here; the request succeeds when a document is there to refresh. The 2D
  // document sinks hear of the rebuild before and after it.
  const host::Document* doc = api::Docs().Active();
  if (!doc || request < 0) return 0;
  const bool twoD = doc->type == kDocSheetStandard || doc->type == kDocSheetUser || doc->type == kDocFragment;
  const reference document = doc->ref.value();
  if (twoD) {
    host::NotifyDocument2D(kDocument2DBeforeRebuild, document);
    host::NotifyDocument2D(kDocument2DRebuilt, document);
  }
  return 1;
}

int GetSettings(int kind, void* buffer, int size) {
  auto& session = api::Session();
  if (!buffer) return 0;
  switch (kind) {
    case 1:
      if (size < static_cast<int>(sizeof(DimensionSettings))) return 0;
      std::memcpy(buffer, &session.dimensionSettings, sizeof(DimensionSettings));
      return 1;
    case 3: {
      const host::Document* doc = ActiveSheet();
      if (!doc || size < static_cast<int>(sizeof(SheetParam))) return 0;
      std::memcpy(buffer, &doc->sheet, sizeof(SheetParam));
      return doc->type;
    }
    case 4:
      if (size < static_cast<int>(sizeof(NewSheetParam))) return 0;
      std::memcpy(buffer, &session.newSheet, sizeof(NewSheetParam));
      return session.newSheet.type;
    default:
      return 0;
  }
}

int GetSysOptions(int kind, void* buffer, int size) {
  if (kind != 1 || !buffer || size <= 0) return 0;
  const int n = std::min(size, kSystemOptionsSize);
  std::memcpy(buffer, api::Session().systemOptions, static_cast<std::size_t>(n));
  return n;
}

int SetSysOptions(int kind, const void* buffer, int size) {
  if (kind != 1 || !buffer || size != kSystemOptionsSize) return 0;
  std::memcpy(api::Session().systemOptions, buffer, kSystemOptionsSize);
  return 1;
}

bool GetTextStyle(int number, TextItemFont& font) {
  auto& styles = api::Session().textStyles;
  auto it = styles.find(number);
  if (it == styles.end()) return false;
  font = it->second;
  return true;
}

reference CreateSheetView(const ViewRecord& record, int* number) {
  host::Document* doc = ActiveSheet();
  if (!doc || !(record.scale > 0)) return 0;
  host::View v = ViewFromRecord(record);
  int next = 1;
  for (const auto& existing : doc->views) next = std::max(next, existing.number + 1);
  if (v.number <= 0 || doc->views.end() != std::find_if(doc->views.begin(), doc->views.end(),
                                                         [&](const host::View& e) { return e.number == v.number; }))
    v.number = next;
  v.ref = api::Model().refs.New<host::ViewRef>();
  const host::View& added = api::Docs().AddView(*doc, std::move(v));
  doc->currentView = added.ref;
  // A new view starts without local systems.
  api::Context()->transforms.clear();
  if (number) *number = added.number;
  return added.ref.value();
}

reference CurrentView() {
  const host::Document* doc = api::Docs().Active();
  return doc ? doc->currentView.value() : 0;
}

bool MakeViewCurrent(reference view) {
  host::Document* doc = api::Docs().Active();
  if (!doc || !doc->FindView(api::ViewRef(view))) return false;
  doc->currentView = api::ViewRef(view);
  return true;
}

namespace {

host::View* FindView(reference view) {
  host::Document* doc = api::Docs().HolderOf(api::ViewRef(view));
  return doc ? doc->FindView(api::ViewRef(view)) : nullptr;
}

}  // namespace

bool PointInView(reference from, reference into, double& x, double& y) {
  const host::Document* doc = api::Docs().Active();
  if (!doc || (from && !doc->FindView(api::ViewRef(from))) || (into && !doc->FindView(api::ViewRef(into)))) return false;
  const host::Pt p = host::FrameBetweenViews(*doc, api::ViewRef(from), api::ViewRef(into)).Apply({x, y});
  x = p.x;
  y = p.y;
  return true;
}

int ViewNumber(reference view) {
  const host::View* v = FindView(view);
  return v ? v->number : -1;
}

reference ViewByNumber(int number) {
  const host::Document* doc = api::Docs().Active();
  if (!doc) return 0;
  for (const auto& v : doc->views) {
    if (v.number == number) return v.ref.value();
  }
  return 0;
}

bool GetViewParam(reference view, ViewRecord& record) {
  const host::View* v = FindView(view);
  if (!v) return false;
  ZeroRecord(record);
  record.number = static_cast<std::int16_t>(v->number);
  record.x = v->x;
  record.y = v->y;
  record.scale = v->scale;
  record.angle = v->angle;
  record.state = v->state;
  platform::PutFixedCp1251(record.name, sizeof record.name, v->name);
  return true;
}

bool SetViewParam(reference view, const ViewRecord& record) {
  host::View* v = FindView(view);
  if (!v || !(record.scale > 0)) return false;
  const int number = v->number;
  const std::int32_t colour = v->colour;
  *v = ViewFromRecord(record);
  v->ref = api::ViewRef(view);
  v->number = number;
  v->colour = colour;
  return true;
}

bool OpenStamp() {
  if (!StampHolder()) return false;
  host::DrawingContext& context = *api::Context();
  context.stampOpen = true;
  context.stampCell = 0;
  return true;
}

bool StampColumn(int cell) {
  host::DrawingContext* context = api::Context();
  if (!context || !context->stampOpen || cell <= 0) return false;
  context->stampCell = cell;
  context->stampLineAdded = false;
  return true;
}

bool StampText(const std::string& text) {
  host::Document* doc = StampHolder();
  host::DrawingContext* context = api::Context();
  if (!doc || !context->stampOpen || context->stampCell <= 0) return false;
  doc->stamp[context->stampCell] = text;
  return true;
}

bool CloseStamp() {
  host::DrawingContext* context = api::Context();
  if (!context) return false;
  const bool was = context->stampOpen;
  context->stampOpen = false;
  context->stampCell = 0;
  return was;
}

std::string GetStampCell(reference document, int cell) {
  const host::Document* doc = api::Docs().Find(api::DocumentRef(document));
  if (!doc) return {};
  auto it = doc->stamp.find(cell);
  return it == doc->stamp.end() ? std::string() : it->second;
}

bool ClearStamp(reference document) {
  host::Document* doc = document != 0 ? api::Docs().Find(api::DocumentRef(document)) : StampHolder();
  if (!doc) return false;
  doc->stamp.clear();
  return true;
}

bool SpecRough(int kind, int bracketed, int value) {
  host::Document* doc = ActiveSheet();
  if (!doc || kind < 1 || kind > 3 || value < 0) return false;
  doc->roughness = host::SheetRoughness{kind, bracketed != 0 ? 1 : 0, value};
  return true;
}

bool GetSpecRough(int& kind, int& bracketed, int& value) {
  const host::Document* doc = ActiveSheet();
  if (!doc || !doc->roughness) return false;
  kind = doc->roughness->kind;
  bracketed = doc->roughness->bracketed;
  value = doc->roughness->value;
  return true;
}

std::vector<DecomposedLine> DecomposeTechnicalDemand() {
  std::vector<DecomposedLine> out;
  host::Document* doc = ActiveSheet();
  if (!doc || !doc->technicalDemand) return out;
  const host::TechnicalDemandData demand = *doc->technicalDemand;
  double width = 0;
  try {
    width = host::render::PageOf(*doc, {}).x1;
  } catch (const std::runtime_error&) {
    return out;
  }
  const host::ViewRef current = doc->currentView;
  doc->currentView = doc->views.front().ref;
  for (const auto& place : host::render::TechnicalDemandPlaces(demand, width)) {
    std::string content;
    for (const host::Item& item : place.line->items) content += item.text;
    const reference text = Text(place.baseline.x, place.baseline.y, 0, place.height, place.widthFactor, 0, content);
    out.push_back({text, place.baseline.x, place.baseline.y, place.height, content});
  }
  doc->currentView = current;
  doc->technicalDemand.reset();
  return out;
}

reference TechnicalDemand() {
  const host::Document* doc = ActiveSheet();
  return doc && doc->technicalDemand ? doc->technicalDemand->ref.value() : 0;
}

bool PrepareTechnicalDemandRemoval(int /*argument*/) { return ActiveSheet() != nullptr; }

bool OpenTechnicalDemand(reference placement) {
  if (!ActiveSheet()) return false;
  host::DrawingContext& context = *api::Context();
  if (context.demandOpen) return false;
  context.demandDraft = {};
  if (placement) {
    const host::HostArray* array = api::Registries().FindArray(api::ArrayRef(placement));
    if (!array) return false;
    for (const auto& item : array->items) {
      if (item.size() < 2 * sizeof(MathPoint)) continue;
      MathPoint p[2];
      std::memcpy(p, item.data(), sizeof p);
      context.demandDraft.placement.push_back({{p[0].x, p[0].y}, {p[1].x, p[1].y}});
    }
  }
  context.demandOpen = true;
  return true;
}

bool AddTechnicalDemandLine(const std::string& text, int flags) {
  host::DrawingContext* context = api::Context();
  if (!context || !context->demandOpen) return false;
  host::Line line;
  line.items.push_back({text, 0, 0});
  line.flags = flags;
  context->demandDraft.lines.push_back(std::move(line));
  return true;
}

reference CloseTechnicalDemand() {
  host::Document* doc = ActiveSheet();
  host::DrawingContext* context = api::Context();
  if (!doc || !context->demandOpen) return 0;
  context->demandOpen = false;
  context->demandDraft.ref = api::Model().refs.New<host::ObjectRef>();
  doc->technicalDemand = std::move(context->demandDraft);
  context->demandDraft = {};
  return doc->technicalDemand->ref.value();
}

}  // namespace dt
