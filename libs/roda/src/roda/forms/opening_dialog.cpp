/*
 * Builds and runs the part of a dialog that two kinds of opening share: layout, anchor choice,
 * size fields and live preview. A derived class supplies Preview, and the public values have to be
 * set before the dialog is shown, because OnInitDialog spreads them over the controls. Values then
 * come back by different paths: sizes through the focus handlers and LeaveSize, the anchor through
 * OnCommand, the rest through UpdateData. A size left, a click on the quarter box and a repaint of
 * the picture all end in Redraw, which refreshes the exchanged values and calls Preview.
 */
#include "roda/forms/opening_dialog.h"

#include <cmath>
#include <cstdlib>

#include "roda/app/library_settings.h"
#include "roda/base/ids.h"
#include "roda/base/strings.h"
#include "roda/forms/dialog_support.h"
#include "roda/geometry/plan_point.h"
#include "ui/combobox.h"
#include "ui/message_map.h"
#include "ui/panel.h"

namespace roda {
namespace {

using ui::mfc::Kind;
constexpr int kStcOpeningMarkLabel = 1135;
// Lower limits for LeaveSize: a width or depth of 0 is raised to 1, while a quarter size may stay
// 0.
constexpr double kLeastSide = 1.0, kLeastQuarter = 0.0;

const int kOpeningAnchorBoxes[] = {kChkAnchor1, kChkAnchor2, kChkAnchor3, kChkAnchor4, kChkAnchor5, kChkAnchor6};
const char* const kWidths[] = {"250",  "300",  "400",  "500",  "600",  "700",  "750",  "800",  "900",  "1000", "1200",
                               "1300", "1500", "1700", "1800", "2000", "2100", "2300", "2500", "2700", "3000", "3300"};
const char* const kDepths[] = {"50",  "75",  "80",  "100", "120", "125", "150", "180", "200",
                               "225", "250", "300", "350", "400", "500", "600", "750"};
const char* const kQuarters[] = {"30",  "40",  "50",  "60",  "80",  "100", "120", "160",
                                 "200", "250", "300", "380", "400", "500", "510"};

// Built once, on the first call, and connected to each dialog by the constructor. The handlers are
// public because this free function has to take their addresses.
const ui::TMessageMap<COpeningDialog>& OpeningMessages() {
  static const ui::TMessageMap<COpeningDialog> map{
      {kCmbOpeningWidth, ui::TNotify::KillFocus, &COpeningDialog::OnWidthLeft},
      {kCmbOpeningDepth, ui::TNotify::KillFocus, &COpeningDialog::OnDepthLeft},
      {kCmbQuarter1, ui::TNotify::KillFocus, &COpeningDialog::OnQuarter1Left},
      {kCmbQuarter2, ui::TNotify::KillFocus, &COpeningDialog::OnQuarter2Left},
      {kCmbQuarterDepth, ui::TNotify::KillFocus, &COpeningDialog::OnQuarterDepthLeft},
  };
  return map;
}

// The preview's frame: a window the host draws into, redrawn whenever it is painted.
class CPreviewFrame final : public ui::TPanel {
 public:
  CPreviewFrame(ui::TComponent* owner, COpeningDialog& dialog) : TPanel(owner), dialog_(dialog) {}

 protected:
  void Paint() override {
    TPanel::Paint();
    dialog_.Redraw();
  }

 private:
  COpeningDialog& dialog_;
};

template <std::size_t N>
void Fill(ui::TComboBox* box, const char* const (&texts)[N]) {
  for (const char* t : texts) box->Items().Add(t);
}

}  // namespace

// strtod reads the number at the start and ignores what follows, so "250 mm" gives 250. Text
// without a number leaves `end` at `begin` and gives 0, as do "nan" and "1e999", which parse but
// are not finite.
double ParseSize(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  const double v = std::strtod(begin, &end);
  return end == begin || !std::isfinite(v) ? 0.0 : v;
}

ui::mfc::DialogTemplate COpeningDialog::OpeningLayout(int id, const std::string& caption, const std::string& markLabel) {
  ui::mfc::DialogTemplate t{id, caption, 560, 400, {}};
  auto& items = t.items;
  items.push_back({kPicPreview, Kind::Picture, {10, 10, 270, 200}, "", 0});
  items.push_back({kStcOpeningMarkLabel, Kind::Static, {280, 10, 380, 30}, markLabel, 0});
  items.push_back({kEdtOpeningMark, Kind::Edit, {380, 10, 550, 30}, "", 0});
  items.push_back({kCmbOpeningWidth, Kind::ComboDropDown, {310, 40, 410, 62}, "", 0});
  items.push_back({kCmbOpeningDepth, Kind::ComboDropDown, {450, 40, 550, 62}, "", 0});
  items.push_back({kChkQuarter, Kind::CheckBox, {280, 70, 550, 90}, "Отобразить с четвертью", 0});
  items.push_back({kStcQuarter1, Kind::Static, {280, 98, 305, 118}, "A1:", 0});
  items.push_back({kCmbQuarter1, Kind::ComboDropDown, {305, 96, 370, 118}, "", 0});
  items.push_back({kStcQuarter2, Kind::Static, {375, 98, 400, 118}, "A2:", 0});
  items.push_back({kCmbQuarter2, Kind::ComboDropDown, {400, 96, 465, 118}, "", 0});
  items.push_back({kStcQuarterDepth, Kind::Static, {470, 98, 490, 118}, "H:", 0});
  items.push_back({kCmbQuarterDepth, Kind::ComboDropDown, {490, 96, 550, 118}, "", 0});
  items.push_back({kPicAnchor, Kind::Picture, {280, 130, 400, 200}, "", 0});
  // Two rows as the picture numbers them: 2, 4, 6 above 1, 3, 5.
  for (int i = 0; i < 6; ++i) {
    // For i = 3 this gives column 1, row 0, so box 4 takes x 322 to 356 and y 132 to 162, directly
    // above box 3.
    const int column = i / 2, row = 1 - i % 2;
    items.push_back({kOpeningAnchorBoxes[i], Kind::CheckBox,
                     {282 + 40 * column, 132 + 34 * row, 316 + 40 * column, 162 + 34 * row}, std::to_string(i + 1),
                     ui::mfc::kPushLike});
  }
  items.push_back({kChkRebuildAfter, Kind::CheckBox, {410, 130, 450, 160}, "", ui::mfc::kPushLike});
  items.push_back({kCmbInputType, Kind::ComboDropList, {10, 300, 270, 322}, "", 0});
  AddClosingButtons(items, 360);
  return t;
}

COpeningDialog::COpeningDialog(const ui::mfc::DialogTemplate& layout, const LibrarySettings& settings, bool redefine,
                               int helpContext)
    : CDialog(layout), settings_(settings), redefine_(redefine), helpContext_(helpContext) {
  OpeningMessages().Connect(*this);
  // The picture item becomes a frame created with this dialog as owner, whose painting leads back
  // into Redraw.
  Subclass(kPicPreview, new CPreviewFrame(this, *this));
}

COpeningDialog::~COpeningDialog() = default;

std::int32_t COpeningDialog::PreviewWindow() const {
  const auto* frame = Item<ui::TWinControl>(kPicPreview);
  return frame ? frame->Handle() : 0;
}

// Sets all six boxes from `anchor`, so they behave as one group with a single box down. A value
// outside 1 to 6 leaves them all up.
void COpeningDialog::TickAnchor() {
  for (int i = 0; i < 6; ++i) CheckDlgButton(kOpeningAnchorBoxes[i], anchor == i + 1 ? 1 : 0);
}

// Reads the check box and not `quarter`, which can lag behind it until the next data exchange.
void COpeningDialog::EnableQuarter() {
  const bool on = IsDlgButtonChecked(kChkQuarter) != 0;
  for (int id : {kCmbQuarter1, kCmbQuarter2, kCmbQuarterDepth}) GetDlgItem(id)->SetEnabled(on);
}

bool COpeningDialog::OnInitDialog() {
  SetIcon(kIconDialog, false);
  tooltip_ = std::make_unique<ui::mfc::CToolTipCtrl>(*this);
  SetButtonIcon(kChkRebuildAfter, kIconRebuildAfter);
  tooltip_->AddTool(GetDlgItem(kChkRebuildAfter), LibText(kStrRebuildAfterPlacingTip));
  tooltip_->AddTool(GetDlgItem(kPicAnchor), LibText(kStrAnchorPoint));
  tooltip_->Activate(true);
  TickAnchor();
  Fill(Item<ui::TComboBox>(kCmbOpeningWidth), kWidths);
  Fill(Item<ui::TComboBox>(kCmbOpeningDepth), kDepths);
  for (int id : {kCmbQuarter1, kCmbQuarter2, kCmbQuarterDepth}) Fill(Item<ui::TComboBox>(id), kQuarters);
  // DoDataExchange does not cover the sizes, so they are written here. The fields show whole
  // numbers while the members keep their fractions.
  const std::pair<int, double> sizes[] = {{kCmbOpeningWidth, width}, {kCmbOpeningDepth, depth}, {kCmbQuarter1, quarter1},
                                          {kCmbQuarter2, quarter2}, {kCmbQuarterDepth, quarterDepth}};
  for (const auto& [id, v] : sizes) SetDlgItemText(id, std::to_string(RoundToInt(v)));
  auto* modes = Item<ui::TComboBox>(kCmbInputType);
  modes->Items().Add(LibText(kStrCreateAutomatically));
  if (redefine_) modes->Items().Add(LibText(kStrRedefine));
  // The second line exists only when `redefine_` is set; without it an `inputType` of 1 is past
  // the end and nothing is selected.
  modes->SetItemIndex(inputType >= 0 && inputType < modes->Items().Count() ? inputType : -1);
  UpdateData(false);
  // Has to follow UpdateData(false), which ticks the quarter box that EnableQuarter reads.
  EnableQuarter();
  return true;
}

// For a width, "abc" reads as 0, is raised to 1 and replaces the text with "1". Only the shown
// text is rounded: 250.4 appears as 250 but is returned as 250.4.
double COpeningDialog::LeaveSize(int id, double low) {
  double v = ParseSize(GetDlgItemText(id));
  if (v < low) v = low;
  SetDlgItemText(id, std::to_string(RoundToInt(v)));
  return v;
}

void COpeningDialog::OnWidthLeft() {
  width = LeaveSize(kCmbOpeningWidth, kLeastSide);
  Redraw();
}
void COpeningDialog::OnDepthLeft() {
  depth = LeaveSize(kCmbOpeningDepth, kLeastSide);
  Redraw();
}
void COpeningDialog::OnQuarter1Left() {
  quarter1 = LeaveSize(kCmbQuarter1, kLeastQuarter);
  Redraw();
}
void COpeningDialog::OnQuarter2Left() {
  quarter2 = LeaveSize(kCmbQuarter2, kLeastQuarter);
  Redraw();
}
void COpeningDialog::OnQuarterDepthLeft() {
  quarterDepth = LeaveSize(kCmbQuarterDepth, kLeastQuarter);
  Redraw();
}

void COpeningDialog::Redraw() {
  // Preview may make the frame paint, and Paint calls Redraw again; `drawing_` ends that loop at
  // the second call.
  if (!IsWindow() || !GetDlgItem(kPicPreview) || drawing_) return;
  drawing_ = true;
  // The exchange brings the mark, the flags and the input choice up to date before Preview uses
  // them. If it fails, the picture is left as it was.
  if (UpdateData(true)) Preview(PreviewWindow());
  drawing_ = false;
}

bool COpeningDialog::OnCommand(int id) {
  for (int i = 0; i < 6; ++i) {
    if (id != kOpeningAnchorBoxes[i]) continue;
    anchor = i + 1;
    // A click may have released the box that was already down; setting all six again keeps the
    // chosen one pressed.
    TickAnchor();
    return true;
  }
  switch (id) {
    case kChkQuarter:
      // The exchange inside Redraw takes the new tick into `quarter` before the picture is drawn.
      Redraw();
      EnableQuarter();
      return true;
    case kBtnHelp: OnHelpCommand(); return true;
    default: return false;
  }
}

void COpeningDialog::OnHelpCommand() {
  ShowRodaHelp(settings_, helpContext_);
}

void COpeningDialog::DoDataExchange(ui::mfc::CDataExchange& dx) {
  ui::mfc::DDX_Text(dx, kEdtOpeningMark, mark);
  ui::mfc::DDX_Check(dx, kChkQuarter, quarter);
  ui::mfc::DDX_Check(dx, kChkRebuildAfter, rebuildAfterPlacing);
  // Only read back here: the selection is made once in OnInitDialog, so UpdateData(false) does not
  // move it.
  if (dx.SaveAndValidate()) inputType = Item<ui::TComboBox>(kCmbInputType)->ItemIndex();
}

}  // namespace roda
