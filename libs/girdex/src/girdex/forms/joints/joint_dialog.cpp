/*
 * Each hole handler here makes one round: it takes a MemberHoles copy from CurrentHoles, changes
 * it from the member page's controls, gives it to StoreHoles and calls Changed. The two virtuals
 * choose the record behind the copy, so the handlers work for any dialog that overrides them. A
 * set settingUp_ or a null memberPage_ ends a handler before it reads anything. The free functions
 * fill lists with text and parse that text back into numbers.
 */
#include "girdex/forms/joints/joint_dialog.h"

#include <cstdio>
#include <cstdlib>

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex/forms/joints/error_dialog.h"
#include "ui/combobox.h"

namespace girdex {
namespace {

constexpr std::size_t kEditNumberChars = 20;
constexpr int kMultiples = 6;

}  // namespace

void JointDialog::EvMessage(unsigned message, long wParam, long lParam) {
  if (message == kMsgAcceptJoint && wParam == 1) {
    Destroy(IDOK_CODE);
    return;
  }
  LBaseDialog::EvMessage(message, wParam, lParam);
}

void JointDialog::HolesChosen() {
  if (settingUp_ || !memberPage_) return;
  MemberHoles m = CurrentHoles();
  // Sets both m.holes and m.bolts, so it has to come before StoreHoles.
  memberPage_->HolesChanged(m);
  StoreHoles(m);
  Changed();
}

void JointDialog::BoltsChosen() {
  if (settingUp_ || !memberPage_) return;
  MemberHoles m = CurrentHoles();
  m.bolts = ChosenCount(*memberPage_->bolts, m.bolts);
  StoreHoles(m);
  Changed();
}

void JointDialog::ArrangementClicked() {
  if (settingUp_ || !memberPage_) return;
  MemberHoles m = CurrentHoles();
  m.arrangement = memberPage_->Arrangement();
  memberPage_->ArrangementRule();
  StoreHoles(m);
  Changed();
}

void JointDialog::ReadSpacing(MemberHoles& m) const {
  if (!memberPage_) return;
  const MemberPage& p = *memberPage_;
  if (p.a1->IsValid(false)) m.a1 = GetEditValue(*p.a1);
  if (p.a2->IsValid(false)) m.a2 = GetEditValue(*p.a2);
  if (p.pitch->IsValid(false)) m.pitch = GetEditValue(*p.pitch);
}

std::int32_t JointDialog::ChosenCount(const ui::TComboBox& list, std::int32_t current) {
  double n = current;
  GetListValue(list, n);
  return static_cast<std::int32_t>(n);
}

void JointDialog::OfferBolts(std::int32_t n, ui::TComboBox& bolts) {
  FillListMultiples(n, bolts);
  SelectListText(bolts, std::to_string(n));
}

bool FillListFromString(int id, ui::TComboBox& list) {
  const std::string text = Text(id);
  const std::string separator = Text(ids::kStrListSeparator);
  // An empty separator would match at the same position each time, and the loop below would never
  // advance.
  if (separator.empty()) return false;
  std::size_t from = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
    // Text after the last separator is not added: with ";" as separator, "12;16;" gives two items
    // but "12;16" only "12".
    list.Items().Add(text.substr(from, at - from));
    from = at + separator.size();
  }
  return list.Items().Count() > 0;
}

bool FillListMultiples(int n, ui::TComboBox& list) {
  list.Items().Clear();
  for (int i = 0; i <= kMultiples; ++i) list.Items().Add(std::to_string(n * i));
  return list.Items().Count() > 0;
}

void GetListValue(const ui::TComboBox& list, double& value) {
  const int index = list.ItemIndex();
  if (index < 0) return;
  value = std::strtod(list.Items()[index].c_str(), nullptr);
}

bool SelectListText(ui::TComboBox& list, const std::string& text) {
  for (int i = 0; i < list.Items().Count(); ++i) {
    // The match is on exact text, so callers format numbers as the list does: "16" does not find
    // "16.0".
    if (list.Items()[i] != text) continue;
    list.SetItemIndex(i);
    return true;
  }
  return false;
}

double GetEditValue(const ui::TEdit& edit) {
  const std::string text = edit.Text().substr(0, kEditNumberChars);
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace girdex
