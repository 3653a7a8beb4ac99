/*
 * Moves a member's bolt values between a MemberHoles and the controls of a page, and keeps those
 * controls consistent with each other. Fill shows the values, while Arrangement and HolesChanged
 * read the user's choice back. ArrangementRule and pitchlessHoles decide which edits are enabled,
 * and Valid passes over the disabled ones. The pointers start null, so the dialog must set those a
 * method uses before calling it.
 */
#include "girdex/forms/joints/member_page.h"

#include <cstdio>
#include <string>

#include "girdex/base/ids.h"
#include "girdex/base/strings.h"
#include "girdex1/forms/dialog_kit.h"
#include "girdex/forms/joints/joint_dialog.h"

namespace girdex {
namespace kit = girdex1::kit;

std::string MemberCaption(int i) {
  char buf[64];
  std::snprintf(buf, sizeof buf, girdex::Text(ids::kStrProfileNumber).c_str(), i + 1);
  return buf;
}

void MemberPage::Fill(const MemberHoles& m, const char* factorFormat) {
  diameter->Clear();
  FillListFromString(ids::kStrBoltDiameters, *diameter);
  SelectListText(*diameter, kit::TrimNumber("%.0f", m.d));
  holes->Clear();
  FillListFromString(ids::kStrHoleCountsToTen, *holes);
  SelectListText(*holes, std::to_string(m.holes));
  bolts->Clear();
  FillListMultiples(m.holes, *bolts);
  SelectListText(*bolts, std::to_string(m.bolts));
  // Shows the length as a multiple of the diameter, or unchanged when the diameter is not
  // positive, which avoids dividing by zero.
  cutFactor->SetText(kit::TrimNumber(factorFormat, m.d > 0 ? m.cutSize / m.d : m.cutSize));
  a1->SetText(kit::TrimNumber("%.2f", m.a1));
  a2->SetText(kit::TrimNumber("%.2f", m.a2));
  pitch->SetText(kit::TrimNumber("%.2f", m.pitch));
  pitch->SetEnabled(m.holes != pitchlessHoles);
  ui::SetCheckQuietly(*oneRow, m.arrangement == 1);
  ui::SetCheckQuietly(*twoRows, m.arrangement == 2);
  ui::SetCheckQuietly(*staggered, m.arrangement >= 3);
  ui::SetCheckQuietly(*swapRows, m.arrangement == 4);
  ArrangementRule();
}

std::int32_t MemberPage::Arrangement() const {
  if (oneRow->Checked()) return 1;
  if (twoRows->Checked()) return 2;
  // Reached when neither row button is checked, so staggered is the default.
  return swapRows->Checked() ? 4 : 3;
}

void MemberPage::ArrangementRule() {
  a2->SetEnabled(!oneRow->Checked());
  swapRows->SetEnabled(staggered->Checked());
}

void MemberPage::HolesChanged(MemberHoles& m) {
  double n = m.holes;
  GetListValue(*holes, n);
  m.holes = static_cast<std::int32_t>(n);
  // A new hole count resets the bolts to one per hole, dropping any multiple chosen before.
  m.bolts = m.holes;
  bolts->Clear();
  FillListMultiples(m.holes, *bolts);
  SelectListText(*bolts, std::to_string(m.bolts));
  pitch->SetEnabled(m.holes != pitchlessHoles);
}

bool MemberPage::Valid(bool report) const {
  return cutFactor->IsValid(report) && (!a2->Enabled() || a2->IsValid(report)) && a1->IsValid(report) &&
         (!pitch->Enabled() || pitch->IsValid(report));
}

}  // namespace girdex
