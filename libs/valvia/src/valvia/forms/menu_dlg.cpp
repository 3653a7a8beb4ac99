/*
 * Shows the element menu as a flat list beside a slide and returns the command the user picked.
 * choice_ carries the result: the tree's change handler sets it from the node's data, painting
 * reads it, and CloseWithChoice accepts it only when it isn't 0. FormShow restores the saved
 * placement and selection, and FormHide stores them again, also after a cancel.
 */
#include "valvia/forms/menu_dlg.h"

#include <algorithm>
#include <cstdint>

#include "valvia/base/command_table.h"
#include "valvia/base/lib_files.h"
#include "valvia/base/lib_strings.h"
#include "valvia/base/library_config.h"
#include "valvia/base/resource_ids.h"
#include "hostapi/dialogs.h"
#include "hostapi/host.h"
#include "ui/application.h"

namespace valvia {
namespace {

#pragma pack(push, 1)
// The chooser's placement as the configuration keeps it (layout, key 218).
struct ChooserPlacement {
  // The block is saved and read back as raw bytes, so the order and width of these fields, 5 x 4 =
  // 20 bytes, are the stored format.
  std::int32_t node, left, top, height, width;
};
static_assert(sizeof(ChooserPlacement) == 20);
#pragma pack(pop)

}  // namespace

TMenuDlg::TMenuDlg(ui::TComponent* owner, bool pipesOnly) : TDlg(owner), pipesOnly_(pipesOnly) {
  SetName("TMenuDlg");
  SetCaption("Элементы трубопроводной арматуры");
  SetKeyPreview(true);
  SetClientWidth(520);
  SetClientHeight(300);
  pTreeViewMenu = ui::NewControl<ui::TTreeView>(this, this, "pTreeViewMenu", {0, 0, 300, 300});
  pTreeViewMenu->SetAlign(ui::alLeft);
  pTreeViewMenu->SetReadOnly(true);
  pSplitter = ui::NewControl<ui::TSplitter>(this, this, "pSplitter", {300, 0, 3, 300});
  pSplitter->SetMinSize(70);
  pPreviewPanel = ui::NewControl<ui::TPanel>(this, this, "pPreviewPanel", {303, 0, 217, 300});
  pPreviewPanel->SetAlign(ui::alClient);
  pPaintBoxPreview = ui::NewControl<ui::TPaintBox>(this, pPreviewPanel, "pPaintBoxPreview", {0, 0, 217, 300});
  pPaintBoxPreview->SetAlign(ui::alClient);
  TranslateControls(this);
  // Task access stays off as long as the dialog exists; the destructor turns it on again.
  dt::EnableTaskAccess(0);
  // The menu's items as nodes, their commands as the nodes' data; a submenu's items join the top level.
  for (const MenuItem& item : MenuResource(pipesOnly ? ids::kPipesMenu : ids::kAllElementsMenu)) {
    // Items with command 0 are left out, which keeps 0 free to mean that nothing is chosen.
    if (item.command != 0) pTreeViewMenu->Add(nullptr, std::string(), TranslateStr(item.caption))->SetData(item.command);
  }
  pTreeViewMenu->OnChange = ui::Bind(this, &TMenuDlg::pTreeViewMenuChange);
  pTreeViewMenu->OnDblClick = ui::Bind(this, &TMenuDlg::pTreeViewMenuDblClick);
  pPaintBoxPreview->OnPaint = ui::Bind(this, &TMenuDlg::pPreviewBoxPaint);
  OnShow = ui::Bind(this, &TMenuDlg::FormShow);
  OnHide = ui::Bind(this, &TMenuDlg::FormHide);
  OnKeyDown = ui::Bind(this, &TMenuDlg::FormKeyDown);
}

TMenuDlg::~TMenuDlg() {
  // Detached first, so that a selection change during teardown can't call into a half-destroyed
  // dialog.
  pTreeViewMenu->OnChange = nullptr;
  dt::EnableTaskAccess(1);
}

void TMenuDlg::FormShow(ui::TObject*) {
  // The current bounds and node 0 serve when there is no configuration.
  ChooserPlacement p{0, Left(), Top(), Height(), Width()};
  if (LibraryConfig* config = CurrentConfig()) config->GetBlock(sizeof p, &p, cmd::kChooseElement);
  // A saved place counts only if the window would overlap the screen: with width 520, left -519 is
  // kept and -520 gives way to the current Left().
  const int left = (p.left > -p.width && p.left < ui::Screen().Width()) ? p.left : Left();
  const int top = (p.top > -p.height && p.top < ui::Screen().Height()) ? p.top : Top();
  SetBounds(left, top, p.width, p.height);
  // Both menus share one key, so an index saved from one can be past the end of the other.
  if (p.node >= 0 && p.node < pTreeViewMenu->Count()) {
    // Selecting from code tells nobody: the choice follows by hand.
    ui::TTreeNode* node = pTreeViewMenu->Nodes()[static_cast<std::size_t>(p.node)];
    pTreeViewMenu->SetSelected(node);
    pTreeViewMenuChange(pTreeViewMenu, node);
  }
}

void TMenuDlg::FormHide(ui::TObject*) {
  const auto nodes = pTreeViewMenu->Nodes();
  const auto at = std::find(nodes.begin(), nodes.end(), pTreeViewMenu->Selected());
  // The index is the position in Nodes(), by which FormShow looks it up; no selection is saved as
  // 0.
  const ChooserPlacement p{at == nodes.end() ? 0 : static_cast<std::int32_t>(at - nodes.begin()), Left(), Top(),
                           Height(), Width()};
  if (LibraryConfig* config = CurrentConfig()) config->SetBlock(sizeof p, &p, cmd::kChooseElement);
}

void TMenuDlg::pTreeViewMenuChange(ui::TObject*, ui::TTreeNode* node) {
  choice_ = node ? static_cast<int>(node->Data()) : 0;
  pPreviewBoxPaint(this);
}

void TMenuDlg::pPreviewBoxPaint(ui::TObject*) {
  if (choice_ != 0) dt::DrawSlide(pPreviewPanel->Handle(), LibraryModulePath(), choice_);
}

void TMenuDlg::CloseWithChoice() {
  if (choice_ != 0) SetModalResult(ui::mrOk);
}

void TMenuDlg::pTreeViewMenuDblClick(ui::TObject*) { CloseWithChoice(); }

void TMenuDlg::FormKeyDown(ui::TObject*, ui::WORD& key, ui::TShiftState) {
  switch (key) {
    case ui::VK_RETURN:
    case ui::VK_SPACE:
      CloseWithChoice();
      // Zeroing the key marks it as handled, so the tree doesn't act on it too.
      key = 0;
      break;
    case ui::VK_ESCAPE:
      SetModalResult(ui::mrCancel);
      key = 0;
      break;
    case ui::VK_F1:
      ui::Application().HelpContext(pipesOnly_ ? help::kChooserPipes : help::kChooserAll);
      key = 0;
      break;
    default:
      break;
  }
}

int ChooseElement(bool pipesOnly) {
  TMenuDlg dialog(&ui::Application(), pipesOnly);
  return dialog.ShowModal() == ui::mrOk ? dialog.Choice() : 0;
}

}  // namespace valvia
