/*
 * Runs a small child page with two number combos bound to an array the caller owns. Bind places
 * the page in its parent, keeps the pointer and fills the combos; edits stay in the combos until
 * ReadValues copies them back. The second variant adds a toggle that writes its value at once and
 * refreshes the preview. The array has to outlive the page and hold two values, or three for the
 * variant with the toggle.
 */
#include "zavizadu/forms/cover_page.h"

#include <cstdlib>
#include <string>

#include "zavizadu/forms/dlg_base_lib.h"
#include "zavizadu/forms/frame_pages.h"
#include "zavizadu/forms/page_tips.h"
#include "zavizadu/base/cfg_zavizadu.h"
#include "zavizadu/base/lib_strings.h"
#include "appbase/forms/tip_wnd.h"

namespace zavizadu {
namespace {

using ui::mfc::Kind;

constexpr const char* kCoverMin = "-1000";
constexpr const char* kCoverMax = "1000";

// Both variants share the item numbers, so the base class code works on either. With the toggle,
// the second icon still exists but is hidden at the right, and the toggle takes its place.
ui::mfc::DialogTemplate CoverLayout(bool withBot) {
  ui::mfc::DialogTemplate t{withBot ? CDlgChProtect2::kTemplateId : CDlgChProtect::kTemplateId, "", 250, 34, {}};
  t.items.push_back({CDlgChProtect::kFirstIcon, Kind::Static, ui::Rect(6, 2, 30, 26), "", 0});
  t.items.push_back({CDlgChProtect::kFirst, Kind::ComboDropDown, ui::Rect(48, 5, 120, 27), "", 0});
  if (withBot) {
    t.items.push_back({CDlgChProtect2::kBot, Kind::CheckBox, ui::Rect(126, 2, 152, 28), "", ui::mfc::kPushLike});
    t.items.push_back({CDlgChProtect::kSecondIcon, Kind::Static, ui::Rect(218, 2, 242, 26), "", ui::mfc::kHidden});
  } else {
    t.items.push_back({CDlgChProtect::kSecondIcon, Kind::Static, ui::Rect(126, 2, 150, 26), "", 0});
  }
  t.items.push_back({CDlgChProtect::kSecond, Kind::ComboDropDown, ui::Rect(160, 5, 245, 27), "", 0});
  return t;
}

// Text that does not start with a number reads as 0 before the clamp is applied; a missing combo
// gives 0 as well.
int CoverValueOf(const CCoverComboBox* box) {
  if (!box) return 0;
  int value = std::atoi(box->Text().c_str());
  box->ClampInt(value);
  return value;
}

void CoverFill(CCoverComboBox* box, int value, const std::vector<std::int32_t>& list) {
  if (!box) return;
  box->SetMode(true, false);
  box->SetRange(kCoverMin, kCoverMax, kStrOutOfRange, false);
  box->Items().Clear();
  int selected = -1;
  for (const std::int32_t v : list) {
    // The count before Add is the index the new item will get; of equal entries the first is
    // selected.
    if (v == value && selected < 0) selected = box->Items().Count();
    box->Items().Add(std::to_string(v));
  }
  // A value missing from the list is kept as typed text: with 20, 25, 30 in the list, 25 selects
  // index 1 and 27 appears as text.
  if (selected >= 0)
    box->SetItemIndex(selected);
  else
    box->SetText(std::to_string(value));
}

}  // namespace

// Returns a reference, so the constructor and destructor assign the pointer through it.
CDlgChProtect*& CurrentCoverPage() {
  static CDlgChProtect* page = nullptr;
  return page;
}

CDlgChProtect::CDlgChProtect() : CDlgChProtect(CoverLayout(false)) {}

CDlgChProtect::CDlgChProtect(const ui::mfc::DialogTemplate& layout) : CDlgBase2(layout) {
  CurrentCoverPage() = this;
  first_ = Subclass(kFirst, new CCoverComboBox(this));
  second_ = Subclass(kSecond, new CCoverComboBox(this));
  first_->index = 1;
  second_->index = 0;
}

CDlgChProtect::~CDlgChProtect() {
  // A page created later may have registered itself by now, and its entry has to survive this
  // one's end.
  if (CurrentCoverPage() == this) CurrentCoverPage() = nullptr;
}

void CDlgChProtect::Bind(CDlgBaseLib& parent, std::int32_t* values) {
  EnableOwnTips(true);
  parent.AddChildPage(*this, 0, 0, true);
  EnsureCfg().LoadDimProtectLayers();
  // Set before FillValues, which does nothing while the pointer is null.
  values_ = values;
  FillValues();
}

void CDlgChProtect::Create(CDlgBaseLib& parent, std::int32_t* values, int firstIcon, int secondIcon) {
  Bind(parent, values);
  SetButtonIcon(kFirstIcon, firstIcon != 0 ? firstIcon : kFirstDefaultIcon);
  SetButtonIcon(kSecondIcon, secondIcon != 0 ? secondIcon : kSecondDefaultIcon);
  // The tips read the icons back from the buttons, so the icons have to be set first.
  SetButtonTip(kStrLayer, ButtonIcon(kFirstIcon), kFirstIcon);
  SetButtonTip(kStrCentre, ButtonIcon(kSecondIcon), kSecondIcon);
}

void CDlgChProtect::FillValues() {
  if (!values_) return;
  const std::vector<std::int32_t>& list = EnsureCfg().LoadDimProtectLayers();
  CoverFill(first_, values_[0], list);
  CoverFill(second_, values_[1], list);
}

int CDlgChProtect::GetFirstValue() const { return CoverValueOf(first_); }
int CDlgChProtect::GetSecondValue() const { return CoverValueOf(second_); }

// Overwrites the caller's array with the clamped combo values and returns that same array. The
// toggle's third value is not touched.
std::int32_t* CDlgChProtect::ReadValues() {
  if (!values_) return nullptr;
  values_[1] = GetSecondValue();
  values_[0] = GetFirstValue();
  return values_;
}

void CDlgChProtect::SetFirstValue(int n) {
  if (first_) first_->SetText(std::to_string(n));
}

void CDlgChProtect::SetSecondValue(int n) {
  if (second_) second_->SetText(std::to_string(n));
}

void CDlgChProtect::EnableValues(bool on) {
  EnableItem(kFirst, on);
  EnableItem(kSecond, on);
}

bool CDlgChProtect::CanClose(bool ok) {
  // Closing: a field left out of range no longer shows the range message.
  for (CCoverComboBox* box : {first_, second_}) {
    if (box) box->SetNoCheck(true);
  }
  return CDlgBase2::CanClose(ok);
}

void CDlgChProtect::MouseMove(ui::TShiftState shift, int x, int y) {
  CDlgBase2::MouseMove(shift, x, y);
  HideInsertModePageTip();
}

CDlgChProtect2::CDlgChProtect2() : CDlgChProtect(CoverLayout(true)) {}

// Has its own parameter list and hides the base Create, so it calls Bind itself. The third value
// sets the toggle's first state and icon.
void CDlgChProtect2::Create(CDlgBaseLib& parent, std::int32_t* values) {
  Bind(parent, values);
  SetButtonIcon(kFirstIcon, kFirstDefaultIcon);
  SetButtonTip(kStrLayer, kFirstDefaultIcon, kFirstIcon);
  const bool on = values_ && values_[2] != 0;
  CheckDlgButton(kBot, on ? 1 : 0);
  SetButtonIcon(kBot, on ? kBotOnIcon : kBotOffIcon);
  SetButtonTip(kStrCentre, ButtonIcon(kBot), kBot);
}

int CDlgChProtect2::GetBotFlag() const { return IsDlgButtonChecked(kBot); }

void CDlgChProtect2::OnBotClicked() {
  if (TipWnd()) TipWnd()->ResetTip();
  const int on = IsDlgButtonChecked(kBot);
  // Stored before the preview refresh below, so that anything reading the array during the redraw
  // finds the new state.
  if (values_) values_[2] = on;
  SetButtonIcon(kBot, on ? kBotOnIcon : kBotOffIcon);
  if (IPreviewPage* preview = CurrentPreviewPage()) preview->RefreshWithSections();
}

bool CDlgChProtect2::OnCommand(int id) {
  // Only the toggle is handled here; other commands go on to the base page.
  if (id != kBot) return CDlgChProtect::OnCommand(id);
  OnBotClicked();
  return true;
}

}  // namespace zavizadu
