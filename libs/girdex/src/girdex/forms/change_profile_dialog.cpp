#include "girdex/forms/change_profile_dialog.h"

#include "girdex/base/records.h"
#include "girdex/forms/profile_dialog.h"
#include "girdex1/attr_types.h"
#include "girdex1/forms/dialog_kit.h"
#include "hostapi/attributes.h"
#include "hostapi/macro_edit.h"
#include "hostapi/messages.h"
#include "hostapi/objects.h"
#include "hostapi/record_attributes.h"
#include "girdex/members/profile.h"
#include "girdex/members/profile_block.h"
#include "girdex/progress/gauge.h"
#include "girdex/replace/replacement.h"
#include "ui/message_map.h"

namespace girdex {
namespace kit = girdex1::kit;
namespace attr = girdex1::attr;
namespace {

constexpr int kDlgChangeProfile = 1023;
constexpr int kHelpChangeProfile = 1700;
constexpr int kRplIdPairs = 2214, kRplIdReplacing = 2215, kRplIdUsed = 2216, kRplIdExclude = 2217,
              kRplIdReplace = 2218, kRplIdScale = 2220;
constexpr const char* kRplNoProfiles = "В документе не найдено ни одного профиля";

// A member of default values carrying the section, for the size dialog.
bool ChooseSection(ui::owl::TWindow* parent, ProfileType& type) {
  Profile member;
  PutType(type, member.block);
  if (!ChooseProfileSize(parent, member)) return false;
  type = TypeOf(member.block);
  return true;
}

}  // namespace

ChangeProfileDialog::ChangeProfileDialog(ui::owl::TWindow* parent) : LBaseDialog(parent, kDlgChangeProfile) {
  SetCaption(kRplTitle);
  SetClientWidth(520);
  SetClientHeight(400);
  kit::Label(this, this, "Используемые в конструкции профили", {8, 8, 0, 0});
  usedList_ = kit::IdControl<ui::TListBox>(this, this, kRplIdUsed, nullptr, {8, 26, 410, 130});
  kit::Button(this, this, kRplIdReplace, "Заменить", {428, 26, 84, 25});
  kit::Label(this, this, "Заменяемые профили", {8, 164, 0, 0});
  pairList_ = kit::IdControl<ui::TListBox>(this, this, kRplIdPairs, nullptr, {8, 182, 410, 120});
  exclude_ = kit::Button(this, this, kRplIdExclude, "Исключить", {428, 182, 84, 25});
  kit::Label(this, this, "Заменяющий профиль", {8, 310, 0, 0});
  replacing_ = kit::Edit(this, this, kRplIdReplacing, {8, 328, 410, 21}, 255);
  replacing_->SetReadOnly(true);
  kit::Button(this, this, 1, "ОК", {8, 364, 80, 25})->SetDefault(true);
  kit::Button(this, this, 2, "Отмена", {96, 364, 80, 25});
  kit::Button(this, this, kRplIdScale, "Масштаб", {184, 364, 80, 25});
  kit::Button(this, this, 9, "Справка", {272, 364, 80, 25});
}

int ChangeProfileDialog::GetIdTopicHelp() { return kHelpChangeProfile; }

bool ChangeProfileDialog::CollectUsedTypes() {
  used_.clear();
  ForEachMemberMacro([&](dt::reference, const ProfileStruct* block) {
    if (block && IsNewType(used_, *block)) used_.push_back(TypeOf(*block));
    return true;
  });
  return !used_.empty();
}

void ChangeProfileDialog::SetupWindow() {
  LBaseDialog::SetupWindow();
  if (!CollectUsedTypes()) {
    Destroy(IDOK_CODE);
    dt::Error(kRplNoProfiles);
    return;
  }
  for (const ProfileType& t : used_) usedList_->Items().Add(TypeText(t));
  usedList_->SetItemIndex(0);
  exclude_->SetEnabled(false);
  ConvertLangSource();
}

void ChangeProfileDialog::ShowReplacingType(int pair) {
  replacing_->SetText(pair >= 0 && static_cast<std::size_t>(pair) < pairs_.size()
                          ? TypeText(pairs_[static_cast<std::size_t>(pair)].replacing)
                          : std::string());
}

void ChangeProfileDialog::CmReplace() {
  const int at = usedList_->ItemIndex();
  if (at < 0 || static_cast<std::size_t>(at) >= used_.size()) return;
  ProfileType chosen = used_[static_cast<std::size_t>(at)];
  if (!ChooseSection(this, chosen)) return;
  pairs_.push_back({used_[static_cast<std::size_t>(at)], chosen});
  used_.erase(used_.begin() + at);
  usedList_->Items().Delete(at);
  pairList_->Items().Add(TypeText(pairs_.back().replaced));
  pairList_->SetItemIndex(static_cast<int>(pairs_.size()) - 1);
  if (!used_.empty()) usedList_->SetItemIndex(std::min<int>(at, static_cast<int>(used_.size()) - 1));
  ShowReplacingType(static_cast<int>(pairs_.size()) - 1);
  exclude_->SetEnabled(true);
}

void ChangeProfileDialog::PairSelected() {
  ShowReplacingType(pairList_->ItemIndex());
  exclude_->SetEnabled(pairList_->ItemIndex() >= 0);
}

void ChangeProfileDialog::PairLeft() {
  if (pairList_->ItemIndex() < 0) exclude_->SetEnabled(false);
}

void ChangeProfileDialog::PairChosenAgain() {
  const int at = pairList_->ItemIndex();
  if (at < 0 || static_cast<std::size_t>(at) >= pairs_.size()) return;
  ProfileType chosen = pairs_[static_cast<std::size_t>(at)].replacing;
  if (!ChooseSection(this, chosen)) return;
  pairs_[static_cast<std::size_t>(at)].replacing = chosen;
  ShowReplacingType(at);
}

void ChangeProfileDialog::CmExclude() {
  const int at = pairList_->ItemIndex();
  if (at < 0 || static_cast<std::size_t>(at) >= pairs_.size()) return;
  used_.push_back(pairs_[static_cast<std::size_t>(at)].replaced);
  usedList_->Items().Add(TypeText(used_.back()));
  pairs_.erase(pairs_.begin() + at);
  pairList_->Items().Delete(at);
  pairList_->SetItemIndex(-1);
  replacing_->SetText("");
  exclude_->SetEnabled(false);
}

void ChangeProfileDialog::CmOk() {
  DropIdentityPairs(pairs_);
  if (!pairs_.empty()) ApplyReplacement(pairs_);
  Destroy(IDOK_CODE);
}

void ChangeProfileDialog::ConnectTable() {
  static const ui::TMessageMap<ChangeProfileDialog> table = {
      {kRplIdReplace, ui::TNotify::Clicked, &ChangeProfileDialog::CmReplace},
      {kRplIdUsed, ui::TNotify::DoubleClicked, &ChangeProfileDialog::CmReplace},
      {kRplIdExclude, ui::TNotify::Clicked, &ChangeProfileDialog::CmExclude},
      {kRplIdPairs, ui::TNotify::SelChange, &ChangeProfileDialog::PairSelected},
      {kRplIdPairs, ui::TNotify::KillFocus, &ChangeProfileDialog::PairLeft},
      {kRplIdPairs, ui::TNotify::DoubleClicked, &ChangeProfileDialog::PairChosenAgain},
  };
  table.Connect(*this);
}

void ReplaceProfilesCommand() {
  ChangeProfileDialog dialog(nullptr);
  dialog.Execute();
}

}  // namespace girdex
