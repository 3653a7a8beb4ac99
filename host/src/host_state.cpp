/*
 * Holds the host's state in one process-wide object and the operations that keep its parts
 * consistent. New objects go through Add, which settles their view, owner and groups from what is
 * currently open; Delete finds where an object lives and removes it there together with its parts.
 * References tie everything together, with 0 meaning none.
 */
#include "host_state.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "platform/codepage.h"

namespace host {
namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

}  // namespace

// Rotates, then scales, then shifts by the origin.
Pt Transform::Apply(Pt p) const {
  const double c = std::cos(angle * kDegToRad);
  const double s = std::sin(angle * kDegToRad);
  return {x + scale * (p.x * c - p.y * s), y + scale * (p.x * s + p.y * c)};
}

// The inner origin is a point of this system, so it goes through Apply, while angles add and
// scales multiply. An outer x of 10 with scale 2 and an inner x of 5 give an origin at 20.
Transform Transform::Then(const Transform& inner) const {
  const Pt o = Apply({inner.x, inner.y});
  return {o.x, o.y, angle + inner.angle, scale * inner.scale};
}

State& State::Get() {
  static State state;
  return state;
}

State::State() { Reset(); }

// The counter behind NewRef is not restarted, so references issued before a reset are not issued
// again.
void State::Reset() {
  documents.clear();
  active = 0;
  transforms.clear();
  // These are pointers into groups, so they must not outlive its entries.
  openGroups.clear();
  groups.clear();
  openObjects.clear();
  arrays.clear();
  iterators.clear();
  stampOpen = false;
  demandOpen = false;
  resultCode = 0;
  taskAccess = true;
  translations.clear();
  windowDrawings.clear();
  dimensionSettings = {};
  dimensionSettings.precision = 1;
  dimensionSettings.textStyle = 3;
  dimensionSettings.arrowSize = 5;
  dimensionSettings.textHeight = 3.5;
  dimensionSettings.extension = 2;
  dimensionSettings.gap = 0;
  newSheet = {};
  platform::PutFixedCp1251(newSheet.sheet.styleLibrary, sizeof newSheet.sheet.styleLibrary, "graphic.lyt");
  newSheet.sheet.styleNumber = 1;
  newSheet.sheet.format.standard = {3, 1, 1};  // A3 landscape
  newSheet.type = dt::kDocSheetStandard;
  textStyles.clear();
  // Style 3, the one dimensionSettings.textStyle names, gets 350; the other four get 500.
  for (int n = 1; n <= 5; ++n) textStyles[n] = dt::TextItemFont{n == 3 ? 350 : 500, 100, 0, 0, n};
}

Document* State::Active() { return FindDocument(active); }

Document* State::FindDocument(dt::reference doc) {
  auto it = documents.find(doc);
  return it == documents.end() ? nullptr : it->second.get();
}

// Searches documents only; an object pending in a temporary group is found by FindObject instead.
Document* State::DocumentOf(dt::reference ref) {
  if (ref == 0) return nullptr;
  for (auto& [r, doc] : documents) {
    if (r == ref || doc->Find(ref) || doc->FindView(ref)) return doc.get();
    if (doc->technicalDemand && doc->technicalDemand->ref == ref) return doc.get();
    for (const auto& a : doc->attributes) {
      if (a.ref == ref) return doc.get();
    }
  }
  return nullptr;
}

Transform State::Current() const {
  Transform t;
  // The list runs from the outermost system to the innermost, and swapping the order would change
  // the result.
  for (const auto& inner : transforms) t = t.Then(inner);
  return t;
}

std::vector<dt::reference> State::openMacros() const {
  std::vector<dt::reference> out;
  for (const auto& o : openObjects) {
    // Outermost first, so back() is the innermost open macro, which Add makes the owner.
    if (o.type == dt::MACRO_OBJ) out.push_back(o.macro);
  }
  return out;
}

dt::reference State::Add(Object object) {
  Document* doc = Active();
  if (!doc) return 0;
  object.ref = NewRef();
  if (object.view == 0) object.view = doc->currentView;
  const auto macros = openMacros();
  if (object.owner == 0 && !macros.empty() && macros.back() != object.ref) object.owner = macros.back();
  // The reference and the top-level test are taken now because the object is moved away below.
  const dt::reference ref = object.ref;
  const bool topLevel = object.owner == 0;
  Group* temporary = nullptr;
  // Walks backwards so that the innermost open temporary group receives the object; without one it
  // goes into the document.
  for (auto it = openGroups.rbegin(); it != openGroups.rend(); ++it) {
    if ((*it)->temporary) {
      temporary = *it;
      break;
    }
  }
  if (temporary) {
    temporary->pending.push_back(std::move(object));
  } else {
    doc->objects.push_back(std::move(object));
  }
  // Parts of a macro belong to groups through the macro itself.
  if (topLevel) {
    for (Group* g : openGroups) g->objects.push_back(ref);
  }
  return ref;
}

// The out parameters are written only on success, and a null group means the object lives in a
// document. The pointer into a group's pending vector holds only until that vector changes.
Object* State::FindObject(dt::reference object, Document** docOut, Group** groupOut) {
  if (object == 0) return nullptr;
  for (auto& [r, doc] : documents) {
    if (Object* o = doc->Find(object)) {
      if (docOut) *docOut = doc.get();
      if (groupOut) *groupOut = nullptr;
      return o;
    }
  }
  for (auto& [r, g] : groups) {
    for (auto& o : g.pending) {
      if (o.ref == object) {
        if (docOut) *docOut = FindDocument(g.document);
        if (groupOut) *groupOut = &g;
        return &o;
      }
    }
  }
  return nullptr;
}

bool State::Delete(dt::reference object) {
  Document* doc = nullptr;
  Group* group = nullptr;
  if (!FindObject(object, &doc, &group)) return false;
  if (group) {
    std::vector<dt::reference> doomed{object};
    // The list grows while it is walked, so parts of parts are reached too: macro 5 brings in its
    // part 6, then 6 brings in 7. Indexing is needed because push_back may move the elements.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
      for (const auto& o : group->pending) {
        if (o.owner == doomed[i]) doomed.push_back(o.ref);
      }
    }
    std::erase_if(group->pending, [&](const Object& o) {
      return std::find(doomed.begin(), doomed.end(), o.ref) != doomed.end();
    });
    std::erase(group->objects, object);
    return true;
  }
  if (doc) Remove(*doc, object);
  return doc != nullptr;
}

void State::Remove(Document& doc, dt::reference object) {
  // Parts of a macro go with it. A set keeps this linear for macros of thousands of parts: each pass
  // over the objects takes the parts of what is doomed already, one pass per level of nesting.
  std::unordered_set<dt::reference> doomed{object};
  for (bool added = true; added;) {
    added = false;
    for (const auto& o : doc.objects) {
      // Only a newly inserted reference asks for another pass, so the loop ends once a pass finds
      // nothing new.
      if (o.owner != 0 && doomed.count(o.owner) && doomed.insert(o.ref).second) added = true;
    }
  }
  std::erase_if(doc.objects, [&](const Object& o) { return doomed.count(o.ref) > 0; });
  // Attributes go with their owners; those with owner 0 stay.
  std::erase_if(doc.attributes, [&](const Attribute& a) { return a.owner != 0 && doomed.count(a.owner) > 0; });
  for (auto& [r, g] : groups) {
    std::erase_if(g.objects, [&](dt::reference o) { return doomed.count(o) > 0; });
  }
}

Group* State::FindGroup(dt::reference group) {
  auto it = groups.find(group);
  return it == groups.end() ? nullptr : &it->second;
}

dt::reference State::StepIterator(dt::reference iterator, int step,
                                  const std::function<bool(dt::reference)>& exists) {
  auto found = iterators.find(iterator);
  if (found == iterators.end()) return 0;
  Iterator& it = found->second;
  if (step == dt::kFirstObject) {
    it.next = 0;
  } else if (step != dt::kNextObject) {
    return 0;
  }
  while (it.next < it.items.size()) {
    // The position advances before the check, so a vanished item is passed over for good. With
    // items 4, 5, 6 and 5 gone, the steps give 4, 6, then 0 until a restart.
    const dt::reference r = it.items[it.next++];
    if (exists(r)) return r;
  }
  return 0;
}

}  // namespace host
