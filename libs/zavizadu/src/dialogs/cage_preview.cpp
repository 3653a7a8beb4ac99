/*
 * Redraws one view of the cage preview from the dialog's record: the side view as a cross section,
 * the top and front views as a plan. The new bar and dimension groups are stored in the formwork
 * entry under the view's index, after the old ones are cleared. Without the dialog, slide, options
 * page or document nothing is touched.
 */
#include "dialogs/cage_preview.h"

#include "commands/cage_command.h"
#include "dialogs/setup_extra_page.h"
#include "drawing/cage_views.h"
#include "entry/cfg_zavizadu.h"
#include "formwork/formwork_attrs.h"
#include "formwork/view_geometry.h"

namespace zavizadu {

void CDlgChShowSldSkeleton::RebuildViews(CFormworkEntry& entry, int view) {
  CDlgSkeleton* dialog = CurrentCageDialog();
  CSldPreview* slide = SlideWindow();
  auto* options = dynamic_cast<CDlgChSetupExtra*>(CurrentOptionsPage());
  if (!dialog || !slide || !options || view < kViewTop || view > kViewSide) return;
  const appbase::DocumentDriver& document = PreviewDocument();
  if (!document) return;
  // Brings typed cover values into the record before anything is drawn from it.
  dialog->ReadPages();
  CSkeletonParam& record = dialog->Record();
  const CFormworkRecord& form = entry.EnsureRecord();
  const auto v = static_cast<std::size_t>(view);
  ClearViewGroups(entry, view);
  CBarRows& rows = slide->Rows();
  CDimensionChains& chains = slide->Chains();

  double w = 0, h = 0;
  GetViewSize(form, view, w, h);
  CageInput in;
  in.length = w, in.vertical = h;
  in.depth = view == kViewTop ? form.nHzf : form.nHyf;
  in.fromLeft = record.origin.nLR != 0, in.fromRight = record.origin.nRL != 0;
  // The setting is a percentage: 50 becomes a share of 0.5.
  in.minShare = EnsureCfg().HeldSetup().dMinPersStep / 100.0;
  in.simplified = options->ShowLight() != 0;
  // Limited to the top view, so that redrawing the other views does not create the specification
  // again.
  in.createSpec = options->CreateSpc() != 0 && view == kViewTop;
  in.inserting = slide->inserting;
  in.topView = view == kViewTop;
  // ThickBars of 0 gives style 1, and 1 gives style 7.
  in.lineStyle = options->ThickBars() * 6 + 1;
  if (view == kViewSide) {
    entry.armGroups[v] = DrawCageSection(document, rows, w, h, in, record);
    entry.dimGroups[v] = chains.DrawCageSectionDimensions(w, h, record, in.minShare, in.simplified,
                                                          options->ShowFormwork() ? 1 : 0);
  } else {
    dt::reference plan = 0;
    entry.armGroups[v] = RebuildCagePlan(document, rows, plan, in, record);
    entry.dimGroups[v] = chains.DrawCageDimensions(w, h, in.fromLeft, in.fromRight, record, in.minShare, in.topView,
                                                   options->ShowFormwork() ? 1 : 0);
    // Follows the plan, so the table is gathered from the record as the plan leaves it.
    if (in.topView) dialog->CollectSpecItems();
  }
  rows.ReleaseMarkedBars(document);
}

}  // namespace zavizadu
