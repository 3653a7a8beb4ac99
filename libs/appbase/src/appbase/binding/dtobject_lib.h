#pragma once

#include <string>
#include <vector>

#include "hostapi/types.h"
#include "platform/module.h"

namespace dt::automation {
class IValueArray;
}

namespace appbase {

// The host's catalogue library, bound at run time: the module the host has loaded already (never freed
// here), else "dtobject.dtw" beside the library (freed by the binding). Exports are looked up on every
// call.
class CDtobjectLib {
 public:
  explicit CDtobjectLib(bool bind = true);
  ~CDtobjectLib();
  CDtobjectLib(const CDtobjectLib&) = delete;
  CDtobjectLib& operator=(const CDtobjectLib&) = delete;

  bool Load();
  void Free();
  bool IsBound() const { return module_.IsOpen(); }
  bool Owns() const { return owns_; }
  // The export by name, after Load; null when the library or the export is missing.
  void* Export(const char* name);
  int SetPlacement(void* host, void* document, dt::reference object, double x, double y, double angle, double scale);

 private:
  platform::Module module_;
  bool owns_ = true;
};

inline constexpr const char* kDtobjectModule = "dtobject.dtw";

// The library-wide binding (none at load; made by the library before its first document command).
CDtobjectLib* GetDtobjectLib();
void SetDtobjectLib(CDtobjectLib* binding);

// The exports through the library-wide binding, or through one made for the call alone when there is
// none; 0 when the library or the export is missing. The host and the document are the layer's drivers.
int SetDtobjectPlacement(dt::reference object, double x, double y, double angle, double scale);
int GetDtobjectParams(dt::reference element, std::vector<std::string>* values, double* value, std::string* text);
int GetDtobjectNData(dt::reference element);
// Parameter `index` (from 1) of a placed catalogue object becomes the text.
int CallDtobjectSetParamValue(dt::reference object, int index, const std::string& text);
// The catalogue library's chooser: non-zero when the person chose an object (the array filled, the
// level and the text set).
int CallDtobjectCreate(dt::reference& array, double& level, std::string& text);
int SetDtobjectObject(dt::reference object, const std::string& name, const std::string& libraryPath, int dataSection,
                      int kind, double r1, double r2, double r3, double r4, const std::string& t1,
                      const std::string& t2, const std::string& t3, int f1, int f2,
                      const std::vector<std::string>* columns = nullptr, const std::string& columnTypes = {},
                      const dt::automation::IValueArray* points = nullptr);

// When the catalogue library is neither beside the library nor loaded, asks the host to load its own
// (plandir\dtobject.dtw of its libraries), which a binding then borrows; whether it is there now.
bool EnsureHostDtobjectLoaded();

// A path under the host root's libs\plandir folder in the form the library expects: relative to its
// object library folder, or "..\" and relative to plandir; any other path unchanged.
void MakeDtobjectRelativePath(std::string& path);

}  // namespace appbase
