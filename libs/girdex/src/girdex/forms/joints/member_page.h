#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "girdex/joints/contour/member_records.h"
#include "ui/button.h"
#include "ui/combobox.h"
#include "ui/owl/controls.h"
#include "ui/owl/dialog.h"

// The member page the shoe and gusset dialogs share: a member's bolts and their arrangement. The butt
// joint's page of its bolts is one too, and the cross and simple joints' bolt lists (their only
// controls of it).
namespace girdex {

struct MemberPage {
  ui::TComboBox *diameter = nullptr, *holes = nullptr, *bolts = nullptr;
  ui::owl::TEdit *cutFactor = nullptr, *a1 = nullptr, *a2 = nullptr, *pitch = nullptr;
  ui::TRadioButton *oneRow = nullptr, *twoRows = nullptr, *staggered = nullptr;
  ui::TCheckBox* swapRows = nullptr;
  // The hole count that leaves no pitch: a member's single hole, the butt joint's two (one a side).
  std::int32_t pitchlessHoles = 1;

  // Shows the member's values (the cut size as a multiple of d with `factorFormat`).
  void Fill(const MemberHoles& m, const char* factorFormat);
  // The arrangement the radios and the swap check give; a2 and the swap check enabled to suit.
  std::int32_t Arrangement() const;
  void ArrangementRule();
  // A new hole count: the bolt list 0, n, .. 6n with n selected, the pitch only for n above 1.
  void HolesChanged(MemberHoles& m);
  bool Valid(bool report) const;
};

// The member list's caption of member i (from 0).
std::string MemberCaption(int i);

}  // namespace girdex
