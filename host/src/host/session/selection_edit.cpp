#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "host/macro_editing.h"
#include "host/object_notices.h"
#include "host/selection_editing.h"
#include "hostapi/boundary.h"
#include "hostapi/lib_external_object.h"
#include "hostapi/object_moves.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "hostapi/symmetry.h"
#include "hostapi/selection.h"
#include "host/api_model.h"
#include "host/library_loader.h"
#include "host/motion/dimension_measure.h"
#include "host/motion/object_copy.h"
#include "host/motion/object_motion.h"
#include "host/motion/text_mirror.h"
#include "host/motion/view_carry.h"
#include "host/render/view_map.h"
#include "ui/driver.h"

namespace host {
namespace {

using ExternalEntryFn = void (*)(int kind, int type, void** out);

std::string OffsetText(double v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// The step's numbers on the sheet, as the 2D object sinks are told them: a sink carries them into
// the view of the object it hears of.
ViewCarry OntoSheet() {
  const Document* doc = dt::api::Docs().Active();
  return doc ? CarryOntoSheet(*doc) : ViewCarry{};
}

// The library of a macro with the macro's command; false for a macro without a library.
bool LibraryOf(dt::reference macro, std::string& path, int& command) {
  std::string title;
  return dt::GetMacroLibrary(macro, path, title, command) && !path.empty();
}

// Asks the library for its library object once and runs `use` with it; false when it gives none.
template <class Use>
bool WithExternalObject(const std::string& path, int command, Use&& use) {
  std::unique_ptr<LoadedLibrary> library;
  try {
    library = LoadedLibrary::Load(path);
  } catch (const std::runtime_error& error) {
    // A macro naming a library that is not there: the objects moved, no library is told.
    ui::TheDriver().Trace(error.what());
    return false;
  }
  const auto entry = reinterpret_cast<ExternalEntryFn>(reinterpret_cast<void (*)()>(library->HotPointEntry()));
  if (entry == nullptr) return false;
  void* out = nullptr;
  dt::Guarded("LibObjInterfaceEntry", [&] { entry(dt::kLibObjectExternal, command, &out); });
  if (out == nullptr) return false;
  auto* object = static_cast<dt::ILibExternalObject*>(out);
  dt::Guarded("ILibExternalObject", [&] { use(*object); });
  dt::Guarded("ILibExternalObject::Release", [&] { object->Release(); });
  return true;
}

// Loads the libraries of the library macros among `objects` for as long as the result lives, so that
// the sinks they advise at load hear what the host's tool does to their macros, whether or not the
// run uses them otherwise.
std::vector<std::unique_ptr<LoadedLibrary>> LoadOwners(const std::vector<dt::reference>& objects) {
  std::vector<std::string> paths;
  std::vector<std::unique_ptr<LoadedLibrary>> owners;
  for (const dt::reference o : objects) {
    std::string path;
    int command = 0;
    if (!LibraryOf(o, path, command) || std::find(paths.begin(), paths.end(), path) != paths.end()) continue;
    paths.push_back(path);
    try {
      owners.push_back(LoadedLibrary::Load(path));
    } catch (const std::runtime_error& error) {
      ui::TheDriver().Trace(error.what());  // its macros change all the same
    }
  }
  return owners;
}

// The sinks told about each object of a selection look for objects near their ends: the pick index
// serves the whole tool.
struct PickBatch {
  PickBatch() { dt::BeginPickIndex(); }
  ~PickBatch() { dt::EndPickIndex(); }
  PickBatch(const PickBatch&) = delete;
  PickBatch& operator=(const PickBatch&) = delete;
};

// Tells the libraries owning library macros among `objects` that the person changed them: one library
// object per library, asked in the order its first macro comes, its first method called once per
// macro of that library, the macro under edit. Answers the number of calls.
int TellLibraries(const std::vector<dt::reference>& objects) {
  std::vector<std::string> libraries;
  for (const dt::reference o : objects) {
    std::string path;
    int command = 0;
    if (LibraryOf(o, path, command) && std::find(libraries.begin(), libraries.end(), path) == libraries.end())
      libraries.push_back(path);
  }
  int calls = 0;
  for (const std::string& library : libraries) {
    std::vector<dt::reference> own;
    int firstCommand = 0;
    for (const dt::reference o : objects) {
      std::string path;
      int command = 0;
      if (LibraryOf(o, path, command) && path == library) {
        if (own.empty()) firstCommand = command;
        own.push_back(o);
      }
    }
    WithExternalObject(library, firstCommand, [&](dt::ILibExternalObject& object) {
      for (const dt::reference macro : own) {
        if (!dt::ExistObj(macro)) continue;
        ui::TheDriver().Trace("library object: selection changed, macro " + std::to_string(macro));
        EditMacro(macro, [&] { object.SelectionChanged(); });
        ++calls;
      }
    });
  }
  return calls;
}

// The mirror line of the host's tool, in the document.
Mirror MirrorLine(double x1, double y1, double x2, double y2) {
  const Transform t = dt::api::Current();
  const Pt a = t.Apply({x1, y1}), b = t.Apply({x2, y2});
  return Mirror{a, std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI};
}

// A text of no macro, mirrored by the person, keeps reading from the bottom or the right of the
// sheet; false for anything else.
bool MirrorPlainText(dt::reference object, double x1, double y1, double x2, double y2) {
  const ObjectPlace at = dt::api::Docs().Locate(ObjectRef{object});
  auto* text = at ? std::get_if<TextData>(&at.object->data) : nullptr;
  if (!text || at.object->owner || !at.document || (x1 == x2 && y1 == y2)) return false;
  dt::api::GeometryChanging(object);
  const render::ViewMap view = render::ViewMapFor(*at.document, at.object->view);
  MirrorTextReadable(*text, MirrorLine(x1, y1, x2, y2), view.scale, view.angle);
  return true;
}

// The texts of a macro (and of the macros in it) as they stand before the host's step on it.
struct TextBefore {
  ObjectRef ref;
  TextData text;
};
std::vector<TextBefore> TextsOf(dt::reference macro) {
  std::vector<TextBefore> texts;
  const Documents& docs = dt::api::Docs();
  for (const Object* o : docs.WithParts({ObjectRef{macro}}))
    if (const auto* t = std::get_if<TextData>(&o->data); t && o->owner) texts.push_back({o->ref, *t});
  return texts;
}

// Each of those texts after the step, with what it was and its view (text sizes are sheet mm).
template <class Redo>
void ForEachTextAfter(const std::vector<TextBefore>& texts, Redo redo) {
  for (const TextBefore& before : texts) {
    const ObjectPlace at = dt::api::Docs().Locate(before.ref);
    auto* text = at ? std::get_if<TextData>(&at.object->data) : nullptr;
    if (text && at.document) redo(*text, before.text, render::ViewMapFor(*at.document, at.object->view));
  }
}

// Turned with their macro, its texts that a reader would have to turn the sheet for are turned half
// round in their boxes, until its library draws them again.
void KeepTurnedTextsReadable(const std::vector<TextBefore>& texts) {
  ForEachTextAfter(texts, [](TextData& text, const TextData&, const render::ViewMap& view) {
    TurnTextReadable(text, view.scale, view.angle);
  });
}

// Mirrored with their macro, its texts read as a text of no macro does, where the mirror put their
// boxes, until its library draws them again (as its own layout).
void KeepTextsReadable(const std::vector<TextBefore>& texts, double x1, double y1, double x2, double y2) {
  if (texts.empty() || (x1 == x2 && y1 == y2)) return;
  const Mirror mirror = MirrorLine(x1, y1, x2, y2);
  ForEachTextAfter(texts, [&](TextData& text, const TextData& before, const render::ViewMap& view) {
    text = before;
    MirrorTextReadable(text, mirror, view.scale, view.angle);
  });
}

// " by (a, b)", the trace's words for a step's pair of numbers.
std::string ByPair(double a, double b) { return " by (" + OffsetText(a) + ", " + OffsetText(b) + ")"; }

constexpr int kNoNotice = 0;

// Which objects the sinks hear of after the act.
enum class AfterNotice {
  kEachChanged,  // each object the act changed
  kOnceForAll,   // once for the whole selection, each sink on its first object of the sink's type (a copy:
                 // the copies' group named)
  kEachGone,     // each selected object, by the type it had (a deletion: the references name nothing now)
};

// Which objects the libraries hear of through their library objects.
enum class Told {
  kNone,
  kChanged,          // the changed objects, the selection as it is
  kChangedSelected,  // the changed objects, selected in the selection's place; the selection given back after
};

// What one of the host's tools on the selection does beside its act; the sequence is the same for all.
struct SelectionStep {
  const char* name;                 // the trace's first word
  std::string by;                   // the trace's words after the count
  int before = kNoNotice;           // told of each selected object before the act
  dt::Object2DNotifyResult after;   // told after the act (the act may complete it)
  AfterNotice afterTo = AfterNotice::kEachChanged;
  Told told = Told::kChanged;
};

// What the act did: the objects it changed (or made) and how many the tool answers.
struct Acted {
  std::vector<dt::reference> changed;
  std::size_t count = 0;
};

struct StepDone {
  int changed = 0;  // the act's count
  int told = 0;     // the library objects' calls
};

// Every host tool on the selection runs this: the pick index for the whole tool, the trace, the
// owning libraries loaded (their sinks hear it), the notices before, the act, the notices after, the
// libraries told. Told before anything changes and after everything has, as the tool works on the
// whole selection at once.
template <class Act>
StepDone RunSelectionStep(SelectionStep step, Act&& act) {
  const PickBatch batch;
  const std::vector<dt::reference> selected = dt::SelectedObjects();
  ui::TheDriver().Trace(std::string(step.name) + ": " + std::to_string(selected.size()) + " objects" + step.by);
  if (selected.empty()) return {};
  const auto owners = LoadOwners(selected);
  std::vector<int> types;
  dt::Object2DNotifyResult before;
  before.type = step.before;
  for (const dt::reference o : selected) {
    types.push_back(dt::ObjectType(o));
    if (step.before != kNoNotice) NotifyObject2D(o, before);
  }
  Acted acted;
  if constexpr (std::is_invocable_r_v<bool, Act, dt::reference>) {
    for (const dt::reference o : selected)
      if (act(o)) acted.changed.push_back(o);
    acted.count = acted.changed.size();
  } else {
    acted = act(selected, step.after);
  }
  switch (step.afterTo) {
    case AfterNotice::kEachChanged:
      for (const dt::reference o : acted.changed) NotifyObject2D(o, step.after);
      break;
    case AfterNotice::kOnceForAll: NotifyObject2DOnce(selected, step.after); break;
    case AfterNotice::kEachGone:
      for (std::size_t i = 0; i < selected.size(); ++i) NotifyObject2DOfType(selected[i], types[i], step.after);
      break;
  }
  StepDone done{static_cast<int>(acted.count), 0};
  if (step.told == Told::kChanged) {
    done.told = TellLibraries(acted.changed);
  } else if (step.told == Told::kChangedSelected) {
    dt::ClearSelection();
    for (const dt::reference c : acted.changed) dt::SelectObject(c, true);
    done.told = TellLibraries(acted.changed);
    dt::ClearSelection();
    for (const dt::reference o : selected)
      if (dt::ExistObj(o)) dt::SelectObject(o, true);
  }
  return done;
}

}  // namespace

bool SelectLibraryMacros(const std::vector<int>& numbers) {
  const auto macros = LibraryMacros();
  for (const int n : numbers)
    if (n < 1 || n > static_cast<int>(macros.size())) return false;
  dt::ClearSelection();
  for (const int n : numbers) dt::SelectObject(macros[static_cast<std::size_t>(n) - 1], true);
  return true;
}

int SelectObjectsOfType(int type) {
  dt::ClearSelection();
  int count = 0;
  const dt::reference it = dt::CreateIterator(type, 0);
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject)) {
    dt::SelectObject(o, true);
    ++count;
  }
  dt::DeleteIterator(it);
  ui::TheDriver().Trace("select: " + std::to_string(count) + " objects of type " + std::to_string(type));
  return count;
}

int MoveSelection(double dx, double dy) {
  const Pt onSheet = OntoSheet().Vector({dx, dy});
  dt::Object2DNotifyResult after;
  after.type = dt::kObjectMoved;
  after.x0 = onSheet.x, after.y0 = onSheet.y;
  const SelectionStep step{"move", ByPair(dx, dy), dt::kObjectBeforeMove, after, AfterNotice::kEachChanged,
                           Told::kChanged};
  return RunSelectionStep(step, [&](dt::reference o) {
           const Pt d = CarryInto(dt::api::Docs(), ObjectRef{o}).Vector({dx, dy});
           dt::MoveObj(o, d.x, d.y);
           return true;
         }).told;
}

int ScaleSelection(double kx, double ky, double xc, double yc) {
  if (!(kx > 0) || !(ky > 0)) return 0;
  const ViewCarry sheet = OntoSheet();
  const Pt centre = sheet.Point({xc, yc});
  const auto factors = sheet.Factors(kx, ky).value_or(std::pair{kx, ky});
  dt::Object2DNotifyResult after;
  after.type = dt::kObjectScaled;
  after.pairX = factors.first, after.pairY = factors.second;
  after.x1 = centre.x, after.y1 = centre.y;
  // The libraries learn of it as of a move: what they store of their macros' ends the sinks scaled.
  const SelectionStep step{"scale", ByPair(kx, ky), dt::kObjectBeforeScale, after, AfterNotice::kEachChanged,
                           Told::kChanged};
  return RunSelectionStep(step, [&](dt::reference o) {
           const ViewCarry carry = CarryInto(dt::api::Docs(), ObjectRef{o});
           const auto k = carry.Factors(kx, ky);
           if (!k) {
             // Unequal factors across a view turned against the current one would shear what it holds.
             ui::TheDriver().Trace("scale: object " + std::to_string(o) +
                                   " stays: its view is turned across the current view's axes");
             return false;
           }
           const Pt c = carry.Point({xc, yc});
           // A dimension whose text no user typed measures the scaled drawing.
           const auto measured = MeasuredDimensions(dt::api::Docs(), {ObjectRef{o}});
           dt::MoveObj(o, -c.x, -c.y);
           if (dt::Mtr(0, 0, 0, k->first, k->second)) {
             dt::TransformObj(o);
             dt::DeleteMtr();
           }
           dt::MoveObj(o, c.x, c.y);
           RemeasureDimensions(dt::api::Docs(), measured);
           return true;
         }).changed;
}

int MirrorSelection(double x1, double y1, double x2, double y2) {
  const ViewCarry sheet = OntoSheet();
  const Pt a = sheet.Point({x1, y1}), b = sheet.Point({x2, y2});
  dt::Object2DNotifyResult after;
  after.type = dt::kObjectMirrored;
  after.x1 = a.x, after.y1 = a.y, after.x0 = b.x, after.y0 = b.y;
  // The libraries learn of it as of a move: each redraws its macros where they stand now, the mirror
  // kept in their frames, so what they store follows the drawing.
  const SelectionStep step{"mirror", "", dt::kObjectBeforeMirror, after, AfterNotice::kEachChanged, Told::kChanged};
  return RunSelectionStep(step, [&](dt::reference o) {
           const ViewCarry carry = CarryInto(dt::api::Docs(), ObjectRef{o});
           const Pt p = carry.Point({x1, y1}), q = carry.Point({x2, y2});
           if (MirrorPlainText(o, p.x, p.y, q.x, q.y)) return true;
           const std::vector<TextBefore> texts = TextsOf(o);
           if (!dt::SymmetryObj(o, p.x, p.y, q.x, q.y, false)) return false;
           TurnFramesOver(dt::api::Docs(), {ObjectRef{o}});
           KeepTextsReadable(texts, p.x, p.y, q.x, q.y);
           return true;
         }).changed;
}

int CopySelection(double dx, double dy) {
  const Pt onSheet = OntoSheet().Vector({dx, dy});
  dt::Object2DNotifyResult after;
  after.type = dt::kObjectMoved;
  after.copy = true;
  after.x0 = onSheet.x, after.y0 = onSheet.y;
  // The libraries learn of their copies as of a move, the copies selected as the moved objects are.
  const SelectionStep step{"copy", ByPair(dx, dy), kNoNotice, after, AfterNotice::kOnceForAll,
                           Told::kChangedSelected};
  Documents& docs = dt::api::Docs();
  dt::reference group = 0;
  const StepDone done = RunSelectionStep(step, [&](const std::vector<dt::reference>& selected,
                                                   dt::Object2DNotifyResult& notice) {
    group = dt::NewGroup(1);
    CopyNames names;
    Acted acted;
    for (const dt::reference o : selected) {
      const Pt d = CarryInto(dt::api::Docs(), ObjectRef{o}).Vector({dx, dy});
      if (const ObjectRef copy = CopyWithParts(docs, ObjectRef{o}, Motion{{}, 0, d.x, d.y}, names))
        acted.changed.push_back(copy.value());
    }
    dt::EndGroup();
    dt::StoreTmpGroup(group);
    // The bill counts the copies: each takes its own specification objects, and the attributes its
    // source owns.
    CopySpecifications(docs, names);
    CopyAttributes(docs, dt::api::Model().refs, names);
    notice.newObjects = group;
    acted.count = acted.changed.size();
    return acted;
  });
  // The copies stay in the document; the group that named them for the sinks goes.
  if (group != 0) dt::ClearGroup(group);
  return done.changed;
}

int DeleteSelection() {
  dt::Object2DNotifyResult after;
  after.type = dt::kObjectDeleted;
  // The libraries of the macros that go are loaded while they go; no library object is called:
  // nothing is left to edit.
  const SelectionStep step{"delete", "", dt::kObjectBeforeDelete, after, AfterNotice::kEachGone, Told::kNone};
  return RunSelectionStep(step, [](const std::vector<dt::reference>& selected, dt::Object2DNotifyResult&) {
           // One deletion for the whole selection: the specification objects naming what goes lose it,
           // and one left naming nothing goes too.
           std::vector<ObjectRef> going;
           for (const dt::reference o : selected)
             if (dt::ExistObj(o)) going.push_back(ObjectRef{o});
           return Acted{{}, dt::api::Docs().DeleteAll(going)};
         }).changed;
}

int RotateSelection(double xc, double yc, double angle) {
  const Pt onSheet = OntoSheet().Point({xc, yc});
  dt::Object2DNotifyResult after;
  after.type = dt::kObjectRotated;
  after.angle = angle * 3.14159265358979323846 / 180;
  after.x1 = onSheet.x, after.y1 = onSheet.y;
  // Every sink hears of each selected object before anything turns: what it would carry with one (a
  // fan's inserts) and is itself selected turns once, by the host.
  const SelectionStep step{"rotate", " about (" + OffsetText(xc) + ", " + OffsetText(yc) + ") by " + OffsetText(angle),
                           dt::kObjectBeforeRotate, after, AfterNotice::kEachChanged, Told::kChanged};
  return RunSelectionStep(step, [&](dt::reference o) {
           std::vector<TextBefore> texts = TextsOf(o);
           if (const ObjectPlace at = dt::api::Docs().Locate(ObjectRef{o});
               at && !at.object->owner && std::holds_alternative<TextData>(at.object->data))
             texts.push_back({at.object->ref, std::get<TextData>(at.object->data)});
           const Pt c = CarryInto(dt::api::Docs(), ObjectRef{o}).Point({xc, yc});
           if (!dt::RotateObj(o, c.x, c.y, angle)) return false;
           KeepTurnedTextsReadable(texts);
           return true;
         }).changed;
}

bool RotateLibraryMacro(dt::reference macro, double xc, double yc, double angle) {
  std::string path;
  int command = 0;
  if (!LibraryOf(macro, path, command)) return false;
  const auto owners = LoadOwners({macro});
  dt::Object2DNotifyResult n;
  n.type = dt::kObjectBeforeRotate;
  NotifyObject2D(macro, n);
  const std::vector<TextBefore> texts = TextsOf(macro);
  const Pt c = CarryInto(dt::api::Docs(), ObjectRef{macro}).Point({xc, yc});
  dt::RotateObj(macro, c.x, c.y, angle);
  KeepTurnedTextsReadable(texts);
  const Pt onSheet = OntoSheet().Point({xc, yc});
  n.type = dt::kObjectRotated;
  n.angle = angle * 3.14159265358979323846 / 180;
  n.x1 = onSheet.x, n.y1 = onSheet.y;
  NotifyObject2D(macro, n);
  // A library without a library object has nothing to redraw: its macro stays turned, as after a move.
  WithExternalObject(path, command, [&](dt::ILibExternalObject& object) {
    ui::TheDriver().Trace("library object: object turned, macro " + std::to_string(macro));
    EditMacro(macro, [&] { object.Edited4(); });
  });
  return true;
}

}  // namespace host
