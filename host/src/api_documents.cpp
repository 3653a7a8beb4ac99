/*
 * Keeps the open documents with their views, stamp cells and technical demands, all in one shared
 * State whose active document is the usual target. Stamp and technical demand are edited between
 * an open and a close call. Stamp text goes into the sheet at once, while demand lines gather in a
 * draft that reaches the sheet on closing. Changing the active document or adding a view clears
 * the State's transforms.
 */
#include <algorithm>
#include <cstring>

#include "host_state.h"
#include "hostapi/documents.h"
#include "platform/codepage.h"

namespace dt {
namespace {

using host::State;

// Only the two sheet types count: with another type active, the callers refuse as if no document
// were open.
host::Document* ActiveSheet() {
  host::Document* doc = State::Get().Active();
  if (!doc || (doc->type != kDocSheetStandard && doc->type != kDocSheetUser)) return nullptr;
  return doc;
}

// Leaves the view's reference unset; the caller has to supply it.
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

reference ActiveDocument() { return State::Get().active; }

reference CreateDocument(const DocumentRecord& record) {
  if (record.type < kDocSheetStandard || record.type > kDocPart3D) return 0;
  auto& state = State::Get();
  auto doc = std::make_unique<host::Document>();
  doc->ref = state.NewRef();
  doc->type = record.type;
  doc->hidden = record.hidden == 1;
  doc->sheet = record.sheet;
  if (doc->type == kDocSheetStandard) {
    auto& f = doc->sheet.format.standard;
    // This and the user size are checked before the document enters the State, so a refused record
    // leaves the open documents and the active one as they were.
    if (f.format > 5) return 0;
    // Multiplicity 0 is read as 1, so a record of {3, 0, 1} makes the sheet {3, 1, 1}.
    if (f.multiplicity == 0) f.multiplicity = 1;
  } else if (doc->type == kDocSheetUser) {
    const auto& u = doc->sheet.format.user;
    if (!(u.width > 0 && u.height > 0)) return 0;
  }
  doc->path = platform::GetFixedCp1251(record.fileName, sizeof record.fileName);
  // Every document starts with view 0 as its current one, so objects have a view to go to before a
  // library makes its own.
  host::View system;
  system.ref = state.NewRef();
  system.number = 0;
  system.name = "Системный вид";
  doc->views.push_back(system);
  doc->currentView = system.ref;
  // Copied out now, because the next line moves `doc` away.
  const reference ref = doc->ref;
  state.documents[ref] = std::move(doc);
  state.active = ref;
  state.transforms.clear();
  return ref;
}

bool CloseDocument(reference document) {
  auto& state = State::Get();
  auto it = state.documents.find(document);
  if (it == state.documents.end()) return false;
  // Groups live in the State and not in their document, so they would outlast it if they were not
  // removed here.
  std::erase_if(state.groups, [&](const auto& g) { return g.second.document == document; });
  state.documents.erase(it);
  if (state.active == document) {
    // The last entry of the map takes over, or 0 when no document is left. Closing a document that
    // is not active leaves the active one alone.
    state.active = state.documents.empty() ? 0 : state.documents.rbegin()->first;
    state.transforms.clear();
  }
  return true;
}

bool SetActiveDocument(reference document) {
  auto& state = State::Get();
  if (!state.FindDocument(document)) return false;
  state.active = document;
  state.transforms.clear();
  return true;
}

int DocumentType(reference document) {
  const host::Document* doc = State::Get().FindDocument(document);
  return doc ? doc->type : 0;
}

int RefreshDocument(int request) {
  // Nothing is on a screen here; the request succeeds when a document is there to refresh.
  return State::Get().Active() && request >= 0 ? 1 : 0;
}

// The answer is more than a flag: kind 1 gives 1, kinds 3 and 4 give the sheet's type, and 0 means
// failure. `size` must cover the whole structure; of a larger buffer only the beginning is
// written.
int GetSettings(int kind, void* buffer, int size) {
  auto& state = State::Get();
  if (!buffer) return 0;
  switch (kind) {
    case 1:
      if (size < static_cast<int>(sizeof(DimensionSettings))) return 0;
      std::memcpy(buffer, &state.dimensionSettings, sizeof(DimensionSettings));
      return 1;
    // Kind 3 reads the sheet that is active now, kind 4 the settings kept for new sheets.
    case 3: {
      const host::Document* doc = ActiveSheet();
      if (!doc || size < static_cast<int>(sizeof(SheetParam))) return 0;
      std::memcpy(buffer, &doc->sheet, sizeof(SheetParam));
      return doc->type;
    }
    case 4:
      if (size < static_cast<int>(sizeof(NewSheetParam))) return 0;
      std::memcpy(buffer, &state.newSheet, sizeof(NewSheetParam));
      return state.newSheet.type;
    default:
      return 0;
  }
}

// `font` is left as it was when the number names no style.
bool GetTextStyle(int number, TextItemFont& font) {
  auto& styles = State::Get().textStyles;
  auto it = styles.find(number);
  if (it == styles.end()) return false;
  font = it->second;
  return true;
}

reference CreateSheetView(const ViewRecord& record, int* number) {
  auto& state = State::Get();
  host::Document* doc = ActiveSheet();
  if (!doc || !(record.scale > 0)) return 0;
  host::View v = ViewFromRecord(record);
  int next = 1;
  // One above the highest number in use: views 0, 1 and 4 give 5, so gaps are not filled.
  for (const auto& existing : doc->views) next = std::max(next, existing.number + 1);
  // A number that is not positive or already taken is replaced without failing, so a caller must
  // read the real one from `number` or ask ViewNumber.
  if (v.number <= 0 || doc->views.end() != std::find_if(doc->views.begin(), doc->views.end(),
                                                         [&](const host::View& e) { return e.number == v.number; }))
    v.number = next;
  v.ref = state.NewRef();
  doc->views.push_back(v);
  doc->currentView = v.ref;
  state.transforms.clear();
  if (number) *number = v.number;
  return v.ref;
}

reference CurrentView() {
  const host::Document* doc = State::Get().Active();
  return doc ? doc->currentView : 0;
}

// Looks in the active document only; a view of another open document is refused.
bool MakeViewCurrent(reference view) {
  host::Document* doc = State::Get().Active();
  if (!doc || !doc->FindView(view)) return false;
  doc->currentView = view;
  return true;
}

// Answers -1 for an unknown view, since 0 is the number of the system view.
int ViewNumber(reference view) {
  const host::Document* doc = State::Get().DocumentOf(view);
  const host::View* v = doc ? doc->FindView(view) : nullptr;
  return v ? v->number : -1;
}

reference ViewByNumber(int number) {
  const host::Document* doc = State::Get().Active();
  if (!doc) return 0;
  for (const auto& v : doc->views) {
    if (v.number == number) return v.ref;
  }
  return 0;
}

bool GetViewParam(reference view, ViewRecord& record) {
  const host::Document* doc = State::Get().DocumentOf(view);
  const host::View* v = doc ? doc->FindView(view) : nullptr;
  if (!v) return false;
  // Clears the fields not set below, so that nothing of the caller's old record shows through.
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
  host::Document* doc = State::Get().DocumentOf(view);
  if (!doc || !(record.scale > 0)) return false;
  for (auto& v : doc->views) {
    if (v.ref != view) continue;
    // The whole view is rebuilt from the record, so its number and reference are saved and put
    // back. A record with number 7 applied to view 2 changes the placement and the name, but the
    // view stays number 2.
    const int number = v.number;
    v = ViewFromRecord(record);
    v.ref = view;
    v.number = number;
    return true;
  }
  return false;
}

bool OpenStamp() {
  auto& state = State::Get();
  if (!ActiveSheet()) return false;
  // Opening an open stamp again also succeeds, and drops the chosen cell: StampText then refuses
  // until StampColumn names one.
  state.stampOpen = true;
  state.stampCell = 0;
  return true;
}

bool StampColumn(int cell) {
  auto& state = State::Get();
  if (!state.stampOpen || cell <= 0) return false;
  state.stampCell = cell;
  return true;
}

bool StampText(const std::string& text) {
  auto& state = State::Get();
  host::Document* doc = ActiveSheet();
  if (!state.stampOpen || state.stampCell <= 0 || !doc) return false;
  // Replaces the cell's text, so of two calls for one cell the second wins. The text goes to the
  // sheet active at this moment.
  doc->stamp[state.stampCell] = text;
  return true;
}

// Tells whether a stamp was open, so a second close in a row answers false.
bool CloseStamp() {
  auto& state = State::Get();
  const bool was = state.stampOpen;
  state.stampOpen = false;
  state.stampCell = 0;
  return was;
}

// An unknown document and a cell never filled both give an empty text.
std::string GetStampCell(reference document, int cell) {
  const host::Document* doc = State::Get().FindDocument(document);
  if (!doc) return {};
  auto it = doc->stamp.find(cell);
  return it == doc->stamp.end() ? std::string() : it->second;
}

reference TechnicalDemand() {
  const host::Document* doc = ActiveSheet();
  // 0 stands both for a sheet without a technical demand and for no active sheet.
  return doc && doc->technicalDemand ? doc->technicalDemand->ref : 0;
}

bool PrepareTechnicalDemandRemoval(int /*argument*/) { return ActiveSheet() != nullptr; }

bool OpenTechnicalDemand(reference placement) {
  auto& state = State::Get();
  if (!ActiveSheet() || state.demandOpen) return false;
  // Starts from an empty draft, so lines and placement of an earlier attempt do not carry over.
  state.demandDraft = {};
  if (placement) {
    auto it = state.arrays.find(placement);
    // The open flag is not set yet, so after a wrong placement array the demand is still closed
    // and may be opened again.
    if (it == state.arrays.end()) return false;
    for (const auto& item : it->second.items) {
      // An item has to hold two points; a shorter one is skipped and the rest still count. The
      // bytes are copied into real points, not read in place through a cast.
      if (item.size() < 2 * sizeof(MathPoint)) continue;
      MathPoint p[2];
      std::memcpy(p, item.data(), sizeof p);
      state.demandDraft.placement.push_back({{p[0].x, p[0].y}, {p[1].x, p[1].y}});
    }
  }
  state.demandOpen = true;
  return true;
}

// Each call adds one line with a single text item, in the order of the calls.
bool AddTechnicalDemandLine(const std::string& text, int flags) {
  auto& state = State::Get();
  if (!state.demandOpen) return false;
  host::Line line;
  line.items.push_back({text, 0, 0});
  line.flags = flags;
  state.demandDraft.lines.push_back(std::move(line));
  return true;
}

reference CloseTechnicalDemand() {
  auto& state = State::Get();
  host::Document* doc = ActiveSheet();
  // With no sheet active the demand stays open and keeps its draft, so closing can still succeed
  // once a sheet is active.
  if (!state.demandOpen || !doc) return 0;
  state.demandOpen = false;
  state.demandDraft.ref = state.NewRef();
  // Replaces a demand the sheet already has, and the reference is new each time, so one obtained
  // earlier no longer names the sheet's demand.
  doc->technicalDemand = std::move(state.demandDraft);
  // A moved-from draft has no contents to rely on, so it is set to an empty one.
  state.demandDraft = {};
  return doc->technicalDemand->ref;
}

}  // namespace dt
