/*
 * Keeps one joint dialog's pages, pending state and build in step. Derived dialogs add their tabs
 * and controls, fill them, and call EndSetup; until then Changed does nothing, so filling a field
 * does not count as an edit. After that the enabled state of the apply button is the working mark
 * of unbuilt edits: Changed sets it, and Apply clears it once the work copy is built. CmOk runs a
 * pending Apply first and closes the dialog only when ReadyToCreate and the joint's own checks
 * agree.
 */
#include "girdex/forms/joints/unit_dialog.h"

#include <cstdio>

#include "girdex/base/dialog_ids.h"
#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex/joints/base/base_unit.h"
#include "girdex/joints/base/member_ranges.h"
#include "girdex1/forms/dialog_kit.h"
#include "hostapi/validators.h"

namespace girdex {
namespace kit = girdex1::kit;
namespace {

constexpr int kUnitIdTabs = 2012, kUnitIdScale = 2220, kUnitIdHelp = 9;
constexpr int kUnitClientWidth = 470;

}  // namespace

UnitDialog::UnitDialog(ui::owl::TWindow* parent, int resourceId, BaseUnit& unit, const char* caption,
                       int clientHeight, std::size_t pages)
    : JointDialog(parent, resourceId), work_(unit), pages_(pages) {
  SetCaption(caption);
  SetClientWidth(kUnitClientWidth);
  SetClientHeight(clientHeight);
  tabs_ = kit::IdControl<ui::owl::TTabControl>(this, this, kUnitIdTabs, nullptr, {8, 8, 454, 24});
  tabs_->OnChanging = [this](ui::TObject*, bool& allow) { allow = PageValid(page_, true); };
  // The tab's position is looked up in pageOfTab_, so tabs may stand in another order than pages
  // or leave some out. ShowPage runs after the change, so OnChanging still checks the page being
  // left.
  tabs_->OnChange = [this](ui::TObject*) { ShowPage(pageOfTab_[static_cast<std::size_t>(tabs_->GetSel())]); };
}

void UnitDialog::AddTab(const std::string& text, int page) {
  tabs_->Add(text);
  pageOfTab_.push_back(page);
}

void UnitDialog::AddButtons(int top, int applyId) {
  kit::Button(this, this, IDOK_CODE, "Создать", {8, top, 80, 25})->SetDefault(true);
  apply_ = kit::Button(this, this, applyId, "Применить", {96, top, 80, 25});
  kit::Button(this, this, IDCANCEL_CODE, "Отмена", {184, top, 80, 25});
  kit::Button(this, this, kUnitIdScale, "Масштаб", {272, top, 80, 25});
  kit::Button(this, this, kUnitIdHelp, "Справка", {360, top, 80, 25});
}

bool UnitDialog::OpenedPending() const {
  return (modeFlags & (unit_flag::kApplyPending | unit_flag::kProfileChanged)) != 0;
}

void UnitDialog::EndSetup(bool pending) {
  apply_->SetEnabled(pending);
  settingUp_ = false;
  ConvertLangSource();
}

ui::TLabel* UnitDialog::PageLabel(int page, const char* text, ui::TPlace place, int id) {
  return OnPage(page, kit::Label(this, this, text, place, id));
}

ui::TComboBox* UnitDialog::PageList(int page, int id, ui::TPlace place) {
  ui::TComboBox* list = OnPage(page, kit::IdControl<ui::TComboBox>(this, this, id, nullptr, place));
  list->SetStyle(ui::csDropDownList);
  return list;
}

void UnitDialog::FillSteelGrades(ui::TComboBox& list) {
  for (int id = ids::kStrSteelFirst; id < ids::kStrSteelFirst + kSteelGrades; ++id) list.Items().Add(girdex::Text(id));
}

ui::owl::TEdit* UnitDialog::Ranged(ui::owl::TEdit* edit, double low, double high) {
  edit->SetValidator(dt::GetValidator(low, high, dt::kValidateReal));
  return edit;
}

void UnitDialog::ShowPage(int page) {
  page_ = page;
  for (std::size_t p = 0; p < pages_.size(); ++p)
    for (ui::TControl* c : pages_[p]) c->SetVisible(static_cast<int>(p) == page);
  PageShown(page);
}

// Besides enabling the button, the pending bit goes into modeFlags, where OpenedPending reads it.
void UnitDialog::Changed() {
  if (settingUp_) return;
  apply_->SetEnabled(true);
  modeFlags |= unit_flag::kApplyPending;
}

void UnitDialog::Apply() {
  if (ApplyOnlyWhenPending() && !apply_->Enabled()) return;
  // The leader stays marked stale until MakeLeaderText succeeds, so a failure is tried again at
  // the next Apply.
  if (leaderStale_) leaderStale_ = !work_.MakeLeaderText();
  lastValid_ = PageValid(page_, true);
  // The verdict is stored before this exit, so lastValid_ is renewed even with nothing to build.
  // An invalid page leaves the button enabled and the edits pending.
  if (!lastValid_ || !apply_->Enabled()) return;
  work_.Highlight(false);
  work_.Build(true);
  work_.Highlight(true);
  AfterApply();
  apply_->SetEnabled(false);
  modeFlags = static_cast<std::uint8_t>(modeFlags & ~(unit_flag::kApplyPending | unit_flag::kProfileChanged));
}

void UnitDialog::CmOk() {
  if (apply_->Enabled()) Apply();
  // A pending Apply that failed has set lastValid_ to false, which the overrides of ReadyToCreate
  // can use to keep the dialog open.
  if (!ReadyToCreate()) return;
  if (work_.CheckAll(this, true)) Destroy(IDOK_CODE);
}

std::string ShownNumber(const char* format, double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

}  // namespace girdex
