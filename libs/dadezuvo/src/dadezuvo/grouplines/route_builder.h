#pragma once

#include <vector>

#include "dadezuvo/grouplines/route_machine.h"
#include "hostapi/processes.h"

namespace dadezuvo {

// The context menus of the route building (their commands are the machine's).
std::vector<dt::RequestMenuItem> RouteMenu(int menuId);

// The host cursor process of the route building: every call of the host goes to the machine, the
// request follows its prompt and menu. One at a time.
class CRouteBuilder {
 public:
  explicit CRouteBuilder(CRouteContext context) : machine_(std::move(context)) {}
  ~CRouteBuilder();
  CRouteBuilder(const CRouteBuilder&) = delete;
  CRouteBuilder& operator=(const CRouteBuilder&) = delete;

  // Runs the whole process; false when it did not start.
  bool Run();
  // Ends a running process from outside (its dialog closed): the next callback answers 0.
  void Stop() { stopped_ = true; }
  CRouteMachine& Machine() { return machine_; }
  static CRouteBuilder* Current();

 private:
  static int Callback(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic);
  void Refresh(dt::RequestInfo& request, void* phantom);
  CRouteMachine machine_;
  bool stopped_ = false;
  dt::reference phantomGroup_ = 0;
};

}  // namespace dadezuvo
