#pragma once

#include <string>

#include "ziru/base/element.h"
#include "hostapi/processes.h"

namespace ziru {

// Context commands of the placement process (the items of the elements' context menus).
namespace ctx {
inline constexpr int kMainView = 1;
inline constexpr int kSection = 2;
inline constexpr int kFirstOtherView = 3;   // 3..14: views 2..13
inline constexpr int kLastOtherView = 14;
inline constexpr int kSectionSizes = 16;
inline constexpr int kSectionSizesAlt = 17;
inline constexpr int kSectionAlt = 18;
inline constexpr int kFirstBase = 21;       // 21..26: base points 0..5
inline constexpr int kLastBase = 26;
inline constexpr int kParameters = 30;
inline constexpr int kFlipTrend = 44;
}  // namespace ctx

// One element command after the factory: the element read from the object under edit or from the
// last-used block, its dialog, then as many placements as the user picks points, the phantom
// following the cursor; specification objects and their leaders between passes.
class CElementBuilder {
 public:
  explicit CElementBuilder(CElement& element) : element_(element) {}
  void Run();

  // The host's placement callback; the builder travels in the request's library object.
  static int CallBackHandler(int command, double* x, double* y, double* angle, dt::RequestInfo* request,
                             void* phantom, int dynamic);
  int HandleCommand(int command, double x, double y, double angle, dt::RequestInfo& request,
                    dt::PhantomRecord& phantom, int dynamic);

 private:
  void RedrawPhantom(dt::PhantomRecord& phantom);
  void FillRequest(dt::RequestInfo& request);

  CElement& element_;
  bool done_ = false;
  dt::reference phantomGroup_ = 0;
  std::string prompt_;
};

// The tables, the element's dialog, the tables closed again; false when the dialog was cancelled.
bool RunEdit(CElement& element);

}  // namespace ziru
