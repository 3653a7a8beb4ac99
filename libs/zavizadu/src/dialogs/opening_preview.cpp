/*
 * Redraws one view of the opening preview from the dialog's record and the formwork entry. The
 * pages are read into the record first, then the view's groups are cleared, the bars drawn and the
 * dimension chains laid from the same sizes. The top view takes the plan and the specification
 * items, the front and side views take the section. The resulting groups are kept in the entry
 * under the view's index.
 */
#include "dialogs/opening_preview.h"

#include "commands/opening_command.h"
#include "dialogs/setup_extra_page.h"
#include "drawing/opening_views.h"
#include "entry/cfg_zavizadu.h"
#include "formwork/formwork_attrs.h"
#include "formwork/formwork_page.h"
#include "formwork/view_geometry.h"

namespace zavizadu {

void CDlgChShowSldAmbr::RebuildViews(CFormworkEntry& entry, int view) {
  CDlgAmbrasure* dialog = CurrentOpeningDialog();
  CSldPreview* slide = SlideWindow();
  auto* options = dynamic_cast<CDlgChSetupExtra*>(CurrentOptionsPage());
  if (!dialog || !slide || !options || view < kViewTop || view > kViewSide) return;
  const appbase::DocumentDriver& document = PreviewDocument();
  if (!document) return;
  // Has to come before the record is used: the origin flags and the drawing calls below work from
  // what the pages hold now.
  dialog->ReadPages();
  // The opening's corner points take in the bars' zone, which follows the bars' steps and outlets; the
  // drawing being inserted keeps the view it was given.
  if (CDlgChPrmForm* page = CurrentFormworkParamsPage(); page && !slide->inserting) page->DrawView(view, false);
  CAmbrasureParam& record = dialog->Record();
  const CFormworkRecord& form = entry.EnsureRecord();
  const auto v = static_cast<std::size_t>(view);
  ClearViewGroups(entry, view);
  CBarRows& rows = slide->Rows();
  CDimensionChains& chains = slide->Chains();

  double w = 0, h = 0;
  GetViewSize(form, view, w, h);
  OpeningInput in;
  in.length = w, in.width = h, in.depth = form.nHzf;
  in.fromLeft = record.origin.nLR != 0, in.fromRight = record.origin.nRL != 0;
  // The setting is a percentage and the drawing takes a share, so 10 becomes 0.1.
  in.minShare = EnsureCfg().HeldSetup().dMinPersStep * 0.01;
  in.simplified = options->ShowLight() != 0;
  in.createSpec = options->CreateSpc() != 0;
  in.inserting = slide->inserting;
  // A flag of 0 gives line style 1, a flag of 1 gives style 7.
  in.lineStyle = options->ThickBars() * 6 + 1;
  if (view == kViewTop) {
    dt::reference plan = 0;
    entry.armGroups[v] = RebuildOpeningPlan(document, rows, plan, in, record);
    dialog->CollectSpecItems();
  } else {
    entry.armGroups[v] = DrawOpeningSection(document, rows, view == kViewFront, w, h, in, record);
  }
  entry.dimGroups[v] = chains.DrawOpeningDimensions(view, w, h, in.fromLeft, in.fromRight, record, in.minShare);
  rows.ReleaseMarkedBars(document);
}

}  // namespace zavizadu
