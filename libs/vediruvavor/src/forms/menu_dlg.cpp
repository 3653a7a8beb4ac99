#include "forms/menu_dlg.h"

#include <vector>

#include "frame.h"
#include "main_vent.h"
#include "ui/form_kit.h"
#include "vent_helpers.h"
#include "vent_host.h"
#include "vent_services.h"

namespace vent {
namespace {

constexpr int kGroupNumber = 31;
constexpr int kLastType = 30;
constexpr int kRectCutInType = 18, kRoundCutInType = 19, kGrilleType = 21;

struct MenuItem {
  int textId;
  int type;
};
struct MenuGroup {
  int textId;
  std::vector<MenuItem> items;
};

const std::vector<MenuGroup>& MenuTable() {
  static const std::vector<MenuGroup> table = {
      {506, {{1801, 15}, {1951, 23}, {5001, 24}, {2551, 25}, {2576, 26}}},
      {507, {{2151, 16}, {2201, 17}}},
      {502, {{1001, 1}, {1701, 13}, {1051, 2}, {2451, 20}, {2351, 18}, {1101, 3}, {1251, 4}, {1301, 5}}},
      {503, {{1351, 6}, {1751, 14}, {1401, 7}, {2401, 19}, {1451, 8}, {1501, 9}}},
      {504, {{1600, 11}, {1650, 12}, {2600, 27}, {2625, 28}}},
      {6008, {{505, 10}, {2475, 21}, {2525, 22}}},
      {2652, {{2651, 29}, {2676, 30}}},
  };
  return table;
}

}  // namespace

TMenuDlg::TMenuDlg(ui::TComponent* owner, int& type, std::function<bool(int)> hasList,
                   std::function<std::string(int)> text, bool straightDucts)
    : dialogs::TDlg(owner), type_(type), hasList_(std::move(hasList)), text_(std::move(text)),
      straightDucts_(straightDucts) {
  SetName("TMenuDlg");
  SetCaption("Элементы систем вентиляции");
  SetPosition(ui::poScreenCenter);
  SetClientWidth(350);
  SetClientHeight(285);
  SetKeyPreview(true);
  pTreeViewMenu = ui::NewControl<ui::TTreeView>(this, this, "pTreeViewMenu", {0, 0, 350, 285});
  pTreeViewMenu->SetReadOnly(true);
  // The buttons are reached only through keys and double clicks.
  pPanelButtons = ui::NewControl<ui::TPanel>(this, this, "pPanelButtons", {0, 285, 350, 0});
  pButtonOk = ui::NewButton(this, pPanelButtons, "pButtonOk", "OK", {0, 0, 80, 25}, ui::mrOk);
  pButtonCancel = ui::NewButton(this, pPanelButtons, "pButtonCancel", "Отмена", {88, 0, 80, 25}, ui::mrCancel);
  pPanelButtons->SetVisible(false);
  pPanelButtons->SetEnabled(false);
  pTreeViewMenu->OnChange = [this](ui::TObject* s, ui::TTreeNode* n) { TreeChange(s, n); };
  pTreeViewMenu->OnDblClick = ui::Bind(this, &TMenuDlg::TreeDblClick);
  OnKeyDown = [this](ui::TObject* s, ui::WORD& key, ui::TShiftState shift) { FormKeyDown(s, key, shift); };
  OnShow = ui::Bind(this, &TMenuDlg::FormShow);
  BuildTree();
}

ui::TTreeNode* TMenuDlg::AddGroup(int textId) {
  ui::TTreeNode* node = pTreeViewMenu->Add(nullptr, "", text_(textId));
  node->SetData(kGroupNumber);
  return node;
}

bool TMenuDlg::AddTypeItem(ui::TTreeNode* group, int textId, int elementType) {
  if (!hasList_(elementType)) return false;
  pTreeViewMenu->Add(group, "", text_(textId))->SetData(elementType);
  return true;
}

void TMenuDlg::BuildTree() {
  pTreeViewMenu->Clear();
  for (const MenuGroup& g : MenuTable()) {
    // A group is shown only with an item in it.
    std::vector<MenuItem> shown;
    for (const MenuItem& item : g.items) {
      if ((item.type == kRectCutInType || item.type == kRoundCutInType) && !straightDucts_) continue;
      if (item.type == kGrilleType) continue;  // no grille list for the view's system yet
      if (hasList_(item.type)) shown.push_back(item);
    }
    if (shown.empty()) continue;
    ui::TTreeNode* group = AddGroup(g.textId);
    for (const MenuItem& item : shown) AddTypeItem(group, item.textId, item.type);
    group->SetExpanded(true);
  }
}

void TMenuDlg::FormShow(ui::TObject*) {
  ui::TTreeNode* chosen = nullptr;
  for (ui::TTreeNode* n : pTreeViewMenu->Nodes()) {
    if (n->Data() == type_) {
      chosen = n;
      break;
    }
  }
  if (!chosen && !pTreeViewMenu->Nodes().empty()) chosen = pTreeViewMenu->Nodes().back();
  if (chosen) pTreeViewMenu->SetSelected(chosen);
  TreeChange(pTreeViewMenu, chosen);
}

void TMenuDlg::TreeChange(ui::TObject*, ui::TTreeNode* node) {
  const int number = node ? static_cast<int>(node->Data()) : 0;
  type_ = number > kLastType ? 0 : number;
  pButtonOk->SetEnabled(type_ != 0);
}

void TMenuDlg::TreeDblClick(ui::TObject*) {
  if (type_ >= 1 && type_ <= kLastType) SetModalResult(ui::mrOk);
}

void TMenuDlg::FormKeyDown(ui::TObject*, ui::WORD& key, ui::TShiftState) {
  if (key == ui::VK_RETURN || key == ui::VK_SPACE) {
    if (type_ <= kLastType && !pTreeViewMenu->Nodes().empty()) SetModalResult(ui::mrOk);
    key = 0;
  } else if (key == ui::VK_ESCAPE) {
    type_ = 0;
    SetModalResult(ui::mrCancel);
    key = 0;
  }
}

int ShowMenuDlg(int& type) {
  Frame* f = LoadedFrame();
  CMainVent* c = f ? f->Current() : nullptr;
  const auto hasList = [c](int t) { return c && c->HasListFile(t); };
  const auto text = [f](int id) { return f ? f->Dic().GetString(id) : std::string(); };
  int chosen = type;
  TMenuDlg dialog(&ui::Application(), chosen, hasList, text, HasStraightDucts());
  if (dialog.ShowModal() != ui::mrOk) chosen = 0;
  type = chosen;
  return chosen;
}

}  // namespace vent
