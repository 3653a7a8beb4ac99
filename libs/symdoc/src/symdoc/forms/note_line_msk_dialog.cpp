/*
 * Lets the user pick a layered-structure style for a leader and edit the styles on offer.
 * Selection runs downwards: the assembly decides the style list, and the style decides the layers
 * in the grid, so each Fill method ends by refreshing what depends on it. The create, change and
 * delete buttons alter the shared style store directly, while the leader itself is written only in
 * OnOK. Close stores the layer and saves the style store once, whichever way the dialog ends.
 */
#include "symdoc/forms/note_line_msk_dialog.h"

#include <cmath>

#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/ids.h"
#include "symdoc/base/shared_functions.h"
#include "symdoc/base/strings.h"
#include "symdoc/forms/create_change_dialog.h"
#include "symdoc/forms/layer_combo.h"
#include "symdoc/forms/messages.h"
#include "symdoc/forms/organizer_dialog.h"
#include "symdoc/forms/style_msk_dialog.h"
#include "symdoc/symbols/note_line_msk.h"
#include "ui/combobox.h"
#include "ui/listbox.h"
#include "ui/messagebox.h"

namespace symdoc {
namespace {

using ui::mfc::Kind;
using ui::mfc::kPushLike;

constexpr const char* kNoteLineMskSection = "DlgNoteLineMSK";
constexpr const char* kSourceSystem = "Системная";

struct VariantBox {
  int id;
  std::int32_t variant;
  int icon;
  int tip;
};
// OnInitDialog, ShowVariant and OnCommand all loop over this table, so a variant added here also
// needs its check box in NoteLineLayout.
constexpr VariantBox kVariantBoxes[] = {
    {kChkMskFree, kMskFree, kIconMskFree, kStrVariantFree},
    {kChkMskHorizontal, kMskToHorizontal, kIconMskHorizontal, kStrVariantHorizontal},
    {kChkMskVertical, kMskToVertical, kIconMskVertical, kStrVariantVertical},
    {kChkMskNormal, kMskNormal, kIconMskNormal, kStrNormalToElement},
};

ui::mfc::DialogTemplate NoteLineLayout() {
  return {kDlgNoteLineMsk,
          "Линия-выноска для многослойной конструкции",
          533,
          401,
          {
              {0, Kind::Static, {10, 12, 130, 30}, "Источник данных:", 0},
              {kCmbMskSource, Kind::ComboDropList, {135, 10, 330, 32}, "", 0},
              {0, Kind::Static, {10, 44, 130, 62}, "Конструктив:", 0},
              {kBtnMskAssemblies, Kind::Button, {135, 40, 165, 64}, "...", 0},
              {kCmbMskAssembly, Kind::ComboDropList, {170, 40, 330, 64}, "", 0},
              {kLstMskStyles, Kind::ListBox, {10, 72, 330, 180}, "", 0},
              {kBtnMskCreate, Kind::Button, {340, 72, 440, 96}, "Создать...", 0},
              {kBtnMskChange, Kind::Button, {340, 102, 440, 126}, "Изменить...", 0},
              {kBtnMskDelete, Kind::Button, {340, 132, 440, 156}, "Удалить", 0},
              {kBtnMskOrganizer, Kind::Button, {340, 162, 440, 186}, "Организатор...", 0},
              {kGrdMskLayers, Kind::Grid, {10, 190, 330, 340}, "Materials", 0},
              {0, Kind::GroupBox, {340, 190, 523, 260}, "Отображение", 0},
              {kChkMskFree, Kind::CheckBox, {348, 206, 384, 242}, "", kPushLike},
              {kChkMskHorizontal, Kind::CheckBox, {390, 206, 426, 242}, "", kPushLike},
              {kChkMskVertical, Kind::CheckBox, {432, 206, 468, 242}, "", kPushLike},
              {kChkMskNormal, Kind::CheckBox, {474, 206, 510, 242}, "", kPushLike},
              {kCmbLayer, Kind::ComboDropList, {10, 350, 330, 372}, "", ui::mfc::kOwnerDraw},
              {ui::mfc::IDOK, Kind::Button, {340, 350, 400, 374}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {405, 350, 465, 374}, "Отмена", 0},
              {kBtnHelp, Kind::Button, {470, 350, 523, 374}, "Справка", 0},
          }};
}

// The store belongs to the application, so changes made here are seen wherever else it is used,
// before the dialog is closed.
CMskStyleStore& Store() { return GetSymdocApp().styleStore; }

}  // namespace

CDialogNoteLineMSK::CDialogNoteLineMSK(CNoteLineMSK* leader, bool isNew)
    : CSymdocDialog(NoteLineLayout(), kNoteLineMskSection, kHelpNoteLineMsk), newSymbol(isNew), symbol(leader) {}

// Covers an end that passed through neither OnOK nor OnCancel; after those, Close returns at once.
CDialogNoteLineMSK::~CDialogNoteLineMSK() { Close(); }

bool CDialogNoteLineMSK::OnInitDialog() {
  InitCommon(kCmbLayer);
  for (const VariantBox& b : kVariantBoxes) AddPictureButton(b.id, b.icon, b.tip);
  if (ToolTip()) ToolTip()->AddTool(GetDlgItem(kBtnMskAssemblies), TableText(kStrCreateChange));
  // The grid has to exist before the first FillStyles, which ends by filling it.
  grid_ = Subclass(kGrdMskLayers, new CGridMaterial(this));
  if (grid_) grid_->Setup(CGridMaterial::Layout::kLeaderDialog);
  if (newSymbol) RestoreLayer();
  if (auto* source = Item<ui::TComboBox>(kCmbMskSource)) {
    source->Items().Add(kSourceSystem);
    source->SetItemIndex(0);
  }
  if (auto* box = Item<ui::TComboBox>(kCmbMskAssembly)) box->OnChange = [this](ui::TObject*) { FillStyles(); };
  if (auto* list = Item<ui::TListBox>(kLstMskStyles)) list->OnClick = [this](ui::TObject*) { FillGrid(); };
  // First a default selection is made, the first assembly and its first style; an existing leader
  // then replaces it with its own.
  FillAssemblies();
  FillStyles();
  if (symbol) {
    const CNoteLineMSKData& d = symbol->Leader();
    variant = d.variant;
    if (!newSymbol) {
      auto* box = Item<ui::TComboBox>(kCmbMskAssembly);
      const int at = box ? box->Items().IndexOf(d.assemblyName) : -1;
      // The leader keeps names, and its assembly may no longer be in the document. In that case
      // the default selection stays.
      if (at >= 0 && FindNamed(Store().documentList, d.assemblyName)) {
        box->SetItemIndex(at);
        // The styles are listed again for the leader's assembly before its style is looked up. If
        // the style is missing, the first one stays selected.
        FillStyles();
        auto* list = Item<ui::TListBox>(kLstMskStyles);
        const int s = list ? list->Items().IndexOf(d.style.name) : -1;
        if (s >= 0) {
          list->SetItemIndex(s);
          FillGrid();
        }
      }
      // The normal direction is known only while the first point is given.
      if (d.variant != kMskNormal) GetDlgItem(kChkMskNormal)->SetEnabled(false);
    }
  }
  ShowVariant();
  return true;
}

// An empty string stands for no selection, and the callers test for it.
std::string CDialogNoteLineMSK::SelectedAssembly() const {
  const auto* box = Item<ui::TComboBox>(kCmbMskAssembly);
  return box && box->ItemIndex() >= 0 ? box->Items()[box->ItemIndex()] : std::string();
}

std::string CDialogNoteLineMSK::SelectedStyle() const {
  const auto* list = Item<ui::TListBox>(kLstMskStyles);
  return list && list->ItemIndex() >= 0 ? list->Items()[list->ItemIndex()] : std::string();
}

void CDialogNoteLineMSK::FillAssemblies() {
  auto* box = Item<ui::TComboBox>(kCmbMskAssembly);
  if (!box) return;
  box->Items().Clear();
  for (const CMskAssembly& a : Store().documentList) box->Items().Add(a.name);
  if (box->Items().Count() > 0) box->SetItemIndex(0);
}

// Without a matching assembly the list stays empty, and FillGrid then clears the old layers as
// well.
void CDialogNoteLineMSK::FillStyles() {
  auto* list = Item<ui::TListBox>(kLstMskStyles);
  if (!list) return;
  list->Clear();
  if (const CMskAssembly* a = FindNamed(Store().documentList, SelectedAssembly())) {
    for (const CMskStyle& s : a->styles) list->Items().Add(s.name);
  }
  if (list->Items().Count() > 0) list->SetItemIndex(0);
  FillGrid();
}

// Only cell texts are written: this grid is for display, so no choices are built and its rows stay
// disabled. Clearing first means that a missing style leaves an empty grid.
void CDialogNoteLineMSK::FillGrid() {
  if (!grid_) return;
  grid_->ClearLayers();
  const CMskAssembly* a = FindNamed(Store().documentList, SelectedAssembly());
  const CMskStyle* s = a ? FindNamed(a->styles, SelectedStyle()) : nullptr;
  if (!s) return;
  // Set before SetLayerRows, as the grid expects, so that both agree on the number of layers.
  grid_->layerCount = static_cast<std::int32_t>(s->layers.size());
  grid_->SetLayerRows(grid_->layerCount);
  for (std::size_t i = 0; i < s->layers.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    grid_->SetValue(row, CGridMaterial::kMaterialCol, s->layers[i].material);
    grid_->SetValue(row, CGridMaterial::kThicknessCol, FormatNumber(s->layers[i].thickness));
    grid_->SetValue(row, CGridMaterial::kUnitCol, s->layers[i].unit);
  }
}

// Setting every box from variant makes the push-like check boxes behave as one group: pressing one
// releases the others, and pressing the active one again keeps it down.
void CDialogNoteLineMSK::ShowVariant() {
  for (const VariantBox& b : kVariantBoxes) CheckDlgButton(b.id, variant == b.variant ? 1 : 0);
}

bool CDialogNoteLineMSK::OnCommand(int id) {
  for (const VariantBox& b : kVariantBoxes) {
    if (id == b.id) {
      variant = b.variant;
      ShowVariant();
      return true;
    }
  }
  switch (id) {
    case kBtnMskCreate: CreateStyle(); return true;
    case kBtnMskChange: ChangeStyle(); return true;
    case kBtnMskDelete: DeleteStyle(); return true;
    case kBtnMskAssemblies: {
      // The list dialog changes the assemblies as the user works, so a full copy is taken
      // beforehand and put back unless it ends with OK. The boxes here need no refill then, as
      // they still show the old names.
      const MskAssemblyList copy = Store().documentList;
      if (CDialogCreateChange(0, nullptr).DoModal() == ui::mfc::IDOK) {
        FillAssemblies();
        FillStyles();
      } else {
        Store().documentList = copy;
      }
      return true;
    }
    case kBtnMskOrganizer:
      CDialogOrganizer().DoModal();
      // Refilled whatever the organizer returned, which also selects the first assembly again.
      FillAssemblies();
      FillStyles();
      return true;
    case kBtnHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

// The new style goes to the end of the chosen assembly and, if asked for, to the file list too.
// The assembly must exist before the style dialog is opened.
void CDialogNoteLineMSK::CreateStyle() {
  CMskAssembly* a = FindNamed(Store().documentList, SelectedAssembly());
  if (SelectedAssembly().empty() || !a) {
    WarnBox(kStrNoAssembly);
    return;
  }
  CDialogStyleMSK dialog(true);
  if (dialog.DoModal() != ui::mfc::IDOK) return;
  CMskStyle made = dialog.style;
  if (CMskStyle* same = FindNamed(a->styles, made.name)) {
    // Yes overwrites the style of that name in place. Otherwise the new one is kept beside it
    // under a longer name: "Wall" becomes "Wall 1".
    if (AskYesNoBox("", kStrStyleExists) == ui::IDYES) {
      *same = made;
      Store().documentChanged = true;
      return;
    }
    made.name += " 1";
  }
  a->styles.push_back(made);
  Store().documentChanged = true;
  if (dialog.addToFile != 0) {
    if (CMskAssembly* shared = FindNamed(Store().fileList, a->name)) {
      shared->styles.push_back(made);
    } else {
      // The file list has no assembly of this name yet, so one is made that holds just this style.
      Store().fileList.push_back({a->name, {made}});
    }
    Store().fileChanged = true;
  }
  if (auto* list = Item<ui::TListBox>(kLstMskStyles)) {
    list->Items().Add(made.name);
    // The style was appended to the assembly too, so the last list item is the new one.
    list->SetItemIndex(list->Items().Count() - 1);
  }
  FillGrid();
}

void CDialogNoteLineMSK::ChangeStyle() {
  CMskAssembly* a = FindNamed(Store().documentList, SelectedAssembly());
  if (SelectedAssembly().empty() || !a) return void(WarnBox(kStrNoAssembly));
  if (SelectedStyle().empty()) return void(WarnBox(kStrNoStyle));
  // Kept because the dialog may rename the style, while the copy in the file list still has to be
  // found by its former name.
  const std::string oldName = SelectedStyle();
  CMskStyle* s = FindNamed(a->styles, oldName);
  if (!s) return void(WarnBox(kStrStyleNotFound));
  CDialogStyleMSK dialog(false);
  // The dialog works on a copy, so cancelling it leaves the stored style untouched.
  dialog.style = *s;
  if (dialog.DoModal() != ui::mfc::IDOK) return;
  const CMskStyle& edited = dialog.style;
  // Keeping the old name is fine; only a rename onto another style of the assembly is refused, and
  // then the whole edit is dropped.
  if (edited.name != oldName && FindNamed(a->styles, edited.name)) {
    WarnBox(kStrStyleNameTaken);
    return;
  }
  *s = edited;
  Store().documentChanged = true;
  if (dialog.addToFile != 0) {
    CMskAssembly* shared = FindNamed(Store().fileList, a->name);
    // The file list is updated only where it already holds the style; none is added to it here.
    if (CMskStyle* same = shared ? FindNamed(shared->styles, oldName) : nullptr) {
      *same = edited;
      Store().fileChanged = true;
    }
  }
  auto* list = Item<ui::TListBox>(kLstMskStyles);
  // FillStyles selects the first item, so the position is remembered and restored, and the grid is
  // filled again for it.
  const int position = list ? list->ItemIndex() : -1;
  FillStyles();
  if (list && position >= 0 && position < list->Items().Count()) list->SetItemIndex(position);
  FillGrid();
}

void CDialogNoteLineMSK::DeleteStyle() {
  CMskAssembly* a = FindNamed(Store().documentList, SelectedAssembly());
  if (SelectedAssembly().empty() || !a) return void(WarnBox(kStrNoAssembly));
  if (SelectedStyle().empty()) return void(WarnBox(kStrNoStyle));
  const std::string name = SelectedStyle();
  // The style is found by name before the question is asked, and erased only on Yes.
  auto it = std::find_if(a->styles.begin(), a->styles.end(), [&](const CMskStyle& s) { return s.name == name; });
  if (it == a->styles.end()) return void(WarnBox(kStrStyleNotFound));
  if (AskYesNoBox(name, kStrDeleteStyle) != ui::IDYES) return;
  a->styles.erase(it);
  Store().documentChanged = true;
  auto* list = Item<ui::TListBox>(kLstMskStyles);
  const int position = list->ItemIndex();
  list->Items().Delete(position);
  // The selection moves to the item above: deleting index 2 selects 1. Deleting index 0 selects
  // the new first item, and with none left FillGrid clears the grid.
  if (position > 0) list->SetItemIndex(position - 1);
  else if (list->Items().Count() > 0) list->SetItemIndex(0);
  FillGrid();
}

// Writes the choices into the leader. Without both an assembly and a style it warns and the dialog
// stays open.
void CDialogNoteLineMSK::OnOK() {
  const std::string assembly = GetDlgItemText(kCmbMskAssembly);
  if (assembly.empty() || SelectedStyle().empty()) {
    WarnBox(kStrNoStyle);
    return;
  }
  if (symbol) {
    CNoteLineMSKData& d = symbol->Leader();
    if (variant != d.variant) {
      // The old length is taken before the shelf point moves, for use when the move would put it
      // on the arrow point.
      const double len = std::hypot(d.shelfPoint.x - d.arrowPoint.x, d.shelfPoint.y - d.arrowPoint.y);
      // The shelf is brought straight above or below the arrow. With the arrow at (0, 0), a shelf
      // at (3, 4) goes to (0, 4), while one at (5, 0) would land on the arrow and goes to (0, 5)
      // instead.
      if (variant == kMskToHorizontal) {
        d.shelfPoint.x = d.arrowPoint.x;
        if (d.shelfPoint.y == d.arrowPoint.y) d.shelfPoint.y = d.arrowPoint.y + len;
      } else if (variant == kMskToVertical) {
        d.shelfPoint.y = d.arrowPoint.y;
        if (d.shelfPoint.x == d.arrowPoint.x) d.shelfPoint.x = d.arrowPoint.x + len;
      }
      d.variant = variant;
      const double at[2] = {d.arrowPoint.x, d.arrowPoint.y};
      // The insertion point stays where the object lies: the arrow point is the frame's origin.
      if (newSymbol) d.SetPointXY(at);
      // Called last, after the points and the variant have their new values.
      d.UpdateDirections();
    }
    d.assemblyName = assembly;
    CMskStyle chosen;
    // The leader receives its own copy of the style; if the store does not find it, the style it
    // had stays.
    if (Store().FindStyle(chosen, assembly, SelectedStyle())) d.style = chosen;
  }
  // Saved while the dialog runs: a style file that cannot be written says so then, not from the
  // destructor.
  Close();
  EndDialog(ui::mfc::IDOK);
}

// Cancelling leaves the leader as it was, but styles already created, changed or deleted stay in
// the store and are saved by Close.
void CDialogNoteLineMSK::OnCancel() {
  Close();
  EndDialog(ui::mfc::IDCANCEL);
}

void CDialogNoteLineMSK::Close() {
  if (closed_) return;
  // Set before the saving starts, so a later call, such as the one from the destructor, does not
  // save again.
  closed_ = true;
  StoreLayer();
  Store().SaveToDocument();
  Store().SaveToFile();
}

}  // namespace symdoc
