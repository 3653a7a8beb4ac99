/*
 * Runs the settings sheet with its two pages, each a tree on the left and panes on the right that
 * follow the selection. On the library page a node's data is the address of a PaneDescriptor; on
 * the section page it is the address of a record, whose kind SectionTree supplies. Before the
 * selection moves, OnSelChanging hands the record being left to HidePane; afterwards OnSelChanged
 * shows the pane for the new item and sets the caption. RunSettingsSheet destroys the sheet, which
 * closes the section panes, before it saves.
 */
#include "utilnet/forms/settings/settings_sheet.h"

#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "hostapi/host.h"
#include "utilnet/forms/settings/location_pane.h"

namespace utilnet {

namespace {

using ui::Rect;
using ui::mfc::Kind;

constexpr int kPageWidth = 620, kPageHeight = 320, kTreeWidth = 200;

// Both pages use this layout: the tree takes the left 200 of 620, and the caption starts at 210,
// above the panes, which begin 30 below the tree's top.
ui::mfc::DialogTemplate PageLayout(int dialogId, int treeId) {
  return {dialogId,
          "",
          kPageWidth,
          kPageHeight,
          {{treeId, Kind::Tree, Rect(0, 0, kTreeWidth, kPageHeight), "", 0},
           {CLibPage::kCaptionId, Kind::Static, Rect(kTreeWidth + 10, 4, kPageWidth, 21), "", 0}}};
}

// Panes stand on the page right of the tree and 30 pixels below its top, hidden until shown.
void PlacePane(ui::mfc::CDialog& pane, const ui::mfc::CPropertyPage& page, const ui::TControl& tree) {
  // The window has to be created first, as the next line uses it.
  pane.CreateChild(page.ChildWindow(), ui::TPoint{tree.Left() + tree.Width(), tree.Top() + CLibPage::kPaneGap});
  pane.ChildWindow()->SetEnabled(true);
}

}  // namespace

// The base gets the template first, so the tree control can be looked up when the handlers are
// attached.
CLibPage::CLibPage() : CPropertyPage(PageLayout(kDialogId, kTreeId)) {
  title = LoadStr(ids::kLibraryPage);
  Tree().OnChanging = [this](ui::TObject*, ui::TTreeNode*, bool&) { OnSelChanging(); };
  Tree().OnChange = [this](ui::TObject*, ui::TTreeNode* node) { OnSelChanged(node); };
}

// An unknown id gives null, so users of a descriptor test its pane before touching it.
std::unique_ptr<CPropDialog> CLibPage::CreatePane(int dialogId, CLibParam& root) {
  if (dialogId == CCurCaptDlg::kDialogId) return std::make_unique<CCurCaptDlg>();
  if (dialogId == CLocationDlg::kDialogId) return std::make_unique<CLocationDlg>(root);
  return nullptr;
}

// Needs data set beforehand, because it is dereferenced to make the pane. Selecting comes last,
// when the node already has its descriptor and the pane its window.
bool CLibPage::AddPaneItem(ui::TTreeNode* parent, PaneDescriptor* descriptor, bool select) {
  if (descriptor == nullptr) return false;
  ui::TTreeNode* node = Tree().Add(parent, std::string(), descriptor->name);
  node->SetData(reinterpret_cast<std::intptr_t>(descriptor));
  descriptor->pane = CreatePane(descriptor->dialogId, *data);
  if (descriptor->pane) PlacePane(*descriptor->pane, *this, Tree());
  if (select) Tree().Select(node);
  return true;
}

void CLibPage::OnSelChanging() {
  const ui::TTreeNode* node = Tree().Selected();
  if (!node || node->Data() == 0) return;
  auto* descriptor = reinterpret_cast<PaneDescriptor*>(node->Data());
  // The cast gives null for a missing pane or another type. The location pane is therefore not
  // passed to HidePane here; OnSelChanged hides its window.
  if (auto* current = dynamic_cast<CCurCaptDlg*>(descriptor->pane.get())) current->HidePane(data);
}

void CLibPage::OnSelChanged(ui::TTreeNode* node) {
  if (!node) return;
  // Hides the old pane before testing the data, so that selecting a heading item leaves the pane
  // area empty.
  if (curPane_ && curPane_->pane) curPane_->pane->ShowWindow(ui::mfc::SW_HIDE);
  if (node->Data() == 0) return;  // "Общие", "Файлы": no pane, the caption stays
  curPane_ = reinterpret_cast<PaneDescriptor*>(node->Data());
  if (auto* current = dynamic_cast<CCurCaptDlg*>(curPane_->pane.get())) current->SetObject(RecordKind::kRoot, data);
  else if (curPane_->pane) curPane_->pane->ShowPane(data);
  SetDlgItemText(kCaptionId, node->Text());
}

void CLibPage::ClosePanes() {
  if (const ui::TTreeNode* node = Tree().Selected(); node && node->Data() != 0) OnSelChanging();
}

// tree_ has to be built before list_, which takes a reference to it; the order of the members in
// the class ensures this. The callback lets list_ reach the other panes through ForgetRecords.
CPartPage::CPartPage(CLibParam& root)
    : CPropertyPage(PageLayout(kDialogId, kTreeId)),
      tree_(Tree()),
      list_(root, tree_, [this] { ForgetRecords(); }),
      partCommon_(root),
      sysStyles_(root),
      partLibs_(root) {
  title = LoadStr(ids::kSectionsPage);
  Tree().OnChanging = [this](ui::TObject*, ui::TTreeNode*, bool&) { OnSelChanging(); };
  Tree().OnChange = [this](ui::TObject*, ui::TTreeNode* node) { OnSelChanged(node); };
}

bool CPartPage::OnInitDialog() {
  for (CPropDialog* pane : Panes())
    PlacePane(*pane, *this, Tree());
  return true;
}

// Reaches all seven panes, list_ included. Sections and systems move in memory when their arrays
// change, so a record address held by a pane may no longer be valid.
void CPartPage::ForgetRecords() {
  for (CPropDialog* pane : Panes())
    pane->ForgetRecord();
}

void CPartPage::OnSelChanging() {
  // The selection is still the item being left, so its data is the record that the current pane
  // shows.
  const ui::TTreeNode* node = Tree().Selected();
  if (curPane_ && node && node->Data() != 0) curPane_->HidePane(reinterpret_cast<void*>(node->Data()));
}

void CPartPage::OnSelChanged(ui::TTreeNode* node) {
  SetDlgItemText(kCaptionId, std::string());
  if (!node) return;
  const auto binding = tree_.Binding(node);
  if (!binding) return;
  CPropDialog* shown = nullptr;
  switch (binding->kind) {
    case RecordKind::kRoot: list_.SetObject(binding->kind, binding->record), shown = &list_; break;
    case RecordKind::kPartCommon: partCommon_.ShowPane(binding->record), shown = &partCommon_; break;
    case RecordKind::kPart:
      // Two items share kPart: the systems item opens the list, the other one the choice of the
      // current system. list_ also serves the root, so the kind goes along with the record.
      if (node->Text() == LoadStr(ids::kItemSystems)) list_.SetObject(binding->kind, binding->record), shown = &list_;
      else curSystem_.SetObject(binding->kind, binding->record), shown = &curSystem_;
      break;
    case RecordKind::kSysCommon: sysCommon_.ShowPane(binding->record), shown = &sysCommon_; break;
    case RecordKind::kSysLayers: sysLayers_.ShowPane(binding->record), shown = &sysLayers_; break;
    case RecordKind::kSysStyles: sysStyles_.ShowPane(binding->record), shown = &sysStyles_; break;
    case RecordKind::kPartLibs: partLibs_.ShowPane(binding->record), shown = &partLibs_; break;
  }
  curPane_ = shown;
  // Set for whichever pane was chosen, whether it was filled through SetObject or ShowPane.
  if (shown) shown->data = binding->record;
  SetDlgItemText(kCaptionId, SectionCaption(tree_, *node));
}

// OK comes without a change of selection, so the pane in view gets the same HidePane call here as
// in OnSelChanging.
void CPartPage::OnPageOK() {
  const ui::TTreeNode* node = Tree().Selected();
  if (curPane_ && node && node->Data() != 0) curPane_->HidePane(reinterpret_cast<void*>(node->Data()));
}

void CPartPage::ClosePanes() {
  for (CPropDialog* pane : Panes())
    pane->ClosePane();
}

CParSheet::CParSheet(CLibParam& root)
    : CPropertySheet(LoadStr(ids::kSheetCaption)), root_(root), partPage_(root) {
  // The tree nodes store the addresses of these descriptors, so the vector must not grow once
  // OnInitDialog has added the items.
  descriptors_.push_back({LoadStr(ids::kItemLocation), CLocationDlg::kDialogId, nullptr});
  descriptors_.push_back({LoadStr(ids::kCurrentSection), CCurCaptDlg::kDialogId, nullptr});
  AddPage(&libPage_);
  AddPage(&partPage_);
}

CParSheet::~CParSheet() {
  // Panes still showing a record write it back as their windows go.
  partPage_.ClosePanes();
}

PaneDescriptor* CParSheet::FindDescriptor(int dialogId) {
  for (PaneDescriptor& d : descriptors_)
    if (d.dialogId == dialogId) return &d;
  return descriptors_.empty() ? nullptr : &descriptors_.front();
}

bool CParSheet::OnInitDialog() {
  CPropertySheet::OnInitDialog();
  ui::TTreeView& tree = libPage_.Tree();
  ui::TTreeNode* general = tree.Add(nullptr, std::string(), LoadStr(ids::kItemGeneral));
  ui::TTreeNode* files = tree.Add(nullptr, std::string(), LoadStr(ids::kItemFiles));
  // Must precede AddPaneItem, which makes the panes from it. The two parent items carry no data
  // and so act as plain headings.
  libPage_.data = &root_;
  libPage_.AddPaneItem(general, FindDescriptor(CCurCaptDlg::kDialogId), false);
  libPage_.AddPaneItem(files, FindDescriptor(CLocationDlg::kDialogId), false);
  // The section page is active while its tree is filled; then the library page is brought back, so
  // the sheet opens on it.
  SetActivePage(1);
  partPage_.Sections().AddToTree(root_);
  SetActivePage(0);
  return true;
}

void CParSheet::OnHelpCommand() { ShowHelpTopic(kHelpTopic); }

void RunSettingsSheet(CLibParam& root) {
  // Remembered so that access is turned on again at the end only if it was on before.
  const bool access = dt::TaskAccessEnabled();
  if (access) dt::EnableTaskAccess(0);
  int result = 0;
  {
    // The inner block ends the sheet's life before access returns and before Save: its destructor
    // closes the section panes, which may still write their records. Saving earlier would miss
    // those edits.
    CParSheet sheet(root);
    result = sheet.DoModal();
  }
  if (access) dt::EnableTaskAccess(1);
  if (result == ui::mfc::IDOK) root.Save();
}

}  // namespace utilnet
