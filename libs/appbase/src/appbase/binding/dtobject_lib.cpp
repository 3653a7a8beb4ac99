/*
 * Reaches the exports of the dtobject library by name at run time. The free call functions share
 * one path: WithExport picks the registered binding or makes a temporary one, Export loads the
 * module when needed and looks the symbol up, and a lambda adds the host and document where the
 * export takes them. Two helpers support this, one by having the host load the library, the other
 * by shortening file paths for SetDtobjectObject. The registered binding is a plain pointer, so
 * whoever registers it must keep it alive until it is replaced or set to null.
 */
#include "appbase/binding/dtobject_lib.h"

#include <memory>

#include "appbase/binding/dtobject_catalogue.h"
#include "appbase/binding/host_binding.h"
#include "appbase/binding/lib_module.h"
#include "dtobject/dtobject.h"
#include "appbase/files/host_paths.h"
#include "appbase/files/replace_text.h"
#include "platform/codepage.h"
#include "platform/paths.h"

namespace appbase {
namespace {

CDtobjectLib*& Binding() {
  static CDtobjectLib* binding = nullptr;
  return binding;
}

// Runs the call through the library-wide binding or, when there is none, one made for this call alone.
template <typename Fn, typename Call>
int WithExport(const char* name, Call call) {
  std::unique_ptr<CDtobjectLib> temporary;
  CDtobjectLib* binding = Binding();
  if (!binding) {
    temporary = std::make_unique<CDtobjectLib>(true);
    binding = temporary.get();
  }
  const auto function = reinterpret_cast<Fn>(binding->Export(name));
  const int result = function ? call(function) : 0;
  // Freed only after the call has returned: the function pointer leads into this module, which may
  // be unloaded once the binding lets it go.
  if (temporary) temporary->Free();
  return result;
}

// The exports receive raw pointers and no reference; the drivers must keep the objects alive
// during the call. An unbound driver gives null.
void* HostObject() { return GetDraftonObject().get(); }
void* DocumentObject() { return GetDocument2D().get(); }

// Removes the first occurrence; whether there was one.
bool RemoveFirst(std::string& text, const std::string& part) {
  const auto at = text.find(part);
  if (at == std::string::npos) return false;
  text.erase(at, part.size());
  return true;
}

}  // namespace

CDtobjectLib::CDtobjectLib(bool bind) {
  if (bind) Load();
}

CDtobjectLib::~CDtobjectLib() { Free(); }

// An open module is kept, so repeated calls cost nothing. The loaded copy is tried before the file
// because opening a file from another folder could bring in a second module with separate state.
bool CDtobjectLib::Load() {
  if (module_.IsOpen()) return true;
  if (module_.OpenLoaded(kDtobjectModule)) {
    owns_ = false;
    return true;
  }
  const std::string path = GetLibDir() + kDtobjectModule;
  if (!platform::FileExists(path)) return false;
  // Set before the open, so Owns() is true after a failed open as well; IsBound() tells whether
  // there is a module.
  owns_ = true;
  return module_.Open(path);
}

void CDtobjectLib::Free() {
  // A module the host holds keeps its own reference: closing ours leaves it loaded.
  module_.Close();
}

// Binds on demand: a binding made with bind = false, or freed earlier, loads again at its next
// lookup. The pointer must not be used after Free.
void* CDtobjectLib::Export(const char* name) { return Load() ? module_.Symbol(name) : nullptr; }

int CDtobjectLib::SetPlacement(void* host, void* document, dt::reference object, double x, double y, double angle,
                               double scale) {
  const auto function = reinterpret_cast<dtobject::SetPlacementFn>(Export("dtobject_SetPlacement"));
  return function ? function(host, document, object, x, y, angle, scale) : 0;
}

CDtobjectLib* GetDtobjectLib() { return Binding(); }

void SetDtobjectLib(CDtobjectLib* binding) { Binding() = binding; }

int SetDtobjectPlacement(dt::reference object, double x, double y, double angle, double scale) {
  return WithExport<dtobject::SetPlacementFn>("dtobject_SetPlacement", [&](auto f) {
    return f(HostObject(), DocumentObject(), object, x, y, angle, scale);
  });
}

// The element comes before the document here and in GetNData, while SetPlacement and SetParamValue
// take the document first.
int GetDtobjectParams(dt::reference element, std::vector<std::string>* values, double* value, std::string* text) {
  return WithExport<dtobject::GetParamsFn>("dtobject_GetParams", [&](auto f) {
    return f(HostObject(), element, DocumentObject(), values, value, text);
  });
}

int CallDtobjectSetParamValue(dt::reference object, int index, const std::string& text) {
  return WithExport<dtobject::SetParamValueFn>("dtobject_SetParamValue", [&](auto f) {
    return f(HostObject(), DocumentObject(), object, index, text.c_str());
  });
}

int CallDtobjectCreate(dt::reference& array, double& level, std::string& text) {
  return WithExport<dtobject::CreateFn>("dtobject_Create", [&](auto f) { return f(&array, &level, &text); });
}

int GetDtobjectNData(dt::reference element) {
  return WithExport<dtobject::GetNDataFn>("dtobject_GetNData",
                                          [&](auto f) { return f(HostObject(), element, DocumentObject()); });
}

int SetDtobjectObject(dt::reference object, const std::string& name, const std::string& libraryPath, int dataSection,
                      int kind, double r1, double r2, double r3, double r4, const std::string& t1,
                      const std::string& t2, const std::string& t3, int f1, int f2,
                      const std::vector<std::string>* columns, const std::string& columnTypes,
                      const dt::automation::IValueArray* points) {
  // The caller's path stays as given; the shortened copy lives until the export has returned.
  std::string path = libraryPath;
  MakeDtobjectRelativePath(path);
  return WithExport<dtobject::SetDraftonObjectFn>("dtobject_SetDraftonObject", [&](auto f) {
    return f(HostObject(), DocumentObject(), object, name.c_str(), path.c_str(), dataSection, kind, r1, r2, r3, r4,
             t1.c_str(), t2.c_str(), t3.c_str(), f1, f2, columns, columnTypes.empty() ? nullptr : columnTypes.c_str(),
             points);
  });
}

// A file beside the library is enough for true, and nothing is loaded then. Otherwise the host's
// load is judged by looking for the module again, not by the handle it returns.
bool EnsureHostDtobjectLoaded() {
  if (platform::FileExists(GetLibDir() + kDtobjectModule) || platform::FindLoadedModule(kDtobjectModule).IsOpen())
    return true;
  std::string path = kDtobjectHostLibrary;
  const HostDriver& host = GetDraftonObject();
  if (!host || !GetHostPath(path, kHostLibsFolder, true)) return false;
  host->LoadLibrary(path);
  return platform::FindLoadedModule(kDtobjectModule).IsOpen();
}

void MakeDtobjectRelativePath(std::string& path) {
  if (path.empty() || !platform::IsAbsolutePath(path)) return;
  std::string root;
  if (!GetHostRootDir(root)) return;
  // Compared in lower case with one kind of separator; the path keeps its own case.
  const auto fold = [](const std::string& text) {
    std::string lower = platform::ToLowerUtf8(text);
    for (char& c : lower) {
      if (c == '/') c = '\\';
    }
    return lower;
  };
  std::string copy = fold(path);
  // With the root "C:\Host\", "C:\Host\Libs\Plandir\Object Library\A\b.lfr" is reduced to
  // "a\b.lfr". If the root, libs or plandir part is missing, the caller's path is still untouched.
  if (!RemoveFirst(copy, fold(root)) || !RemoveFirst(copy, "libs\\") || !RemoveFirst(copy, "plandir\\")) return;
  const bool inObjectLibrary = RemoveFirst(copy, "object library\\");
  // The lower-case copy only supplies a length, counted in code points because a letter's two
  // cases can differ in UTF-8 bytes. Here 7 code points remain, so the last 7 of the original give
  // "A\b.lfr"; the minimum keeps the start index from going below zero.
  const std::size_t keep = platform::Utf8ToCodePoints(copy).size();
  const std::u32string points = platform::Utf8ToCodePoints(path);
  path = platform::CodePointsToUtf8(points.substr(points.size() - std::min(keep, points.size())));
  if (!inObjectLibrary) path.insert(0, "..\\");
}

}  // namespace appbase
