/*
 * Connects the element classes to their parameter forms by storing a function pointer in
 * `EditDialog<Element>::show` for each class. The stored function builds the form over the element
 * copy it is given, runs it modally and returns the modal result, so the edits reach the caller
 * through that copy. Where one class has several forms, a small function looks at the copy first
 * and picks one.
 */
#include "ziru/forms/dialog_install.h"

#include <memory>

#include "ziru/base/dialog_hooks.h"
#include "ziru/forms/flanges/flng_dialog.h"
#include "ziru/forms/gaskets/p28759_dlg.h"
#include "ziru/forms/heads/bot_circle_dlg.h"
#include "ziru/forms/heads/bottom12622_dlg.h"
#include "ziru/forms/heads/bottom12623_dlg.h"
#include "ziru/forms/heads/bottom126x78_dlg.h"
#include "ziru/forms/heads/bottom6533_dlg.h"
#include "ziru/forms/lifting/hook13716_dlg.h"
#include "ziru/forms/lugs/l26296_dlg.h"
#include "ziru/forms/manholes/hatch13616_dlg.h"
#include "ziru/forms/plugs/plug_dlg.h"
#include "ziru/forms/pos_leader_dlg.h"
#include "ziru/forms/shells/obech_con_dlg.h"
#include "ziru/forms/shells/obech_dlg.h"
#include "ziru/forms/supports/opr26_2091_dlg.h"
#include "ziru/forms/supports/opr3283_dlg.h"
#include "ziru/forms/supports/opr3400_dlg.h"
#include "ziru/supports/support_ids.h"

namespace ziru {
namespace {

// The form lives on the stack with no owner, so it is destroyed on return. It refers to `copy`
// while it is open, and the caller reads the edited values from there afterwards.
template <class Dialog, class Element>
int ShowModalOver(Element& copy) {
  Dialog dialog(nullptr, copy);
  return dialog.ShowModal();
}

// The hemispherical, torispherical and unflanged spherical heads share a class; each kind has its form.
int ShowSphericalHeadDialog(Bot_circle& copy) {
  std::unique_ptr<TBot_circleDlg> dialog;
  // Kinds 2 and 3 have forms of their own; every other number ends at the base form. The choice is
  // made once, before the form opens.
  if (copy.p.Kind == 2) dialog = std::make_unique<TBot_circle_torDlg>(nullptr, copy);
  else if (copy.p.Kind == 3) dialog = std::make_unique<TBot_circle_nobortDlg>(nullptr, copy);
  else dialog = std::make_unique<TBot_circleDlg>(nullptr, copy);
  // Runs when the chosen form is fully built, so virtual calls made from here reach that form's
  // overrides; from the base constructor they would not.
  dialog->Init();
  return dialog->ShowModal();
}

// The manholes of both standards share a class; each has its form.
int ShowManholeDialog(Hatch13616& copy) {
  if (copy.Is13533()) return ShowModalOver<THatch13616Dlg>(copy);
  return ShowModalOver<THatch13533Dlg>(copy);
}

// The variant in the copy decides: `kVariantPad` opens the 428 form, and every other variant opens
// the plain one.
int ShowSaddleSupportDialog(Opr3283& copy) {
  if (copy.r.variant == kVariantPad) return ShowModalOver<TOpr3283_428Dlg>(copy);
  return ShowModalOver<TOpr3283Dlg>(copy);
}

int ShowVerticalSupportDialog(Opr3400& copy) {
  if (copy.Lug()) return ShowModalOver<TTenon3283Dlg>(copy);
  return ShowModalOver<TOpr3400_2Dlg>(copy);
}

}  // namespace

// A new element class needs a line here to get its form. A second call stores the same pointers
// again.
void InstallDialogs() {
  EditDialog<Bottom6533>::show = &ShowModalOver<Tbottom6533Dlg, Bottom6533>;
  EditDialog<Bottom12622>::show = &ShowModalOver<Tbottom12622Dlg, Bottom12622>;
  EditDialog<Bottom12623>::show = &ShowModalOver<Tbottom12623Dlg, Bottom12623>;
  EditDialog<Bottom126X78>::show = &ShowModalOver<Tbottom126X78Dlg, Bottom126X78>;
  EditDialog<Bot_circle>::show = &ShowSphericalHeadDialog;
  EditDialog<Obech>::show = &ShowModalOver<TObechDlg, Obech>;
  EditDialog<Obech_con>::show = &ShowModalOver<TObech_conDlg, Obech_con>;
  EditDialog<CFlngVess>::show = &ShowModalOver<TFlngDialog, CFlngVess>;
  EditDialog<P28759>::show = &ShowModalOver<TP28759Dlg, P28759>;
  EditDialog<Pivot13716>::show = &ShowModalOver<THook13716Dlg, Pivot13716>;
  EditDialog<Hatch13616>::show = &ShowManholeDialog;
  EditDialog<L26296>::show = &ShowModalOver<TL26296Dlg, L26296>;
  EditDialog<Plug261107>::show = &ShowModalOver<Tplug261107Dlg, Plug261107>;
  EditDialog<plug511383stp>::show = &ShowModalOver<Tplug511383stpDlg, plug511383stp>;
  EditDialog<Opr3283>::show = &ShowSaddleSupportDialog;
  EditDialog<Opr3400>::show = &ShowVerticalSupportDialog;
  EditDialog<Opr26_2091>::show = &ShowModalOver<TOpr26_2091Dlg, Opr26_2091>;
  Hooks().askPosLeader = &ShowPosLeaderDialog;
}

}  // namespace ziru
