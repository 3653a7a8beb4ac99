/*
 * Builds the nested macros of an isolux drawing and reads them back. On the way in, the level
 * macros are collected from the paste buffer and then joined under one macro that stores the
 * surface index. On the way out, the isolux macro is found in a group, its level macros are listed
 * with their values, and each level gives up its curves. Both ways go through one listing of an
 * owner's parts and one test of whose library a macro belongs to.
 */
#include "dadezuvo/pointcalc/isolux_macro.h"

#include "dadezuvo/group/point_grid.h"
#include "appbase/host/obj_walkers.h"
#include "platform/codepage.h"
#include "dadezuvo/pointcalc/isolux_plan.h"
#include "dadezuvo/pointcalc/relief_builder.h"

namespace dadezuvo {

namespace {

constexpr const char* kIsoluxName = "Isolux";

// The objects of a group or macro, with their types.
std::vector<std::pair<dt::reference, int>> PartsOf(const appbase::DocumentDriver& document, dt::reference owner) {
  std::vector<std::pair<dt::reference, int>> parts;
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  if (!host || !document) return parts;
  const auto iterator = host->NewIterator();
  if (!iterator || !iterator->Prepare(0, owner)) return parts;
  // The whole list is taken before a caller acts on it, so later changes to the document can't
  // disturb the iteration. If the iterator can't be prepared, the list is empty, which callers
  // treat like an owner without parts.
  for (dt::reference ref = iterator->Step("F"); ref != 0; ref = iterator->Step("N"))
    parts.emplace_back(ref, document->ObjectType(ref));
  iterator->Delete();
  return parts;
}

// The library-object type of one of this library's macros; 0 for any other object.
int OwnKind(const appbase::DocumentDriver& document, dt::reference object) {
  if (document->ObjectType(object) != dt::MACRO_OBJ) return 0;
  std::string library, name;
  const int kind = appbase::ReadMacroParams(document, object, library, name, true);
  // Compared in lower case and as a substring, so a path in front of the library's name or other
  // capitals still match.
  return platform::ToLowerUtf8(library).find("dadezuvo.dtw") != std::string::npos ? kind : 0;
}

}  // namespace

void TakeLevelsFromBuffer(const appbase::DocumentDriver& document, std::vector<dt::reference>& levels) {
  if (!document) return;
  const dt::reference group = document->PasteBuffer();
  if (group == 0) return;
  // The parts are listed before FixGroup, so the loop works from this list rather than from the
  // group; Exists then passes over references that are no longer valid.
  const auto parts = PartsOf(document, group);
  document->FixGroup(group);
  for (const auto& [ref, type] : parts) {
    if (type == dt::MACRO_OBJ && document->Exists(ref) && OwnKind(document, ref) == kIsoluxLevelObject)
      levels.push_back(ref);
  }
}

dt::reference MakeIsoluxMacro(const appbase::DocumentDriver& document, const std::vector<dt::reference>& levels,
                              int surfaceIndex) {
  if (!document || levels.empty() || !document->BeginMacro(0)) return 0;
  // The macro is closed while still empty; its reference is needed to add the levels and write the
  // parameters.
  const dt::reference macro = document->EndText();
  if (macro == 0) return 0;
  for (const dt::reference level : levels) document->AddToMacro(macro, level);
  CIsoluxParam param;
  param.surfaceIndex = surfaceIndex;
  param.WriteToMacro(document, macro, kIsoluxObject, kIsoluxLibrary, kIsoluxName, false, false, false);
  return macro;
}

dt::reference FindIsoluxMacro(const appbase::DocumentDriver& document, dt::reference group) {
  for (const auto& [ref, type] : PartsOf(document, group)) {
    const int kind = type == dt::MACRO_OBJ ? OwnKind(document, ref) : 0;
    if (kind == kIsoluxObject || kind == kIsoluxObjectAlt) return ref;
  }
  return 0;
}

std::vector<IsoluxLevelRef> IsoluxLevelsOf(const appbase::DocumentDriver& document, dt::reference isolux) {
  std::vector<IsoluxLevelRef> levels;
  for (const auto& [ref, type] : PartsOf(document, isolux)) {
    if (type != dt::MACRO_OBJ || OwnKind(document, ref) != kIsoluxLevelObject) continue;
    CIsoluxLevelParam param;
    // A level whose value can't be read is left out, so the result can be shorter than the number
    // of level macros.
    if (param.ReadFromMacro(document, ref)) levels.push_back({ref, param.value});
  }
  return levels;
}

std::vector<dt::reference> LevelCurvesOf(const appbase::DocumentDriver& document, dt::reference level) {
  std::vector<dt::reference> curves;
  for (const auto& [ref, type] : PartsOf(document, level)) {
    // Nested macros and texts are skipped; whatever else the level holds counts as a curve.
    if (type != dt::MACRO_OBJ && type != dt::TEXT_OBJ) curves.push_back(ref);
  }
  return curves;
}

}  // namespace dadezuvo
