#pragma once

#include <cstdint>
#include <string>

#include "girdex1/forms/lbase_dialog.h"
#include "girdex/forms/joints/member_page.h"
#include "ui/owl/controls.h"

namespace ui {
class TComboBox;
}

// What the joint dialogs share: the accept message of the error list, the set-up guard, the
// member page's hole handlers, and filling and reading their lists and edits.
namespace girdex {

class JointDialog : public girdex1::LBaseDialog {
 public:
  using LBaseDialog::LBaseDialog;
  // The error list's "Игнорировать": the joint is accepted as it stands.
  void EvMessage(unsigned message, long wParam, long lParam) override;

  // The member page (`memberPage_`) of the shown member: a new hole count offers its multiples as
  // bolt counts and takes n bolts; the bolt list and the arrangement store what they show.
  void HolesChosen();
  void BoltsChosen();
  void ArrangementClicked();

 protected:
  // Set while the dialog fills its own controls, so that filling stores nothing and marks no change.
  bool settingUp_ = true;
  MemberPage* memberPage_ = nullptr;
  virtual MemberHoles CurrentHoles() const { return {}; }
  virtual void StoreHoles(const MemberHoles&) {}
  // Enables "Применить" and marks a change pending.
  virtual void Changed() {}

  // a1, a2 and the pitch from those member-page edits that hold valid numbers.
  void ReadSpacing(MemberHoles& m) const;
  // The count the list shows; `current` when none is selected.
  static std::int32_t ChosenCount(const ui::TComboBox& list, std::int32_t current);
  // After a new hole count n: the bolt list 0, n .. 6n with n selected.
  static void OfferBolts(std::int32_t n, ui::TComboBox& bolts);
};

// The pieces of string `id` before each separator (string 10001) as items; true when there are any.
bool FillListFromString(int id, ui::TComboBox& list);
// "0", "n", "2n" ... "6n"; true when there are any.
bool FillListMultiples(int n, ui::TComboBox& list);
// The selected item as a number; `value` unchanged when none is selected.
void GetListValue(const ui::TComboBox& list, double& value);
// Selects the item whose text is `text`; false when there is none.
bool SelectListText(ui::TComboBox& list, const std::string& text);
// The edit's text (at most 20 characters) as a number.
double GetEditValue(const ui::TEdit& edit);

}  // namespace girdex
