/*
 * Runs two modal dialogs over the data of one dimension chain: one for its kind and orientation,
 * one for its extension lines and terminators. The first opens the second, and also the size
 * editor, as nested modal dialogs on the same chain. Values pass through member variables:
 * OnInitDialog fills them and calls UpdateData(false), and OnOK reads them back with
 * UpdateData(true) before it writes the chain. A new chain starts from the stored settings, a
 * placed one from its own data. The push-like check boxes behave as radio groups only because
 * OnCommand clears the others by hand.
 */
#include "symdoc/forms/dim_chain_dialog.h"

#include <cmath>

#include "symdoc/base/ids.h"
#include "symdoc/base/shared_functions.h"
#include "symdoc/forms/end_menus.h"
#include "symdoc/symbols/dim_chain.h"
#include "ui/edit.h"
#include "ui/message_map.h"
#include "ui/updown.h"

namespace symdoc {
namespace {

using ui::mfc::Kind;
constexpr const char* kDimChainSection = "DlgDimensionChain";
constexpr const char* kDcSettingsSection = "DlgDCSettings";
constexpr int kDlgDimChain = 216, kDlgDcSettings = 246, kHelpDimChain = 2027, kHelpDcSettings = 2028;
constexpr int kChkDcChainRow = 1138, kChkDcBlockRow = 1139, kChkDcWalls = 1140, kChkDcOpenings = 1141,
              kChkDcAxes = 1142, kChkDcOverall = 1143, kChkDcChain = 1012, kChkDcBlock = 1011, kChkDcHorizontal = 1009,
              kChkDcVertical = 1010, kChkDcFree = 9025, kChkDcAlong = 9026, kChkDcGeometry = 1014, kChkDcLink = 1013,
              kCmbDcLayer = 1015, kBtnDcSettings = 1099, kBtnDcEdit = 1019;
constexpr int kIconDcChain = 220, kIconDcBlock = 221, kIconDcHorizontal = 217, kIconDcVertical = 218,
              kIconDcFree = 219, kIconDcAlong = 276, kIconDcGeometry = 222, kIconDcLink = 223, kIconDcEdit = 224;
constexpr int kStrDcHorizontal = 100, kStrDcVertical = 101, kStrDcFree = 102, kStrDcChain = 103, kStrDcBlock = 104,
              kStrDcGeometry = 105, kStrDcLink = 106, kStrDcEdit = 114, kStrDcAlong = 124;
constexpr int kBtnDcStart = 1152, kBtnDcEnd = 1155, kRadDcA = 1156, kRadDcB = 1157, kEdtDcA = 3001, kSpnDcA = 3018,
              kEdtDcB = 3002, kSpnDcB = 3017, kEdtDcC = 1158, kSpnDcC = 3019;
constexpr int kBmpDcSettings = 247, kBmpDcLine = 248;
// The maximum serves both the spins and the range check in DoDataExchange, so the two cannot drift
// apart. The default is what box A starts with when the chain is not in fixed mode.
constexpr int kDcMaxLength = 1000, kDcDefaultA = 4;
constexpr int kFirstTerminatorCommand = 12020;

// Dialog units to the layout's pixels.
ui::TRect Du(int x, int y, int w, int h) {
  // Both edges are scaled from the unit coordinates and truncated, rather than the width being
  // scaled on its own, so controls that touch in units still touch in pixels. Du(7, 7, 174, 110)
  // gives left and top 10, right 271 (from 271.5) and bottom 175 (from 175.5).
  constexpr double k = 1.5;
  return {static_cast<int>(x * k), static_cast<int>(y * k), static_cast<int>((x + w) * k), static_cast<int>((y + h) * k)};
}

// The frame's size is given directly, while the controls go through Du.
ui::mfc::DialogTemplate DimChainLayout() {
  ui::mfc::DialogTemplate t{kDlgDimChain, "Размерная цепь/Размерный блок", 447, 226, {}};
  auto& items = t.items;
  items.push_back({0, Kind::GroupBox, Du(7, 7, 174, 110), "Параметры", 0});
  const std::pair<const char*, int> rows[] = {{"Размерная цепь", kChkDcChainRow}, {"Размерный блок", kChkDcBlockRow},
                                              {"Привязка стен и перегородок", kChkDcWalls},
                                              {"Привязка проемов", kChkDcOpenings},
                                              {"Привязка координационных осей", kChkDcAxes},
                                              {"Габаритный размер здания", kChkDcOverall}};
  const int ys[] = {23, 36, 57, 70, 83, 96};
  // Labels, ids and y positions run in parallel, so a new row needs an entry in both arrays and a
  // new loop bound. Only the first row is created enabled.
  for (int i = 0; i < 6; ++i) {
    items.push_back({0, Kind::Static, Du(17, ys[i], 136, 10), rows[i].first, 0});
    items.push_back({rows[i].second, Kind::CheckBox, Du(157, ys[i], 16, 10), "", i == 0 ? 0u : ui::mfc::kDisabled});
  }
  items.push_back({0, Kind::GroupBox, Du(183, 7, 108, 90), "Отображение", 0});
  items.push_back({kChkDcChain, Kind::CheckBox, Du(216, 20, 21, 21), "", ui::mfc::kPushLike});
  items.push_back({kChkDcBlock, Kind::CheckBox, Du(238, 20, 21, 21), "", ui::mfc::kPushLike});
  items.push_back({kChkDcHorizontal, Kind::CheckBox, Du(194, 44, 21, 21), "", ui::mfc::kPushLike});
  items.push_back({kChkDcVertical, Kind::CheckBox, Du(216, 44, 21, 21), "", ui::mfc::kPushLike});
  items.push_back({kChkDcFree, Kind::CheckBox, Du(238, 44, 21, 21), "", ui::mfc::kPushLike});
  items.push_back({kChkDcAlong, Kind::CheckBox, Du(260, 44, 21, 21), "", ui::mfc::kPushLike});
  items.push_back({kChkDcGeometry, Kind::CheckBox, Du(217, 69, 21, 21), "", ui::mfc::kPushLike | ui::mfc::kDisabled});
  items.push_back({kChkDcLink, Kind::CheckBox, Du(239, 69, 21, 21), "", ui::mfc::kPushLike | ui::mfc::kDisabled});
  items.push_back({kCmbDcLayer, Kind::ComboDropList, Du(198, 104, 93, 14), "", ui::mfc::kOwnerDraw});
  items.push_back({kBtnDcSettings, Kind::Button, Du(7, 129, 16, 15), "", 0});
  items.push_back({kBtnDcEdit, Kind::Button, Du(25, 129, 16, 15), "", 0});
  items.push_back({ui::mfc::IDOK, Kind::Button, Du(137, 130, 50, 14), "OK", ui::mfc::kDefault});
  items.push_back({ui::mfc::IDCANCEL, Kind::Button, Du(189, 130, 50, 14), "Отмена", 0});
  items.push_back({kBtnHelp, Kind::Button, Du(241, 130, 50, 14), "Справка", 0});
  return t;
}

ui::mfc::DialogTemplate DcSettingsLayout() {
  ui::mfc::DialogTemplate t{kDlgDcSettings, "Символ размерной цепи", 510, 261, {}};
  auto& items = t.items;
  items.push_back({0, Kind::Picture, Du(7, 7, 167, 135), "", 0});
  items.push_back({0, Kind::GroupBox, Du(180, 7, 153, 95), "Параметры размерной цепи", 0});
  items.push_back({kBtnDcStart, Kind::Button, Du(195, 26, 16, 16), "", 0});
  items.push_back({0, Kind::Picture, Du(213, 33, 77, 1), "", 0});
  items.push_back({kBtnDcEnd, Kind::Button, Du(292, 26, 16, 16), "", 0});
  items.push_back({kRadDcA, Kind::Radio, Du(187, 57, 81, 10), "Размер (A), мм", 0});
  items.push_back({kEdtDcA, Kind::Edit, Du(277, 56, 40, 12), "", 0});
  // Auto-buddy ties a spin to the control created just before it, so each spin must directly
  // follow its edit in this list.
  items.push_back({kSpnDcA, Kind::Spin, Du(317, 56, 10, 12), "", ui::mfc::kAutoBuddy});
  items.push_back({kRadDcB, Kind::Radio, Du(187, 76, 77, 10), "Размер (B), мм", 0});
  items.push_back({kEdtDcB, Kind::Edit, Du(277, 75, 40, 12), "", 0});
  items.push_back({kSpnDcB, Kind::Spin, Du(317, 75, 10, 12), "", ui::mfc::kAutoBuddy});
  items.push_back({0, Kind::GroupBox, Du(180, 104, 153, 38), "Параметры размерного блока", 0});
  items.push_back({0, Kind::Static, Du(198, 123, 70, 10), "Размер (C), мм", 0});
  items.push_back({kEdtDcC, Kind::Edit, Du(277, 121, 40, 12), "", ui::mfc::kDisabled});
  items.push_back({kSpnDcC, Kind::Spin, Du(317, 121, 10, 12), "", ui::mfc::kAutoBuddy | ui::mfc::kDisabled});
  items.push_back({ui::mfc::IDOK, Kind::Button, Du(179, 153, 50, 14), "OK", ui::mfc::kDefault});
  items.push_back({ui::mfc::IDCANCEL, Kind::Button, Du(231, 153, 50, 14), "Отмена", 0});
  items.push_back({kBtnSettingsHelp, Kind::Button, Du(283, 153, 50, 14), "Справка", 0});
  return t;
}

// Built on the first call and shared by every instance; the constructor connects it to its dialog.
// Both edits use one handler, because a change in either has the same effect.
const ui::TMessageMap<CDialogDCSettings>& DcSettingsMessageMap() {
  static const ui::TMessageMap<CDialogDCSettings> map{
      {kEdtDcA, ui::TNotify::Change, &CDialogDCSettings::OnValueChanged},
      {kEdtDcB, ui::TNotify::Change, &CDialogDCSettings::OnValueChanged},
  };
  return map;
}

}  // namespace

CDialogDimensionChain::CDialogDimensionChain(CDimensionChain& chain, bool isNew)
    : CSymdocDialog(DimChainLayout(), kDimChainSection, kHelpDimChain), chain_(chain), isNew_(isNew) {}

bool CDialogDimensionChain::OnInitDialog() {
  InitCommon(kCmbDcLayer);
  const std::pair<int, std::pair<int, int>> pictures[] = {
      {kChkDcChain, {kIconDcChain, kStrDcChain}},          {kChkDcBlock, {kIconDcBlock, kStrDcBlock}},
      {kChkDcHorizontal, {kIconDcHorizontal, kStrDcHorizontal}}, {kChkDcVertical, {kIconDcVertical, kStrDcVertical}},
      {kChkDcFree, {kIconDcFree, kStrDcFree}},             {kChkDcAlong, {kIconDcAlong, kStrDcAlong}},
      {kChkDcGeometry, {kIconDcGeometry, kStrDcGeometry}}, {kChkDcLink, {kIconDcLink, kStrDcLink}},
      {kBtnDcSettings, {kIconParameters, kStrParameters}}, {kBtnDcEdit, {kIconDcEdit, kStrDcEdit}}};
  for (const auto& [id, picture] : pictures) AddPictureButton(id, picture.first, picture.second);
  const CDimensionChainData& d = chain_.Chain();
  // A new chain has nothing to show yet, so its layer, kind and orientation come from the stored
  // settings; a placed chain is shown as its data has it.
  if (isNew_) {
    RestoreLayer();
    // A missing setting picks the chain kind, and any value other than "chain" picks the block,
    // which covers the "common" that OnOK stores.
    const std::string type = ReadSetting("DCType");
    (type.empty() || type == "chain" ? chainKind : blockKind) = 1;
    // Whatever is not one of the three known words, including an empty setting on first use,
    // selects the orientation along the element. Exactly one of the four flags ends up set.
    const std::string orient = ReadSetting("DCOrient");
    (orient == "vert" ? vertical : orient == "horiz" ? horizontal : orient == "paral" ? free : alongElement) = 1;
    // The editor works on the sizes of a placed chain, so a new one cannot open it.
    GetDlgItem(kBtnDcEdit)->SetEnabled(false);
  } else {
    horizontal = d.orientation == kChainHorizontal;
    vertical = d.orientation == kChainVertical;
    free = d.orientation == kChainFree;
    alongElement = d.orientation == kChainAlongElement;
    chainKind = d.chainKind == kChainNeighbours;
    blockKind = d.chainKind == kChainFromFirst;
    for (const int id : {kChkDcHorizontal, kChkDcVertical, kChkDcFree, kChkDcChain, kChkDcBlock}) {
      GetDlgItem(id)->SetEnabled(false);
    }
  }
  // The flags only reach the buttons here, so they must all be set before this call.
  UpdateData(false);
  return true;
}

// Runs in both directions: UpdateData(false) sends the members to the check boxes,
// UpdateData(true) reads them back. The layer is not part of it; RestoreLayer and StoreLayer deal
// with that.
void CDialogDimensionChain::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Check(dx, kChkDcHorizontal, horizontal);
  ui::mfc::DDX_Check(dx, kChkDcVertical, vertical);
  ui::mfc::DDX_Check(dx, kChkDcFree, free);
  ui::mfc::DDX_Check(dx, kChkDcChain, chainKind);
  ui::mfc::DDX_Check(dx, kChkDcBlock, blockKind);
  ui::mfc::DDX_Check(dx, kChkDcChainRow, chainRow);
  ui::mfc::DDX_Check(dx, kChkDcBlockRow, blockRow);
  ui::mfc::DDX_Check(dx, kChkDcAlong, alongElement);
}

// Returns true for a command handled here and false for the rest. The choices only change buttons
// and members; the chain gets kind and orientation in OnOK.
bool CDialogDimensionChain::OnCommand(int id) {
  const int orientations[] = {kChkDcHorizontal, kChkDcVertical, kChkDcFree, kChkDcAlong};
  if (std::find(std::begin(orientations), std::end(orientations), id) != std::end(orientations)) {
    // The clicked button is set again rather than left toggled, so clicking the active orientation
    // cannot switch it off and leave none chosen.
    for (const int o : orientations) CheckDlgButton(o, o == id ? 1 : 0);
    UpdateData(true);
    return true;
  }
  // The same radio behaviour for the two kinds: one of them stays pressed whatever is clicked.
  if (id == kChkDcChain || id == kChkDcBlock) {
    CheckDlgButton(kChkDcChain, id == kChkDcChain ? 1 : 0);
    CheckDlgButton(kChkDcBlock, id == kChkDcBlock ? 1 : 0);
    UpdateData(true);
    return true;
  }
  // The row cannot be unchecked: a click on it puts the mark back.
  if (id == kChkDcChainRow) {
    CheckDlgButton(kChkDcChainRow, 1);
    CheckDlgButton(kChkDcBlockRow, 0);
    return true;
  }
  // The settings dialog gets the chain's own data, so its OK takes effect there at once and does
  // not wait for this dialog's OK.
  if (id == kBtnDcSettings) {
    CDialogDCSettings(chain_.Chain()).DoModal();
    return true;
  }
  if (id == kBtnDcEdit) {
    // The dialog is minimized while the editor is open, because the editor redraws the chain in
    // the drawing as it is changed. DoModal returns only when the editor closes, and then the
    // dialog is restored.
    ShowWindow(ui::mfc::SW_SHOWMINIMIZED);
    CDialogDimChainEdit(chain_).DoModal();
    ShowWindow(ui::mfc::SW_SHOWNORMAL);
    return true;
  }
  if (id == kBtnHelp) {
    OnHelpCommand();
    return true;
  }
  return false;
}

// The members must be read from the controls first, as both the settings and the chain are written
// from them.
void CDialogDimensionChain::OnOK() {
  UpdateData(true);
  StoreLayer();
  // These words have to match the ones OnInitDialog compares with. "parobj" needs no test of its
  // own there, since it falls through to the last choice.
  WriteSetting("DCType", chainKind ? "chain" : "common");
  WriteSetting("DCOrient", vertical ? "vert" : horizontal ? "horiz" : free ? "paral" : alongElement ? "parobj" : "");
  CDimensionChainData& d = chain_.Chain();
  // If no flag is set, the chain keeps the orientation it had; the kind below follows the same
  // rule.
  if (horizontal) d.orientation = kChainHorizontal;
  else if (vertical) d.orientation = kChainVertical;
  else if (free) d.orientation = kChainFree;
  else if (alongElement) d.orientation = kChainAlongElement;
  if (chainKind) d.chainKind = kChainNeighbours;
  else if (blockKind) d.chainKind = kChainFromFirst;
  // A placed chain keeps its own frame: the host may have turned or mirrored it since it was made, and
  // an edit redraws it along its line, not back along the sheet's axes from its turned origin.
  if (isNew_ && d.orientation == kChainHorizontal) d.angle = 0;
  // Angles are in radians. The free and along-element orientations leave the angle as it is.
  if (isNew_ && d.orientation == kChainVertical) d.angle = M_PI / 2;
  EndDialog(ui::mfc::IDOK);
}

// The data is held by reference, so it must outlive the dialog.
CDialogDCSettings::CDialogDCSettings(CDimensionChainData& data)
    : CSymdocDialog(DcSettingsLayout(), kDcSettingsSection, kHelpDcSettings), data_(data) {
  DcSettingsMessageMap().Connect(*this);
}

// Checks one radio button and enables only the edit and spin that belong to it. With fixed true
// that is A, otherwise B.
void CDialogDCSettings::ShowMode(bool fixed) {
  CheckDlgButton(kRadDcA, fixed ? 1 : 0);
  CheckDlgButton(kRadDcB, fixed ? 0 : 1);
  GetDlgItem(kEdtDcA)->SetEnabled(fixed);
  GetDlgItem(kSpnDcA)->SetEnabled(fixed);
  GetDlgItem(kEdtDcB)->SetEnabled(!fixed);
  GetDlgItem(kSpnDcB)->SetEnabled(!fixed);
}

bool CDialogDCSettings::OnInitDialog() {
  // Zero stands in for a layer combo's id, as this layout has none.
  InitCommon(0);
  for (const int spin : {kSpnDcA, kSpnDcB, kSpnDcC}) {
    Item<ui::TUpDown>(spin)->SetMin(0);
    Item<ui::TUpDown>(spin)->SetMax(kDcMaxLength);
  }
  // The first size stands for all of them: a chain with sizes shows that size's length, and the
  // default is brought in line with it before the boxes are filled.
  if (!data_.sizes.empty()) data_.defaultExtensionLength = data_.sizes.front().extensionLength;
  const bool fixed = data_.fixedExtensionLength != 0;
  // The length goes into the box of the active mode, and the other box gets a starting value. In
  // non-fixed mode with a length of 12, A shows 4 and B shows 12.
  sizeA = fixed ? data_.defaultExtensionLength : kDcDefaultA;
  sizeB = fixed ? 0 : data_.defaultExtensionLength;
  // As with the length, the first size speaks for the whole chain, and the defaults are used only
  // when there are no sizes.
  startCode = data_.sizes.empty() ? data_.defaultStartTerminator : data_.sizes.front().startTerminator;
  endCode = data_.sizes.empty() ? data_.defaultEndTerminator : data_.sizes.front().endTerminator;
  // While the boxes are being filled, OnValueChanged must not take their Change notifications for
  // the user's typing.
  filling_ = true;
  UpdateData(false);
  filling_ = false;
  ShowMode(fixed);
  SetButtonIcon(kBtnDcStart, ChainEndIconId(startCode));
  SetButtonIcon(kBtnDcEnd, ChainEndIconId(endCode));
  // Set after the fill. A chain that has sizes or an object starts as untouched, which protects
  // its lengths in OnOK until something is changed.
  valuesUntouched = !data_.sizes.empty() || data_.obj != -1;
  ShowUntouched();
  // The choice is only remembered here; terminatorsChanged tells OnOK to pass it on to the
  // existing sizes.
  MakeEndMenu(GetDlgItem(kBtnDcStart), kChainTerminatorItems, kFirstTerminatorCommand, [this](int code) {
    startCode = static_cast<std::int16_t>(code);
    terminatorsChanged = true;
    SetButtonIcon(kBtnDcStart, ChainEndIconId(code));
  });
  MakeEndMenu(GetDlgItem(kBtnDcEnd), kChainTerminatorItems, kFirstTerminatorCommand, [this](int code) {
    endCode = static_cast<std::int16_t>(code);
    terminatorsChanged = true;
    SetButtonIcon(kBtnDcEnd, ChainEndIconId(code));
  });
  return true;
}

void CDialogDCSettings::DoDataExchange(ui::mfc::CDataExchange& dx) {
  // Both boxes are checked whichever mode is active, so the disabled one must hold a value from 0
  // to 1000 as well.
  ui::mfc::DDX_Text(dx, kEdtDcA, sizeA);
  ui::mfc::DDV_MinMaxInt(dx, sizeA, 0, kDcMaxLength);
  ui::mfc::DDX_Text(dx, kEdtDcB, sizeB);
  ui::mfc::DDV_MinMaxInt(dx, sizeB, 0, kDcMaxLength);
}

// Untouched values are the defaults, not the sizes' own lengths: their texts are grey until changed.
void CDialogDCSettings::ShowUntouched() {
  for (int id : {kEdtDcA, kEdtDcB}) GetDlgItem(id)->Font().SetColor(valuesUntouched ? ui::clGrayText : ui::clWindowText);
}

// Once cleared, the untouched state does not come back while the dialog is open, even if the old
// number is typed again.
void CDialogDCSettings::OnValueChanged() {
  if (filling_) return;
  valuesUntouched = false;
  ShowUntouched();
}

bool CDialogDCSettings::OnCommand(int id) {
  if (id == kRadDcA || id == kRadDcB) {
    // Picking a mode counts as a change even when the numbers stay the same, so OK will then write
    // the length into every size.
    valuesUntouched = false;
    ShowUntouched();
    ShowMode(id == kRadDcA);
    return true;
  }
  if (id == kBtnSettingsHelp) {
    OnHelpCommand();
    return true;
  }
  return false;
}

void CDialogDCSettings::OnOK() {
  // A number that fails the range check keeps the dialog open, with nothing written yet.
  if (!UpdateData(true)) return;
  // The radio buttons are not in DoDataExchange, so the mode is read straight from the control.
  const bool fixed = IsDlgButtonChecked(kRadDcA) != 0;
  data_.fixedExtensionLength = fixed ? 1 : 0;
  data_.defaultExtensionLength = fixed ? sizeA : sizeB;
  data_.defaultStartTerminator = startCode;
  data_.defaultEndTerminator = endCode;
  // Sizes may carry different terminators set one by one in the editor. They are overwritten only
  // if a terminator was picked here; otherwise only the defaults change.
  if (terminatorsChanged) {
    for (DimChainSize& s : data_.sizes) s.startTerminator = startCode, s.endTerminator = endCode;
  }
  // Lengths set one by one are kept in the same way while the values are untouched. A chain of n
  // sizes has n + 1 extension lines: each size holds the one at its start, and lastExtensionLength
  // holds the final one, so it has to be set too.
  if (!data_.sizes.empty() && !valuesUntouched) {
    for (DimChainSize& s : data_.sizes) s.extensionLength = data_.defaultExtensionLength;
    data_.lastExtensionLength = data_.defaultExtensionLength;
  }
  EndDialog(ui::mfc::IDOK);
}

}  // namespace symdoc
