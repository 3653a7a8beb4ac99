/*
 * Connects the developments to their parameter forms: each assignment puts a form's show function
 * into the static hook of one development type.
 */
#include "rizizi/frame/library_install.h"

#include "rizizi/base/dialog_hooks.h"
#include "rizizi/forms/cone/conic_dlg.h"
#include "rizizi/forms/cone/cut_conic_dlg.h"
#include "rizizi/forms/cylinder/cut_cyl_dlg.h"
#include "rizizi/forms/cylinder_type2/cut_cyl_type2_dlg.h"
#include "rizizi/forms/elbow/lead_cons_dlg.h"
#include "rizizi/forms/skew_cone/cut_conic_skew_dlg.h"
#include "rizizi/forms/skew_cone/skew_axis_dlg.h"
#include "rizizi/forms/tee/tee_dlg.h"
#include "rizizi/forms/tee2/tee_t2_dlg.h"
#include "rizizi/forms/transition/pas_cir_dlg.h"

namespace rizizi {

// These are plain pointer assignments, so their order is free and a repeated call stores the same
// values. A further development whose form is to be available from load needs its line here.
void InstallLibrary() {
  EditDialog<CConic>::show = ShowConicDlg;
  EditDialog<CCutConic>::show = ShowCutConDlg;
  EditDialog<CCutCyl>::show = ShowCutCylDlg;
  EditDialog<CCutCylType2>::show = ShowCutCylDlgTypeTwo;
  EditDialog<CTeeT2>::show = ShowTeeT2Dlg;
  EditDialog<CLeadCons>::show = ShowLeadConsDlg;
  EditDialog<CCutConicSkew>::show = ShowCutConSkewDlg;
  EditDialog<CCutConSkewAxis>::show = ShowCutConSkewAxisDlg;
  EditDialog<CPassCirRect>::show = ShowPasCirDlg;
  EditDialog<CTee>::show = ShowTeeDlg;
}

}  // namespace rizizi
