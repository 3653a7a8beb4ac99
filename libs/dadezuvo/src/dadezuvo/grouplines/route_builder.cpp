/*
 * Runs the host's cursor request for a route and passes each callback on to the route machine. The
 * callback is static, so it finds its builder through one global pointer, which is set after the
 * machine has started and cleared after it has finished. Prompt and menu are sent again only when
 * the machine reports a change.
 */
#include "dadezuvo/grouplines/route_builder.h"

#include "dadezuvo/app/lib_strings_table.h"
#include "hostapi/objects.h"

namespace dadezuvo {

namespace {
constexpr int kRouteTitle = 9277;
CRouteBuilder* g_routeBuilder = nullptr;
}  // namespace

std::vector<dt::RequestMenuItem> RouteMenu(int menuId) {
  switch (menuId) {
    case routecmd::kMenuRoute:
      return {{routecmd::kParameters, "Параметры групповой линии", 0},
              {routecmd::kNewRoute, "Начать новое построение", 0},
              {routecmd::kDeleteRoute, "Удалить построение", 0}};
    case routecmd::kMenuSwitching:
      return {{routecmd::kDeleteFromSwitching, "Удалить построение", 0}};
    case routecmd::kMenuDeleteSwitching:
      return {{routecmd::kSwitchingGroups, "Определение коммутаций", 0}};
    default:
      return {};
  }
}

CRouteBuilder* CRouteBuilder::Current() { return g_routeBuilder; }

CRouteBuilder::~CRouteBuilder() {
  // A builder that is not the running one leaves the pointer alone.
  if (g_routeBuilder == this) g_routeBuilder = nullptr;
}

void CRouteBuilder::Refresh(dt::RequestInfo& request, void* phantom) {
  request.prompt = machine_.Prompt();
  request.menu = RouteMenu(machine_.Menu());
  request.title = LibraryString(kRouteTitle);
  if (phantom) dt::RequestChanged(request, phantom);
}

int CRouteBuilder::Callback(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic) {
  CRouteBuilder* self = g_routeBuilder;
  if (!self || self->stopped_ || !x || !y || !request) return 0;
  CRouteMachine& m = self->machine_;
  int result = 1;
  if (dynamic != 0) {
    // The rubber segment lives in a temporary group of its own, drawn anew at every move.
    if (self->phantomGroup_ != 0 && dt::ExistObj(self->phantomGroup_)) dt::DeleteGroup(self->phantomGroup_);
    dt::NewGroup(1);
    m.OnPhantom(*x, *y, true);
    self->phantomGroup_ = dt::EndGroup();
  } else if (command == dt::kCommandPick) {
    if (self->phantomGroup_ != 0 && dt::ExistObj(self->phantomGroup_)) dt::DeleteGroup(self->phantomGroup_);
    // The preview goes before the machine draws, so the lasting segment does not lie over an
    // outdated one.
    self->phantomGroup_ = 0;
    result = m.OnPoint(*x, *y);
  } else {
    result = m.OnCommand(command);
  }
  // Taking the flag also clears it, so one change is sent to the host once.
  if (m.TakeRefresh()) self->Refresh(*request, phantom);
  return result;
}

bool CRouteBuilder::Run() {
  if (g_routeBuilder != nullptr) return false;  // one route building at a time
  if (!machine_.Start()) return false;
  g_routeBuilder = this;
  dt::RequestInfo request;
  Refresh(request, nullptr);
  // The request already holds the first prompt and menu; dropping the flag raised by Start spares
  // the first callback from sending them again.
  machine_.TakeRefresh();
  request.callback = &CRouteBuilder::Callback;
  double x = 0, y = 0;
  dt::Cursor(request, x, y, nullptr);
  // The last cursor move may have left a preview behind when the request ended.
  if (phantomGroup_ != 0 && dt::ExistObj(phantomGroup_)) dt::DeleteGroup(phantomGroup_);
  phantomGroup_ = 0;
  machine_.Finish();
  g_routeBuilder = nullptr;
  return true;
}

}  // namespace dadezuvo
