/*
 * Edits one column style, with a preview that follows the changes. OnInitDialog splits `style`
 * into working values for the controls; leaving a field or choosing a hatch reads the controls,
 * copies the value concerned back into `style` and redraws. The round and square boxes have no
 * flag of their own, since a width of zero is what makes a column round. OnOK validates the fields
 * and copies all the working values once more before closing. `controller` has to be set for the
 * preview to appear.
 */
#include "roda/forms/pole_style_dialog.h"

#include <cmath>

#include "roda/app/library_settings.h"
#include "roda/app/context.h"
#include "roda/base/ids.h"
#include "roda/browser/browser.h"
#include "roda/base/strings.h"
#include "roda/base/style_ids.h"
#include "roda/forms/dialog_support.h"
#include "roda/forms/hatch_names_dialog.h"
#include "roda/styles/style_previews.h"
#include "ui/color_dialog.h"
#include "ui/message_map.h"
#include "ui/mfc/combo_box_ex.h"
#include "ui/updown.h"

namespace roda {
namespace {

using ui::mfc::Kind;

// These limits serve both the spin buttons and the range checks in DoDataExchange, so the two
// agree.
constexpr double kPoleMaxStep = 100, kPoleMaxAngle = 360, kPoleMaxSize = 10000000;
constexpr double kPoleRoundTolerance = 0.0005;
// The list line that means a fill: style codes above it carry a colour, those below it are the
// list index itself.
constexpr int kPoleFillIndex = 16;

// Each spin item comes straight after its edit field. The Win32 auto-buddy style pairs an up-down
// control with the window before it, so keep that order when adding items.
ui::mfc::DialogTemplate PoleStyleLayout() {
  constexpr int kStaName = 1080, kStaStep = 1082, kStaAngle = 1083, kGrpHatch = 1085, kPicDepth = 1129,
                kPicWidth = 1128;
  return {kDlgPoleStyle,
          "Стиль колонны",
          440,
          330,
          {
              {kStaName, Kind::Static, {10, 10, 60, 30}, "Стиль:", 0},
              {kEdtStyleName, Kind::Edit, {70, 10, 260, 30}, "", 0},
              {kChkAddToFile, Kind::CheckBox, {270, 10, 430, 30}, "Добавить в файл стилей", 0},
              {kChkRoundColumn, Kind::CheckBox, {10, 40, 50, 70}, "", ui::mfc::kPushLike},
              {kChkSquareColumn, Kind::CheckBox, {55, 40, 95, 70}, "", ui::mfc::kPushLike},
              {kPicDepth, Kind::Picture, {10, 80, 40, 102}, "", 0},
              {kEdtDepth, Kind::Edit, {45, 80, 125, 102}, "", 0},
              {kSpnDepth, Kind::Spin, {125, 80, 141, 102}, "", ui::mfc::kAutoBuddy},
              {kPicWidth, Kind::Picture, {10, 110, 40, 132}, "", 0},
              {kEdtWidth, Kind::Edit, {45, 110, 125, 132}, "", 0},
              {kSpnWidth, Kind::Spin, {125, 110, 141, 132}, "", ui::mfc::kAutoBuddy},
              {kGrpHatch, Kind::GroupBox, {10, 145, 260, 260}, "Штриховка", 0},
              {kCmbHatch, Kind::ComboEx, {20, 165, 190, 187}, "", 0},
              {kBtnHatchNames, Kind::Button, {195, 165, 220, 187}, "", 0},
              {kBtnFillColour, Kind::Button, {225, 165, 250, 187}, "", 0},
              {kStaStep, Kind::Static, {20, 195, 70, 215}, "Шаг:", 0},
              {kEdtHatchStep, Kind::Edit, {75, 195, 140, 215}, "", 0},
              {kSpnHatchStep, Kind::Spin, {140, 195, 156, 215}, "", ui::mfc::kAutoBuddy},
              {kStaAngle, Kind::Static, {20, 225, 70, 245}, "Угол:", 0},
              {kEdtHatchAngle, Kind::Edit, {75, 225, 140, 245}, "", 0},
              {kSpnHatchAngle, Kind::Spin, {140, 225, 156, 245}, "", ui::mfc::kAutoBuddy},
              {kPicPreview, Kind::Picture, {270, 40, 430, 260}, "", 0},
              {ui::mfc::IDOK, Kind::Button, {170, 295, 250, 320}, "OK", ui::mfc::kDefault},
              {ui::mfc::IDCANCEL, Kind::Button, {260, 295, 340, 320}, "Отмена", 0},
              {kBtnHelp, Kind::Button, {350, 295, 430, 320}, "Справка", 0},
          }};
}

// The name field and the add-to-file box have no entry: they do not affect the picture and are
// read in the data exchange.
const ui::TMessageMap<CDialogPoleStyle>& PoleStyleMap() {
  static const ui::TMessageMap<CDialogPoleStyle> map{
      {kCmbHatch, ui::TNotify::SelChange, &CDialogPoleStyle::OnHatchChosen},
      {kEdtHatchStep, ui::TNotify::KillFocus, &CDialogPoleStyle::OnStepLeft},
      {kEdtHatchAngle, ui::TNotify::KillFocus, &CDialogPoleStyle::OnAngleLeft},
      {kEdtDepth, ui::TNotify::KillFocus, &CDialogPoleStyle::OnDepthLeft},
      {kEdtWidth, ui::TNotify::KillFocus, &CDialogPoleStyle::OnWidthLeft},
  };
  return map;
}

}  // namespace

CDialogPoleStyle::CDialogPoleStyle(LibrarySettings& settings)
    : CDialog(PoleStyleLayout()), settings_(settings) { PoleStyleMap().Connect(*this); }

CDialogPoleStyle::~CDialogPoleStyle() = default;

// The tolerance treats a width such as 0.0004 as zero. It looks at `style.width`, not `width_`, so
// text still being typed does not change the shape.
bool CDialogPoleStyle::Round() const { return std::fabs(style.width) < kPoleRoundTolerance; }

std::int32_t CDialogPoleStyle::HatchCode() const { return hatchIndex_ == kPoleFillIndex ? kHatchFill + colour_ : hatchIndex_; }

bool CDialogPoleStyle::OnInitDialog() {
  SetIcon(kIconDialog, false);
  SetButtonIcon(kChkRoundColumn, kIconRoundColumn);
  SetButtonIcon(kChkSquareColumn, kIconSquareColumn);
  SetButtonIcon(kBtnHatchNames, kIconHatchNames);
  SetButtonIcon(kBtnFillColour, kIconFillColour);
  tooltip_ = std::make_unique<ui::mfc::CToolTipCtrl>(*this);
  tooltip_->AddTool(GetDlgItem(kChkRoundColumn), LibText(kStrRoundColumn));
  tooltip_->AddTool(GetDlgItem(kChkSquareColumn), LibText(kStrSquareColumn));
  tooltip_->AddTool(GetDlgItem(kBtnHatchNames), LibText(kStrHatchNames));
  tooltip_->AddTool(GetDlgItem(kBtnFillColour), LibText(kStrFillColour));
  tooltip_->Activate(true);
  for (const auto& [spin, max] : {std::pair{kSpnHatchStep, kPoleMaxStep}, {kSpnHatchAngle, kPoleMaxAngle},
                                  {kSpnDepth, kPoleMaxSize}, {kSpnWidth, kPoleMaxSize}}) {
    Item<ui::TUpDown>(spin)->SetMin(0);
    Item<ui::TUpDown>(spin)->SetMax(static_cast<int>(max));
  }
  // A code above the fill index selects the fill line and yields its colour once kHatchFill is
  // taken off; a smaller one is used as the index, with colour 0.
  hatchIndex_ = style.hatch > kPoleFillIndex ? kPoleFillIndex : style.hatch;
  colour_ = style.hatch > kPoleFillIndex ? style.hatch - kHatchFill : 0;
  step_ = style.hatchStep;
  angle_ = style.hatchAngle;
  depth_ = style.depth;
  width_ = style.width;
  // Shows the working values, so they have to be filled from `style` before this.
  UpdateData(false);
  CheckDlgButton(kChkRoundColumn, Round() ? 1 : 0);
  CheckDlgButton(kChkSquareColumn, Round() ? 0 : 1);
  // A round column has no width to enter, so the field is closed for it.
  GetDlgItem(kEdtWidth)->SetEnabled(!Round());
  preview_ = PreviewWindow(*this, kPicPreview);
  FillHatchList(*Item<ui::mfc::CComboBoxEx>(kCmbHatch), settings_, hatchIndex_);
  Redraw();
  return true;
}

void CDialogPoleStyle::Redraw() {
  // The preview is drawn in the controller's document, the one the command runs in.
  if (preview_ != 0 && controller) DrawColumnStylePreview(controller->Context().Document(), preview_, style);
}

void CDialogPoleStyle::OnHatchChosen() {
  UpdateData(true);
  hatchIndex_ = std::max(0, Item<ui::mfc::CComboBoxEx>(kCmbHatch)->ItemIndex());
  style.hatch = HatchCode();
  Redraw();
}

// The exchange reads all the fields, but only the step goes into `style`. The three handlers below
// work the same way for their own value.
void CDialogPoleStyle::OnStepLeft() {
  UpdateData(true);
  style.hatchStep = step_;
  Redraw();
}

void CDialogPoleStyle::OnAngleLeft() {
  UpdateData(true);
  style.hatchAngle = angle_;
  Redraw();
}

void CDialogPoleStyle::OnDepthLeft() {
  UpdateData(true);
  style.depth = depth_;
  Redraw();
}

void CDialogPoleStyle::OnWidthLeft() {
  UpdateData(true);
  style.width = width_;
  Redraw();
}

// A 400 by 300 column becomes 400 by 0. The fields are read first because UpdateData(false)
// rewrites them all and would lose other edits; the width is cleared after that read, or the old
// text would bring it back.
void CDialogPoleStyle::ChooseRound() {
  if (!Round()) {
    UpdateData(true);
    width_ = style.width = 0;
    CheckDlgButton(kChkSquareColumn, 0);
    UpdateData(false);
    Redraw();
    GetDlgItem(kEdtWidth)->SetEnabled(false);
  }
  // Outside the test on purpose of the click: a second click may have released the box, and this
  // presses it again.
  CheckDlgButton(kChkRoundColumn, 1);
}

// A round column of depth 400 becomes 400 by 400. One that is already square is left alone, so a
// 400 by 300 column keeps its 300.
void CDialogPoleStyle::ChooseSquare() {
  if (Round()) {
    UpdateData(true);
    width_ = style.width = depth_;
    CheckDlgButton(kChkRoundColumn, 0);
    UpdateData(false);
    Redraw();
    GetDlgItem(kEdtWidth)->SetEnabled(true);
  }
  CheckDlgButton(kChkSquareColumn, 1);
}

void CDialogPoleStyle::ChooseColour() {
  ui::TColorDialog dialog(nullptr);
  dialog.SetColor(colour_);
  // Cancelling leaves the colour, the hatch and the picture unchanged.
  if (!dialog.Execute()) return;
  colour_ = dialog.Color();
  // Picking a colour also switches to the fill, since HatchCode ignores the colour for any other
  // line.
  hatchIndex_ = kPoleFillIndex;
  Item<ui::mfc::CComboBoxEx>(kCmbHatch)->SetItemIndex(kPoleFillIndex);
  UpdateData(true);
  style.hatch = HatchCode();
  Redraw();
}

void CDialogPoleStyle::RenameHatches() {
  CDialogHatch names(settings_);
  names.DoModal();
  // The list is filled again however the names dialog was closed, and `hatchIndex_` keeps the same
  // line selected.
  FillHatchList(*Item<ui::mfc::CComboBoxEx>(kCmbHatch), settings_, hatchIndex_);
}

bool CDialogPoleStyle::OnCommand(int id) {
  switch (id) {
    case kChkRoundColumn: ChooseRound(); return true;
    case kChkSquareColumn: ChooseSquare(); return true;
    case kBtnFillColour: ChooseColour(); return true;
    case kBtnHatchNames: RenameHatches(); return true;
    case kBtnHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

void CDialogPoleStyle::OnHelpCommand() { ShowRodaHelp(settings_, kHelpColumnStyle); }

// A failed range check returns early and keeps the dialog open. The fields are copied again
// because Enter can confirm while the caret is still in one, before its focus handler has run.
void CDialogPoleStyle::OnOK() {
  if (!UpdateData(true)) return;
  style.hatch = HatchCode();
  style.hatchStep = step_;
  style.hatchAngle = angle_;
  style.depth = depth_;
  style.width = width_;
  CDialog::OnOK();
}

// Each range check follows the exchange of its own field and so tests the value just read. An
// angle of 400 fails against 360, for example, and OnOK then does not close. The hatch and its
// colour are not exchanged here; their handlers keep them.
void CDialogPoleStyle::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Text(dx, kEdtStyleName, name);
  ui::mfc::DDX_Check(dx, kChkAddToFile, addToFile);
  ui::mfc::DDX_Text(dx, kEdtHatchStep, step_);
  ui::mfc::DDV_MinMaxDouble(dx, step_, 0, kPoleMaxStep);
  ui::mfc::DDX_Text(dx, kEdtHatchAngle, angle_);
  ui::mfc::DDV_MinMaxDouble(dx, angle_, 0, kPoleMaxAngle);
  ui::mfc::DDX_Text(dx, kEdtDepth, depth_);
  ui::mfc::DDV_MinMaxDouble(dx, depth_, 0, kPoleMaxSize);
  ui::mfc::DDX_Text(dx, kEdtWidth, width_);
  ui::mfc::DDV_MinMaxDouble(dx, width_, 0, kPoleMaxSize);
}

}  // namespace roda
