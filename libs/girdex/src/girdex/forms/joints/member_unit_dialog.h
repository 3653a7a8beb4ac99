#pragma once

#include <cstddef>
#include <cstdint>

#include "girdex/forms/joints/member_page.h"
#include "girdex/forms/joints/unit_dialog.h"
#include "girdex/joints/base/base_unit.h"
#include "ui/combobox.h"

namespace girdex {

// The shoe and gusset dialogs over their unit's member records (`records`, `profiles`,
// `currentMember`): the member list, the member page of the member it shows, and the buttons that
// leave the dialog for a profile edit or a new contour.
template <class Unit>
class MemberUnitDialog : public UnitDialog {
 public:
  void MemberChosen() {
    if (!MayLeaveMember()) {
      members_->SetItemIndex(unit_.currentMember);
      return;
    }
    if (members_->ItemIndex() >= 0) unit_.currentMember = members_->ItemIndex();
    currentIndex = unit_.currentMember;
    FillMember();
  }

  void DiameterChosen() {
    MemberHoles m = CurrentHoles();
    GetListValue(*member_.diameter, m.d);
    if (member_.cutFactor->IsValid(false)) m.cutSize = CutSize(m.d, GetEditValue(*member_.cutFactor));
    StoreHoles(m);
    leaderStale_ = true;
    DiameterTaken();
    Changed();
  }

  void MemberNumberChanged() {
    if (settingUp_) return;
    MemberHoles m = CurrentHoles();
    if (member_.cutFactor->IsValid(false) && (!TypedOnly() || member_.cutFactor->Modified()))
      m.cutSize = CutSize(m.d, GetEditValue(*member_.cutFactor));
    ReadSpacing(m);
    StoreHoles(m);
    StoreMemberEnd();
    Changed();
  }

  void EditProfile() {
    currentIndex = unit_.currentMember;
    modeFlags |= unit_flag::kEditProfile;
    Destroy(IDOK_CODE);
  }

  void NewContour() {
    modeFlags |= unit_flag::kPickContour;
    Destroy(IDOK_CODE);
  }

 protected:
  MemberUnitDialog(ui::owl::TWindow* parent, int resourceId, Unit& unit, const char* caption, int clientHeight,
                   std::size_t pages)
      : UnitDialog(parent, resourceId, unit, caption, clientHeight, pages), unit_(unit) {
    memberPage_ = &member_;
  }

  // The cut size for bolts of diameter d at the factor the page shows.
  virtual double CutSize(double d, double factor) const { return d * factor; }
  // True: the cut factor and the member's own edits store only what the user typed.
  virtual bool TypedOnly() const { return false; }
  // Whether another member may be shown (the page's edits checked first, or not).
  virtual bool MayLeaveMember() { return true; }
  // After a new bolt diameter is stored.
  virtual void DiameterTaken() {}
  // The cut factor's format on the member page.
  virtual const char* FactorFormat() const = 0;
  // The member's own edits beside its bolts, shown and stored.
  virtual void ShowMemberEnd() = 0;
  virtual void StoreMemberEnd() = 0;

  // The member page of the current member, storing nothing while it fills.
  void FillMember() {
    const bool was = settingUp_;
    settingUp_ = true;
    member_.Fill(CurrentHoles(), FactorFormat());
    ShowMemberEnd();
    settingUp_ = was;
  }

  // The member the dialog was opened at when there is one, else the unit's own, else the first.
  void TakeCurrentMember() {
    const std::size_t count = unit_.profiles.size();
    if (currentIndex >= 0 && static_cast<std::size_t>(currentIndex) < count) unit_.currentMember = currentIndex;
    if (unit_.currentMember < 0 || static_cast<std::size_t>(unit_.currentMember) >= count) unit_.currentMember = 0;
  }

  void FillMemberList() {
    for (std::size_t i = 0; i < unit_.profiles.size(); ++i) members_->Items().Add(MemberCaption(static_cast<int>(i)));
    members_->SetItemIndex(unit_.currentMember);
  }

  // The current member's record; null when there is none.
  auto* CurrentRecord() {
    const std::uint32_t i = static_cast<std::uint32_t>(unit_.currentMember);
    return i < unit_.records.Count() ? &unit_.records[i] : nullptr;
  }

  MemberHoles CurrentHoles() const override {
    const std::uint32_t i = static_cast<std::uint32_t>(unit_.currentMember);
    return i < unit_.records.Count() ? MemberHolesOf(unit_.records[i]) : MemberHoles{};
  }

  void StoreHoles(const MemberHoles& m) override {
    if (auto* r = CurrentRecord()) StoreMemberHoles(m, *r);
  }

  Unit& unit_;
  MemberPage member_;
  ui::TComboBox* members_ = nullptr;
};

}  // namespace girdex
