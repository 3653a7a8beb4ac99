#pragma once

#include <cstdint>
#include <string>

// Hot-point editing of a library's macro: the host asks the library that made the macro for a
// reference-counted object through its export
//   void LibObjInterfaceEntry(int kind, int type, ILibHPObject** out)
// (kind 1: the hot-point object for a macro of command `type`), reads the hot points from it and
// reports a dragged point. Results are 32-bit; -1 stands for true.

namespace dt {

// A hot point in the object's own frame, as the library answers it.
struct LibHotPoint {
  double x = 0;
  double y = 0;
  std::string hint;       // the label shown beside the point
  std::int32_t cursor = 0;  // cursor resource of the library, 0: none
  const void* module = nullptr;  // the library module that holds the cursor
};

inline constexpr int kLibObjectHotPoints = 1;
inline constexpr std::int32_t kLibTrue = -1;

class ILibHPObject {
 public:
  // Reference counting: the object is handed out with one reference for the host.
  virtual std::int32_t QueryInterface(const char* iid, void** out) = 0;
  virtual std::int32_t AddRef() = 0;
  virtual std::int32_t Release() = 0;
  // The seven methods of the hot-point object, in their order.
  virtual std::int32_t Prepare(std::int32_t value) = 0;
  virtual std::int32_t HotPointsDone(std::int32_t a, std::int32_t b) = 0;
  virtual std::int32_t GetHotPoint(LibHotPoint& point, std::int32_t index) = 0;
  virtual std::int32_t HotPointMoved(double x, double y, std::int32_t index) = 0;
  virtual std::int32_t GetHotPointText(std::int32_t index, const char*& text) = 0;
  virtual std::int32_t Busy() = 0;
  virtual std::int32_t Notify(std::int32_t value) = 0;

 protected:
  ~ILibHPObject() = default;
};

inline constexpr const char* kILibHPObjectIid = "{234EBFE0-477B-11D4-A840-00504E05BD01}";
inline constexpr const char* kLibObjInterfaceEntry = "LibObjInterfaceEntry";
using LibObjInterfaceEntryFn = void (*)(int kind, int type, ILibHPObject** out);

}  // namespace dt
