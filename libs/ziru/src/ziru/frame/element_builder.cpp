/*
 * Takes a library element from its parameters dialog to its place in the drawing. Run either
 * rebuilds an edited macro where it stood or starts an interactive placement, during which the
 * host calls back into HandleCommand through the request's `libraryObject`. The two share `done_`,
 * which decides whether another placement pass follows, and `phantomGroup_`, the one preview group
 * the builder owns at a time.
 */
#include "ziru/frame/element_builder.h"

#include "ziru/base/command_table.h"
#include "ziru/base/lib_strings.h"
#include "ziru/base/resource_ids.h"
#include "ziru/config/library_config.h"
#include "hostapi/boundary.h"
#include "hostapi/host.h"
#include "hostapi/macro_edit.h"
#include "hostapi/objects.h"

namespace ziru {

// The tables are open only while the dialog runs, and are closed whether it returns true or false.
bool RunEdit(CElement& element) {
  element.OpenTables();
  const bool ok = element.Edit();
  element.CloseTables();
  return ok;
}

void CElementBuilder::FillRequest(dt::RequestInfo& request) {
  request.prompt = prompt_;
  request.menu = ContextMenu(element_.GetMenuId());
  request.cursor = std::to_string(ids::kCursor);
  request.placementCallback = &CElementBuilder::CallBackHandler;
  request.libraryObject = this;
}

void CElementBuilder::Run() {
  const bool editing = dt::EditMacroMode() != 0;
  element_.SetMode(editing ? kModeEdit : kModeNew);
  LibraryConfig* config = CurrentConfig();
  if (editing) element_.ReadFromObject(0);
  else if (config) element_.LoadDefaults(*config);
  if (!RunEdit(element_)) return;
  if (!element_.SizesDrawable()) {
    MessageById(ids::kBadSizes, kIconError);
    return;
  }
  double x = 0, y = 0, angle = 0;
  // Without a configuration an edited macro stays where it was; with askNewPosition set it goes on
  // to the placement below.
  if (editing && dt::GetMacroPlacement(0, x, y, angle) && !(config && config->askNewPosition)) {
    // Rebuilt where it stood: the new macro takes the edited one's place.
    element_.Place(x, y, angle);
    element_.StoreInObject();
    element_.CreateSpcObjects();
    element_.AttachPosLeaders();
    if (config) element_.SaveDefaults(*config);
    return;
  }
  prompt_ = element_.GetName();
  do {
    // Each pass is taken as the last unless HandleCommand clears the flag, so leaving the
    // placement without a pick ends the loop.
    done_ = true;
    dt::PhantomRecord phantom = dt::PlacedGroupPhantom(0);
    RedrawPhantom(phantom);
    dt::RequestInfo request;
    FillRequest(request);
    dt::SetCriticalProcess();
    x = y = angle = 0;
    dt::Placement(request, x, y, angle, &phantom);
    element_.AttachPosLeaders();
  } while (!done_ && dt::ResultCode() == 0);
  // The host may already have removed the group, hence the existence check before deleting.
  if (phantomGroup_ != 0 && dt::ExistObj(phantomGroup_)) dt::DeleteGroup(phantomGroup_);
  phantomGroup_ = 0;
}

// The old group goes before the new one is made, so previews do not pile up; 0 means there is
// none.
void CElementBuilder::RedrawPhantom(dt::PhantomRecord& phantom) {
  if (phantomGroup_ != 0 && dt::ExistObj(phantomGroup_)) dt::DeleteGroup(phantomGroup_);
  phantomGroup_ = element_.MakePhantomGroup();
  dt::SetPhantomGroup(phantom, phantomGroup_);
}

int CElementBuilder::CallBackHandler(int command, double* x, double* y, double* angle, dt::RequestInfo* request,
                                     void* phantom, int dynamic) {
  return dt::Guarded("CElementBuilder::CallBackHandler", 0, [&] {
    if (request == nullptr || request->libraryObject == nullptr || phantom == nullptr) return 0;
    auto* builder = static_cast<CElementBuilder*>(request->libraryObject);
    return builder->HandleCommand(command, x ? *x : 0, y ? *y : 0, angle ? *angle : 0, *request,
                                  *static_cast<dt::PhantomRecord*>(phantom), dynamic);
  });
}

int CElementBuilder::HandleCommand(int command, double x, double y, double angle, dt::RequestInfo& request,
                                   dt::PhantomRecord& phantom, int dynamic) {
  // Dynamic calls leave the element and its phantom as they are.
  if (dynamic != 0) return 1;
  CElement& e = element_;
  if (command == ctx::kMainView || command == ctx::kSection) {
    e.SetSection(false);
    e.SetView(command == ctx::kMainView ? 0 : 1);
  } else if (command >= ctx::kFirstOtherView && command <= ctx::kLastOtherView) {
    // Command n selects view n - 1.
    e.SetView(command - 1);
  } else if (command == ctx::kSectionSizes || command == ctx::kSectionSizesAlt) {
    e.SetSection(command == ctx::kSectionSizesAlt);
    e.SetView(14);
  } else if (command == ctx::kSectionAlt) {
    e.SetSection(true);
    e.SetView(1);
  } else if (command >= ctx::kFirstBase && command <= ctx::kLastBase) {
    e.SetBase(command - ctx::kFirstBase);
  } else if (command == ctx::kParameters) {
    // The result is not needed: menu and phantom are renewed below either way.
    RunEdit(e);
  } else if (command == ctx::kFlipTrend) {
    e.FlipTrend();
  } else if (command == dt::kCommandPick) {
    e.Place(x, y, angle);
    e.StoreInObject();
    if (LibraryConfig* config = CurrentConfig()) e.SaveDefaults(*config);
    if (e.CreateSpcObjects()) {
      // The leaders are asked once this process has ended; then another pass follows.
      done_ = e.GetMode() == kModeEdit;
      return 0;
    }
    // An edited macro is placed once. A new element falls through to a fresh phantom, ready for
    // the next copy in the same placement.
    if (e.GetMode() == kModeEdit) {
      done_ = true;
      return 0;
    }
  }
  request.menu = ContextMenu(e.GetMenuId());
  RedrawPhantom(phantom);
  return 1;
}

}  // namespace ziru
