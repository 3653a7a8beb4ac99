/*
 * Takes an element from its parameters dialog to placement in the drawing. Run loads defaults,
 * opens the dialog and starts the host's placement request with a phantom of the element. During
 * that request the host calls back through a static function, which finds the builder again and
 * passes the command to HandleCommand. Commands change the element or place it, after which the
 * context menu and the phantom are rebuilt to match.
 */
#include "frame/element_builder.h"

#include <cstring>

#include "base/command_table.h"
#include "base/lib_strings.h"
#include "base/resource_ids.h"
#include "config/library_config.h"
#include "hostapi/boundary.h"
#include "hostapi/host.h"
#include "hostapi/objects.h"

namespace ziru {
namespace {

// A view the element lacks leaves the two plain views alone and sends any other back to view 0.
void SwitchView(CElement& element, int view) {
  // For an element with views 0, 1 and 14, a request for view 5 turns 14 into 0 but leaves 1 as it
  // is.
  if (element.CanView(view)) element.SetView(view);
  else if (element.GetView() > 1) element.SetView(0);
}

}  // namespace

// The tables are open just for the time of the dialog, and are closed whether it was accepted or
// cancelled.
bool RunEdit(CElement& element) {
  element.OpenTables();
  const bool ok = element.Edit();
  element.CloseTables();
  return ok;
}

void CElementBuilder::Run() {
  // Must come before the dialog, so that it opens with the saved values.
  if (LibraryConfig* config = CurrentConfig()) element_.LoadDefaults(*config);
  if (!RunEdit(element_)) return;
  if (!element_.SizesDrawable()) {
    MessageById(ids::kBadSizes, kIconError);
    return;
  }
  const std::string prompt = element_.GetName();
  do {
    // Set anew before each pass: another request follows only if done_ was cleared during the pass
    // and the host reports result code 0.
    done_ = true;
    dt::PhantomRecord phantom = dt::PlacedGroupPhantom(0);
    RedrawPhantom(phantom);
    dt::RequestInfo request;
    request.prompt = prompt;
    request.menu = ContextMenu(element_.GetMenuId());
    request.cursor = std::to_string(ids::kCursor);
    request.placementCallback = &CElementBuilder::CallBackHandler;
    // The callback is static, so this pointer is its only way back to the builder.
    request.libraryObject = this;
    dt::SetCriticalProcess();
    double x = 0, y = 0, angle = 0;
    dt::Placement(request, x, y, angle, &phantom);
  } while (!done_ && dt::ResultCode() == 0);
  if (phantomGroup_ != 0) dt::DeleteGroup(phantomGroup_);
  phantomGroup_ = 0;
}

// Deletes the old group before making the next, so the builder holds one at most; 0 means none.
void CElementBuilder::RedrawPhantom(dt::PhantomRecord& phantom) {
  if (phantomGroup_ != 0) dt::DeleteGroup(phantomGroup_);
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
  // Dynamic calls leave the element, menu and phantom untouched.
  if (dynamic != 0) return 1;
  if (command == ctx::kMainView) SwitchView(element_, 0);
  else if (command == ctx::kSection || command == ctx::kSectionAlt) SwitchView(element_, 1);
  else if (command >= ctx::kFirstOtherView && command <= ctx::kLastOtherView) SwitchView(element_, command - 1);
  else if (command == ctx::kSectionSizes || command == ctx::kSectionSizesAlt) SwitchView(element_, 14);
  else if (command >= ctx::kFirstBase && command <= ctx::kLastBase) {
    if (element_.CanBase(command - ctx::kFirstBase)) element_.SetBase(command - ctx::kFirstBase);
  } else if (command == ctx::kParameters) {
    RunEdit(element_);
  } else if (command == dt::kCommandPick) {
    // The element is placed first, then its parameters become the defaults for the next run.
    element_.Place(x, y, angle);
    if (LibraryConfig* config = CurrentConfig()) element_.SaveDefaults(*config);
    // Specification objects and their leaders are made between passes, once the host has them.
  }
  request.menu = ContextMenu(element_.GetMenuId());
  RedrawPhantom(phantom);
  return 1;
}

}  // namespace ziru
