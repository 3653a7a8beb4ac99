/*
 * Builds and edits specification objects through a single draft in the drawing context: create or
 * edit opens it, the value, visibility, mass and reference calls fill it, and SpcObjectEnd stores
 * it in the document and labels its leaders. Until then the document's object is unchanged. Other
 * functions find the objects that name some geometry, let the user edit an object's name in a
 * window, and list a library's styles.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

#include "host/api_model.h"
#include "host/leader_wait_marks.h"
#include "hostapi/host.h"
#include "hostapi/specification.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "host/styles/curve_style_library.h"
#include "host/styles/spc_style_of.h"
#include "host/styles/style_library.h"
#include "ui/backend.h"

namespace dt {
namespace {

// Null means that no draft is open, which makes each filling call fail.
host::SpcObjectData* OpenDraft() {
  host::DrawingContext* context = api::Context();
  return context && context->spcDraft ? &context->spcDraft->data : nullptr;
}

host::SpcObjectData* SpcOf(reference object) {
  host::Object* o = api::Docs().FindObject(api::ObjectRef(object));
  return o ? std::get_if<host::SpcObjectData>(&o->data) : nullptr;
}

// Finds an item by column type and one-based number. Asking for item 5 of a column with two items
// grows it to five, so even a lookup may change the data. The pointer holds only until the
// column's items are resized again.
host::SpcItem* ItemOf(host::SpcObjectData& spc, int columnType, int item) {
  if (item <= 0) return nullptr;
  auto column = std::ranges::find_if(spc.columns, [&](const host::SpcColumn& c) { return c.type == columnType; });
  if (column == spc.columns.end()) return nullptr;
  // A style lists the items it knows; an object may fill more.
  if (static_cast<std::size_t>(item) > column->items.size()) column->items.resize(static_cast<std::size_t>(item));
  return &column->items[static_cast<std::size_t>(item) - 1];
}

// Names of one style library: the same file, whatever the case, the separators or the folder it is
// given from. The wanted name is made whole once, a kept one only when it is spelt otherwise.
class SameLibraryAs {
 public:
  // Only a reference to the wanted name is kept, so that string must outlive this object.
  explicit SameLibraryAs(const std::string& wanted) : wanted_(wanted) {}
  bool operator()(const std::string& kept) {
    if (kept == wanted_) return true;
    if (!whole_) whole_ = host::StyleLibraryFile(wanted_);
    // An empty result must not count as a match, or two names that both give an empty file would
    // seem to be the same library.
    return !whole_->empty() && host::StyleLibraryFile(kept) == *whole_;
  }

 private:
  const std::string& wanted_;
  std::optional<std::string> whole_;
};

// What a geometry reference names: an object, a group's objects, or (0) the macro under edit.
std::vector<host::ObjectRef> GeometryOf(reference geometry) {
  auto& docs = api::Docs();
  if (geometry == 0) {
    const host::ObjectRef edited = api::Session().macroUnderEdit;
    return edited ? std::vector<host::ObjectRef>{edited} : std::vector<host::ObjectRef>{};
  }
  if (const host::Group* g = docs.FindGroup(api::GroupRef(geometry))) {
    std::vector<host::ObjectRef> objects = g->objects;
    // Pending objects with an owner are skipped, as they are parts of another object. An object
    // may be listed twice here; callers remove the repeats.
    for (const auto& o : g->pending) {
      if (!o.owner) objects.push_back(o.ref);
    }
    return objects;
  }
  if (docs.FindObject(api::ObjectRef(geometry))) return {api::ObjectRef(geometry)};
  return {};
}

template <typename T>
void AddOnce(std::vector<T>& list, T value) {
  // A linear search keeps the order of first insertion, which a set would lose.
  if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

// A position leader shows the number of the specification object it belongs to.
void LabelLeader(host::ObjectRef leader, int position) {
  host::Object* o = api::Docs().FindObject(leader);
  auto* l = o ? std::get_if<host::LeaderData>(&o->data) : nullptr;
  // Leaders that are gone or are not position leaders are passed over silently.
  if (!l || o->type != POSLEADER_OBJ) return;
  // Replaces the whole shelf text with one line holding one item, so earlier text there is lost.
  l->onShelf = {host::Line{{host::Item{std::to_string(position), 0, 0}}, 0}};
}

std::string NameText(const host::SpcObjectData& spc) {
  std::string text;
  for (const auto& c : spc.columns) {
    if (c.type != kSpcNameColumn) continue;
    // Hidden items are left out and the rest are joined without a separator.
    for (const auto& i : c.items) text += i.visible ? i.text : "";
  }
  return text;
}

}  // namespace

bool SpcObjectCreate(const std::string& styleLibrary, int style, int section, int subsection, double attrType,
                     int /*kind*/) {
  host::DrawingContext* context = api::Context();
  // An open draft is never overwritten; it has to be ended first.
  if (!context || context->spcDraft) return false;
  const auto found = host::SpecificationStyleOf(styleLibrary, style);
  if (!found) return false;
  host::DrawingContext::SpcDraft draft;
  draft.data.styleLibrary = styleLibrary;
  draft.data.style = style;
  draft.data.section = section;
  draft.data.subsection = subsection;
  draft.data.attrType = attrType;
  // The style's columns are copied, so filling the draft leaves the style as it was.
  draft.data.columns = found->columns;
  context->spcDraft = std::move(draft);
  return true;
}

bool SpcObjectEdit(reference spcObject) {
  host::DrawingContext* context = api::Context();
  const host::SpcObjectData* spc = SpcOf(spcObject);
  if (!context || context->spcDraft || !spc) return false;
  // The draft gets a copy of the data along with the object's reference, and that reference later
  // tells SpcObjectEnd to replace instead of append.
  context->spcDraft = host::DrawingContext::SpcDraft{api::ObjectRef(spcObject), *spc};
  return true;
}

bool SpcChangeValue(int columnType, int item, const std::string& value, int /*kind*/) {
  host::SpcObjectData* spc = OpenDraft();
  host::SpcItem* i = spc ? ItemOf(*spc, columnType, item) : nullptr;
  if (!i) return false;
  i->text = value;
  return true;
}

// Takes the column by one-based position, where SpcChangeValue takes it by type. Numbers are
// parsed and written anew, so the stored text is in a uniform form, and a value that fails to
// parse changes nothing.
bool SpcColumnValue(int column, int item, const std::string& value, int valueType) {
  host::SpcObjectData* spc = OpenDraft();
  if (!spc || column <= 0 || item <= 0 || static_cast<std::size_t>(column) > spc->columns.size()) return false;
  std::string text = value;
  if (valueType == kSpcValueInteger) {
    long long n = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // The whole string must be a number: "007" is stored as "7", while "12mm", "+5", an empty
    // string and an overflowing value are refused.
    if (ec != std::errc() || end != value.data() + value.size()) return false;
    text = std::to_string(n);
  } else if (valueType == kSpcValueReal) {
    double x = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), x);
    // from_chars also accepts "inf" and "nan", hence the extra test for a finite value.
    if (ec != std::errc() || end != value.data() + value.size() || !std::isfinite(x)) return false;
    char buffer[32];
    // Writes the shortest text that reads back as the same double, so "1.50" becomes "1.5"; 32
    // characters are enough for any double.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, x);
    text.assign(buffer, written.ptr);
  } else if (valueType != kSpcValueText) {
    return false;
  }
  auto& items = spc->columns[static_cast<std::size_t>(column) - 1].items;
  // Missing items up to the requested one are created, as in ItemOf.
  if (static_cast<std::size_t>(item) > items.size()) items.resize(static_cast<std::size_t>(item));
  items[static_cast<std::size_t>(item) - 1].text = text;
  return true;
}

bool SpcVisible(int columnType, int item, int visible) {
  host::SpcObjectData* spc = OpenDraft();
  host::SpcItem* i = spc ? ItemOf(*spc, columnType, item) : nullptr;
  if (!i) return false;
  i->visible = visible != 0;
  return true;
}

bool SpcMassa(const std::string& mass) {
  host::SpcObjectData* spc = OpenDraft();
  if (!spc) return false;
  spc->mass = mass;
  return true;
}

bool SpcIncludeReference(reference object, int kind) {
  host::SpcObjectData* spc = OpenDraft();
  if (!spc) return false;
  // Leaders go to a list of their own and must be single position leaders; any other kind is taken
  // as geometry and may name a group or, with 0, the macro under edit.
  if (kind == kSpcLeader) {
    const host::Object* o = api::Docs().FindObject(api::ObjectRef(object));
    if (!o || o->type != POSLEADER_OBJ) return false;
    AddOnce(spc->leaders, o->ref);
    return true;
  }
  const auto objects = GeometryOf(object);
  if (objects.empty()) return false;
  for (host::ObjectRef r : objects) AddOnce(spc->geometry, r);
  return true;
}

bool SpcTakesPosLeader(reference spcObject) {
  const host::SpcObjectData* spc = SpcOf(spcObject);
  if (!spc) return false;
  // References to deleted leaders do not count, so an object whose leader was erased can take a
  // new one.
  return std::ranges::none_of(spc->leaders, [](host::ObjectRef leader) {
    const host::Object* o = api::Docs().FindObject(leader);
    return o && o->type == POSLEADER_OBJ;
  });
}

reference SpcObjectEnd() {
  host::DrawingContext* context = api::Context();
  host::Document* doc = api::Docs().Active();
  // Without an active document the draft stays open and can be ended later.
  if (!context || !doc || !context->spcDraft) return 0;
  host::DrawingContext::SpcDraft draft = std::move(*context->spcDraft);
  // The draft is closed before the outcome is known, so a failure below discards it and a new one
  // can be opened.
  context->spcDraft.reset();
  host::ObjectRef ref = draft.existing;
  if (ref) {
    host::SpcObjectData* spc = SpcOf(ref.value());
    if (!spc) return 0;  // deleted while it was open
    *spc = std::move(draft.data);
    api::Docs().NoteSpc(*api::Docs().FindObject(ref));
  } else {
    // Only a new object is given a position. An edited one keeps the number that was copied into
    // its draft.
    draft.data.position = api::Docs().NextSpcPosition(*doc, draft.data.styleLibrary, draft.data.style);
    host::Object o;
    o.ref = api::Model().refs.New<host::ObjectRef>();
    o.type = SPECIFICATION_OBJ;
    o.view = doc->views.empty() ? host::ViewRef{} : doc->views.front().ref;  // it belongs to no drawn view
    o.data = std::move(draft.data);
    ref = api::Docs().Append(*doc, std::move(o)).ref;
    host::MarkWaitingForLeader(ref.value());
  }
  // Looked up again because the data has been moved into the document. Labelling comes last, when
  // the position is settled.
  const host::SpcObjectData* spc = SpcOf(ref.value());
  for (host::ObjectRef leader : spc->leaders) LabelLeader(leader, spc->position);
  return ref.value();
}

// Works as an iterator: a nonzero first runs the search and returns the first hit, and later calls
// with 0 return the next ones until 0 comes back. Those later calls ignore the style and geometry
// arguments and use the list kept in the session.
reference GetSpcObjForGeom(const std::string& styleLibrary, int style, reference geometry, int /*kind*/, int first) {
  auto& session = api::Session();
  if (first) {
    // Cleared before any check, so after a failed search the follow-up calls do not return hits of
    // an earlier one.
    session.spcFound.clear();
    session.spcNext = 0;
    auto& docs = api::Docs();
    const host::Document* doc = docs.Active();
    const auto targets = GeometryOf(geometry);
    if (!doc || targets.empty()) return 0;
    // The objects naming the targets come from the index, in the order of the document's list.
    std::vector<std::pair<std::size_t, host::ObjectRef>> found;
    SameLibraryAs sameLibrary(styleLibrary);
    for (host::ObjectRef t : targets) {
      for (const host::Object* o : docs.SpcNaming(t)) {
        const host::ObjectPlace place = docs.Locate(o->ref);
        const auto& spc = std::get<host::SpcObjectData>(o->data);
        // The cheap tests come first; comparing libraries may have to resolve file names.
        if (place.document != doc || place.group || spc.style != style || !sameLibrary(spc.styleLibrary))
          continue;
        found.emplace_back(docs.OrderInList(*o), o->ref);
      }
    }
    std::ranges::sort(found);
    // An object that names two of the targets is found twice with the same list order. Sorting
    // puts the equal pairs side by side, which unique needs.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (const auto& f : found) session.spcFound.push_back(f.second);
  }
  // Objects deleted since the lookup are skipped.
  while (session.spcNext < session.spcFound.size()) {
    const host::ObjectRef r = session.spcFound[session.spcNext++];
    if (SpcOf(r.value())) return r.value();
  }
  return 0;
}

// Writes straight into the stored object and not into a draft. It returns 0 when the object is
// missing or the window gives no answer, and 1 otherwise, even if no item was changed.
int EditWindowSpcObject(reference spcObject) {
  host::SpcObjectData* spc = SpcOf(spcObject);
  if (!spc) return 0;
  const auto answer = ui::CurrentBackend().AskSpecification({"Объект спецификации", NameText(*spc)});
  if (!answer) return 0;
  for (const auto& [item, text] : answer->items) {
    if (host::SpcItem* i = ItemOf(*spc, kSpcNameColumn, item)) i->text = text;
  }
  return 1;
}

reference GetLibraryStylesArray(const std::string& styleLibrary, int kind) {
  // A missing file gives 0, while a file without matching styles still gives an array, an empty
  // one.
  if (!platform::FileExists(styleLibrary)) return 0;
  std::vector<std::pair<std::string, int>> styles;
  if (kind == kCurveStyles) {
    for (const host::CurveStyle& s : host::ReadCurveStyles(styleLibrary)) styles.emplace_back(s.name, s.libraryNumber);
  } else {
    for (const host::Style& s : host::ReadStyles(styleLibrary, kind)) styles.emplace_back(s.name, s.number);
  }
  const host::ArrayRef array = api::Registries().NewArray(0, static_cast<int>(sizeof(LibraryStyleItem)));
  host::HostArray* a = api::Registries().FindArray(array);
  for (const auto& [name, number] : styles) {
    LibraryStyleItem item;
    // The record is copied out byte by byte, padding included, so all of it is zeroed first.
    std::memset(&item, 0, sizeof item);
    platform::PutFixedCp1251(item.name, sizeof item.name, name);
    item.number = number;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&item);
    a->items.emplace_back(bytes, bytes + sizeof item);
  }
  return array.value();
}

}  // namespace dt
