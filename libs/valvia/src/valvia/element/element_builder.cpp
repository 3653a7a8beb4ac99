#include "valvia/element/element_builder.h"

#include "valvia/base/command_table.h"
#include "valvia/base/host_services.h"
#include "valvia/base/library_config.h"
#include "valvia/base/resource_ids.h"
#include "valvia/element/element.h"
#include "hostapi/host.h"
#include "hostapi/objects.h"

namespace valvia {
namespace {

constexpr int kRequestKind = 4001;
constexpr int kInterrupted = 10;

CElementBuilder* g_current = nullptr;

// The driver is current for as long as its placement process runs, and no longer: a callback that
// arrives after the command has ended finds none.
class CurrentScope {
 public:
  explicit CurrentScope(CElementBuilder* builder) : kept_(g_current) { g_current = builder; }
  ~CurrentScope() { g_current = kept_; }
  CurrentScope(const CurrentScope&) = delete;
  CurrentScope& operator=(const CurrentScope&) = delete;

 private:
  CElementBuilder* kept_;
};

}  // namespace

CElementBuilder* CurrentBuilder() { return g_current; }

CElementBuilder::~CElementBuilder() {
  if (g_current == this) g_current = nullptr;
}

void CElementBuilder::FillRequest(dt::RequestInfo& request) const {
  request.title = element_->GetName();
  request.prompt = request.title;
  request.menu = ContextMenu(element_->GetMenuId());
  request.extra = element_->GetRequestExtra();
  request.placementCallback = &CElementBuilder::CallBackHandler;
  request.libraryObject = const_cast<CElementBuilder*>(this);
}

void CElementBuilder::Run() {
  CElement& e = *element_;
  const bool editing = Services().Editing();
  const dt::reference edited = Services().EditedObject();
  if (editing) {
    e.SetMode(kModeEdit);
    e.ReadFromObject(0);
  } else {
    e.SetMode(kModeNew);
    e.LoadDefaults();
  }
  if (!e.Edit()) return;
  const LibraryConfig* config = CurrentConfig();
  double x = 0, y = 0, angle = 0;
  if (editing && dt::GetMacroPlacement(edited, x, y, angle) && !(config && config->askPosition)) {
    // Rebuilt where it stood: the new object takes the old one's place.
    if (e.Place(x, y, angle)) {
      if (edited && dt::ExistObj(edited)) dt::DeleteObj(edited);
      e.StoreInObject();
      e.CreateSpcObjects();
      e.AttachPosLeaders();
      e.SaveDefaults();
    }
    return;
  }
  dt::PhantomRecord phantom = dt::PlacedGroupPhantom(0);
  while (!done_) {
    done_ = 1;
    phantom = dt::PlacedGroupPhantom(0);
    dt::reference group = 0;
    e.RebuildPhantom(group);
    phantom.group = group;
    dt::RequestInfo request;
    FillRequest(request);
    {
      const CurrentScope current(this);
      dt::SetCriticalProcess();
      x = y = 0;
      // The record is packed: the process turns a copy of its angle.
      double turn = phantom.angle;
      dt::Placement(request, x, y, turn, &phantom);
      phantom.angle = turn;
    }
    e.AttachPosLeaders();
    if (dt::ResultCode() != 0) done_ = 1;
    if (phantom.group && dt::ExistObj(phantom.group)) dt::DeleteGroup(phantom.group);
    phantom.group = 0;
  }
  // An edited object placed anew replaces the one it was read from.
  if (edited && e.Built() && e.MacroObject() != edited && dt::ExistObj(edited)) dt::DeleteObj(edited);
}

int CElementBuilder::CallBackHandler(int command, double* x, double* y, double* angle, dt::RequestInfo* request,
                                     void* phantom, int dynamic) {
  CElementBuilder* builder = g_current;
  return builder ? builder->HandleCommand(command, x, y, angle, request, phantom, dynamic) : 0;
}

int CElementBuilder::HandleCommand(int command, double* x, double* y, double* angle, dt::RequestInfo* request,
                                   void* phantom, int dynamic) {
  if (dynamic) return 1;
  CElement& e = *element_;
  if (command >= ctx::kFirstView && command <= ctx::kLastView) {
    e.SetView(command - ctx::kFirstView);
    // The direction goes into the new view as the element's own rule takes it (a turned pipe seen
    // from the side is view 6; a view without a direction drops it), as the element's form shows
    // it: else the form would set the element right on an unchanged OK and turn it over.
    if (e.GetTrend()) e.SetTrend(true);
  } else if (command >= ctx::kFirstBase && command <= ctx::kLastBase) {
    e.SetBasePoint(command - ctx::kFirstBase);
  } else if (command == ctx::kEditElement) {
    e.Edit();
  } else if (command == ctx::kFlipTrend) {
    e.FlipTrend();
  } else if (command == dt::kCommandPick) {
    e.Place(*x, *y, angle ? *angle : 0.0);
    e.StoreInObject();
    e.SaveDefaults();
    if (e.CreateSpcObjects()) {
      // Leaders are asked once the process has ended; then a new one starts.
      done_ = 0;
      if (e.GetMode() == kModeEdit) done_ = 1;
      return 0;
    }
    if (e.GetMode() == kModeEdit) {
      done_ = 1;
      return 0;
    }
  }
  if (request) FillRequest(*request);
  auto* record = static_cast<dt::PhantomRecord*>(phantom);
  if (record) {
    dt::reference group = dt::PhantomGroup(*record);
    e.RebuildPhantom(group);
    dt::SetPhantomGroup(*record, group);
  }
  return 1;
}

}  // namespace valvia
