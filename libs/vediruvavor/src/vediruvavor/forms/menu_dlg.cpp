#include "vediruvavor/forms/menu_dlg.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/codepage.h"
#include "vediruvavor/dialogs/dialog_host.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/grille_list.h"
#include "vediruvavor/elements/main_vent.h"
#include "platform/paths.h"
#include "ui/form_kit.h"
#include "ui/jpeg_image.h"
#include "vediruvavor/base/vent_helpers.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/vent_services.h"
#include "vediruvavor/dbfiles/element_types.h"

namespace vent {
namespace {

constexpr int kGroupNumber = 31;
constexpr std::uint32_t kMenuHelpTopic = 2005;
constexpr int kPictureFolderKind = 1;
constexpr int kPreviewSide = 200, kPreviewPanelWidth = 202;
constexpr int kMenuMinWidth = 350, kMenuMaxWidth = 715, kMenuMinHeight = 284, kMenuMaxHeight = 500;
constexpr int kMenuHeight = 285, kOffScreenLeft = 20;
enum PlacementField { kFlag, kLeft, kTop, kHeight, kWidth };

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

// A saved position kept on the screen: used while the form would still show, else 20.
int OnScreen(int saved, int size, int screen) { return saved < screen && saved > -size ? saved : kOffScreenLeft; }

}  // namespace

TMenuDlg::TMenuDlg(ui::TComponent* owner, int& type, std::function<bool(int)> hasList,
                   std::function<std::string(int)> text, bool straightDucts, DatabaseList& databases,
                   const std::string& base, std::function<void(const std::string&)> useBase, MenuPlacement* placement)
    : TChoiceBD(owner, databases, base), type_(type), hasList_(std::move(hasList)), text_(std::move(text)),
      straightDucts_(straightDucts), useBase_(std::move(useBase)), placement_(placement) {
  SetName("TMenuDlg");
  SetCaption("Элементы систем вентиляции");
  SetKeyPreview(true);
  SetClientWidth(kMenuMinWidth + kPreviewPanelWidth);
  SetClientHeight(kMenuHeight);
  Constraints() = {kMenuMinWidth, kMenuMinHeight, kMenuMaxWidth, kMenuMaxHeight};
  const int treeWidth = ClientWidth() - kPreviewPanelWidth;
  pTreeViewMenu = ui::NewControl<ui::TTreeView>(this, this, "pTreeViewMenu", {0, 0, treeWidth, kMenuHeight});
  pTreeViewMenu->SetReadOnly(true);
  pPanelPreview = ui::NewControl<ui::TPanel>(this, this, "pPanelPreview", {treeWidth, 0, kPreviewPanelWidth, kMenuHeight});
  pPreviewPanel = ui::NewControl<ui::TPanel>(this, pPanelPreview, "pPreviewPanel", {1, 0, kPreviewSide, kPreviewSide});
  pImage = ui::NewControl<ui::TImage>(this, pPreviewPanel, "pImage", {0, 0, kPreviewSide, kPreviewSide});
  // The database group sits below the picture; only databases the library knows are offered.
  MakeBaseGroup(pPanelPreview, {1, kPreviewSide + 3, kPreviewSide, 80});
  pLabelBD->SetBounds(8, 16, 60, 13);
  pComboBoxBD->SetBounds(8, 34, kPreviewSide - 8 - 5, 21);
  pButtonBD->SetVisible(false);
  pButtonBD->SetEnabled(false);
  // The buttons are reached only through keys and double clicks.
  pPanelButtons = ui::NewControl<ui::TPanel>(this, this, "pPanelButtons", {0, kMenuHeight, treeWidth, 0});
  pButtonOk = ui::NewButton(this, pPanelButtons, "pButtonOk", "OK", {0, 0, 80, 25}, ui::mrOk);
  pButtonCancel = ui::NewButton(this, pPanelButtons, "pButtonCancel", "Отмена", {88, 0, 80, 25}, ui::mrCancel);
  pButtonHelp = ui::NewButton(this, pPanelButtons, "pButtonHelp", "Справка", {176, 0, 80, 25});
  pPanelButtons->SetVisible(false);
  pPanelButtons->SetEnabled(false);
  pTreeViewMenu->OnChange = [this](ui::TObject* s, ui::TTreeNode* n) { TreeChange(s, n); };
  pTreeViewMenu->OnDblClick = ui::Bind(this, &TMenuDlg::TreeDblClick);
  pComboBoxBD->OnChange = ui::Bind(this, &TMenuDlg::BaseChange);
  pButtonHelp->OnClick = [this](ui::TObject*) { ShowHelp(); };
  OnKeyDown = [this](ui::TObject* s, ui::WORD& key, ui::TShiftState shift) { FormKeyDown(s, key, shift); };
  OnShow = ui::Bind(this, &TMenuDlg::FormShow);
  OnHide = ui::Bind(this, &TMenuDlg::FormHide);
  // Once more than the base: the menu keeps the host's task access off for its whole life.
  dialogs::TheDialogHost().TaskAccess(false);
  FillBaseCombo();
  Place();
  BuildTree();
  SetHelpTopic(kMenuHelpTopic);
}

TMenuDlg::~TMenuDlg() { dialogs::TheDialogHost().TaskAccess(true); }

void TMenuDlg::Place() {
  if (!placement_ || (*placement_)[kHeight] == -1) {
    SetPosition(ui::poMainFormCenter);
    if (placement_) *placement_ = {0, Left(), Top(), Height(), Width()};
    return;
  }
  MenuPlacement& p = *placement_;
  SetPosition(ui::poDesigned);
  SetHeight(std::clamp(static_cast<int>(p[kHeight]), kMenuMinHeight, kMenuMaxHeight));
  SetWidth(std::clamp(static_cast<int>(p[kWidth]), kMenuMinWidth, kMenuMaxWidth));
  SetLeft(OnScreen(p[kLeft], Width(), ui::Screen().Width()));
  SetTop(OnScreen(p[kTop], Height(), ui::Screen().Height()));
}

void TMenuDlg::FormHide(ui::TObject*) {
  if (placement_) *placement_ = {0, Left(), Top(), Height(), Width()};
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
      if ((item.type == types::kRectCutIn || item.type == types::kRoundCutIn) && !straightDucts_) continue;
      if (item.type == types::kGrille && !HasGrillesForSystem()) continue;
      if (hasList_(item.type)) shown.push_back(item);
    }
    if (shown.empty()) continue;
    ui::TTreeNode* group = AddGroup(g.textId);
    for (const MenuItem& item : shown) AddTypeItem(group, item.textId, item.type);
    group->SetExpanded(true);
  }
}

std::string TMenuDlg::PicturePath(int type) {
  for (const int t : {type, 0}) {
    const std::string path =
        dialogs::TheDialogHost().FullPath(kPictureFolderKind, "Vediruvavor\\Picture_" + std::to_string(t) + ".jpg");
    if (Host().FileExists(path)) return path;
  }
  return {};
}

void TMenuDlg::ShowPreview() {
  const int type = type_ > types::kLastType || pTreeViewMenu->Nodes().empty() ? 0 : type_;
  const std::string path = PicturePath(type);
  if (path == shownPicture) return;
  shownPicture = path;
  pImage->Canvas().Clear();
  ui::TBitmap picture;
  std::string error;
  if (path.empty() || !ui::LoadJpegFile(path, picture, error)) {
    if (!path.empty()) shownPicture.clear();
    pImage->Canvas().Note("picture none");
    return;
  }
  pImage->Canvas().Draw(0, 0, picture);
  pImage->Canvas().Note("picture " + platform::ExtractFileName(path));
}

void TMenuDlg::FormShow(ui::TObject*) {
  ui::TTreeNode* chosen = nullptr;
  const std::vector<ui::TTreeNode*> nodes = pTreeViewMenu->Nodes();
  if (firstAfterBaseChange_ && !nodes.empty()) type_ = static_cast<int>(nodes.front()->Data());
  for (ui::TTreeNode* n : nodes) {
    if (n->Data() == type_) {
      chosen = n;
      break;
    }
  }
  if (!chosen && !nodes.empty()) chosen = nodes.back();
  if (chosen) pTreeViewMenu->SetSelected(chosen);
  TreeChange(pTreeViewMenu, chosen);
}

void TMenuDlg::TreeChange(ui::TObject*, ui::TTreeNode* node) {
  const int number = node ? static_cast<int>(node->Data()) : 0;
  type_ = number > types::kLastType ? types::kNone : number;
  pButtonOk->SetEnabled(type_ != types::kNone);
  ShowPreview();
}

void TMenuDlg::TreeDblClick(ui::TObject*) {
  if (type_ >= types::kFirstType && type_ <= types::kLastType && !pTreeViewMenu->Nodes().empty()) SetModalResult(ui::mrOk);
}

void TMenuDlg::BaseChange(ui::TObject*) {
  ResolveBasePath();
  if (useBase_) useBase_(szBase);
  BuildTree();
  const std::vector<ui::TTreeNode*> nodes = pTreeViewMenu->Nodes();
  ui::TTreeNode* first = nodes.empty() ? nullptr : nodes.front();
  if (first) pTreeViewMenu->SetSelected(first);
  TreeChange(pTreeViewMenu, first);
}

void TMenuDlg::FormKeyDown(ui::TObject*, ui::WORD& key, ui::TShiftState) {
  if (key == ui::VK_RETURN || key == ui::VK_SPACE) {
    if (type_ <= types::kLastType && !pTreeViewMenu->Nodes().empty()) SetModalResult(ui::mrOk);
    key = 0;
  } else if (key == ui::VK_ESCAPE) {
    type_ = types::kNone;
    SetModalResult(ui::mrCancel);
    key = 0;
  } else if (key == ui::VK_F1) {
    ShowHelp();
    key = 0;
  }
}

int ShowMenuDlg(int& type) {
  Frame* f = LoadedFrame();
  CMainVent* c = f ? CurrentCommand(*f) : nullptr;
  const auto hasList = [c](int t) { return c && c->HasListFile(t); };
  const auto text = [f](int id) { return f ? f->Dic().GetString(id) : std::string(); };
  static DatabaseList noDatabases;
  DatabaseList& databases = f && f->HasObjects() ? f->Config().databases : noDatabases;
  std::string base;
  MenuPlacement placement{};
  MenuPlacement* kept = nullptr;
  std::function<void(const std::string&)> useBase;
  if (f && f->HasObjects()) {
    ProjectSettings& project = f->Config().record.project;
    base.assign(project.database, strnlen(project.database, sizeof project.database));
    std::memcpy(placement.data(), f->Config().menuPlacement, sizeof f->Config().menuPlacement);
    kept = &placement;
    useBase = [&project](const std::string& path) {
      platform::PutFixedUtf8(project.database, sizeof project.database, path);
    };
  }
  int chosen = type;
  {
    TMenuDlg dialog(&ui::Application(), chosen, hasList, text, HasStraightDucts(), databases, base, useBase, kept);
    if (dialog.ShowModal() != ui::mrOk) chosen = 0;
  }
  if (kept) std::memcpy(f->Config().menuPlacement, placement.data(), sizeof f->Config().menuPlacement);
  type = chosen;
  return chosen;
}

}  // namespace vent
