/*
 * Selects objects and moves or turns them, then lets the libraries behind the affected macros
 * respond. SelectLibraryMacros and SelectObjectsOfType replace the current selection, which
 * MoveSelection later reads. An edit changes the objects first; WithExternalObject then loads the
 * macro's library, obtains its object and runs a callback that notifies it inside EditMacro.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "host/macro_editing.h"
#include "host/selection_editing.h"
#include "hostapi/boundary.h"
#include "hostapi/lib_external_object.h"
#include "hostapi/object_moves.h"
#include "hostapi/objects.h"
#include "hostapi/selection.h"
#include "library_loader.h"
#include "ui/driver.h"

namespace host {
namespace {

using ExternalEntryFn = void (*)(int kind, int type, void** out);

// std::to_string writes six decimals, so 12.500000 becomes "12.5". The point stops the zero
// stripping, so 100.000000 becomes "100." and then "100".
std::string OffsetText(double v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// The library of a macro with the macro's command; false for a macro without a library.
bool LibraryOf(dt::reference macro, std::string& path, int& command) {
  std::string title;
  // An empty path counts as no library, even when the call itself succeeds.
  return dt::GetMacroLibrary(macro, path, title, command) && !path.empty();
}

// Asks the library for its library object once and runs `use` with it; false when it gives none.
template <class Use>
bool WithExternalObject(const std::string& path, int command, Use&& use) {
  // Held until the function returns, so the library outlives the use and the release of its
  // object.
  const std::unique_ptr<LoadedLibrary> library = LoadedLibrary::Load(path);
  const auto entry = reinterpret_cast<ExternalEntryFn>(reinterpret_cast<void (*)()>(library->HotPointEntry()));
  if (entry == nullptr) return false;
  // Stays null when the entry hands nothing back, which gives the false result below.
  void* out = nullptr;
  dt::Guarded("LibObjInterfaceEntry", [&] { entry(dt::kLibObjectExternal, command, &out); });
  if (out == nullptr) return false;
  auto* object = static_cast<dt::ILibExternalObject*>(out);
  dt::Guarded("ILibExternalObject", [&] { use(*object); });
  dt::Guarded("ILibExternalObject::Release", [&] { object->Release(); });
  return true;
}

}  // namespace

bool SelectLibraryMacros(const std::vector<int>& numbers) {
  const auto macros = LibraryMacros();
  // Numbers are 1-based. All are checked before the selection is cleared, so one bad number leaves
  // the old selection in place; an empty list just clears it.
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
  // A zero reference ends the walk.
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject)) {
    dt::SelectObject(o, true);
    ++count;
  }
  dt::DeleteIterator(it);
  ui::TheDriver().Trace("select: " + std::to_string(count) + " objects of type " + std::to_string(type));
  return count;
}

int MoveSelection(double dx, double dy) {
  // This one list serves the move and both passes over the libraries below.
  const std::vector<dt::reference> selected = dt::SelectedObjects();
  ui::TheDriver().Trace("move: " + std::to_string(selected.size()) + " objects by (" + OffsetText(dx) + ", " +
                        OffsetText(dy) + ")");
  for (const dt::reference o : selected) dt::MoveObj(o, dx, dy);
  // One library object per library, asked in the order its first macro was selected.
  std::vector<std::string> libraries;
  for (const dt::reference o : selected) {
    std::string path;
    int command = 0;
    if (LibraryOf(o, path, command) && std::find(libraries.begin(), libraries.end(), path) == libraries.end())
      libraries.push_back(path);
  }
  int calls = 0;
  for (const std::string& library : libraries) {
    std::vector<dt::reference> own;
    // The object is requested with the command of the library's first selected macro: for macros
    // with commands 2 and 5 it is asked once, with 2, and serves both.
    int firstCommand = 0;
    for (const dt::reference o : selected) {
      std::string path;
      int command = 0;
      if (LibraryOf(o, path, command) && path == library) {
        if (own.empty()) firstCommand = command;
        own.push_back(o);
      }
    }
    WithExternalObject(library, firstCommand, [&](dt::ILibExternalObject& object) {
      for (const dt::reference macro : own) {
        // Library code may have run since the list was made, so a macro that is gone is skipped
        // and not counted.
        if (!dt::ExistObj(macro)) continue;
        ui::TheDriver().Trace("library object: selection changed, macro " + std::to_string(macro));
        EditMacro(macro, [&] { object.SelectionChanged(); });
        ++calls;
      }
    });
  }
  // Counts notified macros, not moved objects: an object without a library moves but adds nothing.
  return calls;
}

bool RotateLibraryMacro(dt::reference macro, double xc, double yc, double angle) {
  std::string path;
  int command = 0;
  // Checked before turning, so a macro without a library stays as it was. A false from the last
  // step is different: the macro has been turned, but its library gave no object.
  if (!LibraryOf(macro, path, command)) return false;
  dt::RotateObj(macro, xc, yc, angle);
  return WithExternalObject(path, command, [&](dt::ILibExternalObject& object) {
    ui::TheDriver().Trace("library object: object turned, macro " + std::to_string(macro));
    EditMacro(macro, [&] { object.Edited4(); });
  });
}

}  // namespace host
