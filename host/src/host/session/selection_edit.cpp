#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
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
#include "host/motion/object_copy.h"
#include "host/motion/object_motion.h"
#include "host/motion/text_mirror.h"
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

// A text of no macro, mirrored by the person, keeps reading from the bottom or the right of the
// sheet (a macro's texts are its library's to draw anew); false for anything else.
bool MirrorPlainText(dt::reference object, double x1, double y1, double x2, double y2) {
  const ObjectPlace at = dt::api::Docs().Locate(ObjectRef{object});
  auto* text = at ? std::get_if<TextData>(&at.object->data) : nullptr;
  if (!text || at.object->owner || !at.document || (x1 == x2 && y1 == y2)) return false;
  dt::api::GeometryChanging(object);
  const Transform t = dt::api::Current();
  const Pt a = t.Apply({x1, y1}), b = t.Apply({x2, y2});
  const Mirror mirror{a, std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI};
  const render::ViewMap view = render::ViewMapFor(*at.document, at.object->view);
  MirrorTextReadable(*text, mirror, view.scale, view.angle);
  return true;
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
  const PickBatch batch;
  const std::vector<dt::reference> selected = dt::SelectedObjects();
  ui::TheDriver().Trace("move: " + std::to_string(selected.size()) + " objects by (" + OffsetText(dx) + ", " +
                        OffsetText(dy) + ")");
  const auto owners = LoadOwners(selected);
  // Told before anything moves and after everything has, as the host's tool works on the whole
  // selection at once.
  dt::Object2DNotifyResult before;
  before.type = dt::kObjectBeforeMove;
  for (const dt::reference o : selected) NotifyObject2D(o, before);
  for (const dt::reference o : selected) dt::MoveObj(o, dx, dy);
  dt::Object2DNotifyResult after;
  after.type = dt::kObjectMoved;
  after.x0 = dx, after.y0 = dy;
  for (const dt::reference o : selected) NotifyObject2D(o, after);
  return TellLibraries(selected);
}

int ScaleSelection(double kx, double ky, double xc, double yc) {
  const PickBatch batch;
  if (!(kx > 0) || !(ky > 0)) return 0;
  const std::vector<dt::reference> selected = dt::SelectedObjects();
  ui::TheDriver().Trace("scale: " + std::to_string(selected.size()) + " objects by (" + OffsetText(kx) + ", " +
                        OffsetText(ky) + ")");
  dt::Object2DNotifyResult n;
  n.type = dt::kObjectBeforeScale;
  for (const dt::reference o : selected) NotifyObject2D(o, n);
  for (const dt::reference o : selected) {
    dt::MoveObj(o, -xc, -yc);
    if (dt::Mtr(0, 0, 0, kx, ky)) {
      dt::TransformObj(o);
      dt::DeleteMtr();
    }
    dt::MoveObj(o, xc, yc);
  }
  n.type = dt::kObjectScaled;
  n.pairX = kx, n.pairY = ky;
  n.x1 = xc, n.y1 = yc;
  for (const dt::reference o : selected) NotifyObject2D(o, n);
  return static_cast<int>(selected.size());
}

int MirrorSelection(double x1, double y1, double x2, double y2) {
  const PickBatch batch;
  const std::vector<dt::reference> selected = dt::SelectedObjects();
  ui::TheDriver().Trace("mirror: " + std::to_string(selected.size()) + " objects");
  const auto owners = LoadOwners(selected);
  dt::Object2DNotifyResult n;
  n.type = dt::kObjectBeforeMirror;
  for (const dt::reference o : selected) NotifyObject2D(o, n);
  std::vector<dt::reference> mirrored;
  for (const dt::reference o : selected) {
    if (MirrorPlainText(o, x1, y1, x2, y2)) {
      mirrored.push_back(o);
      continue;
    }
    if (!dt::SymmetryObj(o, x1, y1, x2, y2, false)) continue;
    TurnFramesOver(dt::api::Docs(), {ObjectRef{o}});
    mirrored.push_back(o);
  }
  n.type = dt::kObjectMirrored;
  n.x1 = x1, n.y1 = y1, n.x0 = x2, n.y0 = y2;
  for (const dt::reference o : mirrored) NotifyObject2D(o, n);
  // The libraries learn of it as of a move: each redraws its macros where they stand now, the mirror
  // kept in their frames, so what they store follows the drawing.
  TellLibraries(mirrored);
  return static_cast<int>(mirrored.size());
}

int CopySelection(double dx, double dy) {
  const PickBatch batch;
  const std::vector<dt::reference> selected = dt::SelectedObjects();
  ui::TheDriver().Trace("copy: " + std::to_string(selected.size()) + " objects by (" + OffsetText(dx) + ", " +
                        OffsetText(dy) + ")");
  if (selected.empty()) return 0;
  const auto owners = LoadOwners(selected);
  Documents& docs = dt::api::Docs();
  const dt::reference group = dt::NewGroup(1);
  CopyNames names;
  std::vector<dt::reference> copies;
  for (const dt::reference o : selected) {
    if (const ObjectRef copy = CopyWithParts(docs, ObjectRef{o}, Motion{{}, 0, dx, dy}, names))
      copies.push_back(copy.value());
  }
  dt::EndGroup();
  dt::StoreTmpGroup(group);
  // The bill counts the copies: each takes its own specification objects, and the attributes its
  // source owns.
  CopySpecifications(docs, names);
  CopyAttributes(docs, dt::api::Model().refs, names);
  dt::Object2DNotifyResult n;
  n.type = dt::kObjectMoved;
  n.copy = true;
  n.newObjects = group;
  n.x0 = dx, n.y0 = dy;
  NotifyObject2D(selected.front(), n);
  // The libraries learn of their copies as of a move, the copies selected as the moved objects are;
  // the selection is given back after.
  dt::ClearSelection();
  for (const dt::reference c : copies) dt::SelectObject(c, true);
  TellLibraries(copies);
  dt::ClearSelection();
  for (const dt::reference o : selected)
    if (dt::ExistObj(o)) dt::SelectObject(o, true);
  // The copies stay in the document; the group that named them for the sinks goes.
  dt::ClearGroup(group);
  return static_cast<int>(copies.size());
}

int DeleteSelection() {
  const PickBatch batch;
  const std::vector<dt::reference> selected = dt::SelectedObjects();
  ui::TheDriver().Trace("delete: " + std::to_string(selected.size()) + " objects");
  if (selected.empty()) return 0;
  // The libraries of the macros that go are loaded while they go.
  const auto owners = LoadOwners(selected);
  // Told before anything goes and after everything has; after, a sink is handed the reference the
  // object had (it names nothing now), with the type it had.
  dt::Object2DNotifyResult n;
  n.type = dt::kObjectBeforeDelete;
  std::vector<int> types;
  for (const dt::reference o : selected) {
    types.push_back(dt::ObjectType(o));
    NotifyObject2D(o, n);
  }
  // One deletion for the whole selection: the specification objects naming what goes lose it, and
  // one left naming nothing goes too.
  std::vector<ObjectRef> going;
  for (const dt::reference o : selected)
    if (dt::ExistObj(o)) going.push_back(ObjectRef{o});
  const std::size_t deleted = dt::api::Docs().DeleteAll(going);
  n.type = dt::kObjectDeleted;
  for (std::size_t i = 0; i < selected.size(); ++i) NotifyObject2DOfType(selected[i], types[i], n);
  return static_cast<int>(deleted);
}

bool RotateLibraryMacro(dt::reference macro, double xc, double yc, double angle) {
  std::string path;
  int command = 0;
  if (!LibraryOf(macro, path, command)) return false;
  const auto owners = LoadOwners({macro});
  dt::Object2DNotifyResult n;
  n.type = dt::kObjectBeforeRotate;
  NotifyObject2D(macro, n);
  dt::RotateObj(macro, xc, yc, angle);
  n.type = dt::kObjectRotated;
  n.angle = angle * 3.14159265358979323846 / 180;
  n.x1 = xc, n.y1 = yc;
  NotifyObject2D(macro, n);
  // A library without a library object has nothing to redraw: its macro stays turned, as after a move.
  WithExternalObject(path, command, [&](dt::ILibExternalObject& object) {
    ui::TheDriver().Trace("library object: object turned, macro " + std::to_string(macro));
    EditMacro(macro, [&] { object.Edited4(); });
  });
  return true;
}

}  // namespace host
