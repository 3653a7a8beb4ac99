// Installs the lattice's and the project data's dialogs into their hooks when the shared object loads. Compiled into the
// shared object and into every program that runs the whole library, never into a static library
// (nothing would pull this object in).
#include "girdex1/forms/cfg_dialog.h"
#include "girdex1/forms/grid_dialog.h"
#include "girdex1/forms/segment_dialogs.h"
#include "girdex1/lattice/dialog_hooks.h"
#include "girdex1/lattice/grid.h"
#include "girdex1/lattice/segment.h"
#include "girdex1/module/resource_ids.h"
#include "girdex1/project/project_dialog.h"
#include "ui/owl/dialog.h"

namespace girdex1 {

namespace {

// A segment dialog accepts with 1, the grid's with the OK button's id.
constexpr int kSegmentDialogAccepted = 1;

const bool kGirdex1DialogsInstalled = [] {
  LatticeDialogs dialogs;
  dialogs.grid = [](Grid& copy) {
    GridDialog dialog(nullptr, &copy);
    return dialog.Execute() == ids::kIdOk;
  };
  dialogs.segment1 = [](ui::TWinControl* parent, Segment1& copy, bool upperFree, bool lowerFree) {
    return Seg1Dialog(parent, &copy, upperFree, lowerFree).Execute() == kSegmentDialogAccepted;
  };
  dialogs.segment2 = [](ui::TWinControl* parent, Segment2& copy, bool upperFree, bool lowerFree) {
    return Seg2Dialog(parent, &copy, upperFree, lowerFree).Execute() == kSegmentDialogAccepted;
  };
  dialogs.segment3 = [](ui::TWinControl* parent, Segment3& copy, bool upperFree, bool lowerFree) {
    return Seg3Dialog(parent, &copy, upperFree, lowerFree).Execute() == kSegmentDialogAccepted;
  };
  dialogs.segment4 = [](ui::TWinControl* parent, Segment4& copy, bool upperFree, bool) {
    return Seg4Dialog(parent, &copy, upperFree).Execute() == kSegmentDialogAccepted;
  };
  InstallLatticeDialogs(dialogs);
  InstallProjectDataDialog([](BaseData& data) {
    return CfgDialog(nullptr, data).Execute() == ui::owl::TDialog::IDOK_CODE;
  });
  return true;
}();

}  // namespace

}  // namespace girdex1
