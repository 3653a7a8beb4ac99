/*
 * Lets the user pick a stair style and the way the stair is placed: view, anchor, mirroring,
 * outline and input method. The style list and its buttons are run by StyleListButtons, which
 * calls back into OnStyleChosen and marks styleEdited. A chosen style is looked up in the browser
 * by styleName, and its record is turned into fifteen texts that UpdateData puts on the form. View
 * and anchor are stored as soon as their boxes are clicked, while the input type and the two check
 * boxes are read in DoDataExchange.
 */
#include "roda/forms/ladder_dialog.h"

#include <algorithm>
#include <cmath>

#include "roda/app/library_settings.h"
#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "roda/browser/browser.h"
#include "roda/forms/dialog_support.h"
#include "roda/geometry/plan_point.h"
#include "ui/combobox.h"
#include "ui/listbox.h"
#include "ui/message_map.h"

namespace roda {
namespace {

using ui::mfc::Kind;

// The position in this table is the value of view, and the tips and icons below follow the same
// order.
const int kViewBoxes[] = {kChkStairFull, kChkStairSectionOutline, kChkStairSection, kChkStairSide};
const int kViewTips[] = {kStrDrawFully, kStrStairSectionOutline, kStrStairSection, kStrStairSide};
const int kViewIcons[] = {1118, 1119, 1120, 1121};
const int kLadderAnchorBoxes[] = {kChkAnchor1, kChkStairAnchor2, kChkAnchor3, kChkAnchor4};
// The fifteen size texts, and what the resource shows before a style is chosen.
const int kSizeTexts[] = {kStcStairRise, kStcStairRun, kStcStairFlight, kStcStairSteps, kStcStairLanding1,
                          kStcStairLanding2, kStcStairWidth, kStcStairRuleMin, kStcStairRuleMax, kStcStairPace,
                          kStcStairTread, kStcStairRiser, kStcStairJointA, kStcStairJointB, kStcStairJointC};
// Entry i belongs to control i of kSizeTexts; ShowSizes has to list its texts in the same order.
const char* const kSizeDefaults[] = {"1200", "2400", "2683", "8",   "500", "500", "1000", "600",
                                     "650",  "600",  "300",  "150", "300", "300", "200"};

ui::mfc::DialogTemplate LadderDialogLayout() {
  ui::mfc::DialogTemplate t{kDlgStair, "Лестница", 620, 420, {}};
  auto& items = t.items;
  StyleListButtons::AddLayout(items, 400);
  for (std::size_t i = 0; i < std::size(kSizeTexts); ++i) {
    // Eight texts fill a column before the next one starts: entry 8 gets row 0 and column 1, which
    // puts it at x 510, y 10.
    const int row = static_cast<int>(i) % 8, column = static_cast<int>(i) / 8;
    items.push_back({kSizeTexts[i], Kind::Static, {410 + 100 * column, 10 + 24 * row, 500 + 100 * column, 30 + 24 * row},
                     kSizeDefaults[i], 0});
  }
  for (int i = 0; i < 4; ++i) {
    items.push_back({kViewBoxes[i], Kind::CheckBox, {210 + 45 * i, 170, 250 + 45 * i, 200}, "", ui::mfc::kPushLike});
  }
  items.push_back({kPicAnchor, Kind::Picture, {210, 210, 300, 280}, "", 0});
  for (int i = 0; i < 4; ++i) {
    // Anchors run bottom to top, then left to right: 1 is bottom left, 2 top left, 3 bottom right
    // and 4 top right.
    const int column = i / 2, row = 1 - i % 2;
    items.push_back({kLadderAnchorBoxes[i], Kind::CheckBox,
                     {212 + 44 * column, 212 + 34 * row, 250 + 44 * column, 242 + 34 * row}, std::to_string(i + 1),
                     ui::mfc::kPushLike});
  }
  items.push_back({kChkFlipQuarter, Kind::CheckBox, {310, 210, 350, 240}, "", ui::mfc::kPushLike});
  items.push_back({kChkThinOutline, Kind::CheckBox, {355, 210, 395, 240}, "", ui::mfc::kPushLike});
  items.push_back({kCmbInputType, Kind::ComboDropList, {10, 300, 400, 322}, "", 0});
  AddClosingButtons(items, 380);
  return t;
}

const ui::TMessageMap<CDialogLadder>& LadderDialogMessages() {
  static const ui::TMessageMap<CDialogLadder> map{
      {kLstStyles, ui::TNotify::SelChange, &CDialogLadder::OnStyleChosen},
  };
  return map;
}

// Rounds for display; an infinite or undefined value becomes "0" instead of reaching the integer
// conversion.
std::string Whole(double v) { return std::isfinite(v) ? std::to_string(RoundToInt(v)) : "0"; }

}  // namespace

CDialogLadder::CDialogLadder(const LibrarySettings& settings, CBrowser& browser, bool redefine)
    : CDialog(LadderDialogLayout()),
      settings_(settings),
      browser_(browser),
      redefine_(redefine),
      texts_(std::begin(kSizeDefaults), std::end(kSizeDefaults)),
      buttons_(*this, settings_, kStairKind, [this] { OnStyleChosen(); }, [this] { styleEdited = 1; }) {
  LadderDialogMessages().Connect(*this);
}

CDialogLadder::~CDialogLadder() = default;

void CDialogLadder::TickViews() {
  for (int i = 0; i < 4; ++i) CheckDlgButton(kViewBoxes[i], view == i ? 1 : 0);
}

void CDialogLadder::TickAnchor() {
  // Anchors count from 1 and the boxes from 0, hence the offset.
  for (int i = 0; i < 4; ++i) CheckDlgButton(kLadderAnchorBoxes[i], anchor == i + 1 ? 1 : 0);
}

bool CDialogLadder::OnInitDialog() {
  SetIcon(kIconDialog, false);
  tooltip_ = std::make_unique<ui::mfc::CToolTipCtrl>(*this);
  for (int i = 0; i < 4; ++i) {
    SetButtonIcon(kViewBoxes[i], kViewIcons[i]);
    tooltip_->AddTool(GetDlgItem(kViewBoxes[i]), LibText(kViewTips[i]));
  }
  SetButtonIcon(kChkFlipQuarter, kIconStairMirror);
  SetButtonIcon(kChkThinOutline, kIconThinOutline);
  tooltip_->AddTool(GetDlgItem(kChkFlipQuarter), LibText(kStrMirrored));
  tooltip_->AddTool(GetDlgItem(kChkThinOutline), LibText(kStrThinOutline));
  tooltip_->AddTool(GetDlgItem(kPicAnchor), LibText(kStrAnchorPoint));
  tooltip_->Activate(true);
  TickViews();
  TickAnchor();
  FillInputTypes(*Item<ui::TComboBox>(kCmbInputType), {kStrByPointAndLength, kStrByPointLengthAngle}, redefine_,
                 inputType);
  // The list is filled and the preview window found before OnStyleChosen, which uses both.
  buttons_.FillList(browser_, styleName);
  UpdateData(false);
  preview_ = PreviewWindow(*this, kPicPreview);
  OnStyleChosen();
  return true;
}

// Rebuilds the texts from the style's record, or leaves them as they are if the name isn't found.
// With rise 1200, run 2400 and stepCount 8 the flight is 2683, the pace (2 * 1200 + 2400) / 8 =
// 600, the tread 300 and the riser 150, and the step text reads 7, one less than the count.
void CDialogLadder::ShowSizes() {
  const CLadderStyle* s = browser_.stairStyles.documentStyles.Find(styleName);
  if (!s) return;
  const int n = s->stepCount;
  // A zero count makes the per-step sizes 0 instead of dividing by zero.
  const double per = n != 0 ? 1.0 / n : 0.0;
  texts_ = {Whole(s->rise),
            Whole(s->run),
            Whole(std::sqrt(s->rise * s->rise + s->run * s->run)),
            std::to_string(n == 0 ? 1 : n - 1),
            Whole(s->landing1),
            Whole(s->landing2),
            Whole(s->width),
            Whole(s->ruleMin),
            Whole(s->ruleMax),
            Whole((2 * s->rise + s->run) * per),
            Whole(s->run * per),
            Whole(s->rise * per),
            Whole(s->joint2),
            Whole(s->joint3),
            Whole(s->joint1)};
  UpdateData(false);
}

void CDialogLadder::OnStyleChosen() {
  if (buttons_.ShowChosen(browser_, preview_, styleName, kStrStairKind)) ShowSizes();
}

// The view and anchor boxes act as two radio groups. Ticking the whole group again after a click
// also keeps the current box down when it is clicked a second time.
bool CDialogLadder::OnCommand(int id) {
  for (int i = 0; i < 4; ++i) {
    if (id == kViewBoxes[i]) {
      view = i;
      TickViews();
      return true;
    }
    if (id == kLadderAnchorBoxes[i]) {
      anchor = i + 1;
      TickAnchor();
      return true;
    }
  }
  switch (id) {
    case kBtnHelp: OnHelpCommand(); return true;
    default: return buttons_.OnCommand(browser_, id);
  }
}

void CDialogLadder::OnHelpCommand() {
  ShowRodaHelp(settings_, kHelpStair);
}

void CDialogLadder::DoDataExchange(ui::mfc::CDataExchange& dx) {
  // Only saving touches inputType; the list and its selection were set up by FillInputTypes.
  if (dx.SaveAndValidate()) inputType = Item<ui::TComboBox>(kCmbInputType)->ItemIndex();
  for (std::size_t i = 0; i < std::size(kSizeTexts); ++i) ui::mfc::DDX_Text(dx, kSizeTexts[i], texts_[i]);
  ui::mfc::DDX_Check(dx, kChkFlipQuarter, mirrored);
  ui::mfc::DDX_Check(dx, kChkThinOutline, thin);
}

}  // namespace roda
