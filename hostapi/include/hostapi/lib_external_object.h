#pragma once

#include <cstdint>

#include "hostapi/com.h"
#include "hostapi/lib_object.h"

// The library object through which the host tells a library that the person changed its objects with
// the host's own tools (moved, copied, turned them). The host asks for it with
// LibObjInterfaceEntry(kLibObjectExternal, type, out) and releases it when done.

namespace dt {

inline constexpr int kLibObjectExternal = 2;
inline constexpr com::Iid kIidLibExternalObject = "{234EBFE0-477B-11D4-A841-00504E05BD01}";

class ILibExternalObject : public com::IUnknown {
 public:
  virtual std::int32_t SelectionChanged() = 0;  // slot 3: once per library object of a changed selection
  virtual std::int32_t Edited4() = 0;           // slots 4-9: the object under edit changed
  virtual std::int32_t Edited5() = 0;
  virtual std::int32_t Edited6() = 0;
  virtual std::int32_t Edited7() = 0;
  virtual std::int32_t Edited8() = 0;
  virtual std::int32_t Edited9() = 0;
};

}  // namespace dt
