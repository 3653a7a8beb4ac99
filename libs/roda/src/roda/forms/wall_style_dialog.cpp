/*
 * Edits the layers of a wall style in a copy that the caller reads from the public fields after
 * OK. The selected layer's values are held in working members: SelectLayer loads them from the
 * layer, and the handlers of the fields write them back, refresh the total where needed and redraw
 * the preview. The list runs opposite to the layer array, and the line is turned into a layer
 * index with the current layer count. After an insertion or a removal the list must therefore be
 * refilled before SelectedLayer is asked again.
 */
#include "roda/forms/wall_style_dialog.h"

#include <algorithm>
#include <cstdio>

#include "roda/app/library_settings.h"
#include "roda/app/context.h"
#include "roda/base/ids.h"
#include "roda/browser/browser.h"
#include "roda/base/strings.h"
#include "roda/base/style_ids.h"
#include "roda/forms/dialog_support.h"
#include "roda/forms/hatch_names_dialog.h"
#include "roda/geometry/plan_point.h"
#include "platform/numtext.h"
#include "roda/styles/style_previews.h"
#include "ui/color_dialog.h"
#include "ui/combobox.h"
#include "ui/listbox.h"
#include "ui/message_map.h"
#include "ui/mfc/combo_box_ex.h"
#include "ui/updown.h"

namespace roda {
namespace {

using ui::mfc::Kind;

// Used both as the upper ends of the spin buttons and in the validation of the typed values, so
// the two agree.
constexpr double kWallMaxStep = 100, kWallMaxAngle = 360;
// The hatch list's entry for solid fill. A layer with this entry stores kHatchFill plus a colour
// as its code; the entries below it are stored as their own index.
constexpr int kWallFillIndex = 16;
const char* const kThicknessPresets[] = {"10",  "15",  "20",  "25",  "40",  "50",  "75",  "80",
                                         "100", "120", "125", "150", "180", "200", "225", "250",
                                         "300", "350", "380", "400", "500", "510", "650"};
// The buttons and their tips run in parallel, and the icons follow the same order from
// kIconNewLayer on, so all three must be reordered together.
constexpr int kLayerButtons[] = {kBtnNewLayer, kBtnDeleteLayer, kBtnLayerUp, kBtnLayerDown};
constexpr int kLayerTips[] = {kStrNewLayer, kStrDeleteLayer, kStrLayerUp, kStrLayerDown};

ui::mfc::DialogTemplate WallStyleLayout() {
  constexpr int kStaName = 1080, kStaThickness = 1081, kStaStep = 1082, kStaAngle = 1083, kStaTotal = 1084,
                kGrpHatch = 1085;
  // Each spin stands directly after its edit field, since an auto-buddy spin in Windows takes the
  // control before it as its partner.
  return {kDlgWallStyle,
          "Стиль стены",
          480,
          360,
          {
              {kStaName, Kind::Static, {10, 10, 60, 30}, "Стиль:", 0},
              {kEdtStyleName, Kind::Edit, {70, 10, 300, 30}, "", 0},
              {kChkAddToFile, Kind::CheckBox, {310, 10, 470, 30}, "Добавить в файл стилей", 0},
              {kLstLayers, Kind::ListBox, {10, 40, 200, 250}, "", 0},
              {kBtnNewLayer, Kind::Button, {10, 255, 50, 280}, "", 0},
              {kBtnDeleteLayer, Kind::Button, {55, 255, 95, 280}, "", 0},
              {kBtnLayerUp, Kind::Button, {100, 255, 140, 280}, "", 0},
              {kBtnLayerDown, Kind::Button, {145, 255, 185, 280}, "", 0},
              {kStaTotal, Kind::Static, {10, 290, 70, 310}, "Общая:", 0},
              {kStaTotalThickness, Kind::Static, {75, 290, 200, 310}, "", 0},
              {kStaThickness, Kind::Static, {210, 40, 270, 60}, "Толщина:", 0},
              {kCmbLayerThickness, Kind::ComboDropDown, {275, 40, 360, 62}, "", 0},
              {kGrpHatch, Kind::GroupBox, {210, 70, 470, 180}, "Штриховка", 0},
              {kCmbHatch, Kind::ComboEx, {220, 90, 400, 112}, "", 0},
              {kBtnHatchNames, Kind::Button, {405, 90, 430, 112}, "", 0},
              {kBtnFillColour, Kind::Button, {435, 90, 460, 112}, "", 0},
              {kStaStep, Kind::Static, {220, 120, 270, 140}, "Шаг:", 0},
              {kEdtHatchStep, Kind::Edit, {275, 120, 340, 140}, "", 0},
              {kSpnHatchStep, Kind::Spin, {340, 120, 356, 140}, "", ui::mfc::kAutoBuddy},
              {kStaAngle, Kind::Static, {220, 150, 270, 170}, "Угол:", 0},
              {kEdtHatchAngle, Kind::Edit, {275, 150, 340, 170}, "", 0},
              {kSpnHatchAngle, Kind::Spin, {340, 150, 356, 170}, "", ui::mfc::kAutoBuddy},
              {kPicPreview, Kind::Picture, {210, 190, 370, 310}, "", 0},
              {ui::mfc::IDOK, Kind::Button, {200, 325, 280, 350}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {290, 325, 370, 350}, "Отмена", 0},
              {kBtnHelp, Kind::Button, {380, 325, 460, 350}, "Справка", 0},
          }};
}

const ui::TMessageMap<CDialogWallStyle>& WallStyleMap() {
  static const ui::TMessageMap<CDialogWallStyle> map{
      {kLstLayers, ui::TNotify::SelChange, &CDialogWallStyle::OnLayerChosen},
      {kCmbHatch, ui::TNotify::SelChange, &CDialogWallStyle::OnHatchChosen},
      {kEdtHatchStep, ui::TNotify::KillFocus, &CDialogWallStyle::OnStepLeft},
      {kEdtHatchAngle, ui::TNotify::KillFocus, &CDialogWallStyle::OnAngleLeft},
      {kCmbLayerThickness, ui::TNotify::KillFocus, &CDialogWallStyle::OnThicknessLeft},
  };
  return map;
}

// Codes from kWallFillIndex up share one name, so fills of different colours look alike in the
// list. A negative code reads as 0, and a name table that is too short gives the empty text. The
// result is a reference into the settings or to the static, with nothing copied.
const std::string& LayerHatchName(const LibrarySettings& settings, std::int32_t code) {
  const auto& names = settings.hatchNames;
  static const std::string none;
  const auto i = static_cast<std::size_t>(std::clamp(code, 0, kWallFillIndex));
  return i < names.size() ? names[i] : none;
}

std::string WallTotalText(double total) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", total);
  return text;
}

}  // namespace

// The settings are held by a changeable reference because the hatch names can be renamed from this
// dialog.
CDialogWallStyle::CDialogWallStyle(LibrarySettings& settings)
    : CDialog(WallStyleLayout()), settings_(settings) { WallStyleMap().Connect(*this); }

CDialogWallStyle::~CDialogWallStyle() = default;

int CDialogWallStyle::SelectedLayer() const {
  const int line = Item<ui::TListBox>(kLstLayers)->ItemIndex();
  return line < 0 ? -1 : LayerOfLine(line);
}

// The reverse of what SelectLayer does: the fill entry gets the colour added to kHatchFill, so
// colour 255 gives kHatchFill + 255; other entries are their own code.
std::int32_t CDialogWallStyle::HatchCode() const { return hatchIndex_ == kWallFillIndex ? kHatchFill + colour_ : hatchIndex_; }

bool CDialogWallStyle::OnInitDialog() {
  SetIcon(kIconDialog, false);
  SetButtonIcon(kBtnHatchNames, kIconHatchNames);
  SetButtonIcon(kBtnFillColour, kIconFillColour);
  tooltip_ = std::make_unique<ui::mfc::CToolTipCtrl>(*this);
  tooltip_->AddTool(GetDlgItem(kBtnHatchNames), LibText(kStrHatchNames));
  tooltip_->AddTool(GetDlgItem(kBtnFillColour), LibText(kStrFillColour));
  for (int i = 0; i < 4; ++i) {
    SetButtonIcon(kLayerButtons[i], kIconNewLayer + i);
    tooltip_->AddTool(GetDlgItem(kLayerButtons[i]), LibText(kLayerTips[i]));
  }
  tooltip_->Activate(true);
  // The spins count in whole numbers, hence the casts; the fields themselves take decimals within
  // the same range.
  Item<ui::TUpDown>(kSpnHatchStep)->SetMin(0);
  Item<ui::TUpDown>(kSpnHatchStep)->SetMax(static_cast<int>(kWallMaxStep));
  Item<ui::TUpDown>(kSpnHatchAngle)->SetMin(0);
  Item<ui::TUpDown>(kSpnHatchAngle)->SetMax(static_cast<int>(kWallMaxAngle));
  auto* presets = Item<ui::TComboBox>(kCmbLayerThickness);
  for (const char* p : kThicknessPresets) presets->Items().Add(p);
  // The dialog works on at least one layer, so an empty style starts with hatch 1, thickness 10,
  // step 2 and angle 45. DeleteLayer keeps to the same minimum.
  if (style.Count() == 0) style.layers.push_back(CWallLayer{1, 10.0, 2.0, 45.0});
  preview_ = PreviewWindow(*this, kPicPreview);
  FillHatchList(*Item<ui::mfc::CComboBoxEx>(kCmbHatch), settings_, hatchIndex_);
  // The last line is chosen, which is layer 0.
  FillLayerList(style.Count() - 1);
  ShowTotal();
  // The fields must be written before SelectLayer, which begins by reading them back; otherwise
  // the style name handed in would be replaced by the blank edit field.
  UpdateData(false);
  SelectLayer();
  GetDlgItem(kBtnDeleteLayer)->SetEnabled(style.Count() > 1);
  return true;
}

void CDialogWallStyle::FillLayerList(int selectedLine) {
  auto* list = Item<ui::TListBox>(kLstLayers);
  list->Clear();
  // Each layer goes in at the top, so the last layer comes out on top.
  for (const CWallLayer& layer : style.layers) list->Items().Insert(0, LayerHatchName(settings_, layer.hatch));
  // The line asked for may lie past the end and is then cut to the last one; an empty list gives
  // -1.
  list->SetItemIndex(std::min(selectedLine, list->Items().Count() - 1));
}

// Loads the selected layer into the working members and the controls. The first UpdateData saves
// what was typed in the name and the check box, because the second one writes all the fields anew.
// With no layer selected the working values stay as they are.
void CDialogWallStyle::SelectLayer() {
  UpdateData(true);
  const int layer = SelectedLayer();
  auto* list = Item<ui::TListBox>(kLstLayers);
  if (layer >= 0) {
    const CWallLayer& l = style.layers[static_cast<std::size_t>(layer)];
    // A fill code lies above the list's range and is brought down to the fill entry. The colour is
    // taken from fill layers only, so after a visit to a hatched layer the last fill colour is
    // still at hand.
    hatchIndex_ = std::min(l.hatch, kWallFillIndex);
    if (l.hatch >= kHatchFill) colour_ = l.hatch - kHatchFill;
    thickness_ = l.thickness;
    step_ = l.hatchStep;
    angle_ = l.hatchAngle;
  }
  const int line = list->ItemIndex();
  // Up is possible except on the top line, down except on the bottom one; without a selection (-1)
  // both are disabled.
  GetDlgItem(kBtnLayerUp)->SetEnabled(line > 0);
  GetDlgItem(kBtnLayerDown)->SetEnabled(line >= 0 && line < list->Items().Count() - 1);
  UpdateData(false);
  // The hatch list is not part of DoDataExchange and has to be set on its own.
  Item<ui::TComboBox>(kCmbHatch)->SetItemIndex(hatchIndex_);
  Redraw();
}

void CDialogWallStyle::ShowTotal() { SetDlgItemText(kStaTotalThickness, WallTotalText(style.Thickness())); }

void CDialogWallStyle::ParseThickness() {
  // A text that is no number reads as 0.
  if (!platform::ParseDouble(GetDlgItemText(kCmbLayerThickness), thickness_, true)) thickness_ = 0.0;
}

void CDialogWallStyle::Redraw() {
  // The preview is drawn in the controller's document, the one the command runs in.
  if (preview_ != 0 && controller) DrawWallStylePreview(controller->Context().Document(), preview_, style, SelectedLayer());
}

void CDialogWallStyle::OnLayerChosen() { SelectLayer(); }

void CDialogWallStyle::OnHatchChosen() {
  UpdateData(true);
  // A list with no selection returns -1, which is taken as the first hatch so that HatchCode stays
  // valid.
  hatchIndex_ = std::max(0, Item<ui::TComboBox>(kCmbHatch)->ItemIndex());
  const int layer = SelectedLayer();
  if (layer >= 0) {
    style.layers[static_cast<std::size_t>(layer)].hatch = HatchCode();
    auto* list = Item<ui::TListBox>(kLstLayers);
    const int line = list->ItemIndex();
    // Only the one line's text is replaced, and the line is then selected again so that
    // SelectedLayer keeps finding the same layer.
    list->Items().SetStrings(line, LayerHatchName(settings_, HatchCode()));
    list->SetItemIndex(line);
  }
  Redraw();
}

void CDialogWallStyle::OnStepLeft() {
  // A step that fails the exchange, such as 150 with the limit of 100, leaves the layer and the
  // preview as they were.
  if (!UpdateData(true)) return;
  if (const int layer = SelectedLayer(); layer >= 0) style.layers[static_cast<std::size_t>(layer)].hatchStep = step_;
  Redraw();
}

void CDialogWallStyle::OnAngleLeft() {
  // As with the step, a refused angle never reaches the layer; the range is 0 to 360.
  if (!UpdateData(true)) return;
  if (const int layer = SelectedLayer(); layer >= 0) style.layers[static_cast<std::size_t>(layer)].hatchAngle = angle_;
  Redraw();
}

void CDialogWallStyle::OnThicknessLeft() {
  // The other fields are read first, since the UpdateData(false) below rewrites them all and would
  // drop text not yet saved. That second call also shows the thickness as a whole number.
  UpdateData(true);
  ParseThickness();
  if (const int layer = SelectedLayer(); layer >= 0) style.layers[static_cast<std::size_t>(layer)].thickness = thickness_;
  ShowTotal();
  UpdateData(false);
  Redraw();
}

void CDialogWallStyle::NewLayer() {
  UpdateData(true);
  ParseThickness();
  const CWallLayer layer{HatchCode(), thickness_, step_, angle_};
  const int after = SelectedLayer();
  // Without a selection the layer goes to the end of the array, which is the top of the list.
  const int at = after < 0 ? style.Count() : after + 1;
  style.layers.insert(style.layers.begin() + at, layer);
  // LineOfLayer counts from the new number of layers, so it has to come after the insertion.
  FillLayerList(LineOfLayer(at));
  ShowTotal();
  UpdateData(false);
  SelectLayer();
  GetDlgItem(kBtnDeleteLayer)->SetEnabled(style.Count() > 1);
}

void CDialogWallStyle::DeleteLayer() {
  // The last remaining layer is never removed, whatever the state of the button.
  if (style.Count() < 2) return;
  auto* list = Item<ui::TListBox>(kLstLayers);
  // Line and layer are both taken before the erase, because the conversion between them depends on
  // the layer count. The list still has its old lines when it is refilled: of three, the last new
  // index is 3 - 2 = 1.
  const int line = list->ItemIndex();
  const int layer = SelectedLayer();
  if (layer < 0) return;
  style.layers.erase(style.layers.begin() + layer);
  // The line at the same place, or the one above when the bottom line went.
  FillLayerList(std::min(line, list->Items().Count() - 2));
  ShowTotal();
  SelectLayer();
  GetDlgItem(kBtnDeleteLayer)->SetEnabled(style.Count() > 1);
}

void CDialogWallStyle::MoveLayer(bool up) {
  auto* list = Item<ui::TListBox>(kLstLayers);
  const int line = list->ItemIndex();
  const int layer = SelectedLayer();
  const int to = up ? layer + 1 : layer - 1;
  // Nothing moves without a selection or past either end.
  if (layer < 0 || to < 0 || to >= style.Count()) return;
  std::swap(style.layers[static_cast<std::size_t>(layer)], style.layers[static_cast<std::size_t>(to)]);
  // The selection follows the moved layer, and SelectLayer then sets the two move buttons for its
  // new place.
  FillLayerList(up ? line - 1 : line + 1);
  SelectLayer();
}

// Choosing a colour also turns the selected layer into a fill: the hatch list is put on the fill
// entry, and OnHatchChosen, called by hand, reads that entry back and stores the code. Cancelling
// changes nothing.
void CDialogWallStyle::ChooseColour() {
  ui::TColorDialog dialog(nullptr);
  dialog.SetColor(colour_);
  if (!dialog.Execute()) return;
  colour_ = dialog.Color();
  Item<ui::TComboBox>(kCmbHatch)->SetItemIndex(kWallFillIndex);
  OnHatchChosen();
}

void CDialogWallStyle::RenameHatches() {
  CDialogHatch names(settings_);
  names.DoModal();
  // The line is noted before FillLayerList clears the list. Both lists are refilled whatever the
  // names dialog returned, since both show the hatch names.
  const int line = Item<ui::TListBox>(kLstLayers)->ItemIndex();
  FillHatchList(*Item<ui::mfc::CComboBoxEx>(kCmbHatch), settings_, hatchIndex_);
  FillLayerList(line);
}

bool CDialogWallStyle::OnCommand(int id) {
  switch (id) {
    case kBtnNewLayer: NewLayer(); return true;
    case kBtnDeleteLayer: DeleteLayer(); return true;
    case kBtnLayerUp: MoveLayer(true); return true;
    case kBtnLayerDown: MoveLayer(false); return true;
    case kBtnFillColour: ChooseColour(); return true;
    case kBtnHatchNames: RenameHatches(); return true;
    case kBtnHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

void CDialogWallStyle::OnHelpCommand() { ShowRodaHelp(settings_, kHelpWallStyle); }

// A value that fails validation keeps the dialog open. Otherwise all four values are written to
// the selected layer once more, so a hatch, thickness, step or angle counts even if its field was
// not left before OK.
void CDialogWallStyle::OnOK() {
  if (!UpdateData(true)) return;
  ParseThickness();
  if (const int layer = SelectedLayer(); layer >= 0) {
    style.layers[static_cast<std::size_t>(layer)] = CWallLayer{HatchCode(), thickness_, step_, angle_};
  }
  CDialog::OnOK();
}

void CDialogWallStyle::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Text(dx, kEdtStyleName, name);
  ui::mfc::DDX_Check(dx, kChkAddToFile, addToFile);
  ui::mfc::DDX_Text(dx, kEdtHatchStep, step_);
  // The range check follows the exchange of the same field, as MFC expects, so that a refusal
  // points to that field.
  ui::mfc::DDV_MinMaxDouble(dx, step_, 0, kWallMaxStep);
  ui::mfc::DDX_Text(dx, kEdtHatchAngle, angle_);
  ui::mfc::DDV_MinMaxDouble(dx, angle_, 0, kWallMaxAngle);
  // The thickness shows as a whole number; its text reaches the layer when the field is left.
  if (!dx.SaveAndValidate()) SetDlgItemText(kCmbLayerThickness, std::to_string(RoundToInt(thickness_)));
}

}  // namespace roda
