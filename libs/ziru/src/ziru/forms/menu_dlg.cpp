/*
 * Runs a modal chooser: the menu table becomes a flat tree, each node carries its command, and a
 * slide of the selected element is drawn beside it. Selection changes write the command through
 * the caller's pointer, and painting, double-click and keys read it back from there. FormShow
 * restores the placement and the last node from the configuration and FormHide stores them.
 * ChooseElement wraps all this and hands out the command only after OK.
 */
#include "ziru/forms/menu_dlg.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "ziru/base/command_table.h"
#include "ziru/base/library_files.h"
#include "ziru/base/resource_ids.h"
#include "ziru/config/library_config.h"
#include "hostapi/dialogs.h"
#include "hostapi/host.h"
#include "platform/help.h"
#include "ui/application.h"

namespace ziru {
namespace {

constexpr std::uint32_t kChooserHelpContext = 110;

#pragma pack(push, 1)
// The chooser's window as the configuration keeps it (layout, key 218).
struct ChooserWindowRecord {
  // Copied to and from the configuration as raw bytes, so the order and width of the fields are
  // the stored format: five 32-bit numbers, 20 bytes, with node at offset 0 and width at 16.
  std::int32_t node, left, top, height, width;
};
static_assert(sizeof(ChooserWindowRecord) == 20);
#pragma pack(pop)

// Falls back to the caption as given when the conversion fails, so a node is never left blank for
// that reason.
std::string TranslatedCaption(const char* caption) {
  std::string out;
  return dt::ConvertLibText(caption, out, 128) ? out : std::string(caption);
}

}  // namespace

TMenuDlg::TMenuDlg(ui::TComponent* owner, int* result, int menu) : TDlg(owner), result_(result), menu_(menu) {
  SetName("TMenuDlg");
  SetCaption("Элементы трубопроводной арматуры");
  SetBorderStyle(ui::bsSizeable);
  // Lets FormKeyDown see the keys although the tree has the focus.
  SetKeyPreview(true);
  SetClientWidth(412);
  SetClientHeight(150);
  Constraints().MinWidth = 326;
  Constraints().MinHeight = 177;
  Constraints().MaxWidth = 600;
  Constraints().MaxHeight = 400;
  pPanelButtons = ui::NewControl<ui::TPanel>(this, this, "pPanelButtons", {0, 110, 412, 40});
  pOkButton = ui::NewButton(this, pPanelButtons, "pOkButton", "OK", {170, 8, 75, 25}, ui::mrOk);
  pCancelButton = ui::NewButton(this, pPanelButtons, "pCancelButton", "Отмена", {250, 8, 75, 25}, ui::mrCancel);
  pHelpButton = ui::NewButton(this, pPanelButtons, "pHelpButton", "Справка", {330, 8, 75, 25});
  pOkButton->SetEnabled(false);
  // The button strip stays hidden and disabled. Its buttons still carry the modal results, and
  // FormKeyDown and the double-click handler press them from code.
  pPanelButtons->SetVisible(false);
  pPanelButtons->SetEnabled(false);
  pPanelPreview = ui::NewControl<ui::TPanel>(this, this, "pPanelPreview", {0, 0, 156, 150});
  pPanelPreview->SetAlign(ui::alLeft);
  pPreviewPanel = ui::NewControl<ui::TPanel>(this, pPanelPreview, "pPreviewPanel", {3, 0, 150, 150});
  pPreviewPanel->SetColor(ui::clWindow);
  pPreviewBox = ui::NewControl<ui::TPaintBox>(this, pPreviewPanel, "pPreviewBox", {0, 0, 150, 150});
  pTreeViewMenu = ui::NewControl<ui::TTreeView>(this, this, "pTreeViewMenu", {156, 0, 256, 150});
  pTreeViewMenu->SetAlign(ui::alClient);
  pTreeViewMenu->SetReadOnly(true);
  TranslateControls(this);
  // Paired with the call in the destructor, so task access stays off as long as the dialog exists.
  dt::EnableTaskAccess(0);
  AddMenuItems(menu_);
  // Bound after AddMenuItems, so filling the tree cannot write a command to *result_.
  pTreeViewMenu->OnChange = ui::Bind(this, &TMenuDlg::pTreeViewMenuChange);
  pTreeViewMenu->OnDblClick = ui::Bind(this, &TMenuDlg::pTreeViewMenuDblClick);
  pPreviewBox->OnPaint = ui::Bind(this, &TMenuDlg::pPreviewBoxPaint);
  pHelpButton->OnClick = ui::Bind(this, &TMenuDlg::pHelpButtonClick);
  OnShow = ui::Bind(this, &TMenuDlg::FormShow);
  OnHide = ui::Bind(this, &TMenuDlg::FormHide);
  OnKeyDown = ui::Bind(this, &TMenuDlg::FormKeyDown);
  SetActiveControl(pTreeViewMenu);
}

TMenuDlg::~TMenuDlg() {
  // Detached first, so that a selection change while the tree is torn down cannot reach
  // pTreeViewMenuChange and write through result_.
  pTreeViewMenu->OnChange = nullptr;
  dt::EnableTaskAccess(1);
}

void TMenuDlg::AddMenuItems(int menu) {
  // A menu other than these two gives an empty span, and the tree then stays empty.
  const std::span<const MenuEntry> entries =
      menu == ids::kElementMenu ? ElementMenuEntries() : menu == ids::kLibraryTitle ? LibraryMenuEntries()
                                                                                    : std::span<const MenuEntry>();
  // Popups are descended into: their items join the top level, their captions are not shown.
  for (const MenuEntry& entry : entries)
    if (entry.command != 0) pTreeViewMenu->Add(nullptr, std::string(), TranslatedCaption(entry.caption))->SetData(entry.command);
}

void TMenuDlg::FormShow(ui::TObject*) {
  // Filled with the present placement and node 0 first, so that without a configuration the window
  // keeps its place and the first item is selected.
  ChooserWindowRecord r{0, Left(), Top(), Height(), Width()};
  if (LibraryConfig* config = CurrentConfig())
    config->GetBlock(std::span(reinterpret_cast<std::uint8_t*>(&r), sizeof r), cmd::kChooserRecord);
  // A stored position is used only if part of the window falls on the screen. With a width of 420,
  // a left of -400 is accepted, while -420 is replaced by the current one.
  const int left = (r.left > -r.width && r.left < ui::Screen().Width()) ? r.left : Left();
  const int top = (r.top > -r.height && r.top < ui::Screen().Height()) ? r.top : Top();
  SetBounds(left, top, r.width, r.height);
  // The stored index is checked against the present list, which may be shorter than the one it was
  // saved from.
  if (r.node >= 0 && r.node < pTreeViewMenu->Count()) {
    // Selecting from code tells nobody: the choice follows by hand.
    ui::TTreeNode* node = pTreeViewMenu->Nodes()[static_cast<std::size_t>(r.node)];
    pTreeViewMenu->SetSelected(node);
    pTreeViewMenuChange(pTreeViewMenu, node);
  }
}

void TMenuDlg::FormHide(ui::TObject*) {
  const auto nodes = pTreeViewMenu->Nodes();
  const auto at = std::find(nodes.begin(), nodes.end(), pTreeViewMenu->Selected());
  // The index refers to the order of Nodes(), which FormShow uses too. With nothing selected, 0 is
  // stored.
  const ChooserWindowRecord r{at == nodes.end() ? 0 : static_cast<std::int32_t>(at - nodes.begin()), Left(), Top(),
                              Height(), Width()};
  if (LibraryConfig* config = CurrentConfig())
    config->SetBlock(std::span(reinterpret_cast<const std::uint8_t*>(&r), sizeof r), cmd::kChooserRecord);
}

void TMenuDlg::pTreeViewMenuChange(ui::TObject*, ui::TTreeNode* node) {
  // A null node counts as command 0: the result is cleared, OK is disabled and no slide is drawn.
  const int command = node ? static_cast<int>(node->Data()) : 0;
  if (result_) *result_ = command;
  pOkButton->SetEnabled(command != 0);
  pPreviewBoxPaint(this);
}

void TMenuDlg::pPreviewBoxPaint(ui::TObject*) {
  // The command number also serves as the number of the slide.
  if (result_ && *result_ != 0) dt::DrawSlide(pPreviewPanel->Handle(), GetLibraryDir() + "Ziru.dtw", *result_);
}

void TMenuDlg::pTreeViewMenuDblClick(ui::TObject*) {
  if (result_ && *result_ != 0) pOkButton->Click();
}

void TMenuDlg::pHelpButtonClick(ui::TObject*) {
  platform::ShowHelp(ui::Application().HelpFile(), kChooserHelpContext, 0);
}

void TMenuDlg::FormKeyDown(ui::TObject*, ui::WORD& key, ui::TShiftState) {
  switch (key) {
    case ui::VK_RETURN:
    case ui::VK_SPACE:
      if (result_ && *result_ != 0) pOkButton->Click();
      // Cleared even when nothing is chosen, so the key goes no further.
      key = 0;
      break;
    case ui::VK_ESCAPE:
      pCancelButton->Click();
      key = 0;
      break;
    case ui::VK_F1:
      pHelpButton->Click();
      key = 0;
      break;
    default:
      break;
  }
}

int ChooseElement() {
  // Declared before the dialog, so it outlives the pointer the dialog keeps.
  int result = 0;
  TMenuDlg dialog(&ui::Application(), &result, ids::kElementMenu);
  // Mere browsing already writes to result, so the modal result decides whether that value counts.
  return dialog.ShowModal() == ui::mrOk ? result : 0;
}

}  // namespace ziru
