/*
 * Edits a section's common data and a system's common data, layers and line styles, each in a pane
 * with its own working copy. ShowPane loads the copy from the record and fills the controls,
 * DoDataExchange moves values between controls and copy, and HidePane reads the controls one last
 * time before it overwrites the record. Buttons and change handlers touch the copy alone, so the
 * record keeps its old values until the pane is hidden. Handlers check `data` first, since a pane
 * without a record has nothing to edit.
 */
#include "utilnet/forms/settings/record_panes.h"

#include "utilnet/host/services.h"
#include "utilnet/host/string_ids.h"
#include "platform/numtext.h"
#include "utilnet/forms/settings/library_dialogs.h"
#include "utilnet/forms/settings/prompt_dialogs.h"
#include "utilnet/forms/settings/pane_layout.h"
#include "ui/color_dialog.h"
#include "ui/combobox.h"
#include "ui/edit.h"

namespace utilnet {

namespace {

using ui::Rect;
using ui::mfc::Kind;
using ui::mfc::kHidden;

// The hidden controls lie at or below the layout's height of 130. DoDataExchange handles the name
// alone; the percent and the styles are moved by ShowPane, HidePane and FillStyles.
ui::mfc::DialogTemplate PartCommonLayout() {
  using D = CPartCommonDlg;
  return {D::kDialogId,
          "",
          400,
          130,
          {{0, Kind::Static, Rect(0, 2, 150, 19), "Название раздела", 0},
           {D::kNameId, Kind::Edit, Rect(160, 0, 400, 21), "", 0},
           {0, Kind::GroupBox, Rect(0, 30, 400, 85), "Используемые стили спецификаций", 0},
           {D::kStylesId, Kind::ComboDropList, Rect(10, 52, 340, 73), "", ui::mfc::kSort},
           {D::kStylesButtonId, Kind::Button, Rect(350, 52, 390, 73), "...", 0},
           {0, Kind::Static, Rect(0, 97, 150, 114), "Процент на длину, %", 0},
           {D::kPercentId, Kind::Edit, Rect(160, 95, 220, 116), "", 0},
           {D::kPrefixId, Kind::CheckBox, Rect(0, 130, 300, 147), "Учет префикса в номере позиции", kHidden},
           {0, Kind::Static, Rect(0, 150, 230, 167), "Номер атрибута для позиции", kHidden},
           {D::kPosAttrId, Kind::Edit, Rect(240, 150, 300, 171), "", kHidden},
           {0, Kind::Static, Rect(0, 175, 230, 192), "Номер атрибута для комментария1", kHidden},
           {D::kComment1Id, Kind::Edit, Rect(240, 175, 300, 196), "", kHidden},
           {0, Kind::Static, Rect(0, 200, 230, 217), "Номер атрибута для комментария2", kHidden},
           {D::kComment2Id, Kind::Edit, Rect(240, 200, 300, 221), "", kHidden}}};
}

// The hidden prefix field shares its rectangle with the visible comment field. Hidden fields still
// take part in DoDataExchange, so the prefix and the order number pass through them and back to
// the record.
ui::mfc::DialogTemplate SysCommonLayout() {
  using D = CSysCommonDlg;
  return {D::kDialogId,
          "",
          400,
          100,
          {{0, Kind::Static, Rect(0, 2, 150, 19), "Название системы", 0},
           {D::kNameId, Kind::Edit, Rect(160, 0, 400, 21), "", 0},
           {0, Kind::Static, Rect(0, 32, 150, 49), "Код системы (префикс)", kHidden},
           {D::kPrefixId, Kind::Edit, Rect(160, 30, 400, 51), "", kHidden},
           {0, Kind::Static, Rect(0, 32, 150, 49), "Комментарий", 0},
           {D::kCommentId, Kind::Edit, Rect(160, 30, 400, 51), "", 0},
           {0, Kind::Static, Rect(0, 62, 150, 79), "Порядковый номер", kHidden},
           {0, Kind::Static, Rect(0, 79, 150, 96), "системы в спецификациях", kHidden},
           {D::kOrderId, Kind::Edit, Rect(160, 62, 220, 83), "", kHidden}}};
}

ui::mfc::DialogTemplate LayersLayout() {
  using D = CSysLayersDlg;
  // The order of the captions must match D::kLayers and CSysLayersDlg::Layer, which are all
  // indexed by the same i.
  const char* groups[3] = {"Слой коммуникаций", "Слой элементов", "Слой оформления"};
  ui::mfc::DialogTemplate layout{D::kDialogId, "", 400, 3 * 90, {}};
  for (int i = 0; i < 3; ++i) {
    // Groups are 80 high and start every 90: for i = 2 the group spans 180 to 260 and its number
    // field 200 to 221.
    const int top = i * 90;
    const D::LayerIds& ids = D::kLayers[i];
    layout.items.push_back({0, Kind::GroupBox, Rect(0, top, 400, top + 80), groups[i], 0});
    layout.items.push_back({0, Kind::Static, Rect(10, top + 22, 70, top + 39), "Номер", 0});
    layout.items.push_back({ids.number, Kind::Edit, Rect(80, top + 20, 140, top + 41), "", 0});
    layout.items.push_back({0, Kind::Static, Rect(150, top + 22, 230, top + 39), "Название", 0});
    layout.items.push_back({ids.name, Kind::Edit, Rect(240, top + 20, 390, top + 41), "", 0});
    layout.items.push_back({ids.colour, Kind::Button, Rect(80, top + 48, 170, top + 71), "Цвет...", 0});
    layout.items.push_back({ids.swatch, Kind::Picture, Rect(180, top + 48, 230, top + 71), "", ui::mfc::kDisabled});
  }
  return layout;
}


ui::mfc::DialogTemplate StylesLayout() {
  using D = CSysStylesDlg;
  // Rows follow the state index and columns the style index of CSysStylesDlg::Style; reordering
  // either here alone would put a caption over another style's number.
  const char* groups[4] = {"Проектируемая", "Существующая", "Невидимая (подземная)", "Демонтируемая"};
  const char* buttons[3] = {"Образующие", "Осевая", "В одну линию"};
  ui::mfc::DialogTemplate layout{D::kDialogId, "", 400, 290, {}};
  for (int i = 0; i < 4; ++i) {
    const int top = i * 58;
    layout.items.push_back({0, Kind::GroupBox, Rect(0, top, 400, top + 52), groups[i], 0});
    for (int c = 0; c < 3; ++c) {
      // For i = 2 and c = 1, top is 116 and left is 140, so the button spans 140 to 228 and its
      // field 232 to 266.
      const int left = 10 + c * 130;
      layout.items.push_back({D::kStates[i].buttons[c], Kind::Button, Rect(left, top + 20, left + 88, top + 43),
                              buttons[c], 0});
      // Read-only, because a style number changes only through its button, which checks it against
      // the library.
      layout.items.push_back({D::kStates[i].fields[c], Kind::Edit, Rect(left + 92, top + 21, left + 126, top + 42), "",
                              ui::mfc::kReadOnly});
    }
  }
  layout.items.push_back({0, Kind::Static, Rect(0, 240, 300, 257), "Диаметр окружности вертикального сегмента", 0});
  layout.items.push_back({0, Kind::Static, Rect(0, 258, 300, 275), "(стояка) при отображении в одну линию, мм", 0});
  layout.items.push_back({D::kRiserId, Kind::Edit, Rect(310, 246, 390, 267), "", 0});
  return layout;
}

}  // namespace

CPartCommonDlg::CPartCommonDlg(const CLibParam& root) : CPropDialog(PartCommonLayout()), root_(root) {
  percent_ = Subclass(kPercentId, new ui::mfc::CAutoEdit(this));
  // Moves the styles combo box and its button into the group box that frames them; the combo box
  // at (10, 52) gets (10, 22) inside the group, whose top is 30.
  PutIntoGroups(*this);
  Item<ui::TEdit>(kNameId)->OnExit = [this](ui::TObject*) { OnNameKillFocus(); };
}

bool CPartCommonDlg::OnInitDialog() {
  percent_->PreSubclassWindow();
  percent_->maxLength = kPercentLength;
  percent_->SetMaxLength(kPercentLength);
  percent_->SetAllowedChars("0123456789");
  percent_->defaultText = "10";
  // The field keeps a pointer to validator_, a member of this pane, so the two go together. The
  // default and the validator are set before the first text, and the default of 10 lies within the
  // validator's 0 to 50.
  percent_->validator = &validator_;
  percent_->SetTextOrDefault(nullptr);
  return true;
}

void CPartCommonDlg::DoDataExchange(ui::mfc::CDataExchange& dx) { DDX_Text(dx, kNameId, name_); }

void CPartCommonDlg::FillStyles() {
  auto* box = Item<ui::TComboBox>(kStylesId);
  box->Items().Clear();
  for (const CSpecStyle& style : copy_.specStyles) box->Items().Add(style.name);
  // Three styles select index 2, the last; an empty list gives -1 and no selection. The selection
  // is for display only, as no method here reads it back.
  box->SetItemIndex(static_cast<int>(copy_.specStyles.size()) - 1);
}

void CPartCommonDlg::ShowPane(void* record) {
  CPropDialog::ShowPane(record);
  const auto& part = *static_cast<CPartCommon*>(record);
  copy_.Assign(part);
  name_ = part.name;
  // %g prints no trailing zeros, so 10.0 appears as "10".
  const std::string percent = platform::Sprintf("%g", copy_.lengthPercent);
  percent_->SetTextOrDefault(&percent);
  FillStyles();
  UpdateData(false);
}

void CPartCommonDlg::HidePane(void* record) {
  // Takes a name still being typed, in case the field has not lost the focus yet.
  UpdateData(true);
  // Kept as typed: the range check only shows its popup.
  copy_.lengthPercent = percent_->GetValue();
  CPropDialog::HidePane(record);
  auto& part = *static_cast<CPartCommon*>(record);
  part.Assign(copy_);
  // The edited name lives in name_, not in copy_, so it is stored after Assign and wins over
  // whatever that call left there.
  part.name = name_;
}

bool CPartCommonDlg::OnCommand(int id) {
  if (id != kStylesButtonId) return false;
  CLibWorkDlg dialog(LoadStr(ids::kTitleSpecStyles), root_.libProp.libFolder, nullptr, root_.libProp.specStyleFile);
  dialog.list = LibraryList::OfStyles(copy_.specStyles);
  // The dialog works on its own list; cancelling drops it and copy_ keeps its styles.
  if (dialog.DoModal() == ui::mfc::IDOK) copy_.specStyles = dialog.list.styles;
  FillStyles();
  UpdateData(false);
  return true;
}

void CPartCommonDlg::OnNameKillFocus() {
  if (data == nullptr) return;
  UpdateData(true);
  // Renames the tree node at once, while the record gets the name only in HidePane. Without a node
  // only the working name changes.
  if (ui::TTreeNode* node = SectionTree::Node(copy_.treeItem)) node->SetText(name_);
  UpdateData(false);
}

CSysCommonDlg::CSysCommonDlg() : CPropDialog(SysCommonLayout()) {
  Item<ui::TEdit>(kNameId)->OnExit = [this](ui::TObject*) {
    // The test order matters: without a record the controls are not read at all, and a failed read
    // leaves the node's text as it is.
    if (data == nullptr || !UpdateData(true)) return;
    if (ui::TTreeNode* node = SectionTree::Node(copy_.treeItem)) node->SetText(copy_.name);
    UpdateData(false);
  };
}

bool CSysCommonDlg::OnInitDialog() {
  DigitsOnly(*this, kOrderId);
  return true;
}

void CSysCommonDlg::DoDataExchange(ui::mfc::CDataExchange& dx) {
  DDX_Text(dx, kNameId, copy_.name);
  DDX_Text(dx, kPrefixId, copy_.prefix);
  DDX_Text(dx, kCommentId, copy_.comment);
  // The exchange goes through an int, so the order number passes through a local. When filling,
  // the same value simply comes back.
  int order = copy_.orderNumber;
  DDX_Text(dx, kOrderId, order);
  copy_.orderNumber = order;
}

void CSysCommonDlg::ShowPane(void* record) {
  CPropDialog::ShowPane(record);
  // Copies the whole record, tree item included. HidePane writes all of it back, so a change made
  // to the record elsewhere while the pane is shown would be overwritten.
  copy_ = *static_cast<CSysCommon*>(record);
  UpdateData(false);
}

void CSysCommonDlg::HidePane(void* record) {
  UpdateData(true);
  CPropDialog::HidePane(record);
  *static_cast<CSysCommon*>(record) = copy_;
}

CSysLayersDlg::CSysLayersDlg() : CPropDialog(LayersLayout()) {
  for (int i = 0; i < 3; ++i) {
    swatches_[i] = Subclass(kLayers[i].swatch, new ui::mfc::CColoredShape(this));
    // Runs in the last pass, when all three swatches have been subclassed, so the groups receive
    // the final controls; running it earlier would regroup before the later ones exist.
    if (i == 2) PutIntoGroups(*this);
    for (const int id : {kLayers[i].number, kLayers[i].name})
      Item<ui::TEdit>(id)->OnChange = [this](ui::TObject*) {
        // A change takes the fields at once; a number that does not parse keeps the old value.
        if (!filling_ && data != nullptr) UpdateData(true);
      };
  }
}

bool CSysLayersDlg::OnInitDialog() {
  for (const LayerIds& ids : kLayers) DigitsOnly(*this, ids.number);
  return true;
}

CLayerProp& CSysLayersDlg::Layer(int index) {
  // Returns a reference into copy_, so callers can assign through it. Indexes 0 and 1 are tested
  // and anything else gives the annotation layer, so callers keep to 0 to 2.
  return index == 0 ? copy_.segmentLayer : index == 1 ? copy_.elementLayer : copy_.annotationLayer;
}

void CSysLayersDlg::DoDataExchange(ui::mfc::CDataExchange& dx) {
  const bool saving = dx.SaveAndValidate();
  // Writing a field fires its OnChange, which would read all fields back into copy_. Without the
  // flag, filling layer 0's number would overwrite the names of layers 1 and 2 with the previous
  // record's text before they are shown.
  if (!saving) filling_ = true;
  for (int i = 0; i < 3; ++i) {
    int number = Layer(i).number;
    DDX_Text(dx, kLayers[i].number, number);
    Layer(i).number = number;
    DDX_Text(dx, kLayers[i].name, Layer(i).name);
  }
  filling_ = false;
}

void CSysLayersDlg::ShowPane(void* record) {
  CPropDialog::ShowPane(record);
  copy_ = *static_cast<CSysLayers*>(record);
  for (int i = 0; i < 3; ++i) {
    // Colours are not part of DoDataExchange, so the swatches are set by hand from the copy.
    swatches_[i]->SetColor(Layer(i).colour);
    swatches_[i]->Invalidate();
  }
  UpdateData(false);
}

void CSysLayersDlg::HidePane(void* record) {
  UpdateData(true);
  CPropDialog::HidePane(record);
  *static_cast<CSysLayers*>(record) = copy_;
}

bool CSysLayersDlg::OnCommand(int id) {
  for (int i = 0; i < 3; ++i) {
    // Id 15034 matches i = 1, so the element layer's colour is edited.
    if (id != kLayers[i].colour) continue;
    ui::TColorDialog dialog(nullptr);
    dialog.SetColor(Layer(i).colour);
    if (dialog.Execute()) {
      // Changes the copy and the swatch only; the record receives the colour in HidePane.
      Layer(i).colour = dialog.Color();
      swatches_[i]->SetColor(dialog.Color());
      swatches_[i]->Invalidate();
      UpdateData(false);
    }
    return true;
  }
  return false;
}

}  // namespace utilnet

namespace utilnet {

CSysStylesDlg::CSysStylesDlg(const CLibParam& root) : CPropDialog(StylesLayout()), root_(root) {
  PutIntoGroups(*this);
  Item<ui::TEdit>(kRiserId)->OnChange = [this](ui::TObject*) {
    // Takes the riser diameter as it is typed, except while DoDataExchange itself is filling the
    // field.
    if (!filling_ && data != nullptr) UpdateData(true);
  };
}

// Maps a table position to a number in copy_, by reference so that ChooseLineStyle can write into
// it. Style(2, 1) is the axis style of the hidden state; states above 2 fall to dismantled and
// style indexes above 1 to the single-line style.
std::int32_t& CSysStylesDlg::Style(int state, int which) {
  CDisplayStyle& style = state == 0 ? copy_.designed : state == 1 ? copy_.existing : state == 2 ? copy_.hidden
                                                                                                 : copy_.dismantled;
  return which == 0 ? style.generatrixStyle : which == 1 ? style.axisStyle : style.singleLineStyle;
}

void CSysStylesDlg::DoDataExchange(ui::mfc::CDataExchange& dx) {
  // The riser field is filled last, and its OnChange would otherwise start a save in the middle of
  // filling.
  if (!dx.SaveAndValidate()) filling_ = true;
  for (int state = 0; state < 4; ++state)
    for (int which = 0; which < 3; ++which) {
      int number = Style(state, which);
      DDX_Text(dx, kStates[state].fields[which], number);
      Style(state, which) = number;
    }
  DDX_Text(dx, kRiserId, copy_.riserDiameter);
  filling_ = false;
}

void CSysStylesDlg::ShowPane(void* record) {
  CPropDialog::ShowPane(record);
  copy_ = *static_cast<CSysStyles*>(record);
  UpdateData(false);
}

void CSysStylesDlg::HidePane(void* record) {
  UpdateData(true);
  CPropDialog::HidePane(record);
  *static_cast<CSysStyles*>(record) = copy_;
}

bool CSysStylesDlg::OnCommand(int id) {
  for (int state = 0; state < 4; ++state)
    for (int which = 0; which < 3; ++which)
      if (kStates[state].buttons[which] == id) {
        // The result can be ignored: a cancelled or refused choice leaves the number unchanged,
        // and the refresh shows the same value again. Id 15041, for example, is found at state 2,
        // style 1, the hidden state's axis style.
        ChooseLineStyle(root_, Style(state, which));
        UpdateData(false);
        return true;
      }
  return false;
}

}  // namespace utilnet
