#pragma once

#include <cstdint>
#include <string>

#include "hostapi/com.h"
#include "hostapi/types.h"

// The host's library-object interface: the host asks a library for one for an object it edits by its
// hot points, calls it, and releases it. Results are 32-bit; -1 stands for true where a method answers
// a truth value.

namespace dt {

inline constexpr com::Iid kIidLibHPObject = "{234EBFE0-477B-11D4-A840-00504E05BD01}";

class ILibHPObject : public com::IUnknown {
 public:
  virtual std::int32_t BeginEdit(std::int32_t value) = 0;                   // slot 3
  virtual std::int32_t HotPointsDone(std::int32_t a, std::int32_t b) = 0;  // slot 4
  virtual std::int32_t GetHotPoint(void* point, std::int32_t index) = 0;   // slot 5: out hot-point record
  virtual std::int32_t SetHotPoint(const void* point, std::int32_t index) = 0;  // slot 6
  virtual std::int32_t GetHotPointHint(std::int32_t index, char* text) = 0;     // slot 7: out text
  virtual std::int32_t EndEdit() = 0;                                      // slot 8
  virtual std::int32_t Refresh(std::int32_t value) = 0;                    // slot 9
};

// An object of an outside library that keeps its own objects (the catalogue library and its kin),
// as its `QueryObjectByID` export hands it out; the library owns it. The hot-point methods carry the
// numbers of the owner's own slots a wrapper forwards to.
class IOwnedLibObject {
 public:
  virtual std::int32_t EndEdit() = 0;                                      // slot 19
  virtual std::int32_t BeginEdit(std::int32_t value) = 0;                  // slot 20
  virtual std::int32_t HotPointsDone(std::int32_t a, std::int32_t b) = 0;  // slot 21
  virtual std::int32_t GetHotPoint(void* point, std::int32_t index) = 0;   // slot 22
  virtual std::int32_t SetHotPoint(const void* point, std::int32_t index) = 0;  // slot 23
  virtual std::int32_t GetHotPointHint(std::int32_t index, char* text) = 0;     // slot 24
  virtual std::int32_t Refresh(std::int32_t value) = 0;                   // slot 25
  // Tells the owner that its object now serves the host's hot-point editing (state 4); the owner keeps
  // the state in its own record.
  virtual void SetEditState(std::int32_t state) = 0;

 protected:
  virtual ~IOwnedLibObject() = default;
};

// The hot-point record of GetHotPoint (filled) and SetHotPoint (x and y read): a point in the
// object's own frame, its label, the cursor resource (0 none) and the module that holds it.
struct LibHotPoint {
  double x = 0;
  double y = 0;
  std::string hint;
  std::int32_t cursor = 0;
  const void* module = nullptr;
};
// GetHotPointHint writes a zero-ended text of at most this many bytes, the zero included.
inline constexpr int kHotPointHintSize = 256;

// A library that edits its macros by hot points exports
//   void LibObjInterfaceEntry(int kind, int type, ILibHPObject** out)
// kind 1: the hot-point object for a macro of command `type`, with one reference for the host.
inline constexpr int kLibObjectHotPoints = 1;
inline constexpr std::int32_t kLibTrue = -1;
inline constexpr const char* kLibObjInterfaceEntry = "LibObjInterfaceEntry";
using LibObjInterfaceEntryFn = void (*)(int kind, int type, ILibHPObject** out);

// `QueryObjectByID` of such a library: its object of that id for the host object, or none.
using QueryObjectByIdFn = IOwnedLibObject* (*)(std::int32_t id, reference object);

}  // namespace dt
