/*
 * Lets the user pick a column style and set how the column is placed and drawn. The caller fills
 * the public values first, OnInitDialog shows them, and they are read back once the dialog has
 * run. Clicks on the anchor and hatching boxes change their values at once in OnCommand, while the
 * mark, the two flags and the input choice wait for a data exchange. The style list and its
 * buttons are left to StyleListButtons, which is given OnStyleChosen as a callback to refresh the
 * preview.
 */
#include "roda/forms/pole_dialog.h"

#include <algorithm>

#include "roda/app/library_settings.h"
#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "roda/browser/browser.h"
#include "roda/forms/dialog_support.h"
#include "ui/combobox.h"
#include "ui/listbox.h"
#include "ui/message_map.h"

namespace roda {
namespace {

using ui::mfc::Kind;
constexpr int kStcMarkLabel = 1135;

const int kPoleAnchorBoxes[] = {kChkAnchor1, kChkAnchor2, kChkAnchor3, kChkAnchor4, kChkAnchor5,
                            kChkAnchor6, kChkAnchor7, kChkAnchor8, kChkAnchor9};

ui::mfc::DialogTemplate PoleDialogLayout() {
  ui::mfc::DialogTemplate t{kDlgColumn, "Колонна", 480, 360, {}};
  auto& items = t.items;
  StyleListButtons::AddLayout(items, 360);
  items.push_back({kStcMarkLabel, Kind::Static, {370, 10, 470, 30}, "Марка колонны:", 0});
  items.push_back({kEdtColumnMark, Kind::Edit, {370, 32, 470, 52}, "", 0});
  items.push_back({kPicAnchor, Kind::Picture, {370, 60, 470, 160}, "", 0});
  // The anchors as the picture numbers them: 1, 4, 7 in the lower row, 3, 6, 9 in the upper one.
  for (int i = 0; i < 9; ++i) {
    // For i = 4 this gives column 1, row 1, so box 5 lies in the middle, from (405, 95) to (433,
    // 123).
    const int column = i / 3, row = 2 - i % 3;
    items.push_back({kPoleAnchorBoxes[i], Kind::CheckBox, {372 + 33 * column, 62 + 33 * row, 400 + 33 * column, 90 + 33 * row},
                     std::to_string(i + 1), ui::mfc::kPushLike});
  }
  items.push_back({kChkColumnHatched, Kind::CheckBox, {210, 200, 250, 230}, "", ui::mfc::kPushLike});
  items.push_back({kChkColumnPlain, Kind::CheckBox, {255, 200, 295, 230}, "", ui::mfc::kPushLike});
  items.push_back({kChkThinOutline, Kind::CheckBox, {300, 200, 340, 230}, "", ui::mfc::kPushLike});
  items.push_back({kChkRebuildAfter, Kind::CheckBox, {345, 200, 385, 230}, "", ui::mfc::kPushLike});
  items.push_back({kCmbInputType, Kind::ComboDropList, {10, 270, 360, 292}, "", 0});
  AddClosingButtons(items, 320);
  return t;
}

const ui::TMessageMap<CDialogPole>& PoleDialogMessages() {
  static const ui::TMessageMap<CDialogPole> map{
      {kLstStyles, ui::TNotify::SelChange, &CDialogPole::OnStyleChosen},
  };
  return map;
}

}  // namespace

// `buttons_` is given `settings_` and is declared after it, so the reference is already bound when
// it is built.
CDialogPole::CDialogPole(const LibrarySettings& settings, CBrowser& browser, bool redefine)
    : CDialog(PoleDialogLayout()),
      settings_(settings),
      browser_(browser),
      redefine_(redefine),
      buttons_(*this, settings_, kColumnKind, [this] { OnStyleChosen(); }) {
  PoleDialogMessages().Connect(*this);
}

CDialogPole::~CDialogPole() = default;

// Two boxes show one flag, so exactly one is down: any nonzero `hatched` presses the first, 0 the
// second.
void CDialogPole::TickHatched() {
  CheckDlgButton(kChkColumnHatched, hatched ? 1 : 0);
  CheckDlgButton(kChkColumnPlain, hatched ? 0 : 1);
}

// With `anchor` outside 1 to 9 no box is down.
void CDialogPole::TickAnchor() {
  for (int i = 0; i < 9; ++i) CheckDlgButton(kPoleAnchorBoxes[i], anchor == i + 1 ? 1 : 0);
}

bool CDialogPole::OnInitDialog() {
  SetIcon(kIconDialog, false);
  tooltip_ = std::make_unique<ui::mfc::CToolTipCtrl>(*this);
  SetButtonIcon(kChkColumnHatched, kIconColumnHatched);
  SetButtonIcon(kChkColumnPlain, kIconColumnPlain);
  SetButtonIcon(kChkRebuildAfter, kIconRebuildAfter);
  SetButtonIcon(kChkThinOutline, kIconThinOutline);
  SetButtonIcon(kPicAnchor, kIconAnchor);
  tooltip_->AddTool(GetDlgItem(kChkColumnHatched), LibText(kStrDrawFully));
  tooltip_->AddTool(GetDlgItem(kChkColumnPlain), LibText(kStrNoHatch));
  tooltip_->AddTool(GetDlgItem(kChkRebuildAfter), LibText(kStrRebuildAfterPlacingTip));
  tooltip_->AddTool(GetDlgItem(kChkThinOutline), LibText(kStrThinOutline));
  tooltip_->AddTool(GetDlgItem(kPicAnchor), LibText(kStrAnchorPoint));
  tooltip_->Activate(true);
  TickHatched();
  TickAnchor();
  FillInputTypes(*Item<ui::TComboBox>(kCmbInputType), {kStrByPointAndLength, kStrByPointLengthAngle}, redefine_,
                 inputType);
  // `styleName` is not part of DoDataExchange; it is passed to the list here and again to
  // ShowChosen.
  buttons_.FillList(browser_, styleName);
  UpdateData(false);
  // The window is needed before the first OnStyleChosen, which hands it on for drawing the initial
  // style.
  preview_ = PreviewWindow(*this, kPicPreview);
  OnStyleChosen();
  return true;
}

// Reached from two sides: the list's selection message and the callback given to `buttons_`.
void CDialogPole::OnStyleChosen() { buttons_.ShowChosen(browser_, preview_, styleName, kStrColumnKind); }

bool CDialogPole::OnCommand(int id) {
  for (int i = 0; i < 9; ++i) {
    if (id != kPoleAnchorBoxes[i]) continue;
    anchor = i + 1;
    TickAnchor();
    return true;
  }
  switch (id) {
    // Both boxes are set again even if the flag has not changed, so a click on the pressed one
    // cannot leave the pair without a choice.
    case kChkColumnHatched: hatched = 1; TickHatched(); return true;
    case kChkColumnPlain: hatched = 0; TickHatched(); return true;
    case kBtnHelp: OnHelpCommand(); return true;
    // Ids unknown here go to the style buttons, whose answer tells whether the command was
    // handled.
    default: return buttons_.OnCommand(browser_, id);
  }
}

void CDialogPole::OnHelpCommand() {
  ShowRodaHelp(settings_, kHelpColumn);
}

void CDialogPole::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Check(dx, kChkRebuildAfter, rebuildAfterPlacing);
  ui::mfc::DDX_Check(dx, kChkThinOutline, thin);
  ui::mfc::DDX_Text(dx, kEdtColumnMark, mark);
  // Read back only; FillInputTypes is given the initial index, and UpdateData(false) leaves the
  // selection alone.
  if (dx.SaveAndValidate()) inputType = Item<ui::TComboBox>(kCmbInputType)->ItemIndex();
}

}  // namespace roda
