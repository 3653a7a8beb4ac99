#include "symdoc/forms/reference_dialog.h"

#include "symdoc/base/ids.h"
#include "symdoc/base/shared_functions.h"
#include "symdoc/forms/history_combo.h"
#include "symdoc/symbols/marker_ee.h"
#include "ui/message_map.h"

namespace symdoc {
namespace {

const ui::TMessageMap<CReferenceDialog>& ReferenceMessageMap() {
  static const ui::TMessageMap<CReferenceDialog> map{
      {kCmbErDesignation, ui::TNotify::KillFocus, &CReferenceDialog::OnDesignationLeft},
      {kCmbErDesignation, ui::TNotify::SelChange, &CReferenceDialog::OnDesignationChosen},
      {kCmbErLowerText, ui::TNotify::KillFocus, &CReferenceDialog::OnLowerLeft},
      {kCmbErLowerText, ui::TNotify::SelChange, &CReferenceDialog::OnLowerChosen},
  };
  return map;
}

}  // namespace

CReferenceDialog::CReferenceDialog(const ui::mfc::DialogTemplate& layout, std::string section, int helpTopic)
    : CSymbolDialog(layout, std::move(section), helpTopic) {
  ReferenceMessageMap().Connect(*this);
}

void CReferenceDialog::OnDesignationLeft() { LeaveHistory(Box(kCmbErDesignation), lastDesignation_); }
void CReferenceDialog::OnDesignationChosen() { ChooseHistory(Box(kCmbErDesignation), lastDesignation_); }
void CReferenceDialog::OnLowerLeft() { LeaveHistory(Box(kCmbErLowerText), lastLowerText_); }
void CReferenceDialog::OnLowerChosen() { ChooseHistory(Box(kCmbErLowerText), lastLowerText_); }

void CReferenceDialog::FillHistories() {
  FillHistory(Box(kCmbErDesignation), ReadSetting("EELabel"));
  FillHistory(Box(kCmbErLowerText), ReadSetting("EENumDesign"));
  lastDesignation_ = ReadSetting("EELabelLast");
  Box(kCmbErLowerText).SetText(lastLowerText_);
}

void CReferenceDialog::StoreHistories() const {
  WriteSetting("EELabel", StoredHistory(Box(kCmbErDesignation)));
  WriteSetting("EENumDesign", StoredHistory(Box(kCmbErLowerText)));
}

void CReferenceDialog::StoreLastLowerText() const { WriteSetting("EENumDesignLast", lastLowerText_); }

std::string CReferenceDialog::SheetText(std::int32_t sheet) {
  const std::int32_t a = MagnitudeInt32(sheet);
  return a == kAnySheet ? "#" : std::to_string(a);
}

}  // namespace symdoc
