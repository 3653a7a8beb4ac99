/*
 * Connects each element class to the function that runs its dialog, by storing function pointers
 * in EditDialog<T>::show, and sets four entries of Hooks() for dialogs not tied to one class in
 * this way. No dialog is opened here; the stored functions run only when something later calls
 * through the pointers. The form headers are included because each function must be declared
 * before its address is taken.
 */
#include "valvia/forms/dialog_install.h"

#include "valvia/base/dialog_hooks.h"
#include "valvia/forms/angles_dlg.h"
#include "valvia/forms/bend01_dlg.h"
#include "valvia/forms/bend30753_dlg.h"
#include "valvia/forms/bend_dlg.h"
#include "valvia/forms/bends_dlg.h"
#include "valvia/forms/cock_dlg.h"
#include "valvia/forms/flange_dlg.h"
#include "valvia/forms/flange_plug_dlg.h"
#include "valvia/forms/gasket_dlg.h"
#include "valvia/forms/kop_dlg.h"
#include "valvia/forms/kpp_dlg.h"
#include "valvia/forms/latch_dlg.h"
#include "valvia/forms/menu_dlg.h"
#include "valvia/forms/o22793_dlg.h"
#include "valvia/forms/pipe_dlg.h"
#include "valvia/forms/pipe_incut_dlg.h"
#include "valvia/forms/pipe_otvod01_dlg.h"
#include "valvia/forms/pipe_otvod_dlg.h"
#include "valvia/forms/pipeline_dlg.h"
#include "valvia/forms/plug_dlg.h"
#include "valvia/forms/pos_leader_dlg.h"
#include "valvia/forms/reducer_dlg.h"
#include "valvia/forms/switch_dlg.h"
#include "valvia/forms/tee_dlg.h"
#include "valvia/forms/transition_dlg.h"
#include "valvia/forms/valve_dlg.h"

namespace valvia {

// Must run before the first call through one of these pointers. It only assigns, so the order of
// the lines has no effect and a second call stores the same pointers again.
void InstallDialogs() {
  // Each specialization has its own `show`, so a line for one class does not serve another,
  // related or not; a new element class needs its own line.
  EditDialog<CAngles>::show = &RunAnglesDialog;
  EditDialog<COtvod_01>::show = &RunOtvod01Dialog;
  EditDialog<COtvod30753_01>::show = &RunOtvod30753Dialog;
  EditDialog<COtvod>::show = &RunOtvodDialog;
  EditDialog<CBends>::show = &RunBendsDialog;
  EditDialog<CCock>::show = &RunCockDialog;
  EditDialog<CFlange>::show = &RunFlangeDialog;
  EditDialog<CFlngPlug>::show = &RunFlngPlugDialog;
  EditDialog<CFpi>::show = &RunFpiDialog;
  EditDialog<CProk>::show = &RunProkDialog;
  EditDialog<CKop>::show = &RunKopDialog;
  EditDialog<CKpp>::show = &RunKppDialog;
  EditDialog<CLatch>::show = &RunLatchDialog;
  EditDialog<CO22793>::show = &RunO22793Dialog;
  EditDialog<CPipe>::show = &RunPipeDialog;
  EditDialog<CPipeIncut>::show = &RunPipeIncutDialog;
  EditDialog<CPipeOtvod_01>::show = &RunPipeOtvod01Dialog;
  EditDialog<CPipeOtvod>::show = &RunPipeOtvodDialog;
  EditDialog<CPlug_01>::show = &RunPlug01Dialog;
  EditDialog<CPlug>::show = &RunPlugDialog;
  EditDialog<CReducer_01>::show = &RunReducer01Dialog;
  EditDialog<CReducer>::show = &RunReducerDialog;
  EditDialog<CSwitch>::show = &RunSwitchDialog;
  EditDialog<CTee_01>::show = &RunTee01Dialog;
  EditDialog<CTee>::show = &RunTeeDialog;
  EditDialog<CTrasition>::show = &RunTrasitionDialog;
  EditDialog<CValve>::show = &RunValveDialog;
  // These are single entries, not one for each class, and they rely on Hooks() answering the same
  // lasting object at each call.
  Hooks().chooseElement = &ChooseElement;
  Hooks().pipeLineDialog = &RunPipeLineDialog;
  Hooks().rePipeLineDialog = &RunRePipeLineDialog;
  Hooks().posLeaderDialog = &ShowPosLeaderDialog;
}

}  // namespace valvia
