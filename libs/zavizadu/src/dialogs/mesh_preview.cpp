/*
 * Redraws one view of the mesh preview from the mesh dialog's record and the options and cover
 * pages. The top view is drawn as a plan and also fills the dialog's bar table; the front and side
 * views are drawn as sections. Each pass clears the view's old groups and stores the new ones
 * under the same index in the formwork entry.
 */
#include "dialogs/mesh_preview.h"

#include "commands/mesh_command.h"
#include "dialogs/cover_page.h"
#include "dialogs/setup_extra_page.h"
#include "drawing/mesh_views.h"
#include "entry/cfg_zavizadu.h"
#include "formwork/cover_line.h"
#include "formwork/formwork_attrs.h"
#include "formwork/formwork_page.h"
#include "formwork/view_geometry.h"

namespace zavizadu {

bool CDlgChShowSldGrid::NeedsRebuildForSpec() const {
  if (CDlgChShowSld::NeedsRebuildForSpec()) return true;
  CSldPreview* slide = SlideWindow();
  const IOptionsPage* options = CurrentOptionsPage();
  // With CreateSpc off the plan on screen was drawn without its specification, so it cannot serve
  // where one is wanted. A missing slide or options page gives no reason to rebuild.
  return (slide && slide->Rows().MarksOn()) || (options && options->CreateSpc() == 0);
}

void CDlgChShowSldGrid::RebuildViews(CFormworkEntry& entry, int view) {
  CDlgGrid* dialog = CurrentMeshDialog();
  CSldPreview* slide = SlideWindow();
  auto* options = dynamic_cast<CDlgChSetupExtra*>(CurrentOptionsPage());
  CDlgChProtect* cover = CurrentCoverPage();
  if (!dialog || !slide || !options || !cover || !dialog->FirstBars() || !dialog->SecondBars()) return;
  if (view < kViewTop || view > kViewSide) return;
  const appbase::DocumentDriver& document = PreviewDocument();
  if (!document) return;
  // Must come before the record is used: it moves what the pages show into it.
  dialog->ReadPages();
  CGridParam& mesh = dialog->Record();
  const CFormworkRecord& form = entry.EnsureRecord();
  const auto v = static_cast<std::size_t>(view);
  ClearViewGroups(entry, view);
  CBarRows& rows = slide->Rows();
  CDimensionChains& chains = slide->Chains();

  const double minShare = EnsureCfg().HeldSetup().dMinPersStep / 100.0;
  const int style = options->ThickBars() * 6 + 1;
  const int first = cover->GetFirstValue(), second = cover->GetSecondValue();
  const bool left = mesh.origin.nLR != 0, right = mesh.origin.nRL != 0;
  const bool bottom = mesh.origin.nBT != 0, top = mesh.origin.nTB != 0;
  double w = 0, h = 0;
  GetViewSize(form, view, w, h);

  if (view == kViewTop) {
    MeshPlanInput in;
    in.length = w, in.width = h;
    in.fromLeft = left, in.fromRight = right, in.fromBottom = bottom, in.fromTop = top;
    in.minShare = minShare;
    in.cover = first;
    in.simplified = options->ShowLight() != 0;
    in.createSpec = options->CreateSpc() != 0;
    in.inserting = slide->inserting;
    in.lineStyle = style;
    // A captured outline cuts the plan along its cover line; the bar table lists the cut bars.
    dt::reference coverLine = 0;
    // nRect of 0 marks the captured outline. If its drawn view is gone, the plan is drawn uncut
    // from w and h.
    if (form.nRect == 0 && ObjectExists(document, entry.drawnViews[v])) {
      in.linked = false;
      coverLine = MakeCoverLineInside(document, entry.drawnViews[v], first, true);
      in.outline = coverLine;
    }
    // Starts the table without a bar, so cut bars can be added one by one while the plan is being
    // drawn.
    dialog->AddSpecItem(nullptr, true);
    bool cut = false;
    // The callback holds cut by reference and runs inside DrawMeshPlan; in must not outlive this
    // block.
    in.onCutBar = [dialog, &cut](const CArmItem& bar) {
      dialog->AddSpecItem(&bar, false);
      cut = true;
    };
    dt::reference plan = 0;
    entry.armGroups[v] = DrawMeshPlan(document, rows, plan, in, mesh);
    // The cover line is only a helper for cutting, and in.outline refers to it, so it is removed
    // once the plan is drawn.
    DeleteWithObjects(document, coverLine);
    entry.dimGroups[v] = chains.DrawMeshDimensions(w, h, left, right, bottom, top, mesh.arm1, mesh.arm2, minShare,
                                                   first, options->ShowFormwork() ? 1 : 0);
    // The bar table: both directions as the plan counted them.
    if (!cut) {
      dialog->AddSpecItem(&mesh.arm1, true);
      dialog->AddSpecItem(&mesh.arm2, false);
    }
  } else {
    MeshSectionInput in;
    in.mirror = cover->GetBotFlag() != 0;
    in.front = view == kViewFront;
    in.horizontal = w, in.vertical = h;
    // The depth is the formwork size across the view: nHyf for the front view and nWxf for the
    // side view.
    in.depth = view == kViewFront ? form.nHyf : form.nWxf;
    in.fromLeft = left, in.fromRight = right, in.fromBottom = bottom, in.fromTop = top;
    in.minShare = minShare;
    in.cover = first, in.secondCover = second;
    in.simplified = options->ShowLight() != 0;
    in.lineStyle = style;
    entry.armGroups[v] = DrawMeshSection(document, rows, in, mesh);
    entry.dimGroups[v] = chains.DrawMeshSectionDimensions(in.mirror, in.front, w, h, left, right, bottom, top,
                                                          mesh.arm1, mesh.arm2, minShare, first, second,
                                                          options->ShowFormwork() ? 1 : 0);
  }
  // The copies kept for the bar tables are not part of the drawing.
  rows.ReleaseMarkedBars(document);
}

}  // namespace zavizadu
