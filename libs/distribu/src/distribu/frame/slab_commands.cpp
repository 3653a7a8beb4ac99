/*
 * Runs the slab process for two entry points, one with the caller's record and one without. Both
 * stop before creating a process when there is no active document.
 */
#include "distribu/frame/slab_commands.h"

#include "distribu/binding/distribu_binding.h"
#include "distribu/binding/distribu_strings.h"
#include "appbase/binding/lib_messages.h"
#include "distribu/slab/slab_process.h"
#include "ui/messagebox.h"

namespace distribu {
namespace {

constexpr int kSlabProcessKind = 2;
constexpr int kEntryProcessKind = 3;

void RunSlabProcess(zavizadu::CPlateParam* plate, int promptId, int kind) {
  // The process is local to this function, so it is destroyed only after Start has returned and
  // the host result is reset.
  CSlabProcess process(plate);
  process.AddCommand(kTabSlabs, false);
  process.Start(kStrTitleSlabs, promptId, 0, 0, kind);
  ResetHostResult();
}

}  // namespace

void RunPlate(zavizadu::CPlateParam* plate) {
  BindAutomationObject();
  if (!CheckActiveDocument()) return;
  BindMathematic();
  RunSlabProcess(plate, kStrSlabFirstPoint, kSlabProcessKind);
}

void RunLibraryEntry() {
  // The automation object is the one the host handed over when it loaded the helper.
  if (!CheckActiveDocument()) return;
  ui::MessageBox(0, kLibraryName, appbase::kLibMessageCaption, ui::MB_OK);
  RunSlabProcess(nullptr, kStrPickMacro, kEntryProcessKind);
}

}  // namespace distribu
